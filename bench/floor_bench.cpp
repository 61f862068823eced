// Measures the hosts manager against honest floors, each figure the median of fresh processes, with no entries, with
// 200,000 and with 1,000,000 entries in the hosts table, and prints each figure's ratio to its floor:
//
// start to first paint   (no entries) from starting the program's process to its main window's first paint;
//                        floor: the process of a plain Qt main window with the same kinds and counts of controls
//                        (menu bar, tool bar, banner picture, tabs, a tree view with Korean captions, status bar,
//                        the program's font), to its first paint
// start to rows painted  (200,000) from starting the process to the hosts list's rows painted after its first load;
//                        floor: the vector-model window's process (a SELECT into a vector, a table model over it,
//                        a tree view in the program's kind of main window), to its rows painted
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
// peak memory            the program's process to its ready for changes and its idle time (its ru_maxrss, taken by
//                        itself before any change); floor: the vector-model window's process (getrusage of the child)
//
// With entries, besides (the same-work, same-design and compact floors are plain Qt and SQLite, slice_model_floor.cpp
// and compact_floor.cpp, each in the program's kind of main window, floor_window.h; program_work.h tells what the
// program's children do):
// start to rows, same work  the same start to rows painted; floor: the same-work window (the table's two counts in
//                        its status bar, the newest 128 rows in a plain store, model and view, painted)
// rows, file a copy, ... the same start to rows by the hosts file's state, each in runs of its own beside the
//                        same-work floor's: a copy of the file restored over it (another file of the same bytes),
//                        that copy with a rewrite left pending by an earlier run, the file as the program wrote it
// start to every row     from starting the process to every entry loaded; floor: the same-design fill (the older
//                        rows in slices of 2048 into the plain store, one a turn of the event loop); target 1.3
// fill per entry         (every row loaded - rows painted) / entries, the same floor; below the tables, the cost an
//                        entry at the largest count against the smallest (target 1.1)
// longest gap, idle      the event loop's longest gap from the rows painted to 8 s after them (the fill and what
//                        the program does once it stands included); floor: the same-design window's; target 50 ms
// first add, switch, edit, delete   made at once when the rows are painted, each timed to the rewrite of the hosts
//                        file that shows it, told by how often the change's lines stand there against before it (the
//                        bench's reading of the file not timed); floor: the same change once the program is ready for
//                        changes (another process); target 1.5
// sort number, IP, domain  a header click on the column, to the rows painted; floor: an index sort over keys made
//                        once in the compact window
// add while sorted       one add with the rows sorted by domain, to the file; floor: the same add before the sorts
// backup                 this program's data backup; floor: `zip -6` of the same files; and the event loop's
//                        longest gap during the backup (no floor; target 50 ms)
// delete all             to the hosts file without entries; floor: DELETE, then VACUUM, of a copy of the same table,
//                        then the same hosts file written over the one with every entry
// peak memory, compact   the program's peak; floor: the compact window's peak with every row loaded (texts in one
//                        arena with offsets, switches in a column); target 1.5 from 1,000,000 entries
//
//   build/bench/floor_bench [--only groups] [runs [counts...]]
//       runs: 5 unless given, never fewer; counts: 0 200000 1000000 unless given; 2000000 for the largest lists;
//       groups: some of start,fill,changes,sort,backup,delete,memory,idle separated by commas (every group unless
//       given), the groups of figures above, each run with only the children its figures need:
//         start    start to first paint or rows painted, the same-work start (also by the hosts file's state),
//                  ready for changes, first load
//         fill     start to every row, fill per entry
//         changes  one add, one switch, file tab shown, the first add, switch, edit and delete at the rows
//         sort     the sorts of the three columns and the add while sorted
//         backup   backup and the longest gap during it
//         delete   delete all
//         memory   peak memory against the vector-model and the compact window
//         idle     the longest gap, idle
//
// Each table gives every figure's program and floor medians, their ratio, the target and PASS or FAIL against it,
// with the load average at its start and at its end.
//
// The children's stderr carries the offscreen platform's notes ("This plugin does not support raise()"); the table
// goes to stdout. After each count the bench's own stderr tells where its wall time went: each group of figures and
// each kind of child, how often it ran and for how long.
//
// A run starts the program once for its start (its figures, its idle time and its peak memory) and then, in the same
// process, for its first add and switch and the file tab: the changes come after every start figure is taken. The
// seeding child makes the rows with one statement; the count's folder then serves every run.
//
// Each entry count has a temporary folder of its own: HOME, the XDG folders and "COMSPEC" point into it, so the real
// hosts file and the user's files are never touched; a child of host_manager_bench seeds the table and the hosts
// file first. Every child runs offscreen (QT_QPA_PLATFORM=offscreen unless set); the runs take turns, program and
// floors, so that a busy moment of the machine falls on both. Targets are the largest ratios the program aims at.

#include "app/hosts/hosts_rewrite_pending.h"
#include "bench/bench_child.h"
#include "bench/bench_program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <utility>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int cLeast_Runs = 5;

// One child process: the figures it wrote, when it was started and its peak memory.
struct TChild_Run
{
    QHash<QString, QString> _Values;
    qint64 _Started_ns = 0;
    qint64 _Ended_ns = 0;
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
    // The time between two monotonic times it wrote, in milliseconds.
    double F_Between_ms(const QString& xcFrom, const QString& xcTo) const
    {
        return static_cast<double>(_Values.value(xcTo).toLongLong() - _Values.value(xcFrom).toLongLong()) / 1e6;
    }
};

// Where the bench's own wall time goes, for its stderr: each kind of child (its name and options) and each group of
// figures, in seconds, with how often each ran.
struct TWall_Time
{
    int _Times = 0;
    double _Seconds = 0;
};
using TWall_Times = QMap<QString, TWall_Time>;
TWall_Times gChild_Times;

void P_Note_Wall_Time(TWall_Times& xvTimes, const QString& xcName, qint64 xcStart_ns)
{
    TWall_Time& time = xvTimes[xcName];
    ++time._Times;
    time._Seconds += static_cast<double>(F_Monotonic_ns() - xcStart_ns) / 1e9;
}

void P_Print_Wall_Times(const char* xcWhat, const TWall_Times& xcTimes)
{
    for (auto time = xcTimes.cbegin(); time != xcTimes.cend(); ++time) {
        fprintf(stderr, "floor_bench: %s %-52s %3d x, %8.1f s, %7.2f s each\n", xcWhat, qPrintable(time.key()),
                time->_Times, time->_Seconds, time->_Seconds / time->_Times);
    }
}

// Notes the wall time of a group of figures, from its making to its end.
class TGroup_Clock
{
public:
    TGroup_Clock(TWall_Times& xvTimes, QString xcName)
        : fTimes(xvTimes), fName(std::move(xcName)), fStart_ns(F_Monotonic_ns())
    {
    }
    ~TGroup_Clock() { P_Note_Wall_Time(fTimes, fName, fStart_ns); }
    TGroup_Clock(const TGroup_Clock&) = delete;
    TGroup_Clock& operator=(const TGroup_Clock&) = delete;

private:
    TWall_Times& fTimes;
    QString fName;
    qint64 fStart_ns;
};

// Starts the bench program of that name beside this one, waits for it and reads its results; a child that fails
// ends the bench.
TChild_Run F_Run_Child(const QString& xcProgram, QStringList xcArguments, const QString& xcd_Results)
{
    const QByteArray program = QFile::encodeName(
        xcProgram.startsWith(QLatin1Char('/')) ? xcProgram
                                               : QCoreApplication::applicationDirPath() + QLatin1Char('/') + xcProgram);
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
    run._Ended_ns = F_Monotonic_ns();
    QString kind = QFileInfo(xcProgram).fileName();
    for (const QString& argument : xcArguments) {
        if (argument.startsWith(QStringLiteral("--")) && argument != QStringLiteral("--folder") &&
            argument != QStringLiteral("--database") && argument != QStringLiteral("--hosts") &&
            argument != QStringLiteral("--results") && argument != QStringLiteral("--emptied")) {
            kind += QLatin1Char(' ') + argument;
        }
    }
    P_Note_Wall_Time(gChild_Times, kind, run._Started_ns);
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

// A figure's samples, the program's and its floor's, one of each a run. A figure without a floor is judged by its
// target value alone.
struct TFigure
{
    const char* _Name;
    const char* _Unit;
    const char* _Floor;
    double _Target_Ratio;
    std::vector<double> _Program;
    std::vector<double> _Floor_Samples;
    // A target in the figure's own unit, for the program's figure; 0: none.
    double _Target_Value = 0;
};

QString F_Figure_Text(double xcValue, const char* xcUnit)
{
    return QString::number(xcValue, 'f', xcValue < 10 ? 2 : 1) + QLatin1Char(' ') + QLatin1String(xcUnit);
}

QString F_Load_Average()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2)
                                          : QStringLiteral("unknown");
}

// The figures that were measured, one a row: program, floor, ratio, target, PASS or FAIL, what the floor is.
void P_Print(QTextStream& xvOut, int xcCount, int xcRuns, const QString& xcLoad_At_Start,
             const std::vector<const TFigure*>& xcFigures)
{
    xvOut << QLocale(QLocale::English).toString(xcCount) << " entries, medians of " << xcRuns
          << " fresh processes each; load average at the start " << xcLoad_At_Start << ", at the end "
          << F_Load_Average() << '\n';
    xvOut << qSetFieldWidth(28) << Qt::left << "figure" << qSetFieldWidth(12) << Qt::right << "program"
          << "floor" << "ratio" << "target" << qSetFieldWidth(7) << "" << qSetFieldWidth(0) << "   floor\n";
    for (const TFigure* figure : xcFigures) {
        if (figure->_Program.empty()) {
            continue;
        }
        const double program = F_Median(figure->_Program);
        const bool is_Floor = !figure->_Floor_Samples.empty();
        const double floor = is_Floor ? F_Median(figure->_Floor_Samples) : 0;
        const double ratio = is_Floor ? program / floor : 0;
        QString target = QStringLiteral("-");
        QString verdict = QStringLiteral("-");
        if (figure->_Target_Ratio > 0 && is_Floor) {
            target = QStringLiteral("<= %1").arg(figure->_Target_Ratio);
            verdict = ratio <= figure->_Target_Ratio ? QStringLiteral("PASS") : QStringLiteral("FAIL");
        } else if (figure->_Target_Value > 0) {
            target = QStringLiteral("<= %1 %2").arg(figure->_Target_Value).arg(QLatin1String(figure->_Unit));
            verdict = program <= figure->_Target_Value ? QStringLiteral("PASS") : QStringLiteral("FAIL");
        }
        xvOut << qSetFieldWidth(28) << Qt::left << figure->_Name << qSetFieldWidth(12) << Qt::right
              << F_Figure_Text(program, figure->_Unit)
              << (is_Floor ? F_Figure_Text(floor, figure->_Unit) : QStringLiteral("-"))
              << (is_Floor ? QString::number(ratio, 'f', 2) : QStringLiteral("-")) << target << qSetFieldWidth(7)
              << verdict << qSetFieldWidth(0) << "   " << figure->_Floor << '\n';
    }
    xvOut << '\n';
    xvOut.flush();
}

// The time from a child's start to its end, in milliseconds.
double F_Run_ms(const TChild_Run& xcRun)
{
    return static_cast<double>(xcRun._Ended_ns - xcRun._Started_ns) / 1e6;
}

void P_Copy_Over(const QString& xcd_From, const QString& xcd_To)
{
    QFile::remove(xcd_To);
    if (!QFile::copy(xcd_From, xcd_To)) {
        qFatal("cannot copy %s", qPrintable(xcd_From));
    }
}

// Writes the file's bytes through to the disk.
void P_Sync_File(const QString& xcd_File)
{
    const int descriptor = ::open(QFile::encodeName(xcd_File).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 || ::fsync(descriptor) != 0) {
        qFatal("cannot sync %s", qPrintable(xcd_File));
    }
    ::close(descriptor);
}

// How long the event loop may stand still, in milliseconds.
constexpr double cLongest_Gap_ms = 50;
// How long after the rows painted the idle window is watched.
constexpr int cIdle_ms = 8000;

// The groups of figures, as --only names them.
const QStringList cGroups{QStringLiteral("start"),  QStringLiteral("fill"),   QStringLiteral("changes"),
                          QStringLiteral("sort"),   QStringLiteral("backup"), QStringLiteral("delete"),
                          QStringLiteral("memory"), QStringLiteral("idle")};

// The fill's cost an entry at one count: the program's median and its floor's, in microseconds.
struct TFill_Cost
{
    int _Count = 0;
    double _Program_us = 0;
    double _Floor_us = 0;
};

// Measures the groups' figures at that count and prints their table; the fill's cost an entry where it was measured.
std::optional<TFill_Cost> F_Measure_Count(QTextStream& xvOut, int xcCount, int xcRuns, const QStringList& xcGroups)
{
    const QString load_At_Start = F_Load_Average();
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/velnor-floor-bench-XXXXXX"));
    if (!folder.isValid()) {
        qFatal("no temporary folder");
    }
    const QString root = folder.path();
    // The children inherit this environment: the temporary home, never the user's.
    P_Set_Temporary_Environment(root);
    const QString d_results = root + QStringLiteral("/results.txt");
    const qint64 count_Start_ns = F_Monotonic_ns();
    TWall_Times group_Times;
    gChild_Times.clear();
    // The database and the note of a rewrite left pending, as the seeding child names them.
    const TChild_Run seeded =
        F_Run_Child(QStringLiteral("host_manager_bench"),
                    {QStringLiteral("--seed"), QString::number(xcCount), QStringLiteral("--folder"), root}, d_results);
    const QString d_database = seeded._Values.value(QStringLiteral("database"));
    const QString d_pending_Note = seeded._Values.value(QStringLiteral("pending_note"));
    // The change floor's copy of the hosts file, written here and not by the floor's own process (change_floor.cpp).
    if (!QFile::copy(F_Hosts_File(root), F_Hosts_File(root) + QStringLiteral(".floor"))) {
        qFatal("no copy of the hosts file for the change floor");
    }
    const bool is_Empty = xcCount == 0;
    // With no entries there is nothing to fill, sort, back up or delete, and no fill to watch.
    const auto is_Wanted = [&](const char* xcGroup, bool xcWith_No_Entries) {
        return (xcWith_No_Entries || !is_Empty) && xcGroups.contains(QLatin1String(xcGroup));
    };
    const bool is_Start = is_Wanted("start", true);
    const bool is_Fill = is_Wanted("fill", false);
    const bool is_Changes = is_Wanted("changes", true);
    const bool is_Sort = is_Wanted("sort", false);
    const bool is_Backup = is_Wanted("backup", false);
    const bool is_Delete = is_Wanted("delete", false);
    const bool is_Memory = is_Wanted("memory", true);
    const bool is_Idle = is_Wanted("idle", false);

    TFigure start{is_Empty ? "start to first paint" : "start to rows painted", "ms",
                  is_Empty ? "main-window floor" : "vector-model window", is_Empty ? 1.3 : 1.0, {}, {}};
    TFigure start_Same{"start to rows, same work", "ms", "counts + newest 128 rows, plain store, painted", 1.0, {}, {}};
    // The same start by the state of the hosts file: a copy of the same bytes restored over it (another file, as
    // another program's edit or a restore leaves it), that copy with a rewrite left pending by a run ended between
    // a table change and its rewrite, and the file as the program last wrote it (that rewrite's).
    TFigure start_Copy{"rows, file a copy", "ms", "the same-work floor, its own runs", 1.0, {}, {}};
    TFigure start_Pending{"rows, copy, rewrite pending", "ms", "the same-work floor, its own runs", 1.0, {}, {}};
    TFigure start_Written{"rows, file as written", "ms", "the same-work floor, its own runs", 1.0, {}, {}};
    TFigure ready{"start to ready for changes", "ms", is_Empty ? "main-window floor" : "vector-model window", 0, {},
                  {}};
    TFigure every_Row{"start to every row loaded", "ms", "the same in slices of 2048 into a plain store", 1.3, {}, {}};
    TFigure per_Entry{"fill per entry", "us", "the same-design fill", 0, {}, {}};
    TFigure first_Load{"first load", "ms", "SELECT into a vector, model, painted", 0, {}, {}};
    TFigure idle{"longest gap, idle 8 s", "ms", "the same-design window's", 0, {}, {}, cLongest_Gap_ms};
    TFigure add{"one add", "ms", "INSERT + atomic write of the same bytes", is_Empty ? 0.0 : 1.5, {}, {}};
    TFigure switched{"one switch", "ms", "UPDATE + atomic write of the same bytes", is_Empty ? 0.0 : 1.3, {}, {}};
    TFigure file_Tab{"file tab shown", "ms", "plain-text editor given the file, painted", 0, {}, {}};
    TFigure early_Add{"first add at rows, to file", "ms", "the same add once ready", 1.5, {}, {}};
    TFigure early_Switch{"first switch at rows", "ms", "the same switch once ready", 1.5, {}, {}};
    TFigure early_Edit{"first edit at rows", "ms", "the same edit once ready", 1.5, {}, {}};
    TFigure early_Delete{"first delete at rows", "ms", "the same delete once ready", 1.5, {}, {}};
    TFigure sort_Number{"sort by number", "ms", "index sort over keys made once", 2.0, {}, {}};
    TFigure sort_IP{"sort by IP", "ms", "index sort over keys made once", 2.0, {}, {}};
    TFigure sort_Domain{"sort by domain", "ms", "index sort over keys made once", 2.0, {}, {}};
    TFigure add_Sorted{"add while sorted", "ms", "the same add unsorted", 1.5, {}, {}};
    TFigure backup{"backup", "ms", "zip -6 of the same files", 1.5, {}, {}};
    TFigure backup_Gap{"longest gap, backup", "ms", "none: the window must answer", 0, {}, {}, cLongest_Gap_ms};
    TFigure delete_All{"delete all", "ms", "DELETE + VACUUM of the same table", 1.5, {}, {}};
    TFigure memory{"peak memory", "MiB", "vector-model window", is_Empty ? 0.0 : 1.0, {}, {}};
    // The compact store's target holds for the largest lists, where the entries outweigh what every start makes.
    TFigure memory_Compact{"peak memory, compact", "MiB", "arena + offsets + switch column, painted",
                           xcCount >= 1000000 ? 1.5 : 0.0, {}, {}};
    const QStringList at_Root{QStringLiteral("--folder"), root};
    for (int run = 0; run < xcRuns; ++run) {
        // The compact window: the floor of the peak memory and of the sorts.
        const auto run_Compact = [&] {
            const TChild_Run compact = F_Run_Child(QStringLiteral("compact_floor"),
                                                   {QStringLiteral("--database"), d_database}, d_results);
            if (is_Memory) {
                memory_Compact._Floor_Samples.push_back(compact.F_Number(QStringLiteral("peak_kib")) / 1024.0);
            }
            if (is_Sort) {
                sort_Number._Floor_Samples.push_back(compact.F_Number(QStringLiteral("sort_number_ms")));
                sort_IP._Floor_Samples.push_back(compact.F_Number(QStringLiteral("sort_ip_ms")));
                sort_Domain._Floor_Samples.push_back(compact.F_Number(QStringLiteral("sort_domain_ms")));
            }
        };

        // One process of the program a run, for its start and, after the idle time, its first add and switch and
        // the file tab: the changes come once its start's figures are taken, its peak memory among them.
        const bool is_Program_Start = is_Start || is_Fill || is_Memory || is_Idle;
        std::optional<TChild_Run> started;
        if (is_Program_Start || is_Changes) {
            const TGroup_Clock clock(group_Times, QStringLiteral("the program's start and first changes"));
            QStringList arguments = at_Root;
            if (is_Program_Start) {
                arguments << QStringLiteral("--idle-ms") << QString::number(is_Empty ? 0 : cIdle_ms);
            }
            if (is_Changes) {
                arguments << QStringLiteral("--change") << QStringLiteral("--file-tab");
            }
            started = F_Run_Child(QStringLiteral("program_run_bench"), arguments, d_results);
            if (static_cast<int>(started->F_Number(QStringLiteral("entries"))) < xcCount) {
                qFatal("the program loaded fewer entries than were seeded");
            }
        }

        if (is_Program_Start) {
            const TGroup_Clock clock(group_Times, QStringLiteral("start, fill, memory, idle: floors"));
            const TChild_Run& program = *started;
            const double program_Peak_MiB = program.F_Number(QStringLiteral("peak_kib")) / 1024.0;
            if (is_Start || is_Memory) {
                const TChild_Run vector_Model = F_Run_Child(QStringLiteral("vector_model_floor"),
                                                            {QStringLiteral("--database"), d_database}, d_results);
                if (is_Memory) {
                    memory._Program.push_back(program_Peak_MiB);
                    memory._Floor_Samples.push_back(vector_Model._Peak_MiB);
                }
                if (is_Start) {
                    ready._Program.push_back(program.F_Since_Start_ms(QStringLiteral("ready_ns")));
                    first_Load._Program.push_back(program.F_Number(QStringLiteral("first_load_ms")));
                    first_Load._Floor_Samples.push_back(vector_Model.F_Number(QStringLiteral("first_load_ms")));
                }
                if (is_Start && !is_Empty) {
                    start._Program.push_back(program.F_Since_Start_ms(QStringLiteral("rows_painted_ns")));
                    start._Floor_Samples.push_back(vector_Model.F_Since_Start_ms(QStringLiteral("rows_painted_ns")));
                    ready._Floor_Samples.push_back(vector_Model.F_Since_Start_ms(QStringLiteral("rows_painted_ns")));
                }
            }
            if (is_Start && is_Empty) {
                const TChild_Run window_Floor = F_Run_Child(QStringLiteral("main_window_floor"), {}, d_results);
                start._Program.push_back(program.F_Since_Start_ms(QStringLiteral("first_paint_ns")));
                start._Floor_Samples.push_back(window_Floor.F_Since_Start_ms(QStringLiteral("first_paint_ns")));
                ready._Floor_Samples.push_back(window_Floor.F_Since_Start_ms(QStringLiteral("first_paint_ns")));
            }
            if (!is_Empty && (is_Start || is_Fill || is_Idle)) {
                const TChild_Run slices = F_Run_Child(
                    QStringLiteral("slice_model_floor"),
                    {QStringLiteral("--database"), d_database, QStringLiteral("--idle-ms"), QString::number(cIdle_ms)},
                    d_results);
                if (is_Start) {
                    start_Same._Program.push_back(program.F_Since_Start_ms(QStringLiteral("rows_painted_ns")));
                    start_Same._Floor_Samples.push_back(slices.F_Since_Start_ms(QStringLiteral("rows_painted_ns")));
                }
                if (is_Fill) {
                    every_Row._Program.push_back(program.F_Since_Start_ms(QStringLiteral("all_loaded_ns")));
                    every_Row._Floor_Samples.push_back(slices.F_Since_Start_ms(QStringLiteral("all_loaded_ns")));
                    per_Entry._Program.push_back(
                        program.F_Between_ms(QStringLiteral("rows_painted_ns"), QStringLiteral("all_loaded_ns")) *
                        1000 / xcCount);
                    per_Entry._Floor_Samples.push_back(
                        slices.F_Between_ms(QStringLiteral("rows_painted_ns"), QStringLiteral("all_loaded_ns")) *
                        1000 / xcCount);
                }
                if (is_Idle) {
                    idle._Program.push_back(program.F_Number(QStringLiteral("idle_gap_ms")));
                    idle._Floor_Samples.push_back(slices.F_Number(QStringLiteral("idle_gap_ms")));
                }
            }
            if (is_Memory && !is_Empty) {
                memory_Compact._Program.push_back(program_Peak_MiB);
                // With the sorts, the compact window runs once after them, for both.
                if (!is_Sort) {
                    run_Compact();
                }
            }
        }

        // Each state of the hosts file: a start to the rows painted (and on to ready, which the pending rewrite's
        // write ends), then the same-work floor's.
        if (is_Start && !is_Empty) {
            const TGroup_Clock clock(group_Times, QStringLiteral("start to rows by the hosts file's state"));
            const QString d_hosts = F_Hosts_File(root);
            const QString d_copy = root + QStringLiteral("/copy.hosts");
            for (TFigure* figure : {&start_Copy, &start_Pending, &start_Written}) {
                if (figure == &start_Copy) {
                    P_Copy_Over(d_hosts, d_copy);
                    P_Copy_Over(d_copy, d_hosts);
                    // On the disk before the start, as a file restored earlier is: its write-back falls in no
                    // figure.
                    P_Sync_File(d_hosts);
                } else if (figure == &start_Pending) {
                    QDir().mkpath(QFileInfo(d_pending_Note).absolutePath());
                    QFile note(d_pending_Note);
                    if (!note.open(QIODevice::WriteOnly)) {
                        qFatal("cannot leave the note of a pending rewrite");
                    }
                }
                const TChild_Run program = F_Run_Child(
                    QStringLiteral("program_run_bench"), at_Root + QStringList{QStringLiteral("--idle-ms"), QStringLiteral("0")},
                    d_results);
                const TChild_Run floor = F_Run_Child(
                    QStringLiteral("slice_model_floor"),
                    {QStringLiteral("--database"), d_database, QStringLiteral("--idle-ms"), QStringLiteral("0")},
                    d_results);
                figure->_Program.push_back(program.F_Since_Start_ms(QStringLiteral("rows_painted_ns")));
                figure->_Floor_Samples.push_back(floor.F_Since_Start_ms(QStringLiteral("rows_painted_ns")));
            }
            if (TvnHosts_Rewrite_Pending::F_Is_Noted_In(d_pending_Note)) {
                qFatal("the rewrite left pending was not written");
            }
        }

        if (is_Changes) {
            const TGroup_Clock clock(group_Times, QStringLiteral("changes: one add, switch, file tab: floors"));
            const TChild_Run& changed = *started;
            // The floor changes a copy of the table as the program left it: its rows must not stand in the
            // program's own table, behind the hosts file the program wrote, at the next run's start.
            const QString d_floor_Database = d_database + QStringLiteral(".floor");
            // The copy is on the disk before the floor starts, as the program's table is: the floor's first commit
            // must not write it out. The floor's add waits the idle time the program's add waited.
            P_Copy_Over(d_database, d_floor_Database);
            P_Sync_File(d_floor_Database);
            QStringList floor_Arguments{QStringLiteral("--database"), d_floor_Database, QStringLiteral("--hosts"),
                                        changed._Values.value(QStringLiteral("hosts"))};
            if (is_Program_Start) {
                floor_Arguments << QStringLiteral("--idle-ms") << QString::number(is_Empty ? 0 : cIdle_ms);
            }
            const TChild_Run change_Floor = F_Run_Child(QStringLiteral("change_floor"), floor_Arguments, d_results);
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

        // The early changes, then the same changes late, their floor; the sorts follow the late changes in the same
        // process, so that the add unsorted and the add sorted are neither of them the process's first change.
        if ((is_Changes && !is_Empty) || is_Sort) {
            const TGroup_Clock clock(group_Times, QStringLiteral("changes at rows, sort"));
            std::optional<TChild_Run> early;
            if (is_Changes) {
                early = F_Run_Child(QStringLiteral("program_run_bench"),
                                    at_Root + QStringList{QStringLiteral("--early-changes")}, d_results);
            }
            QStringList late_Arguments = at_Root + QStringList{QStringLiteral("--late-changes")};
            if (is_Sort) {
                late_Arguments << QStringLiteral("--sort");
            }
            const TChild_Run late = F_Run_Child(QStringLiteral("program_run_bench"), late_Arguments, d_results);
            if (early) {
                for (const auto& [figure, name] :
                     {std::pair{&early_Add, "add"}, std::pair{&early_Switch, "switch"}, std::pair{&early_Edit, "edit"},
                      std::pair{&early_Delete, "delete"}}) {
                    figure->_Program.push_back(
                        early->F_Number(QStringLiteral("early_%1_ms").arg(QLatin1String(name))));
                    figure->_Floor_Samples.push_back(
                        late.F_Number(QStringLiteral("late_%1_ms").arg(QLatin1String(name))));
                }
            }
            if (is_Sort) {
                sort_Number._Program.push_back(late.F_Number(QStringLiteral("sort_number_ms")));
                sort_IP._Program.push_back(late.F_Number(QStringLiteral("sort_ip_ms")));
                sort_Domain._Program.push_back(late.F_Number(QStringLiteral("sort_domain_ms")));
                add_Sorted._Program.push_back(late.F_Number(QStringLiteral("add_sorted_ms")));
                add_Sorted._Floor_Samples.push_back(late.F_Number(QStringLiteral("add_unsorted_ms")));
                run_Compact();
            }
        }

        if (is_Backup) {
            const TGroup_Clock clock(group_Times, QStringLiteral("backup"));
            const QString d_backups = root + QStringLiteral("/backups");
            QDir(d_backups).removeRecursively();
            QDir().mkpath(d_backups);
            const TChild_Run backed_Up = F_Run_Child(
                QStringLiteral("program_run_bench"), at_Root + QStringList{QStringLiteral("--backup"), d_backups},
                d_results);
            QStringList zip_Arguments{QStringLiteral("-6"), QStringLiteral("-q"), QStringLiteral("-r"),
                                      d_backups + QStringLiteral("/floor.zip")};
            zip_Arguments += backed_Up._Values.value(QStringLiteral("backup_files")).split(QLatin1Char('\t'));
            const TChild_Run zipped = F_Run_Child(QStringLiteral("/usr/bin/zip"), zip_Arguments, QString());
            backup._Program.push_back(backed_Up.F_Number(QStringLiteral("backup_ms")));
            backup._Floor_Samples.push_back(F_Run_ms(zipped));
            backup_Gap._Program.push_back(backed_Up.F_Number(QStringLiteral("backup_gap_ms")));
            QDir(d_backups).removeRecursively();
        }

        if (is_Delete) {
            const TGroup_Clock clock(group_Times, QStringLiteral("delete"));
            // Delete all empties the table: the program and its floor each start from a copy of it as it stands,
            // and the floor writes the hosts file the program's delete all wrote over the one with every entry.
            const QString d_kept = root + QStringLiteral("/kept.database");
            const QString d_kept_Hosts = root + QStringLiteral("/kept.hosts");
            const QString d_emptied_Hosts = root + QStringLiteral("/emptied.hosts");
            P_Copy_Over(d_database, d_kept);
            P_Copy_Over(F_Hosts_File(root), d_kept_Hosts);
            const TChild_Run deleted = F_Run_Child(QStringLiteral("program_run_bench"),
                                                   at_Root + QStringList{QStringLiteral("--delete-all")}, d_results);
            P_Copy_Over(F_Hosts_File(root), d_emptied_Hosts);
            P_Copy_Over(d_kept, d_database);
            P_Copy_Over(d_kept_Hosts, F_Hosts_File(root));
            const TChild_Run delete_Floor = F_Run_Child(
                QStringLiteral("change_floor"),
                {QStringLiteral("--delete-all"), QStringLiteral("--database"), d_database, QStringLiteral("--hosts"),
                 F_Hosts_File(root), QStringLiteral("--emptied"), d_emptied_Hosts},
                d_results);
            P_Copy_Over(d_kept, d_database);
            P_Copy_Over(d_kept_Hosts, F_Hosts_File(root));
            delete_All._Program.push_back(deleted.F_Number(QStringLiteral("delete_all_ms")));
            delete_All._Floor_Samples.push_back(delete_Floor.F_Number(QStringLiteral("delete_all_ms")));
        }
    }
    const QByteArray count_Text = QLocale(QLocale::English).toString(xcCount).toLatin1();
    fprintf(stderr, "floor_bench: %s entries took %.1f s\n", count_Text.constData(),
            static_cast<double>(F_Monotonic_ns() - count_Start_ns) / 1e9);
    P_Print_Wall_Times("group", group_Times);
    P_Print_Wall_Times("child", gChild_Times);
    P_Print(xvOut, xcCount, xcRuns, load_At_Start,
            {&start, &start_Same, &start_Copy, &start_Pending, &start_Written, &ready, &every_Row, &per_Entry, &first_Load, &idle, &add, &switched, &file_Tab,
             &early_Add, &early_Switch, &early_Edit, &early_Delete, &sort_Number, &sort_IP, &sort_Domain,
             &add_Sorted, &backup, &backup_Gap, &delete_All, &memory, &memory_Compact});
    if (per_Entry._Program.empty()) {
        return std::nullopt;
    }
    return TFill_Cost{xcCount, F_Median(per_Entry._Program), F_Median(per_Entry._Floor_Samples)};
}

// The fill's cost an entry at the largest count against the smallest: it should not grow with the list.
void P_Print_Fill_Growth(QTextStream& xvOut, const std::vector<TFill_Cost>& xcCosts)
{
    if (xcCosts.size() < 2) {
        return;
    }
    constexpr double cLargest_Growth = 1.1;
    const auto [smallest, largest] = std::minmax_element(
        xcCosts.begin(), xcCosts.end(), [](const TFill_Cost& xcA, const TFill_Cost& xcB) { return xcA._Count < xcB._Count; });
    const double growth = largest->_Program_us / smallest->_Program_us;
    const QLocale english(QLocale::English);
    xvOut << "fill per entry at " << english.toString(largest->_Count) << " against "
          << english.toString(smallest->_Count) << ": program " << QString::number(growth, 'f', 2) << " (target <= "
          << cLargest_Growth << ", " << (growth <= cLargest_Growth ? "PASS" : "FAIL") << "), floor "
          << QString::number(largest->_Floor_us / smallest->_Floor_us, 'f', 2) << "\n\n";
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStringList arguments = QCoreApplication::arguments().mid(1);
    QStringList groups = cGroups;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--only")); at >= 0) {
        if (at + 1 >= arguments.size()) {
            qFatal("--only names some of: %s", qPrintable(cGroups.join(QLatin1Char(','))));
        }
        groups = arguments.at(at + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString& group : groups) {
            if (!cGroups.contains(group)) {
                qFatal("no group %s; the groups: %s", qPrintable(group), qPrintable(cGroups.join(QLatin1Char(','))));
            }
        }
        arguments.remove(at, 2);
    }
    const int runs = std::max(cLeast_Runs, arguments.isEmpty() ? cLeast_Runs : arguments.first().toInt());
    std::vector<int> counts;
    for (qsizetype argument = 1; argument < arguments.size(); ++argument) {
        counts.push_back(arguments.at(argument).toInt());
    }
    if (counts.empty()) {
        counts = {0, 200000, 1000000};
    }
    QTextStream out(stdout);
    out << "hosts manager against its floors (" << groups.join(QLatin1Char(',')) << "); load average at the start: "
        << F_Load_Average() << "\n\n";
    out.flush();
    std::vector<TFill_Cost> fill_Costs;
    for (const int count : counts) {
        if (const std::optional<TFill_Cost> cost = F_Measure_Count(out, count, runs, groups)) {
            fill_Costs.push_back(*cost);
        }
    }
    P_Print_Fill_Growth(out, fill_Costs);
    out << "load average at the end: " << F_Load_Average() << '\n';
    return 0;
}
