/*
 * Holds the settings in memory as two plain structs and one global instance of each. The structs
 * carry no logic: the rows in core/configuration_rows.cpp point at their members, to fill them on
 * load and to write them out on save. The values given here are therefore what a reader sees
 * before the load, and several differ from the defaults in the rows. A field without a row is not
 * touched by the row tables and keeps its value until other code sets it.
 */
#pragma once
// The two settings records. Each field's name is also its settings key ("_Is_Use_Sound"): the basic record lives
// in the program database, the common record in the family database "Velnor Common.wdb". Every field starts zero;
// loading fills in the stored values or their defaults.

#include "core/enums.h"

#include <QString>
#include <QTime>

// This program's settings.
struct TRecord_Basic_Configuration
{
    TEnum_Escape_Key_Do_Type _Escape_Key_Do_Type = TEnum_Escape_Key_Do_Type::ekdt_No_Use;
    QString _Data_Path;
    // False only up to the load: the row's default is true, so code that runs earlier sees another
    // answer than a fresh installation gives afterwards.
    bool _Is_Confirm_Delete = false;
    TEnum_Auto_Backup_Target _Auto_Backup_Target = TEnum_Auto_Backup_Target::abt_All_Velnor;
    QString _Backup_Folder;
    TEnum_Backup_File_Style _Backup_File_Style = TEnum_Backup_File_Style::bfs_One_Zip_File_Without_Password;
    bool _Is_Open_Folder_After_Backup = false;
    bool _Is_Auto_Backup_Data = false;
    // Chooses which schedule fields below count: pet_Fixed_Time goes with the UnixTime,
    // pet_Every_Hour with the minute, pet_Every_Week with the day of week and pet_Every_Month with
    // the date. The everyday, weekly and monthly types also use the time of day.
    TEnum_Period_Event_Type _Auto_Backup_Time_Type = TEnum_Period_Event_Type::pet_After_Time;
    qint64 _Auto_Backup_UnixTime = 0;
    QTime _Auto_Backup_Time = QTime(0, 0);
    TEnum_Day_of_Week _Auto_Backup_Day_of_Week = TEnum_Day_of_Week::dow_Sunday;
    quint16 _Auto_Backup_Minute = 0;
    quint16 _Auto_Backup_31_Date = 0;
    // Has no row, so a value put here does not outlast the program through the row tables.
    qint64 _Auto_Backup_Target_UnixTime = 0;
    QString _Zip_Password;
    bool _Is_Auto_Terminate = false;
    // Has no row either: each load of the basic record sets it to att_Program.
    TEnum_Auto_Terminate_Type _Auto_Terminate_Type = TEnum_Auto_Terminate_Type::att_Program;
    TEnum_Period_Event_Type _Auto_Terminate_Time_Type = TEnum_Period_Event_Type::pet_After_Time;
    qint64 _Auto_Terminate_UnixTime = 0;
    // Midnight stands for "no time set" here. It must not become the null QTime(), which differs
    // from QTime(0, 0) and would pass the check for a set time.
    QTime _Auto_Terminate_Time = QTime(0, 0);
    bool _Is_Auto_Execute_on_Program_Start = false;
    bool _Is_Stay_on_The_Top = false;
    bool _Is_Use_Sound = false;
    TEnum_DateTime_Type _DateTime_Type = TEnum_DateTime_Type::dtt_Default;
    TEnum_Show_AMPM _AMPM_Type = TEnum_Show_AMPM::sap_Yes_Local_Lang;
    TEnum_Year_Type _Year_Type = TEnum_Year_Type::yt_YYYY;
    TEnum_Day_Type _Day_Type = TEnum_Day_Type::sdt_Long;
    bool _Is_Show_Just_Icon_on_PageControl = false;
    bool _Is_Open_After_Work = false;
    bool _Is_Use_Access_Password = false;
    QString _Access_Password;
    bool _Is_Auto_Run = false;
    int _Server_Port = 0;
    QString _Server_IP;
    QString _Server_Root_Folder;
    QString _Server_Name;
    TEnum_StatusBar_Type _StatusBar_Type = TEnum_StatusBar_Type::sbt_Log;
    bool _Is_Remove_UnExist_Link = false;
    bool _Is_Auto_Terminate_After_Eject_USB = false;
    TEnum_Auto_Terminate_Type _Auto_Terminate_Type_of_After_Eject_USB = TEnum_Auto_Terminate_Type::att_Program;
    TEnum_Close_Time_of_USB_Eject _Close_Time_of_USB_Eject = TEnum_Close_Time_of_USB_Eject::ctue_After_Backup;
    bool _Is_Show_StatusBar = false;
};

// The family-wide settings. The telephony fields belong to a family member with telephony; this program never
// reads or writes them.
struct TRecord_Common_Configuration
{
    TEnum_Program_Skin _Program_Skin = TEnum_Program_Skin::ps_White_Snow;
    bool _Is_Use_SIP = false;
    QString _SIP_Server;
    int _SIP_Server_Port = 0;
    QString _SIP_ID;
    QString _SIP_Password;
    QString _SIP_Proxy;
    QString _SIP_STUN;
    bool _Is_Use_STUN = false;
    bool _Is_Use_Transfer_Call = false;
    QString _Transfer_Call_Number;
    TEnum_SIP_Recording_Type _SIP_Recording_Type = TEnum_SIP_Recording_Type::sipr_None;
    QString _SIP_Recording_Folder;
    TEnum_SIP_Recording_File_Type _SIP_Recording_File_Type = TEnum_SIP_Recording_File_Type::siprft_MP3;
    TEnum_SIP_SRTP_Type _SIP_SRTP_Type = TEnum_SIP_SRTP_Type::sir_srtp_None;
    bool _Is_Auto_Answer = false;
    bool _Is_Call_Without_SDP = false;
    bool _Is_Do_Not_Disturb = false;
    bool _Is_Show_Local_Video = false;
    QString _SIP_Default_Camera;
    int _SIP_Default_Camera_Index = 0;
    bool _Is_Use_G711_aLaw = false;
    bool _Is_Use_G711_uLaw = false;
    bool _Is_Use_G_722 = false;
    bool _Is_Use_G_722_1 = false;
    bool _Is_Use_G729 = false;
    bool _Is_Use_SPEEX = false;
    bool _Is_Use_SPEEX_WB = false;
    bool _Is_Use_AMR = false;
    bool _Is_Use_AMR_WB = false;
    bool _Is_Use_iLBC = false;
    bool _Is_Use_GSM_6_10 = false;
    bool _Is_Use_H263 = false;
    bool _Is_Use_H263_1998 = false;
    bool _Is_Use_H264 = false;
    bool _Is_Use_AEC = false;
    bool _Is_Use_CNG = false;
    bool _Is_Use_VAD = false;
    bool _Is_Use_AGC = false;
    QString _waveRingDevice;
    int _waveOutDevice = 0;
    int _waveInDevice = 0;
    QString _Default_Country_Phone_Code;
    bool _Is_Use_Default_Nationality = false;
    QString _Default_Nationality;
    // This field and the next two have no row, unlike the alpha and font fields after them.
    bool _Is_Snap_Effect = false;
    quint16 _Snap_Distance = 0;
    bool _Is_Restriction_of_Work_Area = false;
    // The row's default is 30, so 0 is seen only before the load or when it was stored.
    int _Disappear_Alpha = 0;
    bool _Is_Resize_n_Move_Alpha_Effect = false;
    bool _Is_Font = false;
    QString _Caption_Font;
    QString _Text_Font;
    bool _Is_Use_Sound_for_Common = false;
};

// Being inline, each record is one object shared by all sources that include this header; load and
// save work on these two directly.
inline TRecord_Basic_Configuration gBasic_Configuration;
inline TRecord_Common_Configuration gCommon_Configuration;
