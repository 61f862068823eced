#pragma once
// What the popup menus and the menu bar share: the image list that gives their entries their pictures, the look
// of a TvnMenuStyler painted by their own TvnMenu_Style, the update bracket and their top-level entries.

#include "controls/image_list.h"
#include "controls/menu_item.h"

#include <QPointer>

class TvnMenuStyler;
class TvnMenu_Style;

class TvnMenu_Root
{
public:
    // The menu widget (a QMenu or a QMenuBar) that derives from this.
    explicit TvnMenu_Root(QWidget* xcMenu);
    virtual ~TvnMenu_Root();
    TvnMenu_Root(const TvnMenu_Root&) = delete;
    TvnMenu_Root& operator=(const TvnMenu_Root&) = delete;

    // The images of the entries.
    TvnImageList* aImages() const { return fImages; }
    void P_Set_Images(TvnImageList* xcImages);
    // The styler in use; nullptr before one is given. A styler without owner becomes the menu's; a former styler
    // of the menu's own is freed when another takes its place.
    TvnMenuStyler* aMenuStyler() const;
    void P_Set_MenuStyler(TvnMenuStyler* xcStyler);

    // Suspends and resumes painting while the entries are rebuilt.
    void BeginUpdate();
    void EndUpdate();

    // The top-level entries.
    QList<TvnMenuItem*> F_Items() const { return F_Menu_Items(fMenu); }
    // Frees every entry.
    void P_Clear_Items();

private:
    QWidget* fMenu;
    QPointer<TvnImageList> fImages;
    TvnMenu_Style* fStyle;
};

// The pictures of the shared image list that the framework's menus show as the check mark and the sub-menu arrow.
constexpr int cImageIndex_For_Checked = 5;
constexpr int cImageIndex_For_Root = 39;

// Dresses the menu: a new styler (the menu's own) with the font names and, with an image list, its check and
// sub-menu glyphs.
void P_Dress_Menu(TvnMenu_Root* xcMenu, const QString& xcFont_Name, const TvnImageList* xcImages,
                  int xcImageIndex_For_Checked, int xcImageIndex_For_Root);
