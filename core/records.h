#pragma once
// Small value records that carry data between the parts of the program. Every field starts zero or empty.

#include "core/enums.h"

#include <QString>
#include <QStringList>

class QObject;
class QTreeWidgetItem;
class TvnListItem;
class QWidget;

// The argument of the object lists' events.
struct TRecord_Event
{
    TEnum_ObjectList_Event _Event = TEnum_ObjectList_Event::oe_After_Save;
    TvnListItem* _ListItem = nullptr;
    QTreeWidgetItem* _TreeNode = nullptr;
    QString _Unique_ID;
    QString _d_File;
};

// An installed family program.
struct TRecord_Program
{
    QString _Program_Name;
    qint64 _Version = 0;  // build stamp, Unix seconds
    QString _d_File;
};

// One sound to play.
struct TRecord_Sound
{
    QString _d_File;
    bool _Is_No_Stop_Former_Sound = false;
    bool _Is_Use = false;
    bool _Is_Need_Now = false;
};

// Totals shown in a caption.
struct TRecord_For_Total
{
    QWidget* _Control = nullptr;
    int _Total = 0;
    int _Item_Total = 0;
    int _Selected_Total = 0;
    int _Checked_Total = 0;
    QString _Title;
};

// The values of a new list row; the extra data passes to the row, which then owns it.
struct TParameter_ListItem
{
    QString _Unique_ID;
    QString _ID;
    QString _Name;
    QString _Other_Text;
    QString _Alias;
    QString _Hint;
    QObject* _Extra_Data = nullptr;
};

struct TRecord_File_n_Folder
{
    qint64 _Size = 0;
    TEnum_File_o_Folder_Type _File_Type = TEnum_File_o_Folder_Type::fft_File;
    QString _d_File_For_Orgin;
    QString _d_File;
    qint64 _UnixTime = 0;
    QString _Time;
    QString _Other;
    bool _Is_Added = false;
};

// A messaging target among the family's programs.
struct TRecord_Application
{
    TEnum_Application_Target _Target_Type = TEnum_Application_Target::at_None;
    TEnum_Application_Event _Application_Event = TEnum_Application_Event::ae_None;
    QString _To;
    QStringList _sList_For_Application;
};

// The family account; kept for the family's other programs.
struct TRecord_Velnor_Passport
{
    bool _Is_Use_Velnor_Passport = false;
    QString _Passport_ID;
    QString _Passport_Password;
    bool _Is_Save_Using_MD5 = false;
    QString _Name;
    QString _Cellular;
    QString _Home_Phone;
    QString _Fax;
    QString _Secondary_Email;
    QString _Office_Phone;
    QString _Office_Fax;
    QString _Nationality;
    bool _Is_Save_Passport_ID = false;
    bool _Is_Save_Passport_Password = false;
    bool _Is_Auto_Passport_LogIn = false;
};

struct TRecord_SMS_Configuration
{
    QString _SMS_Replace_Character;
};
