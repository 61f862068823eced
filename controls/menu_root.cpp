#include "controls/menu_root.h"

#include "controls/menu_style.h"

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
