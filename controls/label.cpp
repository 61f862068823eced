/*
 * Places the caption label beside its owner and applies its font weight, colour and caption;
 * colour changes go through P_Set_Font_Color, which alters one palette role.
 */
#include "controls/label.h"

TvnLabel::TvnLabel(QWidget* xcOwner)
    : QLabel(xcOwner ? xcOwner->parentWidget() : nullptr)
{
    setAutoFillBackground(false);
    setBuddy(xcOwner);
    adjustSize();
    // Without a parent the label would open as a window of its own.
    if (!parentWidget()) {
        hide();
    }
}

void TvnLabel::P_Set_Is_Need_Focus(bool xcValue)
{
    fIs_Need_Focus = xcValue;
    QFont bold_Or_Plain = font();
    bold_Or_Plain.setBold(xcValue);
    setFont(bold_Or_Plain);
    if (xcValue) {
        P_Set_Font_Color(F_Color_From_BGR(fFocus_Font_Color));
    }
}

void TvnLabel::P_Set_Focus_Font_Color(TColor xcColor)
{
    fFocus_Font_Color = xcColor;
    P_Set_Font_Color(F_Color_From_BGR(xcColor));
}

void TvnLabel::P_Set_Caption(const QString& xcCaption)
{
    setText(xcCaption);
    adjustSize();
}

void TvnLabel::P_Set_Font_Color(const QColor& xcColor)
{
    // Starting from the current palette keeps its other roles.
    QPalette colored = palette();
    colored.setColor(QPalette::WindowText, xcColor);
    setPalette(colored);
}
