#include "app/one_second_tick.h"

#include "services/auto_terminate.h"
#include "app/data_module.h"
#include "services/shell_service_seams.h"
#include "core/clock.h"
#include "core/configuration_records.h"
#include "core/date_time_texts.h"
#include "core/error_boundary.h"
#include "core/globals.h"
#include "core/unix_time.h"
#include "windows/form_frame.h"
#include "windows/logo_banner.h"

#include <QCoreApplication>
#include <QLabel>

namespace {
// The countdown of a scheduled close, in seconds.
constexpr int cAuto_Terminate_Seconds = 60;

// Whether the seconds after the last tick's up to this tick's hold a multiple of ten; a clock set back counts this
// tick's second alone.
bool F_Is_Ten_Second_Reached(qint64 xcLast_Tick_UnixTime, qint64 xcUnixTime)
{
    if (xcLast_Tick_UnixTime >= xcUnixTime) {
        return xcLast_Tick_UnixTime > xcUnixTime && xcUnixTime % 10 == 0;
    }
    const auto tens = [](qint64 xcSecond) { return xcSecond >= 0 ? xcSecond / 10 : -((9 - xcSecond) / 10); };
    return tens(xcUnixTime) > tens(xcLast_Tick_UnixTime);
}

qsizetype F_Title_Index_Of(const QString& xcTitle_Text)
{
    for (qsizetype index = 0; index < gsList_For_Title.size(); ++index) {
        if (gsList_For_Title.at(index).compare(xcTitle_Text, Qt::CaseInsensitive) == 0) {
            return index;
        }
    }
    return -1;
}
}  // namespace

QString F_Title_Text(const QString& xcText)
{
    return QString(xcText).replace(QStringLiteral(" n "), QStringLiteral(" & "));
}

void P_Add_Title_Text(const QString& xcText)
{
    const QString title_Text = F_Title_Text(xcText);
    if (F_Title_Index_Of(title_Text) < 0) {
        gsList_For_Title.append(title_Text);
    }
}

void P_Remove_Title_Text(const QString& xcText)
{
    const qsizetype index = F_Title_Index_Of(F_Title_Text(xcText));
    if (index >= 0) {
        gsList_For_Title.removeAt(index);
    }
}

void P_Rotate_Title()
{
    if (gTitle_Tick % 4 == 0) {
        if (gTitle_Index >= gsList_For_Title.size()) {
            gTitle_Index = 0;
        }
        if (gvnForm_Main && gTitle_Index < gsList_For_Title.size()) {
            gvnForm_Main->P_Set_Title(gsList_For_Title.at(gTitle_Index));
        }
        ++gTitle_Index;
        gTitle_Tick = 0;
    }
    ++gTitle_Tick;
}

void P_Set_Clock_Globals()
{
    gNow = F_Now();
    gNow_UnixTime = F_UnixTime_From_DateTime(gNow);
    gNow_UnixTime_Text = QString::number(gNow_UnixTime);
    gNow_Text = F_Default_DateTime_Text(gNow);
}

void TvnDM::P_on_Timer_Each_Second()
{
    if (gIs_Terminating) {
        return;
    }
    const qint64 last_Tick_UnixTime = gNow_UnixTime;
    P_Set_Clock_Globals();
    QCoreApplication::processEvents();
    TvnAuto_Terminate* auto_Terminate = gvnAuto_Terminate;
    if (gBasic_Configuration._Is_Auto_Terminate && gAuto_Terminate_UnixTime < gNow_UnixTime + cAuto_Terminate_Seconds
        && auto_Terminate && !auto_Terminate->aIs_Terminating()) {
        auto_Terminate->P_Set_Terminate_Type(TEnum_Auto_Terminate_Type::att_Program);
        auto_Terminate->P_Start_CountDown(cAuto_Terminate_Seconds);
    }
    if (gBasic_Configuration._Is_Auto_Backup_Data && F_Is_Ten_Second_Reached(last_Tick_UnixTime, gNow_UnixTime)) {
        P_Data_Backup_In_Each_Second(last_Tick_UnixTime, gNow_UnixTime);
    }
    if (gOn_Each_Second_For_DM_Main) {
        gOn_Each_Second_For_DM_Main(gNow_UnixTime);
    }
    if (auto_Terminate) {
        auto_Terminate->P_Check_n_Close();
    }
    if (!fIs_Databases_Checked && fDatabase_Check_UnixTime > 0 && gNow_UnixTime >= fDatabase_Check_UnixTime) {
        P_Guard([this] { P_Check_Databases_While_Running(); }, QStringLiteral("TvnDM.P_Check_Databases_While_Running"));
    }
    if (!fIs_Title_Shortened && gNow_UnixTime >= f60_After_Program_Start) {
        P_Shorten_Title_Once();
    }
    P_Rotate_Title();
}

void TvnDM::P_Shorten_Title_Once()
{
    fIs_Title_Shortened = true;
    P_Remove_Title_Text(gProgram_Name);
    P_Add_Title_Text(gProgram_Name.mid(cFamily_Word_Length));
    if (gvnLogo_Banner) {
        gvnLogo_Banner->P_Hide_Out_Of_The_Way();
    }
}
