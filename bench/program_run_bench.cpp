// The hosts manager in one fresh process, as the floor bench's driver starts it: the program's start as its entry
// makes it, with the main window shown, until the hosts list's rows are painted and the program is ready for
// changes; with --change, then one add and
// one check-box switch as the program runs them; with --file-tab too, then the file tab shown with the file the
// switch wrote, until its memo is painted. Offscreen, in the temporary home the driver names.
//
//   program_run_bench --folder <temporary home> --results <file> [--change [--file-tab]]
//
// The results: the monotonic times of the main window's first paint, of the list's first paint after its first
// load and of the program ready for changes (what it makes once the rows stand, made); the first load (from creating the data module to those rows painted), the add and the switch in
// milliseconds; the database and the hosts file, for the floors that work on the same files; the file tab's showing
// in milliseconds and its memo's lines.

#include "app/data_module.h"
#include "app/hosts/dm_main.h"
#include "app/hosts/host_manager_object_list.h"
#include "app/hosts/main_window.h"
#include "bench/bench_child.h"
#include "bench/bench_program.h"
#include "controls/memo.h"
#include "controls/page_control.h"
#include "controls/views/list_item.h"
#include "controls/views/list_view.h"
#include "core/globals.h"
#include "lists/object_list_panel_view.h"

#include <QApplication>
#include <QTextDocument>
#include <memory>
#include <utility>

namespace {

const QString cChange_Option = QStringLiteral("--change");
const QString cFile_Tab_Option = QStringLiteral("--file-tab");

double F_Since_ms(qint64 xcStart_ns)
{
    return static_cast<double>(F_Monotonic_ns() - xcStart_ns) / 1e6;
}

// The hosts list's panel (its list view, or what it shows in place of an empty list), once the list has finished
// its first load; else nothing.
const QWidget* F_Loaded_List_Panel()
{
    if (gvnHost_Manager_ObjectList == nullptr || !gvnHost_Manager_ObjectList->aIs_Finished_First_Load()) {
        return nullptr;
    }
    return dynamic_cast<const QWidget*>(gvnHost_Manager_ObjectList->avnPV());
}

bool F_Is_In(const QObject* xcWidget, const QWidget* xcArea)
{
    return xcArea != nullptr && xcWidget->isWidgetType() &&
           (xcWidget == xcArea || xcArea->isAncestorOf(static_cast<const QWidget*>(xcWidget)));
}

int F_Run(const QString& xcRoot, const QString& xcd_Results, bool xcIs_Change, bool xcIs_File_Tab)
{
    TFailing_Message_Service messages;
    P_Prepare_Program(messages);

    const QWidget* main_Window = nullptr;
    // The window's first paint: the first of any of its widgets (those it does not cover are painted for it).
    TPaint_Watch window_Paints([&](const QObject* xcWidget) { return F_Is_In(xcWidget, main_Window); });
    // The rows' paint: the first of the list's panel after the load (the rows, or the empty list's stand-in).
    TPaint_Watch row_Paints([](const QObject* xcWidget) { return F_Is_In(xcWidget, F_Loaded_List_Panel()); });
    const qint64 load_Start = F_Monotonic_ns();
    gvnDM = new TvnDM;
    auto dm_Main = std::make_unique<TDM_Main>();
    auto form_Main = std::make_unique<TForm_Main_Host_Manager>();
    main_Window = form_Main.get();
    form_Main->show();
    const qint64 first_Paint = window_Paints.F_Wait_For_Paint();
    const qint64 rows_Painted = row_Paints.aPaints() > 0 ? first_Paint : row_Paints.F_Wait_For_Paint();
    const double first_Load = static_cast<double>(rows_Painted - load_Start) / 1e6;
    // What the program makes once the rows stand (each entry's hosts line) is part of its start, of its memory
    // and of nothing a change pays.
    TvnHost_Manager_ObjectList& hosts = *gvnHost_Manager_ObjectList;
    P_Process_Events_Until([&] { return hosts.aIs_Prepared_For_Changes(); });
    const qint64 ready = F_Monotonic_ns();

    if (hosts.ad_Host_File() != F_Hosts_File(xcRoot)) {
        qFatal("the hosts file is not the temporary one: %s", qPrintable(hosts.ad_Host_File()));
    }
    QStringList results{QStringLiteral("first_paint_ns %1").arg(first_Paint),
                        QStringLiteral("rows_painted_ns %1").arg(rows_Painted),
                        QStringLiteral("ready_ns %1").arg(ready),
                        QStringLiteral("first_load_ms %1").arg(first_Load, 0, 'f', 3),
                        QStringLiteral("entries %1").arg(hosts.F_Count()),
                        QStringLiteral("database %1").arg(gd_Program_Database),
                        QStringLiteral("hosts %1").arg(hosts.ad_Host_File())};
    if (xcIs_Change) {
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
        if (xcIs_File_Tab) {
            TvnMemo* memo = hosts.avnMemo_Document();
            TPaint_Watch memo_Paints([memo](const QObject* xcWidget) { return F_Is_In(xcWidget, memo); });
            start = F_Monotonic_ns();
            form_Main->vnPageControl_Main->setCurrentIndex(1);
            const qint64 memo_Painted = memo_Paints.F_Wait_For_Paint();
            results.append(QStringLiteral("file_tab_ms %1").arg(static_cast<double>(memo_Painted - start) / 1e6, 0, 'f', 3));
            results.append(QStringLiteral("memo_lines %1").arg(memo->document()->blockCount()));
        }
    }
    P_Write_Results(xcd_Results, results);

    form_Main.reset();
    dm_Main.reset();
    delete std::exchange(gvnDM, nullptr);
    P_Free_Program();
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
    return F_Run(root, F_Argument(arguments, QStringLiteral("--results")), arguments.contains(cChange_Option),
                 arguments.contains(cFile_Tab_Option));
}
