#include "bench/program_work.h"

#include "app/hosts/host_manager_object_list.h"
#include "app/hosts/hosts_file_text.h"
#include "bench/bench_child.h"
#include "bench/bench_support.h"
#include "bench/hosts_file_seen.h"
#include "bench/program_start.h"
#include "controls/views/list_item.h"
#include "controls/views/list_view.h"
#include "lists/object_list_panel_view.h"
#include "lists/panel_view.h"
#include "services/backup_service.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <functional>

namespace {

double F_Since_ms(qint64 xcStart_ns)
{
    return static_cast<double>(F_Monotonic_ns() - xcStart_ns) / 1e6;
}

QString F_Result(const QString& xcName, double xcValue)
{
    return QStringLiteral("%1 %2").arg(xcName).arg(xcValue, 0, 'f', 3);
}

// An entry's values, as the bench changes them.
struct TEntry_Values
{
    QString _Unique_ID;
    QString _IP;
    QString _Domain;
    bool _Is_Use = false;

    // The entry's line as the file holds it, with the line end before it.
    QByteArray F_File_Line() const
    {
        TData_Host_Manager entry;
        entry._IP = _IP;
        entry._Domain = _Domain;
        entry._Is_Use = _Is_Use;
        return '\n' + F_Hosts_Entry_Line_Bytes(entry);
    }
};

TEntry_Values F_Entry_Of_Row(TvnHost_Manager_ObjectList& xvHosts, int xcRow)
{
    const TvnListView& view = *xvHosts.avnPV()->avnListView();
    const QString id = view.F_Item(xcRow)->aData()->_Unique_ID;
    const auto& entry = *static_cast<const TData_Host_Manager*>(xvHosts.FF_Data_By_Unique_ID(id));
    return {id, entry._IP, entry._Domain, entry._Is_Use};
}

// One add as the add dialog's OK runs it, to the file: its line once more there than before.
double F_Add_To_File_ms(TvnHost_Manager_ObjectList& xvHosts, THosts_File_Seen& xvFile, int xcIndex)
{
    const TData_Host_Manager added = F_Bench_Entry(xcIndex);
    const QByteArray line = TEntry_Values{QString(), added._IP, added._Domain, true}.F_File_Line();
    return xvFile.F_Change_To_File_ms([&] { P_Add_Entry(xvHosts, xcIndex); },
                                      THosts_File_Seen::F_Lines_Counted({{line, 1}}));
}

}  // namespace

QStringList F_Changes_To_File(TProgram_Start& xvProgram, THosts_File_Seen& xvFile, const QString& xcPrefix)
{
    TvnHost_Manager_ObjectList& hosts = xvProgram.aHosts();
    if (hosts.ad_Host_File() != xvFile.ad_File()) {
        qFatal("the hosts file read is not the program's: %s", qPrintable(xvFile.ad_File()));
    }
    QStringList results;
    results << F_Result(xcPrefix + QStringLiteral("_add_ms"),
                        F_Add_To_File_ms(hosts, xvFile, hosts.F_Count() + 1000000));

    // The switch of the second row, the edit of the third and the delete of the fourth: rows the first paint shows.
    // Each row is taken as it stands after the change before. A switch or an edit puts the row's new line in the
    // place of its old one.
    const auto replaced = [](const TEntry_Values& xcOld, const TEntry_Values& xcNew) {
        return THosts_File_Seen::F_Lines_Counted({{xcOld.F_File_Line(), -1}, {xcNew.F_File_Line(), 1}});
    };
    const TEntry_Values before_Switch = F_Entry_Of_Row(hosts, 1);
    TEntry_Values switched = before_Switch;
    switched._Is_Use = !switched._Is_Use;
    results << F_Result(xcPrefix + QStringLiteral("_switch_ms"),
                        xvFile.F_Change_To_File_ms(
                            [&] {
                                if (!hosts.F_Switch_Data(switched._Unique_ID, switched._Is_Use)) {
                                    qFatal("the switch was refused");
                                }
                            },
                            replaced(before_Switch, switched)));

    const TEntry_Values before_Edit = F_Entry_Of_Row(hosts, 2);
    TEntry_Values edited = before_Edit;
    edited._Domain = QStringLiteral("edited%1.example.com").arg(edited._Unique_ID);
    results << F_Result(xcPrefix + QStringLiteral("_edit_ms"),
                        xvFile.F_Change_To_File_ms(
                            [&] {
                                if (!hosts.F_Change_Entry(edited._Unique_ID, {edited._IP, edited._Domain})) {
                                    qFatal("the edit was refused");
                                }
                            },
                            replaced(before_Edit, edited)));

    const TEntry_Values deleted = F_Entry_Of_Row(hosts, 3);
    results << F_Result(xcPrefix + QStringLiteral("_delete_ms"),
                        xvFile.F_Change_To_File_ms(
                            [&] {
                                if (!hosts.F_Delete_Data(deleted._Unique_ID)) {
                                    qFatal("the delete was refused");
                                }
                            },
                            THosts_File_Seen::F_Lines_Counted({{deleted.F_File_Line(), -1}})));
    return results;
}

QStringList F_Sorts(TProgram_Start& xvProgram, THosts_File_Seen& xvFile)
{
    TvnHost_Manager_ObjectList& hosts = xvProgram.aHosts();
    TvnListView& view = *hosts.avnPV()->avnListView();
    QStringList results;
    results << F_Result(QStringLiteral("add_unsorted_ms"), F_Add_To_File_ms(hosts, xvFile, hosts.F_Count() + 2000000));
    TPaint_Watch paints([&view](const QObject* xcWidget) { return xcWidget == view.viewport(); });
    for (const auto& [column, name] : {std::pair{0, "sort_number_ms"}, std::pair{1, "sort_ip_ms"},
                                       std::pair{2, "sort_domain_ms"}}) {
        const qint64 start = F_Monotonic_ns();
        view.P_on_Column_Click(&view, column);
        view.viewport()->update();
        const qint64 painted = paints.F_Wait_For_Paint();
        results << F_Result(QLatin1String(name), static_cast<double>(painted - start) / 1e6);
    }
    results << F_Result(QStringLiteral("add_sorted_ms"), F_Add_To_File_ms(hosts, xvFile, hosts.F_Count() + 3000000));
    return results;
}

QStringList F_Backup(TProgram_Start& /*xvProgram*/, const QString& xcd_Folder)
{
    TRecord_Simple_Zip request;
    request._Path = xcd_Folder;
    const QString d_archive = TvnData_Backup::F_Request_Archive_Name(request);
    QStringList files;
    for (const QString& item : gsList_For_Data_Backup) {
        if (QFileInfo::exists(item)) {
            files << item;
        }
    }
    const TGap_Watch gaps;
    const qint64 start = F_Monotonic_ns();
    gvnData_Backup->P_Make_Backup(request, [](std::exception_ptr) { qFatal("the backup failed"); });
    // The backup runs on its own thread: the window's messages run until its end is taken, waiting for them as
    // the program's event loop does (a loop that spun would take a core from the backup).
    while (gvnData_Backup->aIs_Working()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const double backup = F_Since_ms(start);
    if (!QFileInfo::exists(d_archive)) {
        qFatal("the backup wrote no archive %s", qPrintable(d_archive));
    }
    return {F_Result(QStringLiteral("backup_ms"), backup), F_Result(QStringLiteral("backup_gap_ms"), gaps.F_Longest_ms()),
            QStringLiteral("backup_archive %1").arg(d_archive),
            QStringLiteral("backup_files %1").arg(files.join(QLatin1Char('\t')))};
}

QStringList F_Delete_All(TProgram_Start& xvProgram, THosts_File_Seen& xvFile)
{
    TvnHost_Manager_ObjectList& hosts = xvProgram.aHosts();
    auto* panel = dynamic_cast<TvnPanel_View*>(hosts.avnPV());
    if (panel == nullptr) {
        qFatal("the hosts list has no panel view");
    }
    // The first entry's line goes with the rest: no entry is left to hold it.
    const QByteArray first_Line = F_Entry_Of_Row(hosts, 0).F_File_Line();
    const double deleted = xvFile.F_Change_To_File_ms(
        [&] { panel->P_Delete_All_Without_Message(); },
        [&](const QByteArray& /*xcBefore*/, const QByteArray& xcAfter) { return !xcAfter.contains(first_Line); });
    if (hosts.F_Count() != 0) {
        qFatal("delete all left %d entries", hosts.F_Count());
    }
    return {F_Result(QStringLiteral("delete_all_ms"), deleted)};
}
