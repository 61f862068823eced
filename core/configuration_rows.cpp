/*
 * Ties each stored setting to a record member, its default and, where needed, a condition for
 * loading and one for saving. The conditions look at the record itself, so a schedule's type
 * decides which of its details are read or written. Loading the basic record walks its rows, then
 * settles the schedules against gNow_UnixTime and sets gAuto_Terminate_UnixTime; saving walks the
 * same rows without settling. gNow_UnixTime must therefore be current before the basic record is
 * loaded.
 */
#include "core/configuration_rows.h"

#include "core/configuration_records.h"
#include "core/file_functions.h"
#include "core/folder_globals.h"
#include "core/globals.h"
#include "core/language.h"
#include "core/setting_rows.h"
#include "core/storage/settings_functions.h"
#include "core/unix_time.h"

namespace {

using enum TEnum_Period_Event_Type;
using TBasic = TRecord_Basic_Configuration;
using TCommon = TRecord_Common_Configuration;

// These three types share the one time of day field; an hourly backup uses only its minute and a
// fixed one its full UnixTime.
bool F_Is_Backup_Time_Of_Day_Type(const TBasic& xcRecord)
{
    const TEnum_Period_Event_Type type = xcRecord._Auto_Backup_Time_Type;
    return type == pet_Everyday || type == pet_Every_Week || type == pet_Every_Month;
}

// The type is a template argument so that each instance is a plain function taking only the
// record, which a row can hold as its condition.
template <TEnum_Period_Event_Type xType>
bool F_Is_Backup_Type(const TBasic& xcRecord)
{
    return xcRecord._Auto_Backup_Time_Type == xType;
}

template <TEnum_Period_Event_Type xType>
bool F_Is_Terminate_Type(const TBasic& xcRecord)
{
    return xcRecord._Auto_Terminate_Time_Type == xType;
}

// The save condition of _Is_Auto_Terminate, wider than its load condition: a close at a fixed time
// is saved with its flag, but the flag is not read back once that time has passed.
bool F_Is_Close_Scheduled(const TBasic& xcRecord)
{
    return xcRecord._Auto_Terminate_Time_Type != pet_After_Time;
}

// Whether a scheduled close is read back: a fixed time still to come, or an everyday time that is set.
bool F_Is_Auto_Terminate_Readable(const TBasic& xcRecord)
{
    switch (xcRecord._Auto_Terminate_Time_Type) {
    // The comparison is strict: with gNow_UnixTime at 1000, a close at 1000 is already past and
    // one at 1001 still counts.
    case pet_Fixed_Time: return xcRecord._Auto_Terminate_UnixTime > gNow_UnixTime;
    // 00:00 means that no time is set, so 00:01 is the earliest everyday close that counts.
    case pet_Everyday: return xcRecord._Auto_Terminate_Time != QTime(0, 0);
    default: return false;
    }
}

const std::vector<TSetting_Row<TBasic>>& F_Basic_Rows()
{
    // The order matters for loading: a condition reads fields that earlier rows filled. Each time
    // type stands before its details, and _Is_Auto_Terminate comes after the type, UnixTime and
    // time its condition tests. Moved up, a row would be judged by the values from before the
    // load. Where a row has two conditions, the first is for loading and the second for saving;
    // nullptr sets none.
    static const std::vector<TSetting_Row<TBasic>> rows = {
        F_Setting_Row("_Escape_Key_Do_Type", &TBasic::_Escape_Key_Do_Type, TEnum_Escape_Key_Do_Type::ekdt_No_Use),
        F_Setting_Row("_Data_Path", &TBasic::_Data_Path, &F_Default_Data_Path),
        F_Setting_Row("_Is_Confirm_Delete", &TBasic::_Is_Confirm_Delete, true),
        F_Setting_Row("_Auto_Backup_Target", &TBasic::_Auto_Backup_Target, TEnum_Auto_Backup_Target::abt_This_Program),
        F_Setting_Row("_Is_Auto_Backup_Data", &TBasic::_Is_Auto_Backup_Data, true),
        F_Setting_Row("_Auto_Backup_Time_Type", &TBasic::_Auto_Backup_Time_Type, pet_Every_Week),
        F_Setting_Row("_Auto_Backup_UnixTime", &TBasic::_Auto_Backup_UnixTime, 0,
                      &F_Is_Backup_Type<pet_Fixed_Time>, &F_Is_Backup_Type<pet_Fixed_Time>),
        F_Setting_Row("_Auto_Backup_Minute", &TBasic::_Auto_Backup_Minute, 0,
                      &F_Is_Backup_Type<pet_Every_Hour>, &F_Is_Backup_Type<pet_Every_Hour>),
        F_Setting_Row("_Auto_Backup_Day_of_Week", &TBasic::_Auto_Backup_Day_of_Week, TEnum_Day_of_Week::dow_Monday,
                      &F_Is_Backup_Type<pet_Every_Week>, &F_Is_Backup_Type<pet_Every_Week>),
        F_Setting_Row("_Auto_Backup_31_Date", &TBasic::_Auto_Backup_31_Date, 1,
                      &F_Is_Backup_Type<pet_Every_Month>, &F_Is_Backup_Type<pet_Every_Month>),
        F_Setting_Row("_Auto_Backup_Time", &TBasic::_Auto_Backup_Time, QTime(0, 0), &F_Is_Backup_Time_Of_Day_Type,
                      &F_Is_Backup_Time_Of_Day_Type),
        F_Setting_Row("_Backup_Folder", &TBasic::_Backup_Folder, &F_Default_Backup_Folder),
        F_Setting_Row("_Backup_File_Style", &TBasic::_Backup_File_Style,
                      TEnum_Backup_File_Style::bfs_One_Zip_File_Without_Password),
        F_Setting_Row("_Zip_Password", &TBasic::_Zip_Password, QString()),
        F_Setting_Row("_Is_Open_Folder_After_Backup", &TBasic::_Is_Open_Folder_After_Backup, false),
        F_Setting_Row("_Auto_Terminate_Time_Type", &TBasic::_Auto_Terminate_Time_Type, pet_Fixed_Time),
        F_Setting_Row("_Auto_Terminate_UnixTime", &TBasic::_Auto_Terminate_UnixTime, 0,
                      &F_Is_Terminate_Type<pet_Fixed_Time>, &F_Is_Terminate_Type<pet_Fixed_Time>),
        F_Setting_Row("_Auto_Terminate_Time", &TBasic::_Auto_Terminate_Time, QTime(0, 0),
                      &F_Is_Terminate_Type<pet_Everyday>, &F_Is_Terminate_Type<pet_Everyday>),
        F_Setting_Row("_Is_Auto_Terminate", &TBasic::_Is_Auto_Terminate, false, &F_Is_Auto_Terminate_Readable,
                      &F_Is_Close_Scheduled),
        F_Setting_Row("_Is_Show_Just_Icon_on_PageControl", &TBasic::_Is_Show_Just_Icon_on_PageControl, false,
                      nullptr, &F_Never<TBasic>),
        F_Setting_Row("_Is_Open_After_Work", &TBasic::_Is_Open_After_Work, true),
        F_Setting_Row("_Is_Auto_Execute_on_Program_Start", &TBasic::_Is_Auto_Execute_on_Program_Start, false),
        F_Setting_Row("_Is_Stay_on_The_Top", &TBasic::_Is_Stay_on_The_Top, false),
        F_Setting_Row("_Is_Use_Sound", &TBasic::_Is_Use_Sound, true),
        F_Setting_Row("_DateTime_Type", &TBasic::_DateTime_Type, TEnum_DateTime_Type::dtt_YMD_HM),
        F_Setting_Row("_Year_Type", &TBasic::_Year_Type, TEnum_Year_Type::yt_YYYY),
        F_Setting_Row("_AMPM_Type", &TBasic::_AMPM_Type, TEnum_Show_AMPM::sap_Yes_Local_Lang),
        F_Setting_Row("_Day_Type", &TBasic::_Day_Type, TEnum_Day_Type::sdt_Short),
        F_Setting_Row("_StatusBar_Type", &TBasic::_StatusBar_Type, TEnum_StatusBar_Type::sbt_Log, &F_Never<TBasic>),
        F_Setting_Row("_Is_Show_StatusBar", &TBasic::_Is_Show_StatusBar, true, nullptr, &F_Never<TBasic>),
        F_Setting_Row("_Is_Remove_UnExist_Link", &TBasic::_Is_Remove_UnExist_Link, true),
    };
    return rows;
}

const std::vector<TSetting_Row<TCommon>>& F_Common_Rows()
{
    // No row here has a condition, so their order carries no meaning. A field of the common record
    // left out of this list, such as _Program_Skin or _Snap_Distance, is neither loaded nor saved
    // here.
    static const std::vector<TSetting_Row<TCommon>> rows = {
        F_Setting_Row("_Default_Country_Phone_Code", &TCommon::_Default_Country_Phone_Code,
                      QStringLiteral("South Korea +82")),
        F_Setting_Row("_Is_Use_Default_Nationality", &TCommon::_Is_Use_Default_Nationality, true),
        F_Setting_Row("_Default_Nationality", &TCommon::_Default_Nationality, QStringLiteral("South Korea")),
        F_Setting_Row("_Disappear_Alpha", &TCommon::_Disappear_Alpha, 30),
        F_Setting_Row("_Is_Resize_n_Move_Alpha_Effect", &TCommon::_Is_Resize_n_Move_Alpha_Effect, false),
        F_Setting_Row("_Is_Font", &TCommon::_Is_Font, false),
        F_Setting_Row("_Caption_Font", &TCommon::_Caption_Font, QStringLiteral("Tahoma")),
        F_Setting_Row("_Text_Font", &TCommon::_Text_Font, QStringLiteral("Tahoma")),
        F_Setting_Row("_Is_Use_Sound_for_Common", &TCommon::_Is_Use_Sound_for_Common, true),
    };
    return rows;
}

// What the rows cannot say: a fixed backup time counts only while it is to come and the backup is on; the
// scheduled close sets its target second, and its type is always the program's own close.
void P_Settle_Loaded_Schedules(TBasic& xvRecord)
{
    // Any type but a fixed time ends with 0 as well, so a nonzero UnixTime after loading means a
    // fixed backup that is switched on and still to come.
    if (xvRecord._Auto_Backup_Time_Type != pet_Fixed_Time
        || !(xvRecord._Auto_Backup_UnixTime > gNow_UnixTime && xvRecord._Is_Auto_Backup_Data)) {
        xvRecord._Auto_Backup_UnixTime = 0;
    }
    xvRecord._Auto_Terminate_Type = TEnum_Auto_Terminate_Type::att_Program;
    // Cleared first, so that a second load cannot leave the target of an earlier schedule in place
    // when neither branch below sets one.
    gAuto_Terminate_UnixTime = 0;
    // Must come before the fixed time is tested below, which relies on the flag being off for a
    // time already past.
    if (!F_Is_Auto_Terminate_Readable(xvRecord)) {
        xvRecord._Is_Auto_Terminate = false;
    }
    if (xvRecord._Auto_Terminate_Time_Type == pet_Fixed_Time && xvRecord._Is_Auto_Terminate) {
        gAuto_Terminate_UnixTime = xvRecord._Auto_Terminate_UnixTime;
    } else {
        // Also reached for a fixed close that is switched off, so its stored time does not stay in
        // the record.
        xvRecord._Auto_Terminate_UnixTime = 0;
    }
    // An everyday close has no stored second; its target is worked out from the time of day at
    // each load.
    if (xvRecord._Auto_Terminate_Time_Type == pet_Everyday && F_Is_Auto_Terminate_Readable(xvRecord)) {
        gAuto_Terminate_UnixTime = F_Next_UnixTime_Of_Time(xvRecord._Auto_Terminate_Time);
    }
}

}  // namespace

void P_Load_Basic_Configuration_Record()
{
    TBasic& record = gBasic_Configuration;
    P_Load_Setting_Rows(F_Basic_Rows(), TEnum_DB_Type::dt_Configuration, record);
    // Only after all rows are read, since it weighs types, times and flags against one another.
    P_Settle_Loaded_Schedules(record);
    P_Ensure_Folder(record._Backup_Folder);
}

void P_Load_Common_Configuration()
{
    P_Load_Setting_Rows(F_Common_Rows(), TEnum_DB_Type::dt_Common_Configuration, gCommon_Configuration);
}

// Writes the record as it stands: schedules are not settled and gAuto_Terminate_UnixTime is not
// worked out again here.
void P_Save_Basic_Configuration()
{
    P_Save_Setting_Rows(F_Basic_Rows(), TEnum_DB_Type::dt_Configuration, gBasic_Configuration);
    P_Ensure_Folder(gBasic_Configuration._Backup_Folder);
}

// Without a language object only the rows are written, and the stored language stays as it was.
void P_Save_Common_Configuration()
{
    // Nothing reads the language through the store, so its row may not exist yet: it is written with its row, or
    // the language chosen in the configuration would be lost at the next start.
    if (gvnLanguage) {
        P_Write_Common_Configuration_String(QStringLiteral("_Default_Language"), gvnLanguage->aLanguage());
    }
    P_Save_Setting_Rows(F_Common_Rows(), TEnum_DB_Type::dt_Common_Configuration, gCommon_Configuration);
}

// Takes no record: the new values must already be in gBasic_Configuration and
// gCommon_Configuration when this is called.
void P_Save_Configuration_Records()
{
    P_Save_Common_Configuration();
    P_Save_Basic_Configuration();
}
