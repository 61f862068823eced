// The main menu of TvnShell_Actions: built from the shell actions and the backup service's actions, dressed in the
// family's menu look and put on the main window's menu tool bar.

#include "app/data_module.h"
#include "app/shell_actions.h"
#include "controls/basic_action.h"
#include "controls/image_list.h"
#include "controls/main_menu.h"
#include "controls/tool_bar.h"
#include "core/configuration_records.h"
#include "core/globals.h"
#include "core/words.h"
#include "services/backup_service.h"

#include <QAction>
#include <QWidget>

namespace {

// An entry that only opens the entries below it: at the end of the parent, or of the bar without one.
TvnMenuItem* F_Add_Sub_Menu(TvnMainMenu& xvMenu, const QString& xcWord_ID, int xcImageIndex,
                            TvnMenuItem* xcMother_MenuItem = nullptr)
{
    auto* item = new TvnMenuItem(&xvMenu);
    item->P_Set_Caption(F_Word(xcWord_ID));
    item->P_Set_ImageIndex(xcImageIndex);
    if (xcMother_MenuItem) {
        xcMother_MenuItem->P_Add(item);
    } else {
        P_Add_Menu_Item(&xvMenu, item);
    }
    return item;
}

// The menu in the family's menu look (the caption font, the check and sub-menu glyphs of the shared images), with
// the shared images. Dressed before its entries come, so that the bar measures them in this look.
void P_Dress_Main_Menu(TvnMainMenu* xcMenu)
{
    TvnImageList* images = F_vnImageList_Mother();
    P_Dress_Menu(xcMenu, gCommon_Configuration._Caption_Font, images, cImageIndex_For_Checked, cImageIndex_For_Root);
    xcMenu->P_Set_Images(images);
}

// Puts the menu on the form's menu tool bar. The tool bar's place of the menu, which owns the menu from now on;
// nullptr when the form has no menu tool bar.
QAction* F_Put_On_Menu_Tool_Bar(QWidget* xcForm, TvnMainMenu* xcMenu)
{
    auto* tool_Bar = xcForm->findChild<TvnToolBar*>(QStringLiteral("vnToolBar_Menu"));
    return tool_Bar ? tool_Bar->addWidget(xcMenu) : nullptr;
}

}  // namespace

void TvnShell_Actions::P_Create_Main_Menu()
{
    QWidget* form = gForm_Mother_Main;
    if (!form) {
        return;
    }
    P_Free_Main_Menu();
    auto* menu = new TvnMainMenu(form);
    menu->setObjectName(QStringLiteral("vnMainMenu"));
    fMain_Menu = menu;
    gvnMainMenu = menu;  // a guarded pointer: it clears itself when the menu goes
    P_Dress_Main_Menu(menu);
    menu->BeginUpdate();
    menu->P_Set_Is_Auto_Hotkeys(false);

    TvnMenuItem* file = F_Add_Sub_Menu(*menu, QStringLiteral("WD0018"), -1);
    menu->F_Add_Action(Action_Form_Configuration.get(), file);
    menu->F_Add_Action(Action_Terminate_Program.get(), file);

    TvnMenuItem* data = F_Add_Sub_Menu(*menu, QStringLiteral("WD0017"), 19, file);
    if (TvnData_Backup* backup = gvnData_Backup) {
        menu->F_Add_Action(backup->Action_Compress_All_Data_Fodler.get(), data);
        menu->F_Add_Action(backup->Action_Compress_Just_This_Data.get(), data);
    }
    menu->P_Add_Separater(data);
    menu->F_Add_Action(Action_Open_This_Program_Installed_Folder.get(), data);
    if (TvnData_Backup* backup = gvnData_Backup) {
        menu->F_Add_Action(backup->Action_Open_This_Program_Data_Folder.get(), data);
    }
    menu->P_Add_Separater(data);
    menu->F_Add_Action(Action_Initialize_Component_Data.get(), data);
    menu->F_Add_Action(Action_Initialize_Configuration_Data.get(), data);
    menu->F_Add_Action(Action_Initialize_Common_Configuration_Data.get(), data);
    if (TvnData_Backup* backup = gvnData_Backup) {
        // An invisible action: its entry stays hidden.
        menu->F_Add_Action(backup->Action_Delete_All_Velnor_Data.get(), data);
    }

    TvnMenuItem* options = F_Add_Sub_Menu(*menu, QStringLiteral("WD0014"), 28, file);
    menu->F_Add_Action(Action_Toggle_Stay_on_The_Top.get(), options);
    menu->F_Add_Action(fDM.Auto_Execute_on_Program_Start.get(), options);
    menu->P_Add_Separater(options);

    TvnMenuItem* help = F_Add_Sub_Menu(*menu, QStringLiteral("WD0015"), 23);
    menu->F_Add_Action(Action_Form_About.get(), help);
    menu->EndUpdate();

    fMain_Menu_Place = F_Put_On_Menu_Tool_Bar(form, menu);
}

void TvnShell_Actions::P_Free_Main_Menu()
{
    // The tool bar's place frees the menu with it.
    delete fMain_Menu_Place.data();
    delete fMain_Menu.data();
}
