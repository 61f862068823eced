// Measures the hosts file's rewrite and the hosts table's load at growing numbers of entries, each against its
// floor: one plain write of the same bytes, and a bare SQLite SELECT of the same rows.
//
// text     the section generated and encoded as UTF-8, nothing written
// write    the finished bytes written atomically and durably (temporary file synced, rename, folder synced)
// floor    the same bytes written with one plain write over the file, not synced
// rewrite  what the program does after a change: read the old file, generate and write the new file as above
// load     the entries loaded from the table in _Unique_ID order; select: a bare SQLite SELECT of those rows
//
//   build/bench/hosts_file_bench [runs]
//
// Every figure is the median of the runs, in milliseconds.

#include "app/hosts/hosts_file_text.h"
#include "app/hosts/hosts_file_writer.h"
#include "app/hosts/hosts_table.h"
#include "bench/bench_support.h"
#include "core/globals.h"
#include "core/storage/sqlite_query.h"
#include "core/text_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <deque>

namespace {

int gRuns = 7;

std::deque<TData_Host_Manager> F_Entries(int xcCount)
{
    std::deque<TData_Host_Manager> entries;
    for (int index = 0; index < xcCount; ++index) {
        entries.push_back(F_Bench_Entry(index));
    }
    return entries;
}

void P_Fill_Table(const QString& xcd_Database, const std::deque<TData_Host_Manager>& xcEntries)
{
    QFile::remove(xcd_Database);
    gIs_Need_Table_Update = true;
    P_Prepare_Host_Manager_Table(xcd_Database);
    TvnSQLite query;
    query.P_Set_d_Database(xcd_Database);
    query.P_Execute(QStringLiteral("BEGIN"));
    for (const TData_Host_Manager& entry : xcEntries) {
        P_Insert_Host_Entry(query, entry);
    }
    query.P_Execute(QStringLiteral("COMMIT"));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc > 1) {
        gRuns = std::max(1, QString::fromLocal8Bit(argv[1]).toInt());
    }
    QTemporaryDir folder;
    const QString d_hosts = folder.path() + QStringLiteral("/hosts");
    const QString d_floor = folder.path() + QStringLiteral("/hosts.floor");
    const QString d_database = folder.path() + QStringLiteral("/bench.wdb");
    gNow_Text = QStringLiteral("2013-12-19 14:30:00");

    QTextStream out(stdout);
    out << "hosts file rewrite and hosts table load, median of " << gRuns << " runs, milliseconds\n\n";
    out << qSetFieldWidth(9) << "entries" << "MB" << "text" << "write" << "floor" << "w/floor" << "rewrite"
        << "rw/floor" << "load" << "select" << "l/select" << qSetFieldWidth(0) << '\n';
    for (const int count : {1000, 10000, 200000}) {
        const std::deque<TData_Host_Manager> entries = F_Entries(count);
        QList<const TData_Host_Manager*> list;
        for (const TData_Host_Manager& entry : entries) {
            list.append(&entry);
        }
        P_Plain_Write(d_hosts, "127.0.0.1 localhost\n::1 localhost\n");
        TvnHosts_File_Writer writer(d_hosts);
        out.flush();
        const QByteArray old_text = "127.0.0.1 localhost\n::1 localhost\n";
        const QString text = F_Hosts_File_Text(old_text, list, gNow_Text);
        const QByteArray bytes = text.toUtf8();

        const double build = F_Median_ms(gRuns, [&] {
            qsizetype encoded = 0;
            P_Generate_Hosts_Section(list, gNow_Text, [&](const QString& xcPiece) { encoded += xcPiece.toUtf8().size(); });
            if (encoded == 0) {
                qFatal("no text");
            }
        });
        const double write = F_Median_ms(gRuns, [&] {
            F_Save_To_File(d_hosts, [&](QIODevice& xvFile) { P_Write_Bytes(xvFile, bytes); });
        });
        const double floor = F_Median_ms(gRuns, [&] { P_Plain_Write(d_floor, bytes); });
        const double rewrite = F_Median_ms(gRuns, [&] {
            if (!writer.P_Save_Entries(list)) {
                qFatal("rewrite failed");
            }
        });

        P_Fill_Table(d_database, entries);
        TvnSQLite query;
        query.P_Set_d_Database(d_database);
        const double load = F_Median_ms(gRuns, [&] { F_Load_Host_Entries(query); });
        const double select = F_Median_ms(gRuns, [&] { P_Bare_Select(d_database); });

        out << qSetFieldWidth(9) << count << QString::number(bytes.size() / 1e6, 'f', 2)
            << QString::number(build, 'f', 2) << QString::number(write, 'f', 2) << QString::number(floor, 'f', 2)
            << QString::number(write / floor, 'f', 2) << QString::number(rewrite, 'f', 2)
            << QString::number(rewrite / floor, 'f', 2) << QString::number(load, 'f', 2)
            << QString::number(select, 'f', 2) << QString::number(load / select, 'f', 2) << qSetFieldWidth(0) << '\n';
    }
    return 0;
}
