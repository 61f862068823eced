#include "app/program_entry.h"

#include "app/desktop_identity.h"
#include "app/main_window_run.h"
#include "app/start_up_gate.h"
#include "controls/program_look.h"
#include "core/error_boundary.h"
#include "core/language_files.h"
#include "core/shipped_files.h"
#include "services/messenger.h"
#include "windows/blink_animator.h"
#include "windows/form_census_of_widgets.h"

#include <QFont>
#include <QGuiApplication>
#include <memory>
#include <utility>

namespace {
// Every font the program creates starts from this family.
void P_Set_Default_Font()
{
    QFont font = QGuiApplication::font();
    font.setFamily(QStringLiteral("Tahoma"));
    QGuiApplication::setFont(font);
}
}  // namespace

int F_Run_Program()
{
    P_Set_Desktop_Identity(cProgram_Name);
    P_Set_Program_Look();
    P_Set_Default_Font();
    P_Install_Widget_Form_Census();
    P_Install_vnBlink();
    auto gate = std::make_unique<TvnJustOneExecute>(cProgram_Name, cUnixTime_Version);
    if (gate->aIs_Need_Terminate()) {
        return 0;
    }
    gate.reset();
    P_Install_Language_Files();
    P_Install_Image_Files();
    P_Install_Sound_Files();
    // An error that escapes the start or the event loop is shown, and the program ends in order instead of aborting.
    const bool is_Ended_In_Order = P_Guard(&P_Run_Main_Window, cProgram_Name);
    // The messenger goes with the data module; when no data module has freed it, it goes here.
    delete std::exchange(gvnCommunicate_Application, nullptr);
    return is_Ended_In_Order ? 0 : 1;
}
