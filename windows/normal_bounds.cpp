#include "windows/normal_bounds.h"

#include "controls/skin_painting.h"
#include "core/error_boundary.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace {
constexpr Qt::WindowStates cNot_Normal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
}  // namespace

TvnNormal_Bounds::TvnNormal_Bounds(QWidget* xcForm)
    : QObject(xcForm), fForm(xcForm)
{
    setObjectName(QStringLiteral("vnNormal_Bounds"));
    fForm->installEventFilter(this);
}

TvnNormal_Bounds* TvnNormal_Bounds::F_Of(const QWidget* xcForm)
{
    return xcForm ? xcForm->findChild<TvnNormal_Bounds*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool TvnNormal_Bounds::F_Is_Normal() const
{
    return !(fForm->windowState() & cNot_Normal);
}

void TvnNormal_Bounds::P_Remember()
{
    fNormal_Bounds = QRect(fForm->pos(), fForm->size());
}

bool TvnNormal_Bounds::eventFilter(QObject* xcWatched, QEvent* xcEvent)
{
    if (xcWatched != fForm) {
        return false;
    }
    switch (xcEvent->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        // Placed before it is shown, a form takes its normal bounds whatever its state (a form restored maximised is
        // still placed at its normal bounds); on the screen only a normal form's place counts, and not while a
        // maximise or restore settles (the desktop's intermediate places are not the form's own).
        if (!fForm->isVisible() || (F_Is_Normal() && !fIs_Settling)) {
            P_Remember();
        }
        break;
    case QEvent::Show:
        // A form shown maximised (as it was left) still stands at its normal bounds at this moment.
        if (!fNormal_Bounds.isValid()) {
            P_Remember();
        }
        break;
    case QEvent::WindowStateChange: {
        const auto* change = static_cast<QWindowStateChangeEvent*>(xcEvent);
        const bool was_Normal = !(change->oldState() & cNot_Normal);
        if (was_Normal && !F_Is_Normal() && !fNormal_Bounds.isValid()) {
            P_Remember();
        }
        if ((change->oldState() ^ fForm->windowState()) & Qt::WindowMaximized) {
            fIs_Settling = true;
            QTimer::singleShot(cDesktop_Grace_Milliseconds, this, [this] { P_Guard([this] { P_Place_After_Grace(); }); });
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void TvnNormal_Bounds::P_Place_After_Grace()
{
    fIs_Settling = false;
    if (!fForm->isVisible() || fForm->isMinimized()) {
        return;
    }
    if (fForm->isMaximized()) {
        QRect work_area;
        P_Get_Work_Area(work_area);
        // Through the native window: placing the widget itself would end its maximised state.
        if (!work_area.isEmpty() && fForm->geometry() != work_area && fForm->windowHandle() != nullptr) {
            fForm->windowHandle()->setGeometry(work_area);
        }
    } else if (F_Is_Normal() && fNormal_Bounds.isValid() && QRect(fForm->pos(), fForm->size()) != fNormal_Bounds) {
        fForm->setGeometry(fNormal_Bounds);
    }
}
