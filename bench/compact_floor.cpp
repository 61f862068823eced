// The floors of the program's memory and of its header sorts, in a fresh process, plain Qt and SQLite, offscreen:
// - memory: every row of the hosts table read into one arena of UTF-8 texts (id, IP, domain) with their offsets,
//   the switches in a column of their own (about 100 bytes an entry with the offsets), a table model over it and a
//   tree view in the program's kind of main window (floor_window.h), painted; the process's peak memory then;
// - the header sorts, one after the other as the program's bench clicks them (the number, the IP, the domain
//   column, each descending as a first click sorts): each row's key made once (the serial number as a number,
//   the texts folded in case), the rows' indexes sorted stably over the keys, the model's rows put in that order
//   and the view painted.
//
//   compact_floor --database <file> --results <file>
//
// The results: the peak memory in KiB and each sort in milliseconds.

#include "bench/bench_child.h"
#include "bench/floor_window.h"

#include <QApplication>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <sqlite3.h>
#include <sys/resource.h>
#include <vector>

namespace {

// The rows, newest on top: texts in one arena, three offsets a row and one more at the end, switches in a column.
struct TArena
{
    std::vector<char> _Bytes;
    std::vector<std::uint32_t> _Offsets{0};
    std::vector<std::uint8_t> _Is_Use;

    int F_Count() const { return static_cast<int>(_Is_Use.size()); }
    QString F_Text(int xcRow, int xcField) const
    {
        const size_t at = static_cast<size_t>(xcRow) * 3 + static_cast<size_t>(xcField);
        return QString::fromUtf8(_Bytes.data() + _Offsets[at], _Offsets[at + 1] - _Offsets[at]);
    }
};

TArena F_Read(const QString& xcd_Database)
{
    sqlite3* handle = F_Open_Read_Only(xcd_Database);
    sqlite3_stmt* statement = F_Select_Newest_First(handle);
    TArena arena;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < 3; ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            arena._Bytes.insert(arena._Bytes.end(), text, text + sqlite3_column_bytes(statement, column));
            arena._Offsets.push_back(static_cast<std::uint32_t>(arena._Bytes.size()));
        }
        arena._Is_Use.push_back(sqlite3_column_int(statement, 3) != 0 ? 1 : 0);
    }
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return arena;
}

// The arena's rows in the order of the last sort.
class TArena_Model : public THosts_Row_Model
{
public:
    explicit TArena_Model(const TArena& xcArena) : fArena(xcArena), fOrder(static_cast<size_t>(xcArena.F_Count()))
    {
        std::iota(fOrder.begin(), fOrder.end(), 0);
    }
    int F_Row_Count() const override { return fArena.F_Count(); }
    // The serial number a row shows: counted down from the top in the table's order.
    int F_Serial(int xcArena_Row) const { return fArena.F_Count() - xcArena_Row; }
    int F_Number(int xcRow) const override { return F_Serial(fOrder[static_cast<size_t>(xcRow)]); }
    bool F_Is_Use(int xcRow) const override { return fArena._Is_Use[static_cast<size_t>(fOrder[static_cast<size_t>(xcRow)])] != 0; }
    QString F_Text(int xcRow, int xcColumn) const override
    {
        return fArena.F_Text(fOrder[static_cast<size_t>(xcRow)], xcColumn);
    }
    // The rows sorted descending by the column, stably: each row's key made once, then compared.
    template <typename TKey> void P_Sort(const std::function<TKey(int xcArena_Row)>& xcKey)
    {
        std::vector<TKey> keys;
        keys.reserve(fOrder.size());
        for (const int row : fOrder) {
            keys.push_back(xcKey(row));
        }
        std::vector<int> places(fOrder.size());
        std::iota(places.begin(), places.end(), 0);
        std::stable_sort(places.begin(), places.end(), [&keys](int xcA, int xcB) { return keys[xcB] < keys[xcA]; });
        std::vector<int> order;
        order.reserve(fOrder.size());
        for (const int place : places) {
            order.push_back(fOrder[static_cast<size_t>(place)]);
        }
        emit layoutAboutToBeChanged();
        fOrder = std::move(order);
        emit layoutChanged();
    }

private:
    const TArena& fArena;
    std::vector<int> fOrder;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const TArena arena = F_Read(F_Argument(arguments, QStringLiteral("--database")));
    TArena_Model model(arena);
    TFloor_Window window(model);
    window.F_Show_Rows();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    QStringList results{QStringLiteral("peak_kib %1").arg(usage.ru_maxrss),
                        QStringLiteral("entries %1").arg(arena.F_Count())};

    const auto sort = [&](const char* xcName, const std::function<void()>& xcSort) {
        const qint64 start = F_Monotonic_ns();
        xcSort();
        const qint64 painted = window.F_Repaint_Rows();
        results << QStringLiteral("%1 %2").arg(QLatin1String(xcName)).arg(static_cast<double>(painted - start) / 1e6, 0, 'f', 3);
    };
    sort("sort_number_ms", [&] { model.P_Sort<int>([&](int xcRow) { return model.F_Serial(xcRow); }); });
    sort("sort_ip_ms", [&] { model.P_Sort<QString>([&](int xcRow) { return arena.F_Text(xcRow, 1).toCaseFolded(); }); });
    sort("sort_domain_ms",
         [&] { model.P_Sort<QString>([&](int xcRow) { return arena.F_Text(xcRow, 2).toCaseFolded(); }); });
    P_Write_Results(F_Argument(arguments, QStringLiteral("--results")), results);
    return 0;
}
