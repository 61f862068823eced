// The floors of the program's start with rows and of its fill, in a fresh process, plain Qt and SQLite, offscreen:
// - the same work as the program's start with rows: the table's two counts (entries, and those in use) shown in the
//   status bar, the newest 128 rows read into a plain store, a table model over it and a tree view in the program's
//   kind of main window (floor_window.h), painted;
// - the same design as the program's fill: then the older rows read in slices of 2048 from the same query, one
//   slice a turn of the event loop, appended to the store below the rows with the model's insertion, until every
//   row is there;
// - the event loop's longest gap from the rows painted until --idle-ms after them, the fill included.
//
//   slice_model_floor --database <file> --results <file> --idle-ms <ms>
//
// The results: the monotonic times of the rows painted and of every row loaded, the rows and the longest gap.

#include "bench/bench_child.h"
#include "bench/floor_window.h"

#include <QApplication>
#include <QTimer>
#include <sqlite3.h>

namespace {

constexpr int cFirst_Rows = 128;
constexpr int cSlice_Rows = 2048;

int F_Count(sqlite3* xvHandle, const char* xcStatement)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(xvHandle, xcStatement, -1, &statement, nullptr);
    const int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    return count;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    sqlite3* handle = F_Open_Read_Only(F_Argument(arguments, QStringLiteral("--database")));
    const int count = F_Count(handle, "SELECT count(*) FROM vnHost_Manager");
    const int in_Use = F_Count(handle, "SELECT count(*) FROM vnHost_Manager WHERE _Is_Use = '1'");
    sqlite3_stmt* statement = F_Select_Newest_First(handle);
    TVector_Row_Model model(count);
    bool is_More = model.F_Append(statement, cFirst_Rows);
    TFloor_Window window(model);
    window.P_Set_Status(0, QString::number(count));
    window.P_Set_Status(1, QString::number(in_Use));
    const qint64 rows_Painted = window.F_Show_Rows();

    const TGap_Watch gaps;
    qint64 all_Loaded = is_More ? 0 : F_Monotonic_ns();
    QTimer slices;
    slices.setInterval(0);
    slices.callOnTimeout([&] {
        is_More = model.F_Append(statement, cSlice_Rows);
        if (!is_More) {
            slices.stop();
            all_Loaded = F_Monotonic_ns();
        }
    });
    if (is_More) {
        slices.start();
    }
    const qint64 idle_End = rows_Painted + F_Argument(arguments, QStringLiteral("--idle-ms")).toLongLong() * 1000000;
    P_Process_Events_Until([&] { return all_Loaded != 0 && F_Monotonic_ns() >= idle_End; });
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    P_Write_Results(F_Argument(arguments, QStringLiteral("--results")),
                    {QStringLiteral("rows_painted_ns %1").arg(rows_Painted),
                     QStringLiteral("all_loaded_ns %1").arg(all_Loaded),
                     QStringLiteral("idle_gap_ms %1").arg(gaps.F_Longest_ms(), 0, 'f', 3),
                     QStringLiteral("entries %1").arg(model.F_Row_Count())});
    return 0;
}
