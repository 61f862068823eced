// Measures the hosts manager against honest floors, each figure the median of fresh processes, with no entries, with
// 200,000 and with 1,000,000 entries in the hosts table, and prints each figure's ratio to its floor:
//
// start to first paint   (no entries) from starting the program's process to its main window's first paint;
//                        floor: the process of a plain Qt main window with the same kinds and counts of controls
//                        (menu bar, tool bar, banner picture, tabs, a tree view with Korean captions, status bar,
//                        the program's font), to its first paint
// start to rows painted  (200,000) from starting the process to the hosts list's rows painted after its first load;
//                        floor: the vector-model window's process (a SELECT into a vector, a table model over it,
//                        a tree view in a main window), to its rows painted
// start to ready for changes  from starting the process to the program ready for its first change: what it makes
//                        once the rows stand (each entry's hosts line), made; the same floors as the start
// first load             from creating the data module to the hosts list's panel painted after its first load (its
//                        rows; with no entries, what it shows in place of an empty list); floor: from opening the
//                        database to the vector-model window's rows painted
// one add, one switch    the hosts list's add and check-box switch as the program runs them, the first change in a
//                        fresh process; floor: one INSERT or UPDATE with the program's connection settings, then the
//                        program's atomic write (synced) of the same hosts file bytes
// file tab shown         after the add and the switch, the file tab shown with the hosts file the switch wrote, from
//                        the tab's switch to its memo painted; floor: a plain-text editor on a hidden page of a
//                        fresh window, given the same file (read and decoded) whole, its page shown, to its paint
// peak memory            the program's process to its ready for changes (getrusage of the child, ru_maxrss); floor: the
//                        vector-model window's process
//
//   build/bench/floor_bench [runs [counts...]]   (runs: 5 unless given, never fewer; counts: 0 200000 1000000
//                                                unless given)
//
// The children's stderr carries the offscreen platform's notes ("This plugin does not support raise()"); the table
// goes to stdout.
//
// Each entry count has a temporary folder of its own: HOME, the XDG folders and "COMSPEC" point into it, so the real
// hosts file and the user's files are never touched; a child of host_manager_bench seeds the table and the hosts
// file first. Every child runs offscreen (QT_QPA_PLATFORM=offscreen unless set); the runs take turns, program and
// floors, so that a busy moment of the machine falls on both. Targets are the largest ratios the program aims at.

#include "bench/bench_child.h"
#include "bench/bench_program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cerrno>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

constexpr int cLeast_Runs = 5;

// One child process: the figures it wrote, when it was started and its peak memory.
struct TChild_Run
{
    QHash<QString, QString> _Values;
    qint64 _Started_ns = 0;
    double _Peak_MiB = 0;

    double F_Number(const QString& xcName) const
    {
        if (!_Values.contains(xcName)) {
            qFatal("the child gave no %s", qPrintable(xcName));
        }
        return _Values.value(xcName).toDouble();
    }
    // From the child's start to the monotonic time it wrote under that name.
    double F_Since_Start_ms(const QString& xcName) const
    {
        return static_cast<double>(_Values.value(xcName).toLongLong() - _Started_ns) / 1e6;
    }
};

// Starts the bench program of that name beside this one, waits for it and reads its results; a child that fails
// ends the bench.
TChild_Run F_Run_Child(const QString& xcProgram, QStringList xcArguments, const QString& xcd_Results)
{
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationDirPath() + QLatin1Char('/') + xcProgram);
    if (!xcd_Results.isEmpty()) {
        xcArguments << QStringLiteral("--results") << xcd_Results;
        QFile::remove(xcd_Results);
    }
    QList<QByteArray> encoded{program};
    for (const QString& argument : xcArguments) {
        encoded.append(QFile::encodeName(argument));
    }
    std::vector<char*> argv;
    for (QByteArray& argument : encoded) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    TChild_Run run;
    pid_t child = 0;
    run._Started_ns = F_Monotonic_ns();
    if (posix_spawn(&child, program.constData(), nullptr, nullptr, argv.data(), environ) != 0) {
        qFatal("cannot start %s", program.constData());
    }
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            qFatal("lost the child %s", program.constData());
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        qFatal("the child %s %s failed", program.constData(), qPrintable(xcArguments.join(QLatin1Char(' '))));
    }
    run._Peak_MiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (!xcd_Results.isEmpty()) {
        QFile file(xcd_Results);
        if (!file.open(QIODevice::ReadOnly)) {
            qFatal("the child %s wrote no results", program.constData());
        }
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const qsizetype space = line.indexOf(QLatin1Char(' '));
            run._Values.insert(line.left(space), line.mid(space + 1));
        }
    }
    return run;
}

double F_Median(std::vector<double> xvSamples)
{
    std::sort(xvSamples.begin(), xvSamples.end());
    const size_t middle = xvSamples.size() / 2;
    return xvSamples.size() % 2 == 1 ? xvSamples[middle] : (xvSamples[middle - 1] + xvSamples[middle]) / 2;
}

// A figure's samples, the program's and its floor's, one of each a run.
struct TFigure
{
    const char* _Name;
    const char* _Unit;
    const char* _Floor;
    double _Target_Ratio;
    std::vector<double> _Program;
    std::vector<double> _Floor_Samples;
};

void P_Print(QTextStream& xvOut, int xcCount, int xcRuns, const std::vector<TFigure>& xcFigures)
{
    xvOut << QLocale(QLocale::English).toString(xcCount) << " entries, medians of " << xcRuns
          << " fresh processes each\n";
    xvOut << qSetFieldWidth(26) << Qt::left << "figure" << qSetFieldWidth(12) << Qt::right << "program"
          << "floor" << "ratio" << "target" << qSetFieldWidth(0) << "   floor\n";
    for (const TFigure& figure : xcFigures) {
        const double program = F_Median(figure._Program);
        const double floor = F_Median(figure._Floor_Samples);
        const QString unit = QLatin1Char(' ') + QLatin1String(figure._Unit);
        xvOut << qSetFieldWidth(26) << Qt::left << figure._Name << qSetFieldWidth(12) << Qt::right
              << QString::number(program, 'f', 1) + unit << QString::number(floor, 'f', 1) + unit
              << QString::number(program / floor, 'f', 2)
              << (figure._Target_Ratio > 0 ? QStringLiteral("<= %1").arg(figure._Target_Ratio) : QStringLiteral("-"))
              << qSetFieldWidth(0) << "   " << figure._Floor << '\n';
    }
    xvOut << '\n';
    xvOut.flush();
}

void P_Measure_Count(QTextStream& xvOut, int xcCount, int xcRuns)
{
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/velnor-floor-bench-XXXXXX"));
    if (!folder.isValid()) {
        qFatal("no temporary folder");
    }
    const QString root = folder.path();
    // The children inherit this environment: the temporary home, never the user's.
    P_Set_Temporary_Environment(root);
    F_Run_Child(QStringLiteral("host_manager_bench"),
                {QStringLiteral("--seed"), QString::number(xcCount), QStringLiteral("--folder"), root}, QString());
    // The change floor's copy of the hosts file, written here and not by the floor's own process (change_floor.cpp).
    if (!QFile::copy(F_Hosts_File(root), F_Hosts_File(root) + QStringLiteral(".floor"))) {
        qFatal("no copy of the hosts file for the change floor");
    }
    const QString d_results = root + QStringLiteral("/results.txt");
    const bool is_Empty = xcCount == 0;

    TFigure start{is_Empty ? "start to first paint" : "start to rows painted", "ms",
                  is_Empty ? "main-window floor" : "vector-model window", is_Empty ? 1.3 : 1.0, {}, {}};
    TFigure ready{"start to ready for changes", "ms", is_Empty ? "main-window floor" : "vector-model window", 0, {},
                  {}};
    TFigure first_Load{"first load", "ms", "SELECT into a vector, model, painted", 0, {}, {}};
    TFigure add{"one add", "ms", "INSERT + atomic write of the same bytes", is_Empty ? 0.0 : 1.5, {}, {}};
    TFigure switched{"one switch", "ms", "UPDATE + atomic write of the same bytes", is_Empty ? 0.0 : 1.3, {}, {}};
    TFigure file_Tab{"file tab shown", "ms", "plain-text editor given the file, painted", 0, {}, {}};
    TFigure memory{"peak memory", "MiB", "vector-model window", is_Empty ? 0.0 : 1.0, {}, {}};
    for (int run = 0; run < xcRuns; ++run) {
        const QStringList at_Root{QStringLiteral("--folder"), root};
        const TChild_Run program = F_Run_Child(QStringLiteral("program_run_bench"), at_Root, d_results);
        if (static_cast<int>(program.F_Number(QStringLiteral("entries"))) < xcCount) {
            qFatal("the program loaded fewer entries than were seeded");
        }
        const QString d_database = program._Values.value(QStringLiteral("database"));
        const TChild_Run vector_Model = F_Run_Child(QStringLiteral("vector_model_floor"),
                                                    {QStringLiteral("--database"), d_database}, d_results);
        if (is_Empty) {
            const TChild_Run window_Floor = F_Run_Child(QStringLiteral("main_window_floor"), {}, d_results);
            start._Program.push_back(program.F_Since_Start_ms(QStringLiteral("first_paint_ns")));
            start._Floor_Samples.push_back(window_Floor.F_Since_Start_ms(QStringLiteral("first_paint_ns")));
            ready._Floor_Samples.push_back(window_Floor.F_Since_Start_ms(QStringLiteral("first_paint_ns")));
        } else {
            start._Program.push_back(program.F_Since_Start_ms(QStringLiteral("rows_painted_ns")));
            start._Floor_Samples.push_back(vector_Model.F_Since_Start_ms(QStringLiteral("rows_painted_ns")));
            ready._Floor_Samples.push_back(vector_Model.F_Since_Start_ms(QStringLiteral("rows_painted_ns")));
        }
        ready._Program.push_back(program.F_Since_Start_ms(QStringLiteral("ready_ns")));
        first_Load._Program.push_back(program.F_Number(QStringLiteral("first_load_ms")));
        first_Load._Floor_Samples.push_back(vector_Model.F_Number(QStringLiteral("first_load_ms")));
        memory._Program.push_back(program._Peak_MiB);
        memory._Floor_Samples.push_back(vector_Model._Peak_MiB);

        const TChild_Run changed = F_Run_Child(
            QStringLiteral("program_run_bench"),
            at_Root + QStringList{QStringLiteral("--change"), QStringLiteral("--file-tab")}, d_results);
        const TChild_Run change_Floor = F_Run_Child(
            QStringLiteral("change_floor"),
            {QStringLiteral("--database"), d_database, QStringLiteral("--hosts"), changed._Values.value(QStringLiteral("hosts"))},
            d_results);
        add._Program.push_back(changed.F_Number(QStringLiteral("add_ms")));
        add._Floor_Samples.push_back(change_Floor.F_Number(QStringLiteral("add_ms")));
        switched._Program.push_back(changed.F_Number(QStringLiteral("switch_ms")));
        switched._Floor_Samples.push_back(change_Floor.F_Number(QStringLiteral("switch_ms")));
        const TChild_Run memo_Floor = F_Run_Child(
            QStringLiteral("memo_floor"), {QStringLiteral("--hosts"), changed._Values.value(QStringLiteral("hosts"))},
            d_results);
        if (memo_Floor.F_Number(QStringLiteral("memo_lines")) != changed.F_Number(QStringLiteral("memo_lines"))) {
            qFatal("the file tab and its floor show different lines");
        }
        file_Tab._Program.push_back(changed.F_Number(QStringLiteral("file_tab_ms")));
        file_Tab._Floor_Samples.push_back(memo_Floor.F_Number(QStringLiteral("file_tab_ms")));
    }
    P_Print(xvOut, xcCount, xcRuns, {start, ready, first_Load, add, switched, file_Tab, memory});
}

QString F_Load_Average()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2)
                                          : QStringLiteral("unknown");
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const int runs = std::max(cLeast_Runs, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : cLeast_Runs);
    QTextStream out(stdout);
    out << "hosts manager against its floors; load average at the start: " << F_Load_Average() << "\n\n";
    out.flush();
    std::vector<int> counts;
    for (int argument = 2; argument < argc; ++argument) {
        counts.push_back(QString::fromLocal8Bit(argv[argument]).toInt());
    }
    if (counts.empty()) {
        counts = {0, 200000, 1000000};
    }
    for (const int count : counts) {
        P_Measure_Count(out, count, runs);
    }
    out << "load average at the end: " << F_Load_Average() << '\n';
    return 0;
}
