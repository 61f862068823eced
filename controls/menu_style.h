#pragma once
// The painter of the framework's menus: draws popup menus, sub-menus and the menu bar in the colours, font and
// glyphs of a TvnMenuStyler, over the application's style. Without a styler it draws as the application's style
// does. Either way a fixed-width entry (TvnMenuItem::aMeasure_Width) gets exactly its width.

#include "controls/menu_styler.h"

#include <QPointer>
#include <QProxyStyle>

class TvnMenu_Style : public QProxyStyle
{
    Q_OBJECT

public:
    explicit TvnMenu_Style(QObject* xcOwner);

    TvnMenuStyler* aStyler() const { return fStyler; }
    // Makes the styler the look of the menu widget (a popup menu or a menu bar, with its font name for the
    // entries or for the bar) and of every sub-menu below it. A styler without owner becomes the menu's; a
    // former styler of the menu's own is freed.
    void P_Dress(QWidget* xcMenu, TvnMenuStyler* xcStyler);

    void drawPrimitive(PrimitiveElement xcElement, const QStyleOption* xcOption, QPainter* xcPainter,
                       const QWidget* xcWidget = nullptr) const override;
    void drawControl(ControlElement xcElement, const QStyleOption* xcOption, QPainter* xcPainter,
                     const QWidget* xcWidget = nullptr) const override;
    QSize sizeFromContents(ContentsType xcType, const QStyleOption* xcOption, const QSize& xcContents_Size,
                           const QWidget* xcWidget = nullptr) const override;
    int pixelMetric(PixelMetric xcMetric, const QStyleOption* xcOption = nullptr,
                    const QWidget* xcWidget = nullptr) const override;

private:
    void P_Draw_Menu_Item(const QStyleOption* xcOption, QPainter* xcPainter) const;
    void P_Draw_Menu_Bar_Item(const QStyleOption* xcOption, QPainter* xcPainter) const;
    void P_Draw_Icon_Bar(QPainter* xcPainter, const QRect& xcRect) const;

    QPointer<TvnMenuStyler> fStyler;
};
