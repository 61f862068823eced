// The floors of the program's start with rows and of its fill, in a fresh process, plain Qt and SQLite, offscreen:
// - the same work as the program's start with rows: the table's two counts (entries, and those in use) shown in a
//   status bar, the newest 128 rows read into a plain store, a table model over it (serial number, check state and
//   IP, domain) and a tree view in a main window, painted;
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
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>
#include <QTreeView>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int cFirst_Rows = 128;
constexpr int cSlice_Rows = 2048;

struct TRow
{
    QString _IP;
    QString _Domain;
    bool _Is_Use = false;
};

int F_Count(sqlite3* xvHandle, const char* xcStatement)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(xvHandle, xcStatement, -1, &statement, nullptr);
    const int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    return count;
}

// The rows, newest on top, numbered down from the table's count.
class TRow_Model : public TCheck_Row_Model
{
public:
    explicit TRow_Model(int xcCount) : TCheck_Row_Model(3), fCount(xcCount) {}
    int F_Row_Count() const override { return static_cast<int>(fRows.size()); }
    QVariant data(const QModelIndex& xcIndex, int xcRole) const override
    {
        const TRow& row = fRows[static_cast<size_t>(xcIndex.row())];
        if (xcRole == Qt::CheckStateRole && xcIndex.column() == 0) {
            return row._Is_Use ? Qt::Checked : Qt::Unchecked;
        }
        if (xcRole == Qt::DisplayRole) {
            switch (xcIndex.column()) {
            case 0: return fCount - xcIndex.row();
            case 1: return row._IP;
            default: return row._Domain;
            }
        }
        return {};
    }
    // Up to that many rows more from the statement, appended; whether the statement has more.
    bool F_Append(sqlite3_stmt* xvStatement, int xcRows)
    {
        std::vector<TRow> slice;
        bool is_More = true;
        while (static_cast<int>(slice.size()) < xcRows && (is_More = sqlite3_step(xvStatement) == SQLITE_ROW)) {
            slice.push_back({F_Column_Text(xvStatement, 0), F_Column_Text(xvStatement, 1),
                             sqlite3_column_int(xvStatement, 2) != 0});
        }
        if (!slice.empty()) {
            const int first = static_cast<int>(fRows.size());
            beginInsertRows({}, first, first + static_cast<int>(slice.size()) - 1);
            fRows.insert(fRows.end(), std::make_move_iterator(slice.begin()), std::make_move_iterator(slice.end()));
            endInsertRows();
        }
        return is_More;
    }

private:
    int fCount;
    std::vector<TRow> fRows;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTreeView* view = nullptr;
    TPaint_Watch paints([&](const QObject* xcWidget) { return view != nullptr && xcWidget == view->viewport(); });

    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(F_Argument(arguments, QStringLiteral("--database"))).constData(), &handle,
                        SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        qFatal("cannot open the database");
    }
    const int count = F_Count(handle, "SELECT count(*) FROM vnHost_Manager");
    const int in_Use = F_Count(handle, "SELECT count(*) FROM vnHost_Manager WHERE _Is_Use = '1'");
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, "SELECT _IP, _Domain, _Is_Use FROM vnHost_Manager ORDER BY _Unique_ID DESC", -1,
                       &statement, nullptr);
    TRow_Model model(count);
    bool is_More = model.F_Append(statement, cFirst_Rows);
    QMainWindow window;
    window.statusBar()->addPermanentWidget(new QLabel(QString::number(count)));
    window.statusBar()->addPermanentWidget(new QLabel(QString::number(in_Use)));
    view = F_Show_Rows(window, model);
    const qint64 rows_Painted = paints.F_Wait_For_Paint();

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
                     QStringLiteral("entries %1").arg(model.rowCount({}))});
    return 0;
}
