#pragma once
// Keeps a family program from being started again and again while a start of it is still on its way: a program
// started less than cStart_Answer_Wait_Seconds ago that has not answered yet (its window found) is not started
// again. Two hundred requests in a row start it once. A message that names the program as its sender is no answer:
// such messages are what asks for the start.

#include <QDateTime>
#include <QHash>
#include <QString>

inline constexpr qint64 cStart_Answer_Wait_Seconds = 10;

class TvnProgram_Start_Guard
{
public:
    // Whether the program may be started now (the clock seam's time).
    bool F_May_Start(const QString& xcProgram_Name) const;
    // The program was started now.
    void P_Started(const QString& xcProgram_Name);
    // The program's window answered: a later start is no longer held back.
    void P_Answered(const QString& xcProgram_Name);

private:
    QHash<QString, QDateTime> fStarted;
};
