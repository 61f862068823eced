#include "bench/bench_child.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <time.h>
#include <utility>

qint64 F_Monotonic_ns()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

TPaint_Watch::TPaint_Watch(std::function<bool(const QObject* xcWidget)> xcIs_Watched)
    : fIs_Watched(std::move(xcIs_Watched))
{
    QCoreApplication::instance()->installEventFilter(this);
}

TPaint_Watch::~TPaint_Watch()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TPaint_Watch::eventFilter(QObject* xvObject, QEvent* xvEvent)
{
    if (xvEvent->type() == QEvent::Paint) {
        if (fIs_Watched(xvObject)) {
            ++fPaints;
        }
    } else if (fPaints > 0 && fPainted_ns == 0) {
        fPainted_ns = F_Monotonic_ns();
    }
    return false;
}

qint64 TPaint_Watch::F_Wait_For_Paint()
{
    fPaints = 0;
    fPainted_ns = 0;
    P_Process_Events_Until([this] { return fPaints > 0; });
    if (fPainted_ns == 0) {
        fPainted_ns = F_Monotonic_ns();
    }
    return fPainted_ns;
}

TGap_Watch::TGap_Watch() : fLast_ns(F_Monotonic_ns())
{
    startTimer(5, Qt::PreciseTimer);
}

void TGap_Watch::timerEvent(QTimerEvent* /*xvEvent*/)
{
    const qint64 now = F_Monotonic_ns();
    fLongest_ns = std::max(fLongest_ns, now - fLast_ns);
    fLast_ns = now;
}

double TGap_Watch::F_Longest_ms() const
{
    return static_cast<double>(std::max(fLongest_ns, F_Monotonic_ns() - fLast_ns)) / 1e6;
}

void P_Require_Whole_On_Screen(const QWidget& xcWindow)
{
    const QRect frame = xcWindow.frameGeometry();
    const QRect screen = xcWindow.screen()->geometry();
    if (!screen.contains(frame)) {
        qFatal("the window (%d,%d %dx%d) is not whole on its screen (%d,%d %dx%d)", frame.x(), frame.y(),
               frame.width(), frame.height(), screen.x(), screen.y(), screen.width(), screen.height());
    }
}

void P_Process_Events_For_ms(int xcDuration_ms)
{
    const qint64 end = F_Monotonic_ns() + static_cast<qint64>(xcDuration_ms) * 1000000;
    P_Process_Events_Until([end] { return F_Monotonic_ns() >= end; });
}

void P_Process_Events_Until(const std::function<bool()>& xcCondition)
{
    while (!xcCondition()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

std::optional<QString> F_Option(const QStringList& xcArguments, const QString& xcName)
{
    const qsizetype at = xcArguments.indexOf(xcName);
    return at < 0 || at + 1 >= xcArguments.size() ? std::nullopt : std::optional(xcArguments.at(at + 1));
}

QString F_Argument(const QStringList& xcArguments, const QString& xcName)
{
    const std::optional<QString> value = F_Option(xcArguments, xcName);
    if (!value) {
        qFatal("missing argument %s", qPrintable(xcName));
    }
    return *value;
}

void P_Write_Results(const QString& xcd_File, const QStringList& xcLines)
{
    QFile file(xcd_File);
    const QByteArray bytes = (xcLines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write the results to %s", qPrintable(xcd_File));
    }
}
