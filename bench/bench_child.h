#pragma once
// What every measured child process of the floor bench shares: the system's monotonic clock (the driver reads the
// same clock before it starts the child, so a child's times are "since its start"), waiting for a paint, the
// window whole on its screen, and the figures handed back to the driver in a file of "name value" lines.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// The monotonic clock, in nanoseconds: the same reading in every process of the machine.
qint64 F_Monotonic_ns();

// Counts the paints the application delivers, from the watch's creation, to the widgets the condition names (a
// view's viewport, a window); the condition is asked when the paint arrives.
class TPaint_Watch : public QObject
{
public:
    explicit TPaint_Watch(std::function<bool(const QObject* xcWidget)> xcIs_Watched);
    ~TPaint_Watch() override;
    int aPaints() const { return fPaints; }
    // Spins the event loop until a watched widget is painted; the monotonic time at which that painting was over:
    // when the loop went on to its next event other than a paint, or when the spin ended, whichever came first.
    // Work that the program queues behind the paint is then not counted in it.
    qint64 F_Wait_For_Paint();
    bool eventFilter(QObject* xvObject, QEvent* xvEvent) override;

private:
    std::function<bool(const QObject* xcWidget)> fIs_Watched;
    int fPaints = 0;
    qint64 fPainted_ns = 0;
};

// The event loop's longest gap while the watch runs: a precise 5 ms timer notes the time between its calls, so a
// gap is how long the loop answered nothing (5 ms when it answers at once).
class TGap_Watch : public QObject
{
public:
    TGap_Watch();
    // The longest gap since the watch was made, in milliseconds, counting the one running now.
    double F_Longest_ms() const;

private:
    void timerEvent(QTimerEvent* xvEvent) override;
    qint64 fLast_ns = 0;
    qint64 fLongest_ns = 0;
};

// Ends the child unless the window, its frame included, lies whole on its screen: a window partly off the screen
// would be measured painting less than a user sees.
void P_Require_Whole_On_Screen(const QWidget& xcWindow);

// Spins the event loop until the condition holds.
void P_Process_Events_Until(const std::function<bool()>& xcCondition);

// Spins the event loop for that long.
void P_Process_Events_For_ms(int xcDuration_ms);

// The child's arguments after the program name: "--name value" pairs; a missing one ends the child.
QString F_Argument(const QStringList& xcArguments, const QString& xcName);
// The value after --name when given, else none.
std::optional<QString> F_Option(const QStringList& xcArguments, const QString& xcName);

// Writes the figures, "name value" a line, to the file the driver named; a failure ends the child.
void P_Write_Results(const QString& xcd_File, const QStringList& xcLines);
