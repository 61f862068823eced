#include "windows/screen_snap.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <cstdlib>

namespace {

const char* const cSnap_Name = "vnScreen_Snap";

// The offset along one axis that puts the near side onto the area's side: the start side first, then the end side
// (ends are the first pixel after the frame and the area); 0 when neither is near.
int F_Pull(int xcStart, int xcLength, int xcArea_Start, int xcArea_Length, int xcDistance)
{
    if (std::abs(xcStart - xcArea_Start) <= xcDistance) {
        return xcArea_Start - xcStart;
    }
    const int end = xcStart + xcLength;
    const int area_End = xcArea_Start + xcArea_Length;
    return std::abs(end - area_End) <= xcDistance ? area_End - end : 0;
}

// Watches the window's moves and pulls it onto a near edge.
class TvnScreen_Snap : public QObject
{
public:
    TvnScreen_Snap(QWidget* xcForm, int xcDistance) : QObject(xcForm), fForm(xcForm), fDistance(xcDistance)
    {
        setObjectName(QLatin1String(cSnap_Name));
        xcForm->installEventFilter(this);
    }
    int aDistance() const { return fDistance; }
    void P_Set_Distance(int xcDistance) { fDistance = xcDistance; }

protected:
    bool eventFilter(QObject* xcWatched, QEvent* xcEvent) override
    {
        if (xcWatched == fForm && xcEvent->type() == QEvent::Move && !fIs_Snapping && fForm->isVisible()
            && !fForm->isMaximized() && !fForm->isMinimized()) {
            P_Snap();
        }
        return QObject::eventFilter(xcWatched, xcEvent);
    }

private:
    void P_Snap()
    {
        const QScreen* screen = fForm->screen();
        if (!screen) {
            return;
        }
        const QRect frame = fForm->frameGeometry();
        const QPoint snapped = F_Snapped_Position(frame, screen->availableGeometry(), fDistance);
        if (snapped != frame.topLeft()) {
            fIs_Snapping = true;
            fForm->move(fForm->pos() + (snapped - frame.topLeft()));
            fIs_Snapping = false;
        }
    }

    QWidget* fForm;
    int fDistance;
    bool fIs_Snapping = false;
};

TvnScreen_Snap* F_Snap_Of(const QWidget* xcForm)
{
    return xcForm ? xcForm->findChild<TvnScreen_Snap*>(QLatin1String(cSnap_Name), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

}  // namespace

QPoint F_Snapped_Position(const QRect& xcFrame, const QRect& xcArea, int xcDistance)
{
    if (xcDistance <= 0) {
        return xcFrame.topLeft();
    }
    return xcFrame.topLeft()
           + QPoint(F_Pull(xcFrame.x(), xcFrame.width(), xcArea.x(), xcArea.width(), xcDistance),
                    F_Pull(xcFrame.y(), xcFrame.height(), xcArea.y(), xcArea.height(), xcDistance));
}

void P_Set_Screen_Snap(QWidget* xcForm, bool xcIs_Snap, int xcDistance)
{
    if (!xcForm) {
        return;
    }
    TvnScreen_Snap* snap = F_Snap_Of(xcForm);
    if (!xcIs_Snap || xcDistance <= 0) {
        delete snap;
        return;
    }
    if (snap) {
        snap->P_Set_Distance(xcDistance);
    } else {
        new TvnScreen_Snap(xcForm, xcDistance);
    }
}

int F_Screen_Snap_Distance(const QWidget* xcForm)
{
    const TvnScreen_Snap* snap = F_Snap_Of(xcForm);
    return snap ? snap->aDistance() : 0;
}
