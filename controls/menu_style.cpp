/*
 * Paints popup menus and menu bars in the colours, font and glyphs of a styler and measures their
 * entries to match. Without a styler, drawing and metrics go to the proxied style. P_Dress
 * installs the styler and settles its ownership; after that Qt calls the size and metric methods
 * for the layout and the draw methods for painting. Both sides use the constants at the top, so
 * measuring and drawing have to change together. A fixed entry width marked in the option wins
 * over the measured one, with or without a styler.
 */
#include "controls/menu_style.h"

#include "controls/menu_item.h"
#include "controls/menu_styler.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace {
constexpr int cIcon_Bar_Width = 24;
constexpr int cGlyph_Box_Size = 20;
constexpr int cIcon_Size = 16;
constexpr int cText_Gap = 8;
constexpr int cArrow_Space = 24;
constexpr int cItem_Min_Height = 22;
constexpr int cSeparator_Height = 7;

QLinearGradient F_Gradient(const QRect& xcRect, const QColor& xcFrom, const QColor& xcTo, bool xcIs_Vertical)
{
    QLinearGradient gradient(xcRect.topLeft(), xcIs_Vertical ? xcRect.bottomLeft() : xcRect.topRight());
    gradient.setColorAt(0, xcFrom);
    gradient.setColorAt(1, xcTo);
    return gradient;
}

// A rectangle filled top to bottom from one colour to the other, with a border when one is given.
void P_Fill_Framed(QPainter* xcPainter, const QRect& xcRect, const QColor& xcFrom, const QColor& xcTo,
                   const QColor& xcBorder)
{
    xcPainter->fillRect(xcRect, F_Gradient(xcRect, xcFrom, xcTo, true));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so it is drawn
    // one smaller: a box of 20 by 20 gets its border on pixels 0 and 19. An invalid colour means
    // no border.
    if (xcBorder.isValid()) {
        xcPainter->setPen(xcBorder);
        xcPainter->setBrush(Qt::NoBrush);
        xcPainter->drawRect(xcRect.adjusted(0, 0, -1, -1));
    }
}

void P_Draw_Separator_Line(QPainter* xcPainter, const QRect& xcLine, const TRecord_Menu_Separator& xcSeparator)
{
    QLinearGradient gradient(xcLine.topLeft(), xcLine.topRight());
    switch (xcSeparator._GradientType) {
    case TMenu_Gradient_Type::gtBoth:
        gradient.setColorAt(0, xcSeparator._ColorTo);
        gradient.setColorAt(0.5, xcSeparator._Color);
        gradient.setColorAt(1, xcSeparator._ColorTo);
        break;
    case TMenu_Gradient_Type::gtHorizontal:
        gradient.setColorAt(0, xcSeparator._Color);
        gradient.setColorAt(1, xcSeparator._ColorTo);
        break;
    // Both stops get the same colour: the line is one pixel high, so it is drawn solid.
    case TMenu_Gradient_Type::gtVertical:
        gradient.setColorAt(0, xcSeparator._Color);
        gradient.setColorAt(1, xcSeparator._Color);
        break;
    }
    xcPainter->fillRect(xcLine, gradient);
}

// The glyph centred in the box, or the program's own mark when there is no glyph.
void P_Draw_Glyph(QPainter* xcPainter, const QRect& xcBox, const QPixmap& xcGlyph, bool xcIs_Arrow,
                  const QColor& xcInk)
{
    if (!xcGlyph.isNull()) {
        // Device-independent pixels keep a high-resolution glyph at its intended size: 32 by 32
        // pixels at ratio 2 count as 16 by 16. In a box of 20 at 0 the centres are 9 and 7, so the
        // glyph moves by 2.
        const QSize size = xcGlyph.deviceIndependentSize().toSize();
        xcPainter->drawPixmap(QRect(QPoint(0, 0), size).translated(xcBox.center() - QRect(QPoint(0, 0), size).center()),
                              xcGlyph);
        return;
    }
    xcPainter->save();
    xcPainter->setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(xcBox).center();
    if (xcIs_Arrow) {
        xcPainter->setPen(Qt::NoPen);
        xcPainter->setBrush(xcInk);
        xcPainter->drawPolygon(QPolygonF{{c.x() - 2, c.y() - 4}, {c.x() + 2, c.y()}, {c.x() - 2, c.y() + 4}});
    } else {
        xcPainter->setPen(QPen(xcInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        xcPainter->drawPolyline(QPolygonF{{c.x() - 4, c.y()}, {c.x() - 1, c.y() + 3}, {c.x() + 4, c.y() - 3}});
    }
    xcPainter->restore();
}

bool F_Is_Menu_Widget(const QWidget* xcWidget)
{
    return xcWidget && xcWidget->inherits("QMenu");
}
}  // namespace

TvnMenu_Style::TvnMenu_Style(QObject* xcOwner)
{
    setParent(xcOwner);
}

void TvnMenu_Style::P_Dress(QWidget* xcMenu, TvnMenuStyler* xcStyler)
{
    // Without this test, setting the menu's own styler again would free it and then use it.
    if (fStyler == xcStyler) {
        return;
    }
    // Only a styler owned by this menu is freed; one with another owner is left to that owner.
    if (fStyler && fStyler->parent() == xcMenu) {
        delete fStyler;
    }
    if (xcStyler && !xcStyler->parent()) {
        xcStyler->setParent(xcMenu);
    }
    fStyler = xcStyler;
    // Only the family changes; the size and weight stay. An empty name, or no styler, leaves the
    // font as it is.
    const QString font_Name =
        !xcStyler ? QString() : (xcMenu->inherits("QMenuBar") ? xcStyler->aRoot_Item_Font_Name : xcStyler->aItem_Font_Name);
    if (!font_Name.isEmpty()) {
        QFont font = xcMenu->font();
        font.setFamily(font_Name);
        xcMenu->setFont(font);
    }
    // Reaches the existing sub-menus too, and setting the style again makes the menus lay out anew
    // with the metrics that go with the styler.
    P_Set_Menu_Style(xcMenu, this);
    xcMenu->update();
}

void TvnMenu_Style::drawPrimitive(PrimitiveElement xcElement, const QStyleOption* xcOption, QPainter* xcPainter,
                                  const QWidget* xcWidget) const
{
    if (!fStyler) {
        QProxyStyle::drawPrimitive(xcElement, xcOption, xcPainter, xcWidget);
        return;
    }
    switch (xcElement) {
    case PE_PanelMenu:
        xcPainter->fillRect(xcOption->rect, fStyler->aBackground_Color);
        if (F_Is_Menu_Widget(xcWidget)) {
            const int frame = pixelMetric(PM_MenuPanelWidth, xcOption, xcWidget);
            // The bar stays inside the frame at the left, top and bottom. The right edge needs no
            // inset, since the bar has a fixed width.
            P_Draw_Icon_Bar(xcPainter, xcOption->rect.adjusted(frame, frame, 0, -frame));
        }
        break;
    case PE_FrameMenu:
        xcPainter->setPen(fStyler->aMenu_Border_Color);
        xcPainter->setBrush(Qt::NoBrush);
        xcPainter->drawRect(xcOption->rect.adjusted(0, 0, -1, -1));
        break;
    case PE_PanelMenuBar:
        xcPainter->fillRect(xcOption->rect, fStyler->aBackground_Color);
        break;
    default:
        QProxyStyle::drawPrimitive(xcElement, xcOption, xcPainter, xcWidget);
    }
}

void TvnMenu_Style::drawControl(ControlElement xcElement, const QStyleOption* xcOption, QPainter* xcPainter,
                                const QWidget* xcWidget) const
{
    if (!fStyler) {
        QProxyStyle::drawControl(xcElement, xcOption, xcPainter, xcWidget);
        return;
    }
    switch (xcElement) {
    case CE_MenuItem:
        P_Draw_Menu_Item(xcOption, xcPainter);
        break;
    case CE_MenuEmptyArea:
        xcPainter->fillRect(xcOption->rect, fStyler->aBackground_Color);
        P_Draw_Icon_Bar(xcPainter, xcOption->rect);
        break;
    case CE_MenuBarItem:
        P_Draw_Menu_Bar_Item(xcOption, xcPainter);
        break;
    case CE_MenuBarEmptyArea:
        xcPainter->fillRect(xcOption->rect, fStyler->aBackground_Color);
        break;
    default:
        QProxyStyle::drawControl(xcElement, xcOption, xcPainter, xcWidget);
    }
}

QSize TvnMenu_Style::sizeFromContents(ContentsType xcType, const QStyleOption* xcOption,
                                      const QSize& xcContents_Size, const QWidget* xcWidget) const
{
    QSize size = QProxyStyle::sizeFromContents(xcType, xcOption, xcContents_Size, xcWidget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(xcOption);
    if (fStyler && item && xcType == CT_MenuItem) {
        if (item->menuItemType == QStyleOptionMenuItem::Separator) {
            size.setHeight(cSeparator_Height);
        } else {
            const int tab = item->reservedShortcutWidth > 0 ? item->reservedShortcutWidth + cText_Gap : 0;
            // Adds up icon bar, gap, caption, shortcut and arrow space. Contents 100 wide and 15
            // high with a shortcut of 40 need 24 + 8 + 100 + 48 + 24 = 204; 15 + 6 is below the
            // minimum, so the height is 22.
            size.setWidth(qMax(size.width(),
                               cIcon_Bar_Width + cText_Gap + xcContents_Size.width() + tab + cArrow_Space));
            size.setHeight(qMax(xcContents_Size.height() + 6, cItem_Min_Height));
        }
    }
    if (fStyler && item && xcType == CT_MenuBarItem && !item->icon.isNull() && !item->text.isEmpty()) {
        // The bar measures an entry that has an icon by the icon alone; this look shows the icon and the caption.
        const QSize caption = item->fontMetrics.size(Qt::TextShowMnemonic | Qt::TextSingleLine, item->text);
        // A caption of 60 by 14 gives contents of 16 + 4 + 60 = 80 by 16. The base style is asked
        // again so that it adds its own margins.
        const QSize contents(cIcon_Size + 4 + caption.width(), qMax(cIcon_Size, caption.height()));
        size = QProxyStyle::sizeFromContents(xcType, xcOption, contents, xcWidget);
    }
    // Comes last so that the fixed width replaces any measured one, separators included, even if
    // the caption needs more.
    if (const TvnMenuItem* marked = xcType == CT_MenuItem ? F_Marked_Menu_Item(xcOption) : nullptr) {
        size.setWidth(marked->aMeasure_Width());
    }
    return size;
}

int TvnMenu_Style::pixelMetric(PixelMetric xcMetric, const QStyleOption* xcOption, const QWidget* xcWidget) const
{
    if (fStyler) {
        switch (xcMetric) {
        // With a frame of 1 and no side margin the entries start at pixel 1, where the panel's
        // icon bar starts too, so the bar shows as one unbroken strip.
        case PM_MenuPanelWidth: return 1;
        case PM_MenuHMargin: return 0;
        case PM_MenuVMargin: return 1;
        default: break;
        }
    }
    return QProxyStyle::pixelMetric(xcMetric, xcOption, xcWidget);
}

void TvnMenu_Style::P_Draw_Icon_Bar(QPainter* xcPainter, const QRect& xcRect) const
{
    const QRect bar(xcRect.left(), xcRect.top(), cIcon_Bar_Width, xcRect.height());
    xcPainter->fillRect(bar, F_Gradient(bar, fStyler->aIcon_Bar._Color, fStyler->aIcon_Bar._ColorTo, false));
}

void TvnMenu_Style::P_Draw_Menu_Item(const QStyleOption* xcOption, QPainter* xcPainter) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(xcOption);
    if (!item) {
        return;
    }
    const QRect rect = item->rect;
    xcPainter->save();
    // Each entry repaints its whole background and its part of the bar, which wipes the highlight
    // of an earlier paint.
    xcPainter->fillRect(rect, fStyler->aBackground_Color);
    P_Draw_Icon_Bar(xcPainter, rect);

    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        // For an entry 200 wide at 0 the line starts at 28 and is 168 wide, which leaves 4 pixels
        // free at the right.
        const QRect line(rect.left() + cIcon_Bar_Width + 4, rect.center().y(), rect.width() - cIcon_Bar_Width - 8, 1);
        P_Draw_Separator_Line(xcPainter, line, fStyler->aSeparator);
        xcPainter->restore();
        return;
    }

    const bool is_Enabled = item->state & State_Enabled;
    const bool is_Selected = is_Enabled && (item->state & State_Selected);
    if (is_Selected) {
        const TRecord_Menu_Selected_Item& selected = fStyler->aSelected_Item;
        P_Fill_Framed(xcPainter, rect.adjusted(1, 0, -1, 0), selected._Color, selected._ColorTo, selected._BorderColor);
    }

    // The box is centred in the bar: 2 from the left, and 1 from the top at a height of 22.
    const QRect box(rect.left() + (cIcon_Bar_Width - cGlyph_Box_Size) / 2,
                    rect.top() + (rect.height() - cGlyph_Box_Size) / 2, cGlyph_Box_Size, cGlyph_Box_Size);
    const QColor ink = item->palette.color(is_Enabled ? QPalette::Active : QPalette::Disabled, QPalette::Text);
    if (item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked) {
        const bool is_Radio = item->checkType == QStyleOptionMenuItem::Exclusive;
        const TRecord_Menu_Icon_Bar& bar = fStyler->aIcon_Bar;
        const TRecord_Menu_Selected_Item& selected = fStyler->aSelected_Item;
        if (is_Radio) {
            P_Fill_Framed(xcPainter, box, is_Selected ? selected._RadioColor : bar._RadioColor,
                          is_Selected ? selected._RadioColorTo : bar._RadioColorTo,
                          is_Selected ? selected._RadioBorder : bar._RadioBorder);
        } else {
            P_Fill_Framed(xcPainter, box, is_Selected ? selected._CheckColor : bar._CheckColor,
                          is_Selected ? selected._CheckColorTo : bar._CheckColorTo,
                          is_Selected ? selected._CheckBorder : bar._CheckBorder);
        }
        // With a picture, the coloured box behind it alone shows the check, as the glyph would lie
        // under the picture. Radio entries use the same glyph and differ only in their colours.
        if (item->icon.isNull()) {
            P_Draw_Glyph(xcPainter, box, fStyler->F_Check_Glyph(), false, ink);
        }
    }
    if (!item->icon.isNull()) {
        const QPixmap pixmap =
            item->icon.pixmap(QSize(cIcon_Size, cIcon_Size), is_Enabled ? QIcon::Normal : QIcon::Disabled);
        xcPainter->drawPixmap(box.left() + (box.width() - cIcon_Size) / 2, box.top() + (box.height() - cIcon_Size) / 2,
                              pixmap);
    }

    // An entry 200 wide gives a text area from 32, 144 wide; the last 24 pixels stay free for the
    // arrow. Caption and shortcut share the area, aligned to opposite sides.
    const QRect text_Rect(rect.left() + cIcon_Bar_Width + cText_Gap, rect.top(),
                          rect.width() - cIcon_Bar_Width - cText_Gap - cArrow_Space, rect.height());
    // Qt passes the shortcut after a tab: "Save", a tab and "Ctrl+S" split at 4. Without a tab the
    // index is -1, for which left() gives the whole text.
    const qsizetype tab = item->text.indexOf(QLatin1Char('\t'));
    xcPainter->setFont(item->font);
    xcPainter->setPen(ink);
    xcPainter->drawText(text_Rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine,
                        item->text.left(tab));
    if (tab >= 0) {
        xcPainter->drawText(text_Rect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, item->text.mid(tab + 1));
    }
    if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
        // Lies in the reserved space: for a width of 200 it starts at 179 and is 16 wide, past the
        // text area that ends at 175.
        const QRect arrow(rect.right() - cArrow_Space + 4, box.top(), cGlyph_Box_Size - 4, cGlyph_Box_Size);
        P_Draw_Glyph(xcPainter, arrow, fStyler->F_SubMenu_Glyph(), true, ink);
    }
    xcPainter->restore();
}

void TvnMenu_Style::P_Draw_Menu_Bar_Item(const QStyleOption* xcOption, QPainter* xcPainter) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(xcOption);
    if (!item) {
        return;
    }
    xcPainter->save();
    const QRect rect = item->rect;
    xcPainter->fillRect(rect, fStyler->aBackground_Color);
    const TRecord_Menu_Root_Item& root = fStyler->aRoot_Item;
    const bool is_Enabled = item->state & State_Enabled;
    // Tested before the hover state, because an entry with its menu open can carry both flags.
    if (is_Enabled && (item->state & State_Sunken)) {
        P_Fill_Framed(xcPainter, rect, root._SelectedColor, root._SelectedColorTo, root._SelectedBorderColor);
    } else if (is_Enabled && (item->state & State_Selected)) {
        P_Fill_Framed(xcPainter, rect, root._HoverColor, root._HoverColorTo, root._HoverBorderColor);
    }
    QRect text_Rect = rect;
    if (!item->icon.isNull()) {
        const QPixmap pixmap =
            item->icon.pixmap(QSize(cIcon_Size, cIcon_Size), is_Enabled ? QIcon::Normal : QIcon::Disabled);
        // An icon alone is centred, at 12 for a width of 40. Beside a caption it stands at 4, and
        // the caption is centred in what remains to its right.
        const int left = item->text.isEmpty() ? rect.left() + (rect.width() - cIcon_Size) / 2 : rect.left() + 4;
        xcPainter->drawPixmap(left, rect.top() + (rect.height() - cIcon_Size) / 2, pixmap);
        text_Rect.setLeft(left + cIcon_Size);
    }
    xcPainter->setFont(item->font);
    xcPainter->setPen(item->palette.color(is_Enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    xcPainter->drawText(text_Rect, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, item->text);
    xcPainter->restore();
}
