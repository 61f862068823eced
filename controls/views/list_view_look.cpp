// The list view's look beyond its colours and heights: the list style that hides the headers, the flat header and
// the row drawing for a view that draws its rows itself.

#include "controls/views/list_view.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// The header of the program's style with plain sections: a face of the button colour and a line of the mid colour
// at the right and the bottom, the same under the mouse and pressed.
class TFlat_Header_Style : public QProxyStyle
{
public:
    TFlat_Header_Style() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    void drawControl(ControlElement xcElement, const QStyleOption* xcOption, QPainter* xvPainter,
                     const QWidget* xcWidget) const override
    {
        if (xcElement != CE_HeaderSection && xcElement != CE_HeaderEmptyArea) {
            QProxyStyle::drawControl(xcElement, xcOption, xvPainter, xcWidget);
            return;
        }
        const QRect face = xcOption->rect;
        xvPainter->fillRect(face, xcOption->palette.button());
        xvPainter->setPen(xcOption->palette.color(QPalette::Mid));
        xvPainter->drawLine(face.bottomLeft(), face.bottomRight());
        if (xcElement == CE_HeaderSection) {
            xvPainter->drawLine(face.topRight(), face.bottomRight());
        }
    }
};

constexpr int cYellow_SubItem = 1;

}  // namespace

void TvnListView::P_Set_ViewStyle(TViewStyle xcViewStyle)
{
    if (xcViewStyle == TViewStyle::vsList) {
        setHeaderHidden(true);
    }
}

void TvnListView::P_Set_Is_Header_Flat_Style(bool xcValue)
{
    fIs_Header_Flat_Style = xcValue;
    if (xcValue && !fFlat_Header_Style) {
        fFlat_Header_Style = new TFlat_Header_Style();
        fFlat_Header_Style->setParent(this);
    }
    // Without the flat style the header takes the program's style again.
    header()->setStyle(xcValue ? fFlat_Header_Style.data() : nullptr);
    header()->viewport()->update();
}

void TvnListView::P_On_DrawItem(QPainter& Canvas, const TvnListItem* Item, const QRect& Rect,
                                QStyle::State /*State*/) const
{
    if (!Item) {
        return;
    }
    Canvas.save();
    Canvas.setFont(font());
    Canvas.setPen(palette().color(QPalette::Text));
    const QFontMetrics metrics(Canvas.font());
    const auto P_Text_Out = [&](int X, const QString& xcText, bool xcIs_On_Yellow) {
        const QRect cell(X, Rect.top(), metrics.horizontalAdvance(xcText), metrics.height());
        if (xcIs_On_Yellow) {
            Canvas.fillRect(cell, Qt::yellow);
        }
        Canvas.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, xcText);
    };
    P_Text_Out(Rect.left(), Item->text(0), false);
    int left = Rect.left();
    for (int sub_Item = 0; sub_Item + 1 < Item->columnCount(); ++sub_Item) {
        left += columnWidth(sub_Item);
        P_Text_Out(left, Item->text(sub_Item + 1), sub_Item == cYellow_SubItem);
    }
    Canvas.restore();
}
