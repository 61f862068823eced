// The floor of the program's start: a bare Qt window in a fresh process, shown and painted once, offscreen.
//
//   bare_window_floor --results <file>
//
// The result: the monotonic time of the window's first paint.

#include "bench/bench_child.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    TPaint_Watch paints([&](const QObject* xcWidget) { return xcWidget == &window; });
    window.show();
    const qint64 first_Paint = paints.F_Wait_For_Paint();
    P_Write_Results(F_Argument(QCoreApplication::arguments(), QStringLiteral("--results")),
                    {QStringLiteral("first_paint_ns %1").arg(first_Paint)});
    return 0;
}
