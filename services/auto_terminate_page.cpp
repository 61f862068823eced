#include "services/auto_terminate_page.h"

#include "services/auto_terminate.h"
#include "controls/button.h"
#include "controls/check_box.h"
#include "controls/group_box_check_box.h"
#include "controls/image_list.h"
#include "controls/panel.h"
#include "controls/views/list_view.h"
#include "core/globals.h"
#include "core/message_functions.h"
#include "core/unix_time.h"
#include "core/words.h"

namespace {

using enum TEnum_Period_Event_Type;

constexpr qint32 cAuto_Terminate_ImageIndex = 152;

}  // namespace

TFrame_Auto_Terminate_For_Conf::TFrame_Auto_Terminate_For_Conf(QWidget* xcParent)
    : TFrame_Schedule_For_Conf("vnGroupBoxCheckBox_Auto_Terminate", "vnButton_Auto_Terminate_Time_Type", xcParent)
{
    setObjectName(QStringLiteral("Frame_Auto_Terminate_For_Conf"));
}

void TFrame_Auto_Terminate_For_Conf::P_Prepare(bool xcIs_For_Configuration)
{
    fTitle = F_Word(QStringLiteral("WD0080"));
    fImageIndex = cAuto_Terminate_ImageIndex;
    fCaption_For_GroupBox.clear();
    vnGroupBoxCheckBox_Auto_Terminate->P_Set_Title(QString());
    P_Prepare_Schedule_Controls(F_Word(QStringLiteral("WD0140")), false);
    vnButton_DateTime->P_Set_Title(F_Word(QStringLiteral("WD0046")));
    TFrame_Mother_For_Conf::P_Prepare(xcIs_For_Configuration);
}

void TFrame_Auto_Terminate_For_Conf::PP_on_Type_Switch(TEnum_Period_Event_Type xcType,
                                                       std::optional<TEnum_Period_Event_Type>)
{
    vnButton_Hint_Time->P_Set_Title(xcType == pet_After_Time ? QStringLiteral("대상 시간 (최소 설정시간은 1 분)")
                                                             : F_Word(QStringLiteral("WD1142")));
    vnButton_Hint_Time->setText(QString());
    switch (xcType) {
    case pet_After_Time: P_Prepare_Span_Input(); break;
    case pet_Fixed_Time: P_Prepare_Moment_Input(); break;
    case pet_Everyday: P_Set_Time_Of_Day(vnButton_DateTime, QTime(0, 0)); break;
    default: break;
    }
}

void TFrame_Auto_Terminate_For_Conf::PP_Prepare_Controls()
{
    TFrame_Schedule_For_Conf::PP_Prepare_Controls();
    const TRecord_Basic_Configuration& record = gBasic_Configuration;
    vnGroupBoxCheckBox_Auto_Terminate->P_Set_Is_Checked(record._Is_Auto_Terminate);
    P_Set_Period_Type(record._Auto_Terminate_Time_Type);
    switch (record._Auto_Terminate_Time_Type) {
    case pet_After_Time: P_Set_Span(F_Span_Until(gNow_UnixTime, record._Auto_Terminate_UnixTime)); break;
    case pet_Fixed_Time: vnButton_DateTime->P_Set_Unix_DateTime(record._Auto_Terminate_UnixTime); break;
    case pet_Everyday: P_Set_Time_Of_Day(vnButton_DateTime, record._Auto_Terminate_Time); break;
    default: break;
    }
}

bool TFrame_Auto_Terminate_For_Conf::F_Is_Ready_To_Form_Close()
{
    switch (F_Close_Readiness(vnGroupBoxCheckBox_Auto_Terminate->aIs_Checked(), aPeriod_Type(), F_Span(),
                              vnButton_DateTime->aUnix_DateTime(), gNow_UnixTime)) {
    case TEnum_Close_Readiness::cr_Ready: return true;
    case TEnum_Close_Readiness::cr_Past: F_Show_Message(F_Word(QStringLiteral("WD0234"))); return false;
    case TEnum_Close_Readiness::cr_No_Time: F_Show_Message(F_Word(QStringLiteral("WD1212"))); return false;
    }
    return true;
}

void TFrame_Auto_Terminate_For_Conf::P_on_ShowModal_for_Configuration_OK()
{
    // The countdown's stop rearms or switches off the schedule it ran for: it goes before the new schedule is set.
    if (gvnAuto_Terminate && gvnAuto_Terminate->aIs_Terminating()) {
        gvnAuto_Terminate->P_Stop();
    }
    TRecord_Basic_Configuration& record = gBasic_Configuration;
    record._Is_Auto_Terminate = vnGroupBoxCheckBox_Auto_Terminate->aIs_Checked();
    record._Auto_Terminate_Type = TEnum_Auto_Terminate_Type::att_Program;
    record._Auto_Terminate_Time_Type = aPeriod_Type();
    switch (record._Auto_Terminate_Time_Type) {
    case pet_After_Time: record._Auto_Terminate_UnixTime = F_UnixTime_After_Span(gNow_UnixTime, F_Span()); break;
    case pet_Fixed_Time: record._Auto_Terminate_UnixTime = vnButton_DateTime->aUnix_DateTime(); break;
    case pet_Everyday: record._Auto_Terminate_Time = vnButton_DateTime->aTime(); break;
    default: break;
    }
    if (record._Is_Auto_Terminate) {
        gAuto_Terminate_UnixTime = record._Auto_Terminate_Time_Type == pet_Everyday
                                       ? F_Next_UnixTime_Of_Time(record._Auto_Terminate_Time)
                                       : record._Auto_Terminate_UnixTime;
    }
}

void TFrame_Auto_Terminate_For_Conf::P_Show_Time_on_Each_Second()
{
    if (!vnGroupBoxCheckBox_Auto_Terminate->aIs_Checked()) {
        return;
    }
    switch (aPeriod_Type()) {
    case pet_After_Time: P_Show_Span_Target(); break;
    case pet_Fixed_Time:
        if (vnButton_DateTime->aUnix_DateTime() != 0) {
            P_Show_Remaining_Time(vnButton_DateTime->aUnix_DateTime());
        }
        break;
    case pet_Everyday:
        // 00:00 is the close at midnight; only an empty button has no time.
        if (vnButton_DateTime->aUnix_DateTime() != 0) {
            P_Show_Remaining_Time(F_Next_UnixTime_Of_Time(vnButton_DateTime->aTime()));
        }
        break;
    default: break;
    }
}

