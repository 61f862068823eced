/*
 * Ties one hosts list to the main window through globals and hooks: construction fills them, and
 * the list ends with the close hook or the destructor, whichever runs first.
 */
#include "app/hosts/dm_main.h"

#include "app/data_module.h"
#include "app/hosts/host_manager_object_list.h"
#include "app/main_window_base.h"
#include "controls/menu_styler.h"
#include "controls/tool_bar_styler.h"
#include "core/globals.h"

#include <utility>

TDM_Main::TDM_Main(QObject* xcOwner)
    : QObject(xcOwner)
{
    setObjectName(QStringLiteral("DM_Main"));
    vnToolbarOfficeStyler_Main = new TvnToolbarOfficeStyler(this);
    vnToolbarOfficeStyler_Main->setObjectName(QStringLiteral("vnToolbarOfficeStyler_Main"));
    vnMenuStyler_Main = new TvnMenuStyler(this);
    vnMenuStyler_Main->P_Set_Name(QStringLiteral("vnMenuStyler_Main"));

    gvnHost_Manager_ObjectList = new TvnHost_Manager_ObjectList;
    // The table is counted while the main window is made and first painted; its first load takes the counts.
    gvnHost_Manager_ObjectList->P_Count_Ahead(gd_Program_Database);
    // Captures nothing and looks the list up when run, so a call after P_Destroy does nothing.
    gOn_Delay_Execute_For_DM_Main = [] {
        if (gvnHost_Manager_ObjectList != nullptr) {
            gvnHost_Manager_ObjectList->PP_First_Load();
        }
    };
    gOn_Each_Second_For_DM_Main = [](qint64) {};
    // Holds this module's address, so the destructor has to clear the hook.
    gOn_Destroy_DM_Main = [this] { P_Destroy(); };
    gDM_Main = this;
}

TDM_Main::~TDM_Main()
{
    P_Destroy();
    gOn_Delay_Execute_For_DM_Main = nullptr;
    gOn_Each_Second_For_DM_Main = nullptr;
    gOn_Destroy_DM_Main = nullptr;
    if (gDM_Main == this) {
        gDM_Main = nullptr;
    }
}

void TDM_Main::P_Destroy()
{
    // The global is null before the list's destructor starts, and a second call deletes null,
    // which does nothing.
    delete std::exchange(gvnHost_Manager_ObjectList, nullptr);
}
