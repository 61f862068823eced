#pragma once
// The check of a database file at start. A file that the engine finds damaged (a garbage header, a truncated or
// malformed image) is kept beside it under a name with the time, together with its journal, so that the program
// starts on a fresh file; a file that cannot be used now (another program holds it past the busy wait) stays as
// it is. Either is told to the user, naming the file and the engine's reason.

#include <QString>

enum class TEnum_Database_State
{
    ds_Sound,
    ds_Damaged,
    ds_Unusable,
};

struct TRecord_Database_Check
{
    TEnum_Database_State _State = TEnum_Database_State::ds_Sound;
    // The engine's own words for a damaged or unusable file.
    QString _Reason;
};

// Reads every page of the file ("PRAGMA quick_check"); a missing file is sound. Nothing is changed or shown.
TRecord_Database_Check F_Check_Database(const QString& xcd_Database);

// The name a damaged file is kept under: its own name followed by ".damaged-" and the local time of the move as
// yyyyMMdd-hhmmss, with "-2", "-3", ... when that name is taken.
QString F_Damaged_Database_Name(const QString& xcd_Database);

// Checks the file; a damaged one is set aside (with its journal), an unusable one is left. Each shows one message.
// Returns the check's result.
TRecord_Database_Check F_Check_Database_At_Start(const QString& xcd_Database);
