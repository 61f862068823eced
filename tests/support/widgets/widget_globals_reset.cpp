#include "tests/support/widgets/widget_globals_reset.h"

#include "controls/control_hooks.h"
#include "controls/main_menu.h"
#include "controls/popup_menu.h"
#include "core/event_sounds.h"
#include "core/globals.h"
#include "windows/message_window.h"
#include "windows/select_datetime_dialog.h"
#include "windows/statusbar/keyboard_key_state.h"
#include "windows/statusbar/main_status_bar.h"
#include "windows/window_globals.h"

namespace vntest {

void P_Reset_Widget_Globals()
{
    // Objects: a test that made one frees it; here only the pointers are cleared.
    gPageControl_Main.clear();
    gvnToolBar_SpeedButton.clear();
    gvnPanel_SpeedButton.clear();
    gvnStatusBar_Main.clear();
    gForm_Message.clear();
    gForm_Select_DateTime = nullptr;
    gvnPopUpMenu_For_Hint.clear();
    gvnMainMenu.clear();
    gvnMediaPlayer = nullptr;

    // Flags and hooks.
    gIs_Main_Form_Started = false;
    gOn_First_Load = nullptr;
    gOn_Command_Line_For_Main_Form = nullptr;
    gOn_Key_Down_For_Bindings = nullptr;
    gOn_Send_Text_To_Speech = nullptr;

    // Installed services.
    P_Install_Balloon_Hint(nullptr);
    P_Install_Stay_On_Top(nullptr);
    P_Install_File_Dialogs(nullptr);
    P_Install_Folder_Dialog(nullptr);
    P_Install_File_Inserter(nullptr);
    P_Install_DateTime_Picker(nullptr);
    P_Install_Blink_Animator_Maker(nullptr);
    P_Install_Keyboard_Key_State(nullptr);
    P_Install_Event_Sound_Player(nullptr);
}

}  // namespace vntest
