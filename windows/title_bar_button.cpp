#include "windows/title_bar_button.h"

#include "core/skin_tables.h"
#include "windows/title_bar.h"

namespace {

// The first of the button's three slices (normal, mouse over, pressed) of the skin's 18-slice strip, counted
// from 1. The Max button keeps the maximise look (7 to 9) on a maximised form too: the strip's restore look (10 to
// 12) is never shown.
int F_First_Slice(TEnum_TitleBar_Button_Type xcButton_Type)
{
    switch (xcButton_Type) {
    case TEnum_TitleBar_Button_Type::tbt_Max:
        return 7;
    case TEnum_TitleBar_Button_Type::tbt_Min:
        return 13;
    case TEnum_TitleBar_Button_Type::tbt_Close:
        break;
    }
    return 16;
}

constexpr int cButton_Slices = 18;

}  // namespace

TvnTitleBar_Button::TvnTitleBar_Button(TvnTitleBar_Buttons* xcCollection, TEnum_TitleBar_Button_Type xcButton_Type)
    : fCollection(xcCollection), fButton_Type(xcButton_Type)
{
}

void TvnTitleBar_Button::setProgram_Skin(TEnum_Program_Skin xcSkin)
{
    fProgram_Skin = xcSkin;
    const int first = F_First_Slice(fButton_Type);
    P_Get_Skin_Bitmap(xcSkin, cSkin_Item_Title_Buttons, &fPicture_Normal, first, cButton_Slices);
    P_Get_Skin_Bitmap(xcSkin, cSkin_Item_Title_Buttons, &fPicture_MouseOn, first + 1, cButton_Slices);
    P_Get_Skin_Bitmap(xcSkin, cSkin_Item_Title_Buttons, &fPicture_MouseDown, first + 2, cButton_Slices);
    fIs_Transparent = false;
    fTop = F_Skin_Value(xcSkin, cSkin_Item_Button_Top);
    P_Changed();
}

void TvnTitleBar_Button::setButtonType(TEnum_TitleBar_Button_Type xcValue)
{
    fButton_Type = xcValue;
    P_Changed();
}

void TvnTitleBar_Button::setTransparent(bool xcValue)
{
    fIs_Transparent = xcValue;
    P_Changed();
}

void TvnTitleBar_Button::setVisible(bool xcValue)
{
    fIs_Visible = xcValue;
    P_Changed();
}

void TvnTitleBar_Button::setPicture_Normal(const QImage& xcPicture)
{
    fPicture_Normal = xcPicture;
    P_Changed();
}

void TvnTitleBar_Button::setPicture_MouseOn(const QImage& xcPicture)
{
    fPicture_MouseOn = xcPicture;
    P_Changed();
}

void TvnTitleBar_Button::setPicture_MouseDown(const QImage& xcPicture)
{
    fPicture_MouseDown = xcPicture;
    P_Changed();
}

bool TvnTitleBar_Button::F_Is_Drawn() const
{
    return fIs_Visible && !fPicture_Normal.isNull() && !fPicture_MouseOn.isNull() && !fPicture_MouseDown.isNull();
}

void TvnTitleBar_Button::DoClick()
{
    TvnTitleBar* bar = fCollection->aBar();
    QWidget* form = bar->F_Form();
    if (form == nullptr) {
        return;
    }
    bool is_allowed = true;
    switch (fButton_Type) {
    case TEnum_TitleBar_Button_Type::tbt_Max:
        if (bar->OnMaxClick()) {
            bar->OnMaxClick()(is_allowed);
        }
        if (is_allowed) {
            form->isMaximized() ? form->showNormal() : form->showMaximized();
        }
        return;
    case TEnum_TitleBar_Button_Type::tbt_Min:
        if (bar->OnMinClick()) {
            bar->OnMinClick()(is_allowed);
        }
        if (is_allowed) {
            form->showMinimized();
        }
        return;
    case TEnum_TitleBar_Button_Type::tbt_Close:
        form->close();
        return;
    }
}

void TvnTitleBar_Button::Assign(const TvnTitleBar_Button& xcSource)
{
    fIs_Visible = xcSource.fIs_Visible;
    fButton_Type = xcSource.fButton_Type;
    fIs_Transparent = xcSource.fIs_Transparent;
    fTop = xcSource.fTop;
    fProgram_Skin = xcSource.fProgram_Skin;
    fPicture_Normal = xcSource.fPicture_Normal;
    fPicture_MouseOn = xcSource.fPicture_MouseOn;
    fPicture_MouseDown = xcSource.fPicture_MouseDown;
    P_Changed();
}

void TvnTitleBar_Button::P_Changed()
{
    fCollection->P_Changed();
}

TvnTitleBar_Buttons::TvnTitleBar_Buttons(TvnTitleBar* xcBar) : fBar(xcBar) {}

TvnTitleBar_Button* TvnTitleBar_Buttons::Add(TEnum_TitleBar_Button_Type xcButton_Type)
{
    fItems.push_back(std::make_unique<TvnTitleBar_Button>(this, xcButton_Type));
    P_Changed();
    return fItems.back().get();
}

void TvnTitleBar_Buttons::Clear()
{
    fItems.clear();
    P_Changed();
}

void TvnTitleBar_Buttons::P_Changed()
{
    fBar->update();
}
