#pragma once
// The five message functions through which every information, question and delete confirmation of the program
// reaches the user. They fill a message record and hand it to the installed message service: the message window
// in the program, a scripted fake in the tests. Without a service a message is written to the log and answered
// with mrNone, so a question then counts as not answered Yes.

#include "core/enums.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;
class TvnProgressBar;
class TvnTreeView;
class TvnListView;
class TvnImageList;

// The line break between the lines of a message's text.
inline const QString cLine_Break = QStringLiteral("\r\n");

// Modal results, with the values the forms have always used.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrAbort = 3;
constexpr int mrRetry = 4;
constexpr int mrIgnore = 5;
constexpr int mrYes = 6;
constexpr int mrNo = 7;

// One row of a list page: a caption and one sub-item.
struct TRecord_ListItem
{
    QString _CaptionText;
    QString _SubItemText;
    QWidget* _WinControl = nullptr;
};

// Everything one message page shows. Every field starts zero or empty.
struct TRecord_Message
{
    QWidget* _Mother_Form = nullptr;
    QString _Text;
    TEnum_Message_Type _Message_Type = TEnum_Message_Type::mt_None;
    bool _Is_Auto_Terminate = false;
    quint16 _Auto_Terminate_Second = 0;
    TEnum_Message_Button_Type _Button_Type = TEnum_Message_Button_Type::bt_OK;
    TEnum_Form_Position_Style _Form_Position_Style = TEnum_Form_Position_Style::fps_Normal;
    QString _Caption_For_Button_OK;
    QString _Caption_For_Button_No;
    QString _Caption_For_Button_Cancel;
    TEnum_Message_Component_Type _Message_Component_Type = TEnum_Message_Component_Type::mct_Normal;
    quint16 _Width = 0;
    TvnProgressBar* _vnProgressBar = nullptr;
    TvnTreeView* _vnTreeView = nullptr;
    TvnListView* _vnListView = nullptr;
    QStringList _sList;
    bool _Is_Show_Column_Headers = false;
    QList<TRecord_ListItem> _List;
    int _Header_Count = 0;
    QString _Column_Title;
    TvnImageList* _ImageList = nullptr;
    TEnum_Default_vnButton _Default_vnButton = TEnum_Default_vnButton::db_None;
};

class IMessageService
{
public:
    virtual ~IMessageService() = default;
    // Shows the record and returns the modal result (0 when it became a page of an already open window).
    virtual int F_ShowModal(const TRecord_Message& xcRecord) = 0;
};

// Installs the message service (not owned); nullptr returns to the logging fallback.
void P_Install_Message_Service(IMessageService* xcService);
IMessageService* F_Message_Service();

int F_Show_Message(const QString& xcText, QWidget* xcMother_Form = nullptr, bool xcIs_Auto_Terminate = false);
int F_Show_Message_Record(const TRecord_Message& xcRecord);
bool F_Show_Question_Record(TRecord_Message xcRecord);
bool F_Show_Question(const QString& xcText, QWidget* xcMother_Form = nullptr,
                     TEnum_Default_vnButton xcDefault_vnButton = TEnum_Default_vnButton::db_No);
// Kind 0, 1 or any other picks the question's first line; the text follows on a new line when not empty.
bool F_Show_Delete_Question(QWidget* xcMother_Form, int xcKind, const QString& xcText = QString());
