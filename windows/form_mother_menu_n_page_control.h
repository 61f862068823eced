#pragma once
// TForm_Mother_Menu_n_PageControl: the base form of dialogs made of many pages. A menu tree on the left (a 200-pixel
// panel whose width the splitter remembers) lists the pages; the page control on the right shows the chosen one,
// its tabs hidden. The descendant makes its pages in PP_Prepare_Pages, which the delayed set-up after the first
// activation runs; the set-up then builds the tree and shows the first page: the control or the tab sheet named
// to PP_Prepare, else the page selected when the dialog was last closed.

#include "windows/form_mother.h"

#include <QString>

class TvnImageList;
class TvnMenu_By_TreeView_n_PageControl;
class TvnPageControl;
class TvnPanel;
class TvnSplitter;
class TvnTreeView;

class TForm_Mother_Menu_n_PageControl : public TForm_Mother
{
    Q_OBJECT

public:
    static constexpr int cMenu_Width = 200;

    // The menu panel, the splitter and the page control inside the form's inner panel.
    explicit TForm_Mother_Menu_n_PageControl(QWidget* xcParent = nullptr);
    ~TForm_Mother_Menu_n_PageControl() override;

    TvnPanel* vnPanel_Menu = nullptr;
    TvnSplitter* vnSplitter_Vertical = nullptr;
    TvnPageControl* vnPageControl_Main = nullptr;

    // The base set-up; the inner panel stays hidden until the pages exist; the menu builder gets the form, the
    // menu panel, the page control and the splitter.
    void FormCreate() override;
    // What to show first (a component's name wins over a tab sheet's name; neither: the last selected page) and
    // the tree's images (the shared image list when none). Called before the form is shown.
    void PP_Prepare(TvnImageList* xcImageList, const QString& xcsTabSheet_Name, const QString& xcsComponent_Name);

    TvnMenu_By_TreeView_n_PageControl* auvnMenu_By_TreeView_n_PageControl() const { return fMenu_Builder; }
    // The menu tree; nullptr before the pages are built.
    TvnTreeView* avnTreeView_Menu() const;
    // Whether the delayed set-up has built the pages and shown the first one.
    bool aIs_Pages_Shown() const { return fIs_Pages_Shown; }

protected:
    // Makes the descendant's pages on vnPageControl_Main.
    virtual void PP_Prepare_Pages() = 0;
    // The pages, the hidden tabs, the tree and the first page.
    void PP_Delay_Execute() override;
    // Remembers the tree's selection and frees the menu builder.
    void FormClose() override;

private:
    void P_Show_First_Page();

    TvnMenu_By_TreeView_n_PageControl* fMenu_Builder = nullptr;
    QString mComponent_Name_For_Focus;
    QString mTabSheet_Name_For_Focus;
    bool fIs_Pages_Shown = false;
};
