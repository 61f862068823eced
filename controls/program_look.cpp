#include "controls/program_look.h"

#include "controls/vcl_colors.h"

#include <QApplication>
#include <QStyleFactory>

QPalette F_Program_Palette()
{
    const QColor face = F_Color_From_BGR(clBtnFace);
    const QColor window = F_Color_From_BGR(clWindow);
    const QColor text = F_Color_From_BGR(clWindowText);
    const QColor grey_Text = F_Color_From_BGR(clGrayText);
    QPalette palette;
    const auto set = [&palette](QPalette::ColorRole xcRole, const QColor& xcColor) { palette.setColor(xcRole, xcColor); };
    set(QPalette::Window, face);
    set(QPalette::WindowText, text);
    set(QPalette::Base, window);
    set(QPalette::AlternateBase, QColor(245, 245, 245));
    set(QPalette::ToolTipBase, QColor(255, 255, 225));
    set(QPalette::ToolTipText, text);
    set(QPalette::PlaceholderText, grey_Text);
    set(QPalette::Text, text);
    set(QPalette::Button, face);
    set(QPalette::ButtonText, text);
    set(QPalette::BrightText, window);
    set(QPalette::Light, window);
    set(QPalette::Midlight, QColor(227, 227, 227));
    set(QPalette::Mid, F_Color_From_BGR(clBtnShadow));
    set(QPalette::Dark, F_Color_From_BGR(clBtnShadow));
    set(QPalette::Shadow, QColor(105, 105, 105));
    set(QPalette::Highlight, F_Color_From_BGR(clHighlight));
    set(QPalette::HighlightedText, F_Color_From_BGR(clHighlightText));
    set(QPalette::Link, QColor(0, 102, 204));
    set(QPalette::LinkVisited, QColor(128, 0, 128));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, grey_Text);
    }
    return palette;
}

void P_Set_Program_Look()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(F_Program_Palette());
}
