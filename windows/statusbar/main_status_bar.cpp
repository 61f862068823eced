/*
 * Turns the general status bar into the main window's bar. P_Prepare creates the panels and
 * connects the timer to the clock, so it has to run before a type is chosen. P_Set_StatusBar_Type
 * then lets the base class switch the type and shows the panels which that type needs. While the
 * type is sbt_Time, timer ticks write the current time into the hint panel.
 */
#include "windows/statusbar/main_status_bar.h"

#include "controls/basic_action.h"
#include "controls/button.h"
#include "controls/popup_menu.h"
#include "controls/progress_bar.h"
#include "core/globals.h"
#include "core/timer.h"
#include "windows/statusbar/status_bar_panel.h"

namespace {
constexpr int cImageIndex_Clock = 40;
}  // namespace

TvnStatusBar_Main::TvnStatusBar_Main(QWidget* xcParent)
    : TvnStatusBar(xcParent), Action_sbt_Status(std::make_unique<TvnBasic_Action>())
{
    fIs_Main_Form = true;
    Action_sbt_Status->P_Set_On_Execute(
        [this](QObject*) { P_Set_StatusBar_Type(TEnum_StatusBar_Type::sbt_Status); });
}

TvnStatusBar_Main::~TvnStatusBar_Main()
{
    // Clears the global pointer only if it still refers to this bar, so destroying one bar does
    // not disconnect another that has taken its place.
    if (gvnStatusBar_Main == this) {
        gvnStatusBar_Main = nullptr;
    }
}

void TvnStatusBar_Main::P_Prepare()
{
    // The base preparation comes first, since the timer and the panels below build on it.
    TvnStatusBar::P_Prepare();
    avnTimer()->setOnTimer([this](TvnTimer*) { P_on_Timer_For_Clock(); });
    F_Create_vnButton_Cancel_T(nullptr);
    F_Create_vnProgressBar_Total_T();
    F_Create_vnProgressBar_Item_T();
    // Called between the progress bars and the hint, so panels created in this hook are added
    // before the hint panel.
    P_Prepare_For_This();
    F_Create_Hint();
}

void TvnStatusBar_Main::P_Prepare_For_This() {}

void TvnStatusBar_Main::P_Set_StatusBar_Type(TEnum_StatusBar_Type xcStatusBar_Type)
{
    // Choosing the current type again does nothing, so running progress bars are not reset.
    if (xcStatusBar_Type == aStatusBar_Type()) {
        return;
    }
    TvnStatusBar::P_Set_StatusBar_Type(xcStatusBar_Type);
    switch (xcStatusBar_Type) {
    case TEnum_StatusBar_Type::sbt_Time:
        P_Set_sbt_Time();
        break;
    case TEnum_StatusBar_Type::sbt_Text_3:
        P_Set_sbt_Text_3();
        break;
    case TEnum_StatusBar_Type::sbt_Text_2_n_Progress_2:
        P_Show_Panel(F_vnStatusBar_Panel_For_Text(1), true);
        P_Show_Panel(F_vnStatusBar_Panel_For_Text(2), true);
        P_Show_Panel(avnStatusBar_Panel_For_ProgressBar_Total_T(), true);
        P_Show_Panel(avnStatusBar_Panel_For_ProgressBar_Item_T(), true);
        P_Reset_Progress(avnProgressBar_Total_T());
        P_Reset_Progress(avnProgressBar_Item_T());
        break;
    case TEnum_StatusBar_Type::sbt_Progress_1_n_Text_1:
        P_Show_Panel(avnStatusBar_Panel_For_ProgressBar_Total_T(), true);
        P_Reset_Progress(avnProgressBar_Total_T());
        P_Show_Panel(F_vnStatusBar_Panel_For_Text(1), true);
        break;
    default:
        break;
    }
}

// Runs after the base class has switched the type, because the clock handler writes the time only
// under sbt_Time.
void TvnStatusBar_Main::P_Set_sbt_Time()
{
    avnTimer()->setEnabled(true);
    // Called once directly, so the time appears without waiting for the first tick.
    P_on_Timer_For_Clock();
    P_Show_Panel(avnStatusBar_Panel_For_Button_Status_1(), true);
    if (TvnButton* clock = avnButton_Status_1()) {
        clock->P_Set_ImageIndex(cImageIndex_Clock);
    }
    P_Show_Panel(avnStatusBar_Panel_For_Hint(), true);
    P_Write_StatusBar_Type();
}

void TvnStatusBar_Main::P_on_Timer_For_Clock()
{
    // Counted on each tick whatever the type; only the text output depends on it.
    P_Count_System_Tick();
    if (aStatusBar_Type() == TEnum_StatusBar_Type::sbt_Time && avnStatusBar_Panel_For_Hint()) {
        avnStatusBar_Panel_For_Hint()->setText(gNow_Text);
    }
}

void TvnStatusBar_Main::P_Create_PopUpMenu(TvnPopUpMenu* xcPopUpMenu)
{
    F_Prepare_PopupMenu(xcPopUpMenu);
    xcPopUpMenu->P_Set_Is_Show_Hint(true);
    xcPopUpMenu->EndUpdate();
}

void TvnStatusBar_Main::P_on_Resize_on_vnStatusBar(QObject*) {}
