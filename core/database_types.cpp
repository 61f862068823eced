/*
 * Maps a settings kind to the database file and table that hold it, and writes a Boolean as its
 * stored text. The lookup reads gd_Program_Database and gd_Database_Folder at the time of the
 * call, so both must be filled before it, and a later change shows in the next result. The
 * functions just put texts together: they open no database and do not check that the file or table
 * exists.
 */
#include "core/database_types.h"

#include "core/globals.h"

QString F_Common_Database()
{
    // The folder and the file name are joined as they stand, so gd_Database_Folder has to end with
    // its path separator.
    return gd_Database_Folder + QStringLiteral("Velnor Common.wdb");
}

TRecord_Database_n_Table F_Database_n_Table_By_DB_Type(TEnum_DB_Type xcDB_Type)
{
    using enum TEnum_DB_Type;
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a kind added to TEnum_DB_Type but not here.
    switch (xcDB_Type) {
    case dt_Component:
        return {gd_Program_Database, QStringLiteral("vnComponent")};
    case dt_Configuration:
        return {gd_Program_Database, QStringLiteral("vnConfiguration")};
    // The table name is the same as for dt_Configuration; the file alone tells the two apart, so
    // callers need both fields of the result.
    case dt_Common_Configuration:
        return {F_Common_Database(), QStringLiteral("vnConfiguration")};
    case dt_FTP_Common:
        return {F_Common_Database(), QStringLiteral("vnFTP_Common")};
    case dt_Video_Common:
        return {F_Common_Database(), QStringLiteral("vnVideo_Common")};
    case dt_Planner_Common:
        return {F_Common_Database(), QStringLiteral("vnPlanner_Common")};
    case dt_SMS_Common:
        return {F_Common_Database(), QStringLiteral("vnSMS_Common")};
    case dt_Velnor_Programs:
        return {gd_Database_Folder + QStringLiteral("Velnor Programs.wdb"), QStringLiteral("vnVelnor_Programs")};
    case dt_Download_Common:
        return {F_Common_Database(), QStringLiteral("vnDownload_Common")};
    case dt_Proxy_Common:
        return {F_Common_Database(), QStringLiteral("vnProxy_Common")};
    case dt_Favorite_File_n_Folder:
        // This kind names a file but no table, so a caller must not build a statement from
        // _Table_Name without testing it.
        return {gd_Program_Database, QString()};
    }
    // Reached for a value outside the enumeration, for instance one cast from an integer; both
    // fields are then empty.
    return {};
}

QString F_Boolean_To_Text(bool xcValue)
{
    return xcValue ? QStringLiteral("1") : QStringLiteral("0");
}
