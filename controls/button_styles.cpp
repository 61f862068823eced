#include "controls/button_styles.h"

namespace {

// A dark blue that stands out against every look's border and gradient.
constexpr TColor cButton_Focus_Border = 0xC06000;

// The upper half runs the gradient, the lower half its mirror, both from the top-left to the bottom-right.
QString F_State_Rule(const QString& xcSelector, const TRecord_Button_State_Look& xcLook)
{
    return QStringLiteral("%1 { border: 1px solid %2; background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1,"
                          " stop: 0 %3, stop: 0.5 %4, stop: 0.5 %5, stop: 1 %6); }")
        .arg(xcSelector, F_Color_Name(xcLook._Border), F_Color_Name(xcLook._Gradient._From),
             F_Color_Name(xcLook._Gradient._To), F_Color_Name(xcLook._Mirror._From), F_Color_Name(xcLook._Mirror._To));
}

}  // namespace

TRecord_Button_Look F_Normal_Button_Look()
{
    TRecord_Button_Look look;
    look._Normal = {0xC3C3C3, {clWhite, 0xDDDDDD}, {clWhite, 0xDDDDDD}};
    look._Hot = {0xD7C8C6, {clWhite, 0xFED2C0}, {0xFCC1A9, clWhite}};
    look._Down = {0xF1BAC4, {clWhite, 0xFDBB97}, {0xFCAA87, clWhite}};
    look._Disabled = {0xB9B9B9, {0xF2F2F2, 0xD0D0D0}, {0xD0D0D0, 0xF2F2F2}};
    look._Checked = {0xC3C3C3, {clWhite, 0xDDDDDD}, {clWhite, 0xDDDDDD}};
    return look;
}

void P_Make_Blank_Button_Look(TRecord_Button_Look& xvLook)
{
    for (TRecord_Button_State_Look* state : {&xvLook._Normal, &xvLook._Hot}) {
        state->_Gradient._To = clWhite;
        state->_Mirror = {clWhite, clWhite};
    }
    xvLook._Hot._Border = clWhite;
}

QString F_Button_Style_Sheet(const TRecord_Button_Look& xcLook)
{
    // Square corners; the checked look stands before the hot and pressed ones, so those win over it.
    return QStringLiteral("QToolButton { border-radius: 0px; padding: 0px 2px; }")
           + F_State_Rule(QStringLiteral("QToolButton"), xcLook._Normal)
           + F_State_Rule(QStringLiteral("QToolButton:checked"), xcLook._Checked)
           + F_State_Rule(QStringLiteral("QToolButton:hover"), xcLook._Hot)
           + F_State_Rule(QStringLiteral("QToolButton:pressed"), xcLook._Down)
           + F_State_Rule(QStringLiteral("QToolButton:disabled"), xcLook._Disabled)
           // The button that has the keyboard shows it, whatever its look: Enter and Space answer it.
           + QStringLiteral("QToolButton:focus { border: 2px solid %1; }").arg(F_Color_Name(cButton_Focus_Border));
}
