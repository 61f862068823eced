#pragma once
// The check of a database file at start. A file that the engine finds damaged (a garbage header, a truncated or
// malformed image) is kept beside it under a name with the time, together with its journal, so that the program
// starts on a fresh file; a file that cannot be used now (another program holds it past the busy wait) stays as
// it is. Either is told to the user, naming the file and the reason (a cause that has words of its own in them,
// core/storage/database_error_text.h).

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
    // The engine's own words for a damaged or unusable file, and its result code (0 for a damage that a check of
    // the pages found).
    QString _Reason;
    int _Code = 0;
};

// How much of a file a check reads.
enum class TEnum_Database_Check_Depth
{
    // The header and the schema, which every read starts with: a garbage header, a file cut short of the size its
    // header gives, a file held by another program.
    cd_Header_n_Schema,
    // Every page ("PRAGMA quick_check"): damage inside a table too, at a cost that grows with the file.
    cd_Every_Page,
};

// Checks the file to the depth; a missing file is sound. Nothing is changed or shown.
TRecord_Database_Check F_Check_Database(const QString& xcd_Database,
                                        TEnum_Database_Check_Depth xcDepth = TEnum_Database_Check_Depth::cd_Every_Page);

// The name a damaged file is kept under: its own name followed by ".damaged-" and the local time of the move as
// yyyyMMdd-hhmmss, with "-2", "-3", ... when that name is taken.
QString F_Damaged_Database_Name(const QString& xcd_Database);

// Checks the file; a damaged one is set aside (with its journal), an unusable one is left. Each shows one message.
// The check reads the header and the schema, which costs the start next to nothing; every page only when a check
// while the program ran found the file damaged. Returns the check's result.
TRecord_Database_Check F_Check_Database_At_Start(const QString& xcd_Database);

// Checks every page of a file the program works on, once it stands (the start does not wait for this). A damaged
// file cannot be set aside while it is in use: the damage is shown and noted, and the next start sets the file
// aside. Returns the check's result.
TRecord_Database_Check F_Check_Database_While_Running(const QString& xcd_Database);
// The note a check while running leaves for the next start: the file's name followed by ".damage-found".
QString F_Damage_Note_Name(const QString& xcd_Database);
