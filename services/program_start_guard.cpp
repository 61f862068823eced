#include "services/program_start_guard.h"

#include "core/clock.h"

bool TvnProgram_Start_Guard::F_May_Start(const QString& xcProgram_Name) const
{
    const auto found = fStarted.constFind(xcProgram_Name);
    if (found == fStarted.constEnd()) {
        return true;
    }
    // A clock set back counts as a wait that is over.
    const qint64 waited = found.value().secsTo(F_Now());
    return waited >= cStart_Answer_Wait_Seconds || waited < 0;
}

void TvnProgram_Start_Guard::P_Started(const QString& xcProgram_Name)
{
    fStarted.insert(xcProgram_Name, F_Now());
}

void TvnProgram_Start_Guard::P_Answered(const QString& xcProgram_Name)
{
    fStarted.remove(xcProgram_Name);
}
