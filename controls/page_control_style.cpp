// The page control's colours by skin.

#include "controls/page_control.h"

#include "controls/vcl_colors.h"

#include <optional>

namespace {

struct TPage_Colors
{
    TColor _Tab;  // the tabs, the row behind them and the control
    TColor _Active;
    TColor _Active_To;
    TColor _Hover;
    TColor _Hover_To;
    TColor _Border;  // the tabs' and the page's border, also under the pointer
    TColor _Text;
    TColor _Sheet;
    TColor _Sheet_Text;
};

std::optional<TPage_Colors> F_Page_Colors(TEnum_Program_Skin xcSkin)
{
    switch (xcSkin) {
    case TEnum_Program_Skin::ps_White_Snow:
        return TPage_Colors{clWhite, 0xE7E7E7, 0xFFFFFF, 0xE7E7E7, 0xFFFFFF, 0xA8A8A8, clBlack, clWhite, clBlack};
    case TEnum_Program_Skin::ps_Dark_Night:
        return TPage_Colors{0x333333, 0x414141, 0x333333, 0x272727, 0x333333, 0x191919, clWhite, 0x333333, clWhite};
    }
    return std::nullopt;
}

QString F_Gradient(TColor xcFrom, TColor xcTo)
{
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
        .arg(F_Color_Name(xcFrom), F_Color_Name(xcTo));
}

// Flat tabs with square corners, 5 pixels of margin left and right and 3 at the top.
QString F_Style_Sheet(const TPage_Colors& xcColors)
{
    return QStringLiteral("QTabWidget::pane { border: 1px solid %1; background: %2; }"
                          "QTabBar { background: %3; }"
                          "QTabBar::tab { background: %3; color: %4; border: 1px solid %1; border-radius: 0px;"
                          " padding: 3px 5px 0px 5px; }"
                          "QTabBar::tab:selected { background: %5; color: %4; }"
                          "QTabBar::tab:hover { background: %6; border-color: %1; }")
        .arg(F_Color_Name(xcColors._Border), F_Color_Name(xcColors._Sheet), F_Color_Name(xcColors._Tab),
             F_Color_Name(xcColors._Text), F_Gradient(xcColors._Active, xcColors._Active_To),
             F_Gradient(xcColors._Hover, xcColors._Hover_To));
}

void P_Set_Colors(QWidget* xcWidget, TColor xcBackground, TColor xcText)
{
    QPalette palette = xcWidget->palette();
    palette.setColor(QPalette::Window, F_Color_From_BGR(xcBackground));
    palette.setColor(QPalette::WindowText, F_Color_From_BGR(xcText));
    palette.setColor(QPalette::Text, F_Color_From_BGR(xcText));
    xcWidget->setPalette(palette);
    xcWidget->setAutoFillBackground(true);
}

}  // namespace

void TvnPageControl::P_Set_Style()
{
    const std::optional<TPage_Colors> colors = F_Page_Colors(fProgram_Skin);
    if (!colors) {
        return;
    }
    P_Set_Colors(this, colors->_Tab, colors->_Text);
    setStyleSheet(F_Style_Sheet(*colors));
    for (int index = 0; index < count(); ++index) {
        P_Set_Sheet_Style(widget(index));
    }
}

void TvnPageControl::P_Set_Sheet_Style(QWidget* xcTabSheet)
{
    if (const std::optional<TPage_Colors> colors = F_Page_Colors(fProgram_Skin)) {
        P_Set_Colors(xcTabSheet, colors->_Sheet, colors->_Sheet_Text);
    }
}

void TvnPageControl::tabInserted(int xcIndex)
{
    QTabWidget::tabInserted(xcIndex);
    P_Set_Sheet_Style(widget(xcIndex));
}
