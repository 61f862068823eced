#include "controls/after_paint.h"

#include "core/error_boundary.h"

#include <QCoreApplication>
#include <QEvent>

TvnAfter_Paint::TvnAfter_Paint(QWidget* xvArea, std::function<void()> xcWork)
    : fArea(xvArea), fWork(std::move(xcWork))
{
    if (fArea == nullptr || !fWork || QCoreApplication::instance() == nullptr) {
        fWork = nullptr;
        return;
    }
    // The application sees the paints of every widget in the area, whichever of them the window repaints.
    QCoreApplication::instance()->installEventFilter(this);
    fIs_Watching = true;
}

TvnAfter_Paint::~TvnAfter_Paint()
{
    P_Stop_Watching();
}

bool TvnAfter_Paint::eventFilter(QObject* xvObject, QEvent* xvEvent)
{
    if (xvEvent->type() != QEvent::Paint || !xvObject->isWidgetType()) {
        return false;
    }
    if (fArea == nullptr) {
        P_Stop_Watching();
        fWork = nullptr;
        return false;
    }
    const auto* painted = static_cast<const QWidget*>(xvObject);
    if (painted == fArea || fArea->isAncestorOf(painted)) {
        P_Stop_Watching();
        // Queued behind the paint, so that the work starts once the painted area is on the screen.
        QMetaObject::invokeMethod(
            this,
            [this] {
                const std::function<void()> work = std::exchange(fWork, nullptr);
                if (work && fArea != nullptr) {
                    P_Guard(work);
                }
            },
            Qt::QueuedConnection);
    }
    return false;
}

void TvnAfter_Paint::P_Stop_Watching()
{
    if (fIs_Watching && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
    fIs_Watching = false;
}
