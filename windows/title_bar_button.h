#pragma once
// The buttons of the title bar: maximise, minimise and close, each with a picture for its normal look, for the
// mouse over it and for the press. A click acts on the form that the bar sits on.

#include "core/enums.h"

#include <QImage>
#include <memory>
#include <vector>

class TvnTitleBar;
class TvnTitleBar_Buttons;

class TvnTitleBar_Button
{
public:
    // Visible, not transparent, top 2, the white skin, no pictures.
    explicit TvnTitleBar_Button(TvnTitleBar_Buttons* xcCollection, TEnum_TitleBar_Button_Type xcButton_Type);

    TEnum_Program_Skin Program_Skin() const { return fProgram_Skin; }
    // Stores the skin and loads the button's three slices of the skin's button strip, its top from the skin.
    void setProgram_Skin(TEnum_Program_Skin xcSkin);
    TEnum_TitleBar_Button_Type ButtonType() const { return fButton_Type; }
    void setButtonType(TEnum_TitleBar_Button_Type xcValue);
    bool Transparent() const { return fIs_Transparent; }
    void setTransparent(bool xcValue);
    bool Visible() const { return fIs_Visible; }
    void setVisible(bool xcValue);
    // Kept from the skin; the bar lays its buttons out on its own button top.
    int Top() const { return fTop; }
    const QImage& Picture_Normal() const { return fPicture_Normal; }
    void setPicture_Normal(const QImage& xcPicture);
    const QImage& Picture_MouseOn() const { return fPicture_MouseOn; }
    void setPicture_MouseOn(const QImage& xcPicture);
    const QImage& Picture_MouseDown() const { return fPicture_MouseDown; }
    void setPicture_MouseDown(const QImage& xcPicture);

    // Whether the bar draws the button: visible, with all three pictures.
    bool F_Is_Drawn() const;

    // The button's action on the bar's form: Max toggles maximised and normal, Min minimises, Close closes; Max
    // and Min ask the bar's OnMaxClick and OnMinClick first, which may refuse. Nothing without a bar on a form.
    void DoClick();

    // Copies every property.
    void Assign(const TvnTitleBar_Button& xcSource);

private:
    void P_Changed();

    TvnTitleBar_Buttons* fCollection;
    bool fIs_Visible = true;
    TEnum_TitleBar_Button_Type fButton_Type;
    bool fIs_Transparent = false;
    int fTop = 2;
    TEnum_Program_Skin fProgram_Skin = TEnum_Program_Skin::ps_White_Snow;
    QImage fPicture_Normal;
    QImage fPicture_MouseOn;
    QImage fPicture_MouseDown;
};

class TvnTitleBar_Buttons
{
public:
    explicit TvnTitleBar_Buttons(TvnTitleBar* xcBar);

    TvnTitleBar* aBar() const { return fBar; }
    int Count() const { return static_cast<int>(fItems.size()); }
    TvnTitleBar_Button* Items(int xcIndex) const { return fItems.at(static_cast<size_t>(xcIndex)).get(); }
    TvnTitleBar_Button* Add(TEnum_TitleBar_Button_Type xcButton_Type);
    void Clear();
    // Repaints the bar.
    void P_Changed();

private:
    TvnTitleBar* fBar;
    std::vector<std::unique_ptr<TvnTitleBar_Button>> fItems;
};
