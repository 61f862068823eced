#pragma once
// TvnMenu_By_TreeView_n_PageControl: the menu tree of a dialog made of many pages. It puts a tree on the menu panel
// at the left of a splitter, fills it from the page control's tab sheets (a root or group node from each sheet's
// attributes, one item per listed sheet) and lets the tree's selection choose the page. The splitter keeps the menu
// panel's width in the settings store ("_Size").

#include <QObject>
#include <QPointer>

class TvnImageList;
class TvnPageControl;
class TvnSplitter;
class TvnTreeView;

class TvnMenu_By_TreeView_n_PageControl : public QObject
{
public:
    explicit TvnMenu_By_TreeView_n_PageControl(QObject* xcOwner = nullptr);

    // The form that owns the tree; its name keeps the tree's remembered selection apart from other forms'.
    QWidget* aForm() const { return fForm; }
    void P_Set_Form(QWidget* xcForm) { fForm = xcForm; }
    // The panel the tree fills.
    QWidget* avnPanel_Menu() const { return fvnPanel_Menu; }
    void P_Set_vnPanel_Menu(QWidget* xcPanel) { fvnPanel_Menu = xcPanel; }
    TvnPageControl* avnPageControl() const { return fvnPageControl; }
    void P_Set_vnPageControl(TvnPageControl* xcPageControl) { fvnPageControl = xcPageControl; }
    // Makes the page control the splitter's client and the menu panel its kept side, then loads the kept width.
    // Set the menu panel and the page control first.
    TvnSplitter* avnSplitter_Vertical() const { return fvnSplitter_Vertical; }
    void P_Set_vnSplitter_Vertical(TvnSplitter* xcSplitter);
    // The images of the tree's nodes and of their states.
    TvnImageList* avnImageList() const { return fImageList; }
    void P_Set_vnImageList(TvnImageList* xcImageList) { fImageList = xcImageList; }
    // The tree built by P_Init; nullptr before.
    TvnTreeView* avnTreeView() const { return fvnTreeView; }

    // A new tree named "Menu" on the menu panel (owned by the form), remembering its selection under the form's
    // name, with the images as its images and as its state images.
    TvnTreeView* F_Create_vnTreeView_Menu();
    // The page control's menu tree becomes a new tree, filled from the tab sheets.
    void P_Init();
    // For a control not hidden on one of the page control's sheets (the sheet found among its parents, up to four
    // levels up): selects the sheet's node in the tree, which shows the sheet, and focuses the control.
    void P_Focus_Control(QWidget* xcControl);

private:
    QPointer<QWidget> fForm;
    QPointer<QWidget> fvnPanel_Menu;
    QPointer<TvnPageControl> fvnPageControl;
    QPointer<TvnSplitter> fvnSplitter_Vertical;
    QPointer<TvnImageList> fImageList;
    QPointer<TvnTreeView> fvnTreeView;
};
