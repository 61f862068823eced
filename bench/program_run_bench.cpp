// The hosts manager in one fresh process, as the floor bench's driver starts it: the program's start as its entry
// makes it, with the main window shown, until the hosts list's rows are painted and the program is ready for
// changes, with the event loop's longest gap from the rows painted until --idle-ms after them; with --change, then
// one add and one check-box switch as the program runs them; with --file-tab too, then the file tab shown with the
// file the switch wrote, until its memo is painted. Or one of the measurements of program_work.h: --early-changes
// (at once when the rows are painted), --late-changes [--sort] (once ready), --backup <folder>, --delete-all.
// Offscreen, in the temporary home the driver names.
//
//   program_run_bench --folder <temporary home> --results <file> [--idle-ms <ms>] [--change [--file-tab]]
//   program_run_bench --folder <temporary home> --results <file> --early-changes | --late-changes [--sort] |
//                     --backup <folder> | --delete-all
//
// The results: the monotonic times of the main window's first paint, of the list's first paint after its first
// load and of the program ready for changes (what it makes once the rows stand, made); the first load (from creating the data module to those rows painted), the add and the switch in
// milliseconds; the database and the hosts file, for the floors that work on the same files; the file tab's showing
// in milliseconds and its memo's lines; the monotonic time at which every entry was loaded, the longest gap, and the
// process's peak memory (ru_maxrss, KiB) before the changes.

#include "app/hosts/host_manager_object_list.h"
#include "app/hosts/main_window.h"
#include "bench/bench_child.h"
#include "bench/bench_program.h"
#include "bench/hosts_file_seen.h"
#include "bench/program_start.h"
#include "bench/program_work.h"
#include "controls/memo.h"
#include "controls/page_control.h"
#include "controls/views/list_item.h"
#include "controls/views/list_view.h"
#include "core/globals.h"
#include "lists/object_list_panel_view.h"

#include <QApplication>
#include <QTextDocument>
#include <optional>
#include <sys/resource.h>

namespace {

const QString cChange_Option = QStringLiteral("--change");
const QString cFile_Tab_Option = QStringLiteral("--file-tab");

double F_Since_ms(qint64 xcStart_ns)
{
    return static_cast<double>(F_Monotonic_ns() - xcStart_ns) / 1e6;
}

// The start, its first add and switch and the file tab.
QStringList F_Start_n_First_Changes(TProgram_Start& xvProgram, const QString& xcRoot, const QStringList& xcArguments)
{
    TvnHost_Manager_ObjectList& hosts = xvProgram.aHosts();
    const qint64 rows_Painted = xvProgram.aRows_Painted_ns();
    const TGap_Watch gaps;
    // What the program makes once the rows stand (each entry's hosts line) is part of its start, of its memory
    // and of nothing a change pays.
    qint64 all_Loaded = 0;
    P_Process_Events_Until([&] {
        if (all_Loaded == 0 && !hosts.aIs_Filling()) {
            all_Loaded = F_Monotonic_ns();
        }
        return all_Loaded != 0 && hosts.aIs_Prepared_For_Changes();
    });
    const qint64 ready = F_Monotonic_ns();
    if (const std::optional<QString> idle = F_Option(xcArguments, QStringLiteral("--idle-ms"))) {
        P_Process_Events_Until([&] { return F_Monotonic_ns() >= rows_Painted + idle->toLongLong() * 1000000; });
    }
    const double longest_Gap = gaps.F_Longest_ms();
    // The process's peak so far: its start, its idle time and nothing of the changes that may follow.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

    if (hosts.ad_Host_File() != F_Hosts_File(xcRoot)) {
        qFatal("the hosts file is not the temporary one: %s", qPrintable(hosts.ad_Host_File()));
    }
    QStringList results{QStringLiteral("first_paint_ns %1").arg(xvProgram.aFirst_Paint_ns()),
                        QStringLiteral("rows_painted_ns %1").arg(rows_Painted),
                        QStringLiteral("all_loaded_ns %1").arg(all_Loaded),
                        QStringLiteral("ready_ns %1").arg(ready),
                        QStringLiteral("first_load_ms %1")
                            .arg(static_cast<double>(rows_Painted - xvProgram.aLoad_Start_ns()) / 1e6, 0, 'f', 3),
                        QStringLiteral("idle_gap_ms %1").arg(longest_Gap, 0, 'f', 3),
                        QStringLiteral("entries %1").arg(hosts.F_Count()),
                        QStringLiteral("peak_kib %1").arg(usage.ru_maxrss),
                        QStringLiteral("database %1").arg(gd_Program_Database),
                        QStringLiteral("hosts %1").arg(hosts.ad_Host_File())};
    if (xcArguments.contains(cChange_Option)) {
        // A new index each run, so that every run adds an entry of its own.
        const int index = hosts.F_Count() + 1000000;
        qint64 start = F_Monotonic_ns();
        P_Add_Entry(hosts, index);
        results.append(QStringLiteral("add_ms %1").arg(F_Since_ms(start), 0, 'f', 3));
        QCoreApplication::processEvents();

        const TvnListView& list_View = *hosts.avnPV()->avnListView();
        const QString switched_ID = list_View.F_Item(list_View.F_Count() / 2)->aData()->_Unique_ID;
        const auto* entry = static_cast<const TData_Host_Manager*>(hosts.FF_Data_By_Unique_ID(switched_ID));
        const bool is_On = !entry->_Is_Use;
        start = F_Monotonic_ns();
        if (!hosts.F_Switch_Data(switched_ID, is_On)) {
            qFatal("the switch was refused");
        }
        results.append(QStringLiteral("switch_ms %1").arg(F_Since_ms(start), 0, 'f', 3));
        if (xcArguments.contains(cFile_Tab_Option)) {
            TvnMemo* memo = hosts.avnMemo_Document();
            TPaint_Watch memo_Paints([memo](const QObject* xcWidget) { return F_Is_In(xcWidget, memo); });
            start = F_Monotonic_ns();
            xvProgram.aForm().vnPageControl_Main->setCurrentIndex(1);
            const qint64 memo_Painted = memo_Paints.F_Wait_For_Paint();
            results.append(QStringLiteral("file_tab_ms %1").arg(static_cast<double>(memo_Painted - start) / 1e6, 0, 'f', 3));
            results.append(QStringLiteral("memo_lines %1").arg(memo->document()->blockCount()));
        }
    }
    return results;
}

int F_Run(const QString& xcRoot, const QStringList& xcArguments)
{
    QStringList results;
    // The changes to the hosts file are told from its bytes before them: read before the program starts, so that
    // nothing of the bench's falls between the rows painted and the first change.
    std::optional<THosts_File_Seen> file;
    if (xcArguments.contains(QStringLiteral("--early-changes")) ||
        xcArguments.contains(QStringLiteral("--late-changes")) || xcArguments.contains(QStringLiteral("--delete-all"))) {
        file.emplace(F_Hosts_File(xcRoot));
    }
    {
        TProgram_Start program;
        TvnHost_Manager_ObjectList& hosts = program.aHosts();
        const auto wait_Ready = [&] { P_Process_Events_Until([&] { return hosts.aIs_Prepared_For_Changes(); }); };
        if (xcArguments.contains(QStringLiteral("--early-changes"))) {
            results = F_Changes_To_File(program, *file, QStringLiteral("early"));
        } else if (xcArguments.contains(QStringLiteral("--late-changes"))) {
            wait_Ready();
            results = F_Changes_To_File(program, *file, QStringLiteral("late"));
            if (xcArguments.contains(QStringLiteral("--sort"))) {
                results += F_Sorts(program, *file);
            }
        } else if (const std::optional<QString> folder = F_Option(xcArguments, QStringLiteral("--backup"))) {
            wait_Ready();
            results = F_Backup(program, *folder);
        } else if (xcArguments.contains(QStringLiteral("--delete-all"))) {
            wait_Ready();
            results = F_Delete_All(program, *file);
        } else {
            results = F_Start_n_First_Changes(program, xcRoot, xcArguments);
        }
    }
    P_Write_Results(F_Argument(xcArguments, QStringLiteral("--results")), results);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        arguments.append(QString::fromLocal8Bit(argv[index]));
    }
    const QString root = F_Argument(arguments, QStringLiteral("--folder"));
    P_Set_Temporary_Environment(root);
    QApplication application(argc, argv);
    return F_Run(root, arguments);
}
