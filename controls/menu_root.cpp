/*
 * Ties a menu widget to its own style object and its image list, and passes changes of either on
 * to the entries.
 */
#include "controls/menu_root.h"

#include "controls/menu_style.h"
#include "controls/menu_styler.h"

// A class that derives from the menu widget and from this has to name the widget first: bases are
// built in order and destroyed in reverse, so fMenu is alive both here and in the destructor.
TvnMenu_Root::TvnMenu_Root(QWidget* xcMenu) : fMenu(xcMenu), fStyle(new TvnMenu_Style(xcMenu))
{
    fMenu->setStyle(fStyle);
}

TvnMenu_Root::~TvnMenu_Root()
{
    P_Clear_Items();
}

void TvnMenu_Root::P_Set_Images(TvnImageList* xcImages)
{
    fImages = xcImages;
    for (TvnMenuItem* item : F_Items()) {
        item->P_Update_Icon();
    }
}

TvnMenuStyler* TvnMenu_Root::aMenuStyler() const
{
    return fStyle->aStyler();
}

void TvnMenu_Root::P_Set_MenuStyler(TvnMenuStyler* xcStyler)
{
    fStyle->P_Dress(fMenu, xcStyler);
}

void TvnMenu_Root::BeginUpdate()
{
    fMenu->setUpdatesEnabled(false);
}

void TvnMenu_Root::EndUpdate()
{
    fMenu->setUpdatesEnabled(true);
}

void TvnMenu_Root::P_Clear_Items()
{
    P_Clear_Menu_Items(fMenu);
}

void P_Dress_Menu(TvnMenu_Root* xcMenu, const QString& xcFont_Name, const TvnImageList* xcImages,
                  int xcImageIndex_For_Checked, int xcImageIndex_For_Root)
{
    // Created without an owner so that the menu adopts it. The font names have to be set before
    // the hand-over, because P_Dress reads them only then.
    auto* styler = new TvnMenuStyler();
    styler->P_Set_Font_Names(xcFont_Name);
    styler->P_Set_Glyphs(xcImages, xcImageIndex_For_Checked, xcImageIndex_For_Root);
    xcMenu->P_Set_MenuStyler(styler);
}
