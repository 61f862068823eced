/*
 * Keeps one of two sides at a chosen size and stores that size after each drag. The bar alignment
 * decides the orientation and which side comes first, so a change of alignment or of either side
 * lays both out again. Sizes are set through P_Set_Kept_Size, which holds a size back while the
 * sides have no extent yet and lets the next resize apply it. Loading the position can therefore
 * come before the splitter is first shown, but needs both sides set.
 */
#include "controls/splitter.h"

#include "controls/component_identity.h"
#include "controls/form_access.h"
#include "core/error_boundary.h"
#include "core/storage/settings_functions.h"

#include <QResizeEvent>

namespace {

const QString cSize_Key = QStringLiteral("_Size");

// A side that holds a splitter of its own needs room for both of its parts.
int F_Allowance_Of(const QWidget* xcSide)
{
    // Only a splitter directly inside the side counts, not one nested deeper. With the default
    // minimum of 50 such a side needs 150 pixels.
    return xcSide->findChild<TvnSplitter*>(QString(), Qt::FindDirectChildrenOnly) ? 100 : 0;
}

}  // namespace

TvnSplitter::TvnSplitter(QWidget* xcParent)
    : QSplitter(Qt::Horizontal, xcParent)
{
    setChildrenCollapsible(false);
    // QSplitter raises splitterMoved for moves of the bar, not for setSizes, so the corrections
    // made in P_on_Moved do not call it again.
    connect(this, &QSplitter::splitterMoved, this, [this] { P_Guard([this] { P_on_Moved(); }, objectName()); });
}

QWidget* TvnSplitter::aForm() const
{
    return F_Form_Of(this);
}

QString TvnSplitter::aName() const
{
    return F_Component_Name(this);
}

void TvnSplitter::P_Set_Name(const QString& xcValue)
{
    F_Set_Component_Name(this, xcValue);
}

void TvnSplitter::P_Set_Bar_Align(TAlign xcAlign)
{
    fBar_Align = xcAlign;
    setOrientation(F_Is_Horizontal() ? Qt::Horizontal : Qt::Vertical);
    P_Place_Sides();
}

void TvnSplitter::P_Set_WinControl_For_Opposite_Client(QWidget* xcControl)
{
    fWinControl_For_Opposite_Client = xcControl;
    P_Place_Sides();
}

void TvnSplitter::P_Set_WinControl_For_Client(QWidget* xcControl)
{
    fWinControl_For_Client = xcControl;
    P_Place_Sides();
}

bool TvnSplitter::F_Is_Horizontal() const
{
    return fBar_Align != TAlign::alTop && fBar_Align != TAlign::alBottom;
}

bool TvnSplitter::F_Is_Kept_Side_First() const
{
    return fBar_Align != TAlign::alRight && fBar_Align != TAlign::alBottom;
}

void TvnSplitter::P_Place_Sides()
{
    // With alRight the client side goes to index 0 and the kept side to index 1; with alTop the
    // kept side is first.
    QWidget* first = F_Is_Kept_Side_First() ? fWinControl_For_Opposite_Client : fWinControl_For_Client;
    QWidget* second = F_Is_Kept_Side_First() ? fWinControl_For_Client : fWinControl_For_Opposite_Client;
    if (first) {
        insertWidget(0, first);
    }
    if (second) {
        // insertWidget moves a widget that is already in the splitter, so this also reorders the
        // sides. A side set alone takes index 0.
        insertWidget(first ? 1 : 0, second);
    }
    // The kept side keeps its size when the splitter grows or shrinks; the client side takes the difference.
    if (fWinControl_For_Opposite_Client) {
        setStretchFactor(indexOf(fWinControl_For_Opposite_Client), 0);
    }
    if (fWinControl_For_Client) {
        setStretchFactor(indexOf(fWinControl_For_Client), 1);
    }
}

int TvnSplitter::F_Size_Of(const QWidget* xcSide) const
{
    // indexOf gives -1 for a side that is null or not in the splitter, and its size then counts as
    // 0.
    const int index = indexOf(const_cast<QWidget*>(xcSide));
    const QList<int> side_Sizes = sizes();
    return index >= 0 && index < side_Sizes.size() ? side_Sizes.at(index) : 0;
}

void TvnSplitter::P_Set_Kept_Size(int xcSize)
{
    const int total = F_Size_Of(fWinControl_For_Opposite_Client) + F_Size_Of(fWinControl_For_Client);
    // Without any extent to divide, the size is only noted for resizeEvent.
    if (total <= 0) {
        fPending_Kept_Size = xcSize;
        return;
    }
    fPending_Kept_Size = 0;
    // The bounds also catch a negative size, which P_on_Moved can pass when the client's minimum
    // exceeds the total. For a total of 600 and a size of 200, alLeft sets {200, 400} and alRight
    // {400, 200}.
    const int kept = qBound(0, xcSize, total);
    setSizes(F_Is_Kept_Side_First() ? QList<int>{kept, total - kept} : QList<int>{total - kept, kept});
}

void TvnSplitter::resizeEvent(QResizeEvent* xcEvent)
{
    // The base class lays out the sides first, so that the pending size meets real sizes. If the
    // total is still 0, the size stays pending for the next resize.
    QSplitter::resizeEvent(xcEvent);
    if (fPending_Kept_Size > 0) {
        P_Set_Kept_Size(fPending_Kept_Size);
    }
}

QString TvnSplitter::F_Settings_Section() const
{
    // The names are part of the stored key, so renaming the form or the splitter loses the
    // remembered size.
    const QWidget* form = aForm();
    return (form ? form->objectName() : QString()) + objectName();
}

void TvnSplitter::P_on_Moved()
{
    if (!fWinControl_For_Opposite_Client || !fWinControl_For_Client) {
        return;
    }
    const int total = F_Size_Of(fWinControl_For_Opposite_Client) + F_Size_Of(fWinControl_For_Client);
    const int client_Minimum = fConstrain_For_Client + F_Allowance_Of(fWinControl_For_Client);
    const int kept_Minimum = fConstrain_For_Opposite_Client + F_Allowance_Of(fWinControl_For_Opposite_Client);
    // The sizes are read anew for the second check, so the kept side wins when both do not fit:
    // with a total of 120, sides of 60 and minimums of 100, the first step asks for a kept size of
    // 20, the second for 100.
    if (F_Size_Of(fWinControl_For_Client) < client_Minimum) {
        P_Set_Kept_Size(total - client_Minimum);
    }
    if (F_Size_Of(fWinControl_For_Opposite_Client) < kept_Minimum) {
        P_Set_Kept_Size(kept_Minimum);
    }
    if (fOn_Moved) {
        fOn_Moved();
    }
    // Measured after aOn_Moved, so that a size changed by the handler is the one stored.
    P_Write_Component_Integer(F_Settings_Section(), cSize_Key, F_Size_Of(fWinControl_For_Opposite_Client));
}

int TvnSplitter::F_Load_Position()
{
    const int stored = F_Read_Component_Integer(F_Settings_Section(), cSize_Key, 0);
    if (fWinControl_For_Opposite_Client && fWinControl_For_Client && stored > 0) {
        setHandleWidth(5);
        P_Set_Kept_Size(stored);
    }
    return stored;
}

// Unlike P_on_Moved, this leaves out the 100 pixels for a nested splitter, raises no event and
// stores nothing.
void TvnSplitter::P_Do_Resize()
{
    if (fBar_Align != TAlign::alBottom || !fWinControl_For_Opposite_Client || !fWinControl_For_Client) {
        return;
    }
    const int total = F_Size_Of(fWinControl_For_Opposite_Client) + F_Size_Of(fWinControl_For_Client);
    if (F_Size_Of(fWinControl_For_Client) < fConstrain_For_Client) {
        P_Set_Kept_Size(total - fConstrain_For_Client);
    }
    if (F_Size_Of(fWinControl_For_Opposite_Client) < fConstrain_For_Opposite_Client) {
        P_Set_Kept_Size(fConstrain_For_Opposite_Client);
    }
}
