/*
 * Turns requested and minimum panel widths into rectangles across the bar, and answers hit and
 * visibility questions for panels and the size grip. The layout interleaves panels and separators
 * in one item list, has the width calculation settle fixed items and share out the rest, then
 * walks the result in pairs while moving a left edge along. Nothing is kept between calls.
 */
#include "windows/statusbar/status_bar_layout.h"

#include <QSize>

namespace {

// xcA * xcB / xcC rounded to the nearest integer (halves away from zero), as one multiply-then-divide.
int F_Mul_Div(qint64 xcA, qint64 xcB, qint64 xcC)
{
    if (xcC == 0)
        return 0;
    // The half is added to the magnitude and the sign put back afterwards, because integer
    // division truncates towards zero: 50 * 100 / 150 gives (5000 + 75) / 150 = 33.
    const qint64 lProduct = xcA * xcB;
    const qint64 lHalf = (xcC < 0 ? -xcC : xcC) / 2;
    const bool lIs_Negative = (lProduct < 0) != (xcC < 0);
    const qint64 lMagnitude = ((lProduct < 0 ? -lProduct : lProduct) + lHalf) / (xcC < 0 ? -xcC : xcC);
    return static_cast<int>(lIs_Negative ? -lMagnitude : lMagnitude);
}

} // namespace

QVector<int> F_Calculate_Auto_Widths(const QVector<TRecord_AutoWidth_Item>& xcItems, int xcAvailable_Width)
{
    QVector<int> lWidths(xcItems.size(), 0);
    QVector<int> lPool;
    int lFree = xcAvailable_Width;
    int lSum = 0;
    for (const TRecord_AutoWidth_Item& lItem : xcItems)
        lSum += lItem._Width;
    for (int i = 0; i < xcItems.size(); ++i) {
        if (xcItems[i]._Is_Fixed) {
            lWidths[i] = xcItems[i]._Width;
            // This goes below zero when the fixed items want more than the available width; the
            // shares are then zero or less and the pool falls back to minimum widths.
            lFree -= xcItems[i]._Width;
            lSum -= xcItems[i]._Width;
        } else {
            lPool.append(i);
        }
    }
    // Each pass takes an item out or ends the loop. A pool whose requested widths add up to 0 has
    // no proportion to share by and keeps width 0.
    while (lSum > 0 && !lPool.isEmpty()) {
        // Held for the whole pass, since lFree and lSum change as items leave and every share must
        // use the same ratio.
        const int lPass_Free = lFree;
        const int lPass_Sum = lSum;
        int lVisited = 0;
        bool lIs_Any_Taken_Out = false;
        QVector<int> lShares(xcItems.size(), 0);
        QVector<int> lRemaining;
        for (int lIndex : lPool) {
            const TRecord_AutoWidth_Item& lItem = xcItems[lIndex];
            // Subtracting rounded running totals keeps rounding errors from piling up: three items
            // of 50 sharing 100 get 33, 67 - 33 = 34 and 100 - 67 = 33.
            const int lShare = F_Mul_Div(lVisited + lItem._Width, lPass_Free, lPass_Sum) -
                               F_Mul_Div(lVisited, lPass_Free, lPass_Sum);
            lVisited += lItem._Width;
            if (lSum > 0 && lShare <= lItem._Min_Width) {
                lWidths[lIndex] = lItem._Min_Width;
                lFree -= lItem._Min_Width;
                lSum -= lItem._Width;
                lIs_Any_Taken_Out = true;
            } else {
                lShares[lIndex] = lShare;
                lRemaining.append(lIndex);
            }
        }
        lPool = lRemaining;
        if (!lIs_Any_Taken_Out) {
            for (int lIndex : lPool)
                lWidths[lIndex] = lShares[lIndex];
            break;
        }
    }
    return lWidths;
}

TRecord_StatusBar_Layout F_Calculate_StatusBar_Layout(const QVector<TRecord_StatusBar_Layout_Panel>& xcPanels,
                                                      const QRect& xcContent_Rect, int xcAvailable_Width,
                                                      int xcSeparator_Size)
{
    TRecord_StatusBar_Layout lLayout;
    if (xcPanels.isEmpty())
        return lLayout;

    QVector<TRecord_AutoWidth_Item> lItems;
    bool lIs_Non_Fixed_Before = false;
    for (int i = 0; i < xcPanels.size(); ++i) {
        const TRecord_StatusBar_Layout_Panel& lPanel = xcPanels[i];
        const bool lIs_Last = i == xcPanels.size() - 1;
        // A fixed last panel with no stretching panel before it joins the pool, so that something
        // can fill the bar.
        const bool lIs_Fixed = lPanel._Is_Fixed && !(lIs_Last && !lIs_Non_Fixed_Before);
        lIs_Non_Fixed_Before = lIs_Non_Fixed_Before || !lPanel._Is_Fixed;
        lItems.append({lPanel._Min_Width, lPanel._Width, lIs_Fixed});
        if (!lIs_Last)
            lItems.append({xcSeparator_Size, xcSeparator_Size, true});
    }

    const QVector<int> lWidths = F_Calculate_Auto_Widths(lItems, xcAvailable_Width);
    int lRequested = 0;
    for (const TRecord_AutoWidth_Item& lItem : lItems)
        lRequested += lItem._Width;
    lLayout._Is_Size_Grip_Overlapped = lRequested >= xcAvailable_Width;

    int lLeft = xcContent_Rect.left();
    // Panels sit at even indexes and separators at odd ones, so three panels make five items.
    for (int i = 0; i < lItems.size(); i += 2) {
        lLayout._Panel_Bounds.append(QRect(lLeft, xcContent_Rect.top(), lWidths[i], xcContent_Rect.height()));
        lLeft += lWidths[i];
        if (i + 1 < lItems.size()) {
            lLayout._Separator_Bounds.append(
                QRect(lLeft, xcContent_Rect.top(), lWidths[i + 1], xcContent_Rect.height()));
            lLeft += lWidths[i + 1];
        } else {
            // The placeholder keeps both lists the same length, so one index serves a panel and
            // its separator.
            lLayout._Separator_Bounds.append(QRect());
        }
    }
    return lLayout;
}

int F_Panel_Index_At(const QVector<QRect>& xcPanel_Bounds, const QPoint& xcPoint)
{
    for (int i = 0; i < xcPanel_Bounds.size(); ++i) {
        if (xcPanel_Bounds[i].contains(xcPoint))
            return i;
    }
    return -1;
}

bool F_Is_In_Size_Grip_Hit_Area(const QRect& xcClient_Rect, const QPoint& xcPoint)
{
    const int lSize = 18;
    // A client rectangle of 200 x 20 at the origin gives x 182 to 199 and y 2 to 19.
    return QRect(xcClient_Rect.left() + xcClient_Rect.width() - lSize,
                 xcClient_Rect.top() + xcClient_Rect.height() - lSize, lSize, lSize)
        .contains(xcPoint);
}

bool F_Is_Size_Grip_Visible(bool xcSize_Grip, bool xcIs_Form_Sizeable, bool xcIs_Form_Maximized_o_Minimized,
                            const QPoint& xcBar_Bottom_Right_In_Form, const QSize& xcForm_Client_Size)
{
    return xcSize_Grip && xcIs_Form_Sizeable && !xcIs_Form_Maximized_o_Minimized &&
           xcBar_Bottom_Right_In_Form.x() == xcForm_Client_Size.width() &&
           xcBar_Bottom_Right_In_Form.y() >= xcForm_Client_Size.height();
}
