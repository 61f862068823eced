#include "app/configuration_load.h"

#include "app/data_module.h"
#include "app/shell_service_seams.h"
#include "controls/basic_action.h"
#include "core/configuration_records.h"
#include "core/enum_names.h"
#include "core/globals.h"
#include "core/language.h"
#include "core/storage/settings_functions.h"
#include "core/storage/settings_store.h"
#include "core/unix_time.h"

#include <QDir>
#include <type_traits>

namespace {

using enum TEnum_Period_Event_Type;

// The store of the record's settings table.
class TConfiguration_Store
{
public:
    explicit TConfiguration_Store(TEnum_DB_Type xcDB_Type) { fStore.P_Set_DB_Type(xcDB_Type); }

    QString F_Text(const QString& xcKey, const QString& xcDefault) { return fStore.F_Read(xcKey, xcDefault); }
    bool F_Boolean(const QString& xcKey, bool xcDefault) { return fStore.F_Read(xcKey, xcDefault); }
    QTime F_Time(const QString& xcKey) { return fStore.F_Read_Time(xcKey, QTime(0, 0)); }
    // A stored text that is no decimal integer counts as no value: the default.
    int F_Integer(const QString& xcKey, int xcDefault) { return fStore.F_Read(xcKey, xcDefault); }
    // The value of the stored name; a name that is no value of the enumeration gives the default.
    template <class E>
    E F_Enum(const QString& xcKey, E xcDefault)
    {
        return F_Enum_Value<E>(fStore.F_Read(xcKey, F_Enum_Name(xcDefault)), xcDefault);
    }

    // The store updates existing rows only, and the load reads some keys for some types alone (the minute of the
    // hourly backup, the day of the monthly one, ...): each write makes its row first, so that a value chosen
    // for the first time is not lost.
    void P_Write(const QString& xcKey, const QString& xcValue)
    {
        P_Ensure_Row(xcKey);
        fStore.P_Write(xcKey, xcValue);
    }
    void P_Write(const QString& xcKey, bool xcValue)
    {
        P_Ensure_Row(xcKey);
        fStore.P_Write(xcKey, xcValue);
    }
    void P_Write(const QString& xcKey, qint64 xcValue) { P_Write(xcKey, QString::number(xcValue)); }
    void P_Write(const QString& xcKey, const QTime& xcTime)
    {
        P_Ensure_Row(xcKey);
        fStore.P_Write_Time(xcKey, xcTime);
    }
    template <class E>
        requires std::is_enum_v<E>
    void P_Write(const QString& xcKey, E xcValue)
    {
        P_Write(xcKey, F_Enum_Name(xcValue));
    }

private:
    // A read of a missing key inserts its row (with an empty value).
    void P_Ensure_Row(const QString& xcKey) { fStore.F_Read(xcKey, QString()); }

    TvnSQLite_INI fStore;
};

void P_Ensure_Folder(const QString& xcd_Folder)
{
    if (!xcd_Folder.isEmpty()) {
        QDir().mkpath(xcd_Folder);
    }
}

bool F_Is_Backup_Time_Of_Day_Type(TEnum_Period_Event_Type xcType)
{
    return xcType == pet_Everyday || xcType == pet_Every_Week || xcType == pet_Every_Month;
}

void P_Load_Auto_Backup(TConfiguration_Store& xvStore, TRecord_Basic_Configuration& xvRecord)
{
    xvRecord._Auto_Backup_UnixTime = 0;
    switch (xvRecord._Auto_Backup_Time_Type) {
    case pet_Fixed_Time: {
        const qint64 backup_Time = xvStore.F_Integer(QStringLiteral("_Auto_Backup_UnixTime"), 0);
        if (backup_Time > gNow_UnixTime) {
            xvRecord._Is_Auto_Backup_Data = xvStore.F_Boolean(QStringLiteral("_Is_Auto_Backup_Data"), false);
            if (xvRecord._Is_Auto_Backup_Data) {
                xvRecord._Auto_Backup_UnixTime = backup_Time;
            }
        }
        break;
    }
    case pet_Every_Hour:
        xvRecord._Auto_Backup_Minute = static_cast<quint16>(xvStore.F_Integer(QStringLiteral("_Auto_Backup_Minute"), 0));
        break;
    case pet_Every_Week:
        xvRecord._Auto_Backup_Day_of_Week =
            xvStore.F_Enum(QStringLiteral("_Auto_Backup_Day_of_Week"), TEnum_Day_of_Week::dow_Monday);
        break;
    case pet_Every_Month:
        xvRecord._Auto_Backup_31_Date =
            static_cast<quint16>(xvStore.F_Integer(QStringLiteral("_Auto_Backup_31_Date"), 1));
        break;
    default:
        break;
    }
    if (F_Is_Backup_Time_Of_Day_Type(xvRecord._Auto_Backup_Time_Type)) {
        xvRecord._Auto_Backup_Time = xvStore.F_Time(QStringLiteral("_Auto_Backup_Time"));
    }
}

void P_Load_Auto_Terminate(TConfiguration_Store& xvStore, TRecord_Basic_Configuration& xvRecord)
{
    xvRecord._Is_Auto_Terminate = false;
    xvRecord._Auto_Terminate_UnixTime = 0;
    gAuto_Terminate_UnixTime = 0;
    xvRecord._Auto_Terminate_Type = TEnum_Auto_Terminate_Type::att_Program;
    xvRecord._Auto_Terminate_Time_Type = xvStore.F_Enum(QStringLiteral("_Auto_Terminate_Time_Type"), pet_Fixed_Time);
    if (xvRecord._Auto_Terminate_Time_Type == pet_Fixed_Time) {
        const qint64 close_Time = xvStore.F_Integer(QStringLiteral("_Auto_Terminate_UnixTime"), 0);
        if (close_Time > gNow_UnixTime) {
            xvRecord._Is_Auto_Terminate = xvStore.F_Boolean(QStringLiteral("_Is_Auto_Terminate"), false);
            if (xvRecord._Is_Auto_Terminate) {
                xvRecord._Auto_Terminate_UnixTime = close_Time;
                gAuto_Terminate_UnixTime = close_Time;
            }
        }
    } else if (xvRecord._Auto_Terminate_Time_Type == pet_Everyday) {
        xvRecord._Auto_Terminate_Time = xvStore.F_Time(QStringLiteral("_Auto_Terminate_Time"));
        if (xvRecord._Auto_Terminate_Time != QTime(0, 0)) {
            xvRecord._Is_Auto_Terminate = xvStore.F_Boolean(QStringLiteral("_Is_Auto_Terminate"), false);
            gAuto_Terminate_UnixTime = F_Next_UnixTime_Of_Time(xvRecord._Auto_Terminate_Time);
        }
    }
}

}  // namespace

QString F_Default_Data_Path()
{
    return gd_Core_Folder + QStringLiteral("Data/") + gProgram_Name + QLatin1Char('/');
}

QString F_Default_Backup_Folder()
{
    return gd_Core_Folder + QStringLiteral("Backup/") + gProgram_Name;
}

void TvnDM::P_Load_Basic_Configuration()
{
    TRecord_Basic_Configuration& record = gBasic_Configuration;
    TConfiguration_Store store(TEnum_DB_Type::dt_Configuration);
    record._Escape_Key_Do_Type =
        store.F_Enum(QStringLiteral("_Escape_Key_Do_Type"), TEnum_Escape_Key_Do_Type::ekdt_No_Use);
    record._Data_Path = store.F_Text(QStringLiteral("_Data_Path"), F_Default_Data_Path());
    record._Is_Confirm_Delete = store.F_Boolean(QStringLiteral("_Is_Confirm_Delete"), true);
    record._Auto_Backup_Target =
        store.F_Enum(QStringLiteral("_Auto_Backup_Target"), TEnum_Auto_Backup_Target::abt_This_Program);
    record._Is_Auto_Backup_Data = store.F_Boolean(QStringLiteral("_Is_Auto_Backup_Data"), true);
    record._Auto_Backup_Time_Type = store.F_Enum(QStringLiteral("_Auto_Backup_Time_Type"), pet_Every_Week);
    P_Load_Auto_Backup(store, record);
    record._Backup_Folder = store.F_Text(QStringLiteral("_Backup_Folder"), F_Default_Backup_Folder());
    P_Ensure_Folder(record._Backup_Folder);
    record._Backup_File_Style = store.F_Enum(QStringLiteral("_Backup_File_Style"),
                                             TEnum_Backup_File_Style::bfs_One_Zip_File_Without_Password);
    record._Zip_Password = store.F_Text(QStringLiteral("_Zip_Password"), QString());
    record._Is_Open_Folder_After_Backup = store.F_Boolean(QStringLiteral("_Is_Open_Folder_After_Backup"), false);
    P_Load_Auto_Terminate(store, record);
    record._Is_Show_Just_Icon_on_PageControl =
        store.F_Boolean(QStringLiteral("_Is_Show_Just_Icon_on_PageControl"), false);
    record._Is_Open_After_Work = store.F_Boolean(QStringLiteral("_Is_Open_After_Work"), true);
    record._Is_Auto_Execute_on_Program_Start =
        store.F_Boolean(QStringLiteral("_Is_Auto_Execute_on_Program_Start"), false);
    if (Auto_Execute_on_Program_Start) {
        Auto_Execute_on_Program_Start->P_Set_Checked(record._Is_Auto_Execute_on_Program_Start);
    }
    record._Is_Stay_on_The_Top = store.F_Boolean(QStringLiteral("_Is_Stay_on_The_Top"), false);
    // The main window enters the band at its first activation; its menu entry shows the setting from the start.
    P_Show_Stay_on_The_Top_Action(record._Is_Stay_on_The_Top);
    record._Is_Use_Sound = store.F_Boolean(QStringLiteral("_Is_Use_Sound"), true);
    record._DateTime_Type = store.F_Enum(QStringLiteral("_DateTime_Type"), TEnum_DateTime_Type::dtt_YMD_HM);
    record._Year_Type = store.F_Enum(QStringLiteral("_Year_Type"), TEnum_Year_Type::yt_YYYY);
    record._AMPM_Type = store.F_Enum(QStringLiteral("_AMPM_Type"), TEnum_Show_AMPM::sap_Yes_Local_Lang);
    record._Day_Type = store.F_Enum(QStringLiteral("_Day_Type"), TEnum_Day_Type::sdt_Short);
    P_Show_DateTime_Choices();
    record._Is_Show_StatusBar = store.F_Boolean(QStringLiteral("_Is_Show_StatusBar"), true);
    record._Is_Remove_UnExist_Link = store.F_Boolean(QStringLiteral("_Is_Remove_UnExist_Link"), true);
    P_Add_Data_File_o_Folder(gd_Program_Database);
}

void TvnDM::P_Load_Common_Configuration()
{
    TRecord_Common_Configuration& record = gCommon_Configuration;
    TConfiguration_Store store(TEnum_DB_Type::dt_Common_Configuration);
    record._Default_Country_Phone_Code =
        store.F_Text(QStringLiteral("_Default_Country_Phone_Code"), QStringLiteral("South Korea +82"));
    record._Is_Use_Default_Nationality = store.F_Boolean(QStringLiteral("_Is_Use_Default_Nationality"), true);
    record._Default_Nationality = store.F_Text(QStringLiteral("_Default_Nationality"), QStringLiteral("South Korea"));
    record._Disappear_Alpha = store.F_Integer(QStringLiteral("_Disappear_Alpha"), 30);
    record._Is_Resize_n_Move_Alpha_Effect = store.F_Boolean(QStringLiteral("_Is_Resize_n_Move_Alpha_Effect"), false);
    record._Is_Font = store.F_Boolean(QStringLiteral("_Is_Font"), false);
    record._Caption_Font = store.F_Text(QStringLiteral("_Caption_Font"), QStringLiteral("Tahoma"));
    record._Text_Font = store.F_Text(QStringLiteral("_Text_Font"), QStringLiteral("Tahoma"));
    record._Is_Use_Sound_for_Common = store.F_Boolean(QStringLiteral("_Is_Use_Sound_for_Common"), true);
}

void TvnDM::P_Save_Basic_Configuration()
{
    const TRecord_Basic_Configuration& record = gBasic_Configuration;
    TConfiguration_Store store(TEnum_DB_Type::dt_Configuration);
    store.P_Write(QStringLiteral("_Escape_Key_Do_Type"), record._Escape_Key_Do_Type);
    store.P_Write(QStringLiteral("_Data_Path"), record._Data_Path);
    store.P_Write(QStringLiteral("_Is_Confirm_Delete"), record._Is_Confirm_Delete);
    store.P_Write(QStringLiteral("_Auto_Backup_Target"), record._Auto_Backup_Target);
    store.P_Write(QStringLiteral("_Is_Auto_Backup_Data"), record._Is_Auto_Backup_Data);
    store.P_Write(QStringLiteral("_Auto_Backup_Time_Type"), record._Auto_Backup_Time_Type);
    switch (record._Auto_Backup_Time_Type) {
    case pet_Fixed_Time:
        store.P_Write(QStringLiteral("_Auto_Backup_UnixTime"), record._Auto_Backup_UnixTime);
        break;
    case pet_Every_Hour:
        store.P_Write(QStringLiteral("_Auto_Backup_Minute"), qint64{record._Auto_Backup_Minute});
        break;
    case pet_Every_Week:
        store.P_Write(QStringLiteral("_Auto_Backup_Day_of_Week"), record._Auto_Backup_Day_of_Week);
        break;
    case pet_Every_Month:
        store.P_Write(QStringLiteral("_Auto_Backup_31_Date"), qint64{record._Auto_Backup_31_Date});
        break;
    default:
        break;
    }
    if (F_Is_Backup_Time_Of_Day_Type(record._Auto_Backup_Time_Type)) {
        store.P_Write(QStringLiteral("_Auto_Backup_Time"), record._Auto_Backup_Time);
    }
    store.P_Write(QStringLiteral("_Backup_Folder"), record._Backup_Folder);
    P_Ensure_Folder(record._Backup_Folder);
    store.P_Write(QStringLiteral("_Backup_File_Style"), record._Backup_File_Style);
    store.P_Write(QStringLiteral("_Zip_Password"), record._Zip_Password);
    store.P_Write(QStringLiteral("_Is_Open_Folder_After_Backup"), record._Is_Open_Folder_After_Backup);
    if (record._Auto_Terminate_Time_Type != pet_After_Time) {
        store.P_Write(QStringLiteral("_Is_Auto_Terminate"), record._Is_Auto_Terminate);
    }
    if (record._Auto_Terminate_Time_Type == pet_Fixed_Time) {
        store.P_Write(QStringLiteral("_Auto_Terminate_UnixTime"), record._Auto_Terminate_UnixTime);
    } else if (record._Auto_Terminate_Time_Type == pet_Everyday) {
        store.P_Write(QStringLiteral("_Auto_Terminate_Time"), record._Auto_Terminate_Time);
    }
    store.P_Write(QStringLiteral("_Auto_Terminate_Time_Type"), record._Auto_Terminate_Time_Type);
    store.P_Write(QStringLiteral("_Is_Open_After_Work"), record._Is_Open_After_Work);
    store.P_Write(QStringLiteral("_Is_Auto_Execute_on_Program_Start"), record._Is_Auto_Execute_on_Program_Start);
    store.P_Write(QStringLiteral("_Is_Stay_on_The_Top"), record._Is_Stay_on_The_Top);
    store.P_Write(QStringLiteral("_Is_Use_Sound"), record._Is_Use_Sound);
    store.P_Write(QStringLiteral("_DateTime_Type"), record._DateTime_Type);
    store.P_Write(QStringLiteral("_Year_Type"), record._Year_Type);
    store.P_Write(QStringLiteral("_AMPM_Type"), record._AMPM_Type);
    store.P_Write(QStringLiteral("_Day_Type"), record._Day_Type);
    store.P_Write(QStringLiteral("_StatusBar_Type"), record._StatusBar_Type);
    store.P_Write(QStringLiteral("_Is_Remove_UnExist_Link"), record._Is_Remove_UnExist_Link);
}

void TvnDM::P_Save_Common_Configuration()
{
    // Nothing reads the language through the store, so its row may not exist yet: it is written with its row, or
    // the language chosen in the configuration would be lost at the next start.
    if (gvnLanguage) {
        P_Write_Common_Configuration_String(QStringLiteral("_Default_Language"), gvnLanguage->aLanguage());
    }
    const TRecord_Common_Configuration& record = gCommon_Configuration;
    TConfiguration_Store store(TEnum_DB_Type::dt_Common_Configuration);
    store.P_Write(QStringLiteral("_Default_Country_Phone_Code"), record._Default_Country_Phone_Code);
    store.P_Write(QStringLiteral("_Is_Use_Default_Nationality"), record._Is_Use_Default_Nationality);
    store.P_Write(QStringLiteral("_Default_Nationality"), record._Default_Nationality);
    store.P_Write(QStringLiteral("_Disappear_Alpha"), qint64{record._Disappear_Alpha});
    store.P_Write(QStringLiteral("_Is_Resize_n_Move_Alpha_Effect"), record._Is_Resize_n_Move_Alpha_Effect);
    store.P_Write(QStringLiteral("_Is_Font"), record._Is_Font);
    store.P_Write(QStringLiteral("_Caption_Font"), record._Caption_Font);
    store.P_Write(QStringLiteral("_Text_Font"), record._Text_Font);
    store.P_Write(QStringLiteral("_Is_Use_Sound_for_Common"), record._Is_Use_Sound_for_Common);
}
