// The floor of the program's first load, its start with rows and its memory: in a fresh process, the hosts table's
// rows read with one SELECT into a vector, a table model over that vector (check state, IP, domain) and a tree view
// over the model in a main window, shown and painted once, offscreen.
//
//   vector_model_floor --database <file> --results <file>
//
// The results: the monotonic time of the view's first paint with the rows, and the first load in milliseconds
// (from opening the database to those rows painted).

#include "bench/bench_child.h"
#include "bench/floor_window.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTreeView>
#include <sqlite3.h>
#include <vector>

namespace {

struct TRow
{
    QString _Unique_ID;
    QString _IP;
    QString _Domain;
    bool _Is_Use = false;
};

std::vector<TRow> F_Select_Rows(const QString& xcd_Database)
{
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(xcd_Database).constData(), &handle, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        qFatal("cannot open %s", qPrintable(xcd_Database));
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, "SELECT _Unique_ID, _IP, _Domain, _Is_Use FROM vnHost_Manager ORDER BY _Unique_ID", -1,
                       &statement, nullptr);
    std::vector<TRow> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        rows.push_back({F_Column_Text(statement, 0), F_Column_Text(statement, 1), F_Column_Text(statement, 2),
                        sqlite3_column_int(statement, 3) != 0});
    }
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return rows;
}

class TRow_Model : public TCheck_Row_Model
{
public:
    explicit TRow_Model(const std::vector<TRow>& xcRows) : TCheck_Row_Model(2), fRows(xcRows) {}
    int F_Row_Count() const override { return static_cast<int>(fRows.size()); }
    QVariant data(const QModelIndex& xcIndex, int xcRole) const override
    {
        const TRow& row = fRows[static_cast<size_t>(xcIndex.row())];
        if (xcRole == Qt::CheckStateRole && xcIndex.column() == 0) {
            return row._Is_Use ? Qt::Checked : Qt::Unchecked;
        }
        if (xcRole == Qt::DisplayRole) {
            return xcIndex.column() == 0 ? row._IP : row._Domain;
        }
        return {};
    }

private:
    const std::vector<TRow>& fRows;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTreeView* view = nullptr;
    TPaint_Watch paints([&](const QObject* xcWidget) { return view != nullptr && xcWidget == view->viewport(); });

    const qint64 load_Start = F_Monotonic_ns();
    const std::vector<TRow> rows = F_Select_Rows(F_Argument(arguments, QStringLiteral("--database")));
    TRow_Model model(rows);
    QMainWindow window;
    view = F_Show_Rows(window, model);
    const qint64 rows_Painted = paints.F_Wait_For_Paint();
    P_Write_Results(F_Argument(arguments, QStringLiteral("--results")),
                    {QStringLiteral("rows_painted_ns %1").arg(rows_Painted),
                     QStringLiteral("first_load_ms %1").arg(static_cast<double>(rows_Painted - load_Start) / 1e6,
                                                              0, 'f', 3),
                     QStringLiteral("entries %1").arg(rows.size())});
    return 0;
}
