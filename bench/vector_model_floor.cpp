// The floor of the program's first load, its start with rows and its memory: in a fresh process, the hosts table's
// rows read with one SELECT, newest first, into a vector, a table model over that vector and a tree view over the
// model in the program's kind of main window (floor_window.h), shown and painted once, offscreen.
//
//   vector_model_floor --database <file> --results <file>
//
// The results: the monotonic time of the view's first paint with the rows, and the first load in milliseconds
// (from opening the database to those rows painted).

#include "bench/bench_child.h"
#include "bench/floor_window.h"

#include <QApplication>
#include <sqlite3.h>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const qint64 load_Start = F_Monotonic_ns();
    sqlite3* handle = F_Open_Read_Only(F_Argument(arguments, QStringLiteral("--database")));
    sqlite3_stmt* statement = F_Select_Newest_First(handle);
    TVector_Row_Model model;
    model.P_Read_All(statement);
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    TFloor_Window window(model);
    const qint64 rows_Painted = window.F_Show_Rows();
    P_Write_Results(F_Argument(arguments, QStringLiteral("--results")),
                    {QStringLiteral("rows_painted_ns %1").arg(rows_Painted),
                     QStringLiteral("first_load_ms %1").arg(static_cast<double>(rows_Painted - load_Start) / 1e6,
                                                              0, 'f', 3),
                     QStringLiteral("entries %1").arg(model.F_Row_Count())});
    return 0;
}
