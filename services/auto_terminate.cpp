#include "services/auto_terminate.h"

#include "services/program_terminate.h"
#include "services/shell_service_seams.h"
#include "controls/action_link.h"
#include "controls/basic_action.h"
#include "controls/button.h"
#include "controls/progress_bar.h"
#include "core/configuration_records.h"
#include "core/event_sounds.h"
#include "core/globals.h"
#include "core/unix_time.h"
#include "core/words.h"
#include "platform/platform.h"
#include "windows/statusbar/main_status_bar.h"

#include <QApplication>
#include <algorithm>

namespace {
}  // namespace

qint64 F_Next_UnixTime_Of_Time_After(const QTime& xcTime, qint64 xcAfter_UnixTime)
{
    const QDate day = F_DateTime_From_UnixTime(xcAfter_UnixTime).date();
    qint64 next = F_UnixTime_From_DateTime(QDateTime(day, QTime(xcTime.hour(), xcTime.minute())));
    while (next <= xcAfter_UnixTime) {
        next += cSeconds_Per_Day;
    }
    return next;
}

TvnAuto_Terminate::TvnAuto_Terminate() : Action_Cancel(std::make_unique<TvnBasic_Action>())
{
    Action_Cancel->P_Set_Hint(F_Word(QStringLiteral("WD0019")));
    Action_Cancel->P_Set_ImageIndex(24);
    Action_Cancel->P_Set_On_Execute([this](QObject*) { P_Stop(); });
}

TvnAuto_Terminate::~TvnAuto_Terminate()
{
    Action_Cancel.reset();
    P_Stop();
}

void TvnAuto_Terminate::P_Start_CountDown(int xcFinal_Seconds)
{
    fToggle_Count = 0;
    fPosition = 0;
    fFinal_Seconds = xcFinal_Seconds;
    P_Play_Event_Sound(TEnum_Sound_Type::st_Auto_Terminate);
    if (TvnStatusBar_Main* bar = gvnStatusBar_Main) {
        bar->P_Save_Current_StatusBar_Type(this);
        if (TvnProgressBar* progress = bar->avnProgressBar_Total_T()) {
            progress->P_Set_Maximum(xcFinal_Seconds);
            progress->P_Set_Show_Type(TEnum_Progress_Show_Type::pst_Count_Down);
        }
        bar->P_Set_StatusBar_Type(TEnum_StatusBar_Type::sbt_Auto_Terminate);
        if (TvnButton* cancel = bar->avnButton_Cancel_T(); cancel && Action_Cancel) {
            P_Bind_Button_To_Action(cancel, Action_Cancel.get(), false);
        }
    }
    fIs_Terminating = true;
}

void TvnAuto_Terminate::P_Stop()
{
    const bool was_Counting_Down = fIs_Terminating;
    fIs_Terminating = false;
    if (TvnStatusBar_Main* bar = gvnStatusBar_Main) {
        bar->P_Back_To_Fermor_StatusBar_Type(this);
    }
    TRecord_Basic_Configuration& configuration = gBasic_Configuration;
    if (configuration._Auto_Terminate_Time_Type == TEnum_Period_Event_Type::pet_Everyday) {
        // A countdown that ends or is cancelled is done with this occurrence: the next one is a day later.
        gAuto_Terminate_UnixTime =
            was_Counting_Down ? F_Next_UnixTime_Of_Time_After(configuration._Auto_Terminate_Time,
                                                              std::max(gNow_UnixTime, gAuto_Terminate_UnixTime))
                              : F_Next_UnixTime_Of_Time(configuration._Auto_Terminate_Time);
    } else {
        configuration._Is_Auto_Terminate = false;
        gAuto_Terminate_UnixTime = 0;
    }
}

QString TvnAuto_Terminate::F_Hint_Text(int xcRemaining_Seconds) const
{
    const QString kind = F_Word(fTerminate_Type == TEnum_Auto_Terminate_Type::att_Program ? QStringLiteral("WD0520")
                                                                                          : QStringLiteral("WD0460"));
    return kind + QStringLiteral(" : ") + F_Word(QStringLiteral("WD0459")).arg(xcRemaining_Seconds);
}

void TvnAuto_Terminate::P_Check_n_Close()
{
    if (!fIs_Terminating || F_Is_Configuration_Open()) {
        return;
    }
    ++fPosition;
    TvnStatusBar_Main* bar = gvnStatusBar_Main;
    if (TvnProgressBar* progress = bar ? bar->avnProgressBar_Total_T() : nullptr) {
        progress->P_Set_Position(fPosition);
    }
    if (fPosition < fFinal_Seconds) {
        if (fToggle_Count % 5 == 0) {
            P_Beep();
        }
        ++fToggle_Count;
        if (bar) {
            bar->P_Set_Hint(F_Hint_Text(fFinal_Seconds - fPosition));
        }
        return;
    }
    P_Stop();
    if (On_Before_Terminate) {
        On_Before_Terminate();
    }
    P_Terminate();
}

void TvnAuto_Terminate::P_Terminate()
{
    if (fTerminate_Type == TEnum_Auto_Terminate_Type::att_OS) {
        F_Platform().F_Power_Off(false);
    } else if (gvnProgram_Terminate) {
        gvnProgram_Terminate->P_Set_Is_Need_Terminate(true);
    }
}

void TvnAuto_Terminate::P_Beep()
{
    QApplication::beep();
}
