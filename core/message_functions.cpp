#include "core/message_functions.h"

#include "core/words.h"

#include <QDebug>

namespace {
IMessageService* gMessage_Service = nullptr;
}

void P_Install_Message_Service(IMessageService* xcService)
{
    gMessage_Service = xcService;
}

IMessageService* F_Message_Service()
{
    return gMessage_Service;
}

int F_Show_Message_Record(const TRecord_Message& xcRecord)
{
    if (!gMessage_Service) {
        qWarning().noquote() << xcRecord._Text;
        return mrNone;
    }
    return gMessage_Service->F_ShowModal(xcRecord);
}

int F_Show_Message(const QString& xcText, QWidget* xcMother_Form, bool xcIs_Auto_Terminate)
{
    TRecord_Message record;
    record._Message_Type = TEnum_Message_Type::mt_Information;
    record._Text = xcText;
    record._Mother_Form = xcMother_Form;
    record._Is_Auto_Terminate = xcIs_Auto_Terminate;
    return F_Show_Message_Record(record);
}

bool F_Show_Question_Record(TRecord_Message xcRecord)
{
    if (xcRecord._Message_Type == TEnum_Message_Type::mt_None) {
        xcRecord._Message_Type = TEnum_Message_Type::mt_Information;
    }
    if (xcRecord._Button_Type == TEnum_Message_Button_Type::bt_OK) {
        xcRecord._Button_Type = TEnum_Message_Button_Type::bt_YesNo;
    }
    if (xcRecord._Default_vnButton == TEnum_Default_vnButton::db_None) {
        xcRecord._Default_vnButton = TEnum_Default_vnButton::db_No;
    }
    return F_Show_Message_Record(xcRecord) == mrOk;
}

bool F_Show_Question(const QString& xcText, QWidget* xcMother_Form, TEnum_Default_vnButton xcDefault_vnButton)
{
    TRecord_Message record;
    record._Message_Type = TEnum_Message_Type::mt_Information;
    record._Button_Type = TEnum_Message_Button_Type::bt_YesNo;
    record._Text = xcText;
    record._Mother_Form = xcMother_Form;
    record._Default_vnButton = xcDefault_vnButton;
    return F_Show_Message_Record(record) == mrOk;
}

bool F_Show_Delete_Question(QWidget* xcMother_Form, int xcKind, const QString& xcText)
{
    TRecord_Message record;
    record._Message_Type = TEnum_Message_Type::mt_Warning;
    record._Mother_Form = xcMother_Form;
    record._Text = F_Word(xcKind == 0 ? QStringLiteral("WD0922")
                          : xcKind == 1 ? QStringLiteral("WD0486")
                                        : QStringLiteral("WD0814"));
    if (!xcText.isEmpty()) {
        record._Text += QStringLiteral("\r\n") + xcText;
    }
    return F_Show_Question_Record(record);
}
