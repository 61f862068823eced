/*
 * Draws a row of round lamps in a status bar panel and sizes the panel to fit them. A lamp takes
 * its picture when its type is set, so painting and measuring just read the stored pixmap. A
 * change climbs from the lamp to its collection through Changed, from there to the style through
 * the OnChange callback, and the style passes it on with StyleChanged. PaintContent and
 * DefaultMinWidth walk the lamps with the same spacing and the same skip test and have to stay in
 * step.
 */
#include "windows/statusbar/status_bar_state_indicator_panel_style.h"

#include "windows/statusbar/status_bar_painter.h"
#include "windows/statusbar/status_bar_panel.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

// The lamps.

QPixmap F_State_Indicator_Picture(TvnStatusBar_StateIndicatorType xcType)
{
    // Indexed by the enum's value, so the order has to follow TvnStatusBar_StateIndicatorType:
    // sitRed is 4 and picks QColor(225, 40, 40). A new enumerator needs its entry here, or the
    // lookup reads past the end.
    static const QColor cColors[] = {QColor(160, 160, 160), QColor(255, 214, 0),  QColor(40, 110, 230),
                                     QColor(40, 180, 60),   QColor(225, 40, 40),  QColor(0, 160, 160),
                                     QColor(150, 60, 180)};
    const QColor lColor = cColors[static_cast<int>(xcType)];
    QPixmap lPicture(12, 12);
    // A new QPixmap holds undefined pixels; without the fill they would show in the corners around
    // the circle.
    lPicture.fill(Qt::transparent);
    QPainter lCanvas(&lPicture);
    lCanvas.setRenderHint(QPainter::Antialiasing);
    QRadialGradient lGradient(QPointF(4.5, 4.5), 7);
    lGradient.setColorAt(0, lColor.lighter(170));
    lGradient.setColorAt(1, lColor);
    lCanvas.setBrush(lGradient);
    lCanvas.setPen(lColor.darker(160));
    lCanvas.drawEllipse(QRectF(0.5, 0.5, 11, 11));
    return lPicture;
}

TvnStatusBar_StateIndicatorItem::TvnStatusBar_StateIndicatorItem(TvnStatusBar_StateIndicators* xcCollection)
    : fCollection(xcCollection), fIndicatorBitmap(F_State_Indicator_Picture(TvnStatusBar_StateIndicatorType::sitOff))
{
}

// Notifies even when the type stays the same. Assign relies on this: it writes fVisible directly
// and lets this call report both values.
void TvnStatusBar_StateIndicatorItem::setIndicatorType(TvnStatusBar_StateIndicatorType xcValue)
{
    fIndicatorType = xcValue;
    fIndicatorBitmap = F_State_Indicator_Picture(xcValue);
    if (fCollection)
        fCollection->Changed();
}

void TvnStatusBar_StateIndicatorItem::setVisible(bool xcValue)
{
    if (fVisible == xcValue)
        return;
    fVisible = xcValue;
    if (fCollection)
        fCollection->Changed();
}

void TvnStatusBar_StateIndicatorItem::Assign(const TvnStatusBar_StateIndicatorItem& xcSource)
{
    fVisible = xcSource.fVisible;
    setIndicatorType(xcSource.fIndicatorType);
}

// The collection owns the lamp. The pointer stays valid while the vector grows, since just the
// unique_ptrs move, and dies with Delete, Clear or Assign.
TvnStatusBar_StateIndicatorItem* TvnStatusBar_StateIndicators::Add()
{
    fItems.push_back(std::make_unique<TvnStatusBar_StateIndicatorItem>(this));
    Changed();
    return fItems.back().get();
}

TvnStatusBar_StateIndicatorItem* TvnStatusBar_StateIndicators::Insert(int xcIndex)
{
    const int lIndex = std::clamp(xcIndex, 0, Count());
    auto lAt = fItems.insert(fItems.begin() + lIndex, std::make_unique<TvnStatusBar_StateIndicatorItem>(this));
    Changed();
    return lAt->get();
}

TvnStatusBar_StateIndicatorItem* TvnStatusBar_StateIndicators::Items(int xcIndex) const
{
    return xcIndex >= 0 && xcIndex < Count() ? fItems[static_cast<size_t>(xcIndex)].get() : nullptr;
}

void TvnStatusBar_StateIndicators::Delete(int xcIndex)
{
    if (xcIndex < 0 || xcIndex >= Count())
        return;
    fItems.erase(fItems.begin() + xcIndex);
    Changed();
}

void TvnStatusBar_StateIndicators::Clear()
{
    fItems.clear();
    Changed();
}

void TvnStatusBar_StateIndicators::Assign(const TvnStatusBar_StateIndicators& xcSource)
{
    // Copying onto itself would clear the source before it is read.
    if (&xcSource == this)
        return;
    fItems.clear();
    for (int i = 0; i < xcSource.Count(); ++i) {
        fItems.push_back(std::make_unique<TvnStatusBar_StateIndicatorItem>(this));
        // The lamp's setIndicatorType notifies too, so copying three lamps raises OnChange four
        // times, the first time with one lamp in the row.
        fItems.back()->Assign(*xcSource.Items(i));
    }
    Changed();
}

void TvnStatusBar_StateIndicators::Changed()
{
    if (fOnChange)
        fOnChange();
}

// The style.

TvnStatusBar_State_Indicator_Panel_Style::TvnStatusBar_State_Indicator_Panel_Style(TvnStatusBar_Panel* xcOwner)
    : TvnStatusBar_Panel_Style(xcOwner), fIndicators(std::make_unique<TvnStatusBar_StateIndicators>())
{
    fIndicators->setOnChange([this] { StyleChanged(); });
}

TvnStatusBar_Panel_Style_ClassRef TvnStatusBar_State_Indicator_Panel_Style::ClassRef()
{
    return F_Panel_Style_Class_Of<TvnStatusBar_State_Indicator_Panel_Style>(
        "TvnStatusBar_State_Indicator_Panel_Style");
}

void TvnStatusBar_State_Indicator_Panel_Style::setIndicators(const TvnStatusBar_StateIndicators& xcValue)
{
    fIndicators->Assign(xcValue);
}

void TvnStatusBar_State_Indicator_Panel_Style::setSpacing(int xcValue)
{
    if (fSpacing == xcValue)
        return;
    fSpacing = xcValue;
    StyleChanged();
}

void TvnStatusBar_State_Indicator_Panel_Style::CopyFrom(const TvnStatusBar_Panel_Style& xcStyle)
{
    TvnStatusBar_Panel_Style::CopyFrom(xcStyle);
    if (const auto* lSource = dynamic_cast<const TvnStatusBar_State_Indicator_Panel_Style*>(&xcStyle)) {
        setSpacing(lSource->fSpacing);
        setIndicators(*lSource->fIndicators);
    }
}

void TvnStatusBar_State_Indicator_Panel_Style::PaintContent(QPainter& xvCanvas, const QRect& xcR,
                                                            const TvnStatusBar_Painter* /*xcPainter*/)
{
    // With 12-pixel lamps and a spacing of 4 the lamps start 4, 20 and 36 pixels from the left
    // edge. A hidden lamp takes no room: without the second one, the third moves to 20.
    int lLeft = xcR.left() + fSpacing;
    for (int i = 0; i < fIndicators->Count(); ++i) {
        const TvnStatusBar_StateIndicatorItem* lItem = fIndicators->Items(i);
        const QPixmap& lPicture = lItem->IndicatorBitmap();
        if (!lItem->Visible() || lPicture.isNull())
            continue;
        xvCanvas.drawPixmap(lLeft, xcR.top() + (xcR.height() - lPicture.height()) / 2, lPicture);
        lLeft += lPicture.width() + fSpacing;
    }
}

int TvnStatusBar_State_Indicator_Panel_Style::DefaultMinWidth() const
{
    // An empty row gets 20 pixels without the frame extents. A row of hidden lamps is not empty in
    // this sense and yields one spacing plus the extents.
    if (fIndicators->Count() == 0)
        return 20;
    // Three visible 12-pixel lamps at spacing 4 give 4 + 3 * 16 = 52, the last spacing being the
    // right margin.
    int lWidth = fSpacing;
    for (int i = 0; i < fIndicators->Count(); ++i) {
        const TvnStatusBar_StateIndicatorItem* lItem = fIndicators->Items(i);
        if (lItem->Visible() && !lItem->IndicatorBitmap().isNull())
            lWidth += lItem->IndicatorBitmap().width() + fSpacing;
    }
    const QMargins lExtents =
        Painter()->PanelContentExtents(Owner(), Owner() && Owner()->Bevel() != TvnStatusBar_PanelBevel::dxpbNone);
    return lWidth + lExtents.left() + lExtents.right();
}

void TvnStatusBar_State_Indicator_Panel_Style::RestoreDefaults()
{
    // Written directly, so setSpacing's notification is bypassed; this override leaves the lamps
    // as they are.
    fSpacing = 4;
    TvnStatusBar_Panel_Style::RestoreDefaults();
}
