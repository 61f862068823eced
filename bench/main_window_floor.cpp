// The floor of the program's start with no entries: in a fresh process, the program's kind of main window
// (floor_window.h: plain Qt, the same kinds and counts of controls as the hosts manager's main window, the least work
// that shows that window) with no rows, shown and painted once, offscreen.
//
//   main_window_floor --results <file>
//
// The result: the monotonic time of the window's first paint (the first of any of its widgets, as the program's).

#include "bench/bench_child.h"
#include "bench/floor_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TVector_Row_Model model;
    TFloor_Window window(model);
    TPaint_Watch paints([&](const QObject* xcWidget) {
        return xcWidget->isWidgetType() && (xcWidget == &window.aWindow() ||
                                            window.aWindow().isAncestorOf(static_cast<const QWidget*>(xcWidget)));
    });
    window.aWindow().show();
    const qint64 first_Paint = paints.F_Wait_For_Paint();
    P_Require_Whole_On_Screen(window.aWindow());
    P_Write_Results(F_Argument(QCoreApplication::arguments(), QStringLiteral("--results")),
                    {QStringLiteral("first_paint_ns %1").arg(first_Paint)});
    return 0;
}
