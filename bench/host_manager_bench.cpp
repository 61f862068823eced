// Measures the hosts manager as the user meets it, with 1,000, 10,000 and 200,000 entries in the hosts table, each
// figure against its floor.
//
// first load        from creating the data module, the hosts manager's data module and the main window (shown) to
//                   the end of the hosts list's first load (the event loop spun until then);
//                   floor: a bare SQLite SELECT of every column of the rows (the C API)
// add, file hidden  one add as the program runs it after the add dialog's OK (table insert, the entry, its row on
//                   top, hosts file rewrite, file tab reload), with the list tab current; floor: one plain write of
//                   the hosts file's bytes (QFile)
// add, file shown   the same with the file tab current; same floor
// switch, file hid. one check-box switch of a row as the program runs it (table update, the entry, its row, the
//                   hosts file rewritten), list tab current; same floor
//
//   build/bench/host_manager_bench [runs]            (runs: 7 unless given)
//
// Each entry count has a temporary folder of its own and two child processes of this program: the first seeds
// the table and the hosts file (the system's two lines) as an earlier run would have left them, the second starts
// the program in a fresh process and times it. Both run offscreen (QT_QPA_PLATFORM=offscreen unless set) with HOME
// and the XDG folders in the temporary folder and "COMSPEC" pointing into it, so the real hosts file and the user's
// files are never touched. The first load is timed once per count, every other figure is the median of the runs, in
// milliseconds; "ratio" is the figure over its floor. Targets, marked in the 200,000 table: the first load under
// 1 s, one add or switch under 150 ms with the file tab hidden.

#include "app/data_module.h"
#include "app/hosts/dm_main.h"
#include "app/hosts/host_manager_object_list.h"
#include "app/hosts/hosts_rewrite_pending.h"
#include "app/hosts/main_window.h"
#include "bench/bench_child.h"
#include "bench/bench_program.h"
#include "bench/bench_support.h"
#include "lists/object_list_panel_view.h"
#include "controls/page_control.h"
#include "controls/views/list_item.h"
#include "controls/views/list_view.h"
#include "core/globals.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace {

// The children's options: the temporary folder (HOME) of the round, then what the child does.
const QString cFolder_Option = QStringLiteral("--folder");
const QString cSeed_Option = QStringLiteral("--seed");
const QString cEntries_Option = QStringLiteral("--entries");
const QString cRuns_Option = QStringLiteral("--runs");
const QString cResults_Option = QStringLiteral("--results");
constexpr int cTarget_First_Load_ms = 1000;
constexpr int cTarget_Change_ms = 150;
constexpr int cTarget_Entries = 200000;

double F_Elapsed_ms(const QElapsedTimer& xcClock)
{
    return static_cast<double>(xcClock.nsecsElapsed()) / 1e6;
}

QByteArray F_Read_All(const QString& xcd_File)
{
    QFile file(xcd_File);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(xcd_File));
    }
    return file.readAll();
}

class TPrinter
{
public:
    explicit TPrinter(int xcCount) : fCount(xcCount)
    {
        fOut << QLocale(QLocale::English).toString(xcCount) << " entries\n";
        fOut << qSetFieldWidth(22) << Qt::left << "figure" << qSetFieldWidth(11) << Qt::right << "ms" << "floor ms"
             << "ratio" << qSetFieldWidth(0) << "   target\n";
    }
    void P_Row(const char* xcFigure, double xcTime, double xcFloor, int xcTarget_ms)
    {
        fOut << qSetFieldWidth(22) << Qt::left << xcFigure << qSetFieldWidth(11) << Qt::right
             << QString::number(xcTime, 'f', 2) << QString::number(xcFloor, 'f', 2)
             << QString::number(xcTime / xcFloor, 'f', 1) << qSetFieldWidth(0);
        if (xcTarget_ms > 0 && fCount == cTarget_Entries) {
            fOut << "   under " << xcTarget_ms << " ms: " << (xcTime < xcTarget_ms ? "met" : "MISSED");
        }
        fOut << '\n';
        fOut.flush();
    }

private:
    int fCount;
    QTextStream fOut{stdout};
};

// One entry count: start, time, free.
int F_Run_Count(const QString& xcRoot, int xcCount, int xcRuns)
{
    TFailing_Message_Service messages;
    P_Prepare_Program(messages);
    const QString d_hosts = F_Hosts_File(xcRoot);

    QElapsedTimer clock;
    clock.start();
    gvnDM = new TvnDM;
    auto dm_Main = std::make_unique<TDM_Main>();
    auto form_Main = std::make_unique<TForm_Main_Host_Manager>();
    form_Main->show();
    while (gvnHost_Manager_ObjectList == nullptr || !gvnHost_Manager_ObjectList->aIs_Finished_First_Load()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const double first_Load = F_Elapsed_ms(clock);
    const double select = F_Median_ms(xcRuns, [&] { P_Bare_Select(gd_Program_Database); });

    TvnHost_Manager_ObjectList& hosts = *gvnHost_Manager_ObjectList;
    if (hosts.ad_Host_File() != d_hosts) {
        qFatal("the hosts file is not the temporary one: %s", qPrintable(hosts.ad_Host_File()));
    }
    if (hosts.F_Count() != xcCount) {
        qFatal("loaded %d entries of %d", hosts.F_Count(), xcCount);
    }
    TvnPageControl& tabs = *form_Main->vnPageControl_Main;
    int next_Index = xcCount;
    tabs.setCurrentIndex(0);
    QCoreApplication::processEvents();
    const double add_Hidden = F_Median_ms(xcRuns, [&] { P_Add_Entry(hosts, next_Index++); });
    tabs.setCurrentIndex(1);
    QCoreApplication::processEvents();
    const double add_Shown = F_Median_ms(xcRuns, [&] { P_Add_Entry(hosts, next_Index++); });
    tabs.setCurrentIndex(0);
    QCoreApplication::processEvents();

    // The operation the program runs when the user switches a row's check box.
    TvnListView& list_View = *hosts.avnPV()->avnListView();
    const QString switched_ID = list_View.F_Item(list_View.F_Count() / 2)->aData()->_Unique_ID;
    const double switch_Hidden = F_Median_ms(xcRuns, [&] {
        const auto* entry = static_cast<const TData_Host_Manager*>(hosts.FF_Data_By_Unique_ID(switched_ID));
        if (!hosts.F_Switch_Data(switched_ID, !entry->_Is_Use)) {
            qFatal("the switch was refused");
        }
    });

    const QByteArray bytes = F_Read_All(d_hosts);
    const QString d_floor = xcRoot + QStringLiteral("/hosts.floor");
    const double write_Floor = F_Median_ms(xcRuns, [&] { P_Plain_Write(d_floor, bytes); });

    TPrinter printer(xcCount);
    printer.P_Row("first load", first_Load, select, xcCount == cTarget_Entries ? cTarget_First_Load_ms : 0);
    printer.P_Row("add, file tab hidden", add_Hidden, write_Floor, cTarget_Change_ms);
    printer.P_Row("add, file tab shown", add_Shown, write_Floor, 0);
    printer.P_Row("switch, file tab hidden", switch_Hidden, write_Floor, cTarget_Change_ms);

    form_Main.reset();
    dm_Main.reset();
    delete std::exchange(gvnDM, nullptr);
    P_Free_Program();
    return 0;
}

std::optional<int> F_Option_Value(const QStringList& xcArguments, const QString& xcOption)
{
    const qsizetype at = xcArguments.indexOf(xcOption);
    if (at < 0 || at + 1 >= xcArguments.size()) {
        return std::nullopt;
    }
    return xcArguments.at(at + 1).toInt();
}

// Runs this program as a child with the arguments; a child that fails ends the bench.
void P_Run_Child(const QStringList& xcArguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), xcArguments);
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        qFatal("the child %s failed", qPrintable(xcArguments.join(QLatin1Char(' '))));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        arguments.append(QString::fromLocal8Bit(argv[index]));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const qsizetype folder_At = arguments.indexOf(cFolder_Option);
    if (folder_At > 0 && folder_At + 1 < arguments.size()) {
        // A child: the environment is set before the application reads it.
        const QString root = arguments.at(folder_At + 1);
        P_Set_Temporary_Environment(root);
        QApplication application(argc, argv);
        if (const std::optional<int> count = F_Option_Value(arguments, cSeed_Option)) {
            const int seeded = F_Seed(root, *count);
            // The floor bench's driver asks where the seeded database lies, and where a run that ended between a
            // change of the table and the hosts file's rewrite leaves its note.
            if (arguments.contains(cResults_Option)) {
                P_Write_Results(F_Argument(arguments, cResults_Option),
                                {QStringLiteral("database %1").arg(gd_Program_Database),
                                 QStringLiteral("pending_note %1").arg(F_Hosts_Rewrite_Pending_File())});
            }
            return seeded;
        }
        return F_Run_Count(root, F_Option_Value(arguments, cEntries_Option).value_or(0),
                           std::max(1, F_Option_Value(arguments, cRuns_Option).value_or(1)));
    }
    QCoreApplication application(argc, argv);
    const int runs = std::max(1, arguments.value(1, QStringLiteral("7")).toInt());

    QTextStream out(stdout);
    out << "hosts manager: first load, add and check-box switch; median of " << runs
        << " runs (first load: one start), milliseconds\n\n";
    out.flush();
    for (const int count : {1000, 10000, 200000}) {
        QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/velnor-bench-XXXXXX"));
        if (!folder.isValid()) {
            qFatal("no temporary folder");
        }
        P_Run_Child({cSeed_Option, QString::number(count), cFolder_Option, folder.path()});
        P_Run_Child({cEntries_Option, QString::number(count), cRuns_Option, QString::number(runs), cFolder_Option,
                     folder.path()});
        out << '\n';
        out.flush();
    }
    return 0;
}
