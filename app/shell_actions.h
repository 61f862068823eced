#pragma once
// TvnShell_Actions: the program-wide commands that the data module owns, with their captions (word ids), images
// of the shared image list and handlers, the main menu built from them and from the backup service's actions, and
// the date/time display actions. The data module creates it and installs it behind the shell-actions seam
// (services/shell_service_seams.h).
//
// The main menu stands on the main window's menu tool bar:
//   "WD0018"  configuration, close,
//             "WD0017" (data): the two backups, -, installed folder, data folder, -, the three initialise entries,
//                              the hidden delete-all entry of the backup service,
//             "WD0014" (options): stay on top, start-up switch, -
//   "WD0015"  about
// An initialise entry empties its settings table only after its delete confirmation was answered Yes.
// Moving the window, hiding it (the Escape key's action), the maker's web site and the screen snap are in no menu.

#include "services/shell_service_seams.h"
#include "controls/main_menu.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QObject;
class TvnBasic_Action;
class TvnDM;
class TvnPopUpMenu;
class TvnDateTime_Display_Actions;

class TvnShell_Actions : public QObject, public IShell_Actions_Service
{
public:
    // The date/time display actions; the shell actions come with P_Create_Shell_Actions.
    explicit TvnShell_Actions(TvnDM& xvDM);
    // Frees the main menu (clearing gvnMainMenu), then the actions.
    ~TvnShell_Actions() override;
    TvnShell_Actions(const TvnShell_Actions&) = delete;
    TvnShell_Actions& operator=(const TvnShell_Actions&) = delete;

    // Flips the main window's stay-on-top band, stores the new state under "_Is_Stay_on_The_Top" and checks the
    // action to match.
    std::unique_ptr<TvnBasic_Action> Action_Toggle_Stay_on_The_Top;
    // The orderly shut-down.
    std::unique_ptr<TvnBasic_Action> Action_Terminate_Program;
    // Shows the program's executable in the file manager, when it is in the core folder.
    std::unique_ptr<TvnBasic_Action> Action_Open_This_Program_Installed_Folder;
    // After the delete confirmation: the program's window settings (vnComponent), its settings (vnConfiguration,
    // then the configuration dialog's load) and the family's settings (vnConfiguration of the family database).
    std::unique_ptr<TvnBasic_Action> Action_Initialize_Component_Data;
    std::unique_ptr<TvnBasic_Action> Action_Initialize_Configuration_Data;
    std::unique_ptr<TvnBasic_Action> Action_Initialize_Common_Configuration_Data;
    // The configuration dialog over the main window (the installed opener), then a repaint of the main window.
    std::unique_ptr<TvnBasic_Action> Action_Form_Configuration;
    // The about box over the main window.
    std::unique_ptr<TvnBasic_Action> Action_Form_About;
    // Puts the mouse pointer at the middle of the main window's top edge, with the size-all cursor over the window.
    std::unique_ptr<TvnBasic_Action> Action_Move_Application;
    // Minimises the main window (P_Hide_o_TrayIcon); the Escape key of the main window runs it.
    std::unique_ptr<TvnBasic_Action> Action_Hide_o_TrayIcon;
    // Opens the maker's web site, which its caption names.
    std::unique_ptr<TvnBasic_Action> Action_Go_To_The_Marvesh;
    // The main window snaps to the screen edges at _Snap_Distance while _Is_Snap_Effect is set; otherwise it does
    // not snap. The data module's preparation runs it once.
    std::unique_ptr<TvnBasic_Action> Action_Snap_Effect;

    TvnDateTime_Display_Actions* avnDateTime_Display_Actions() const { return fDateTime_Display_Actions; }
    // The main menu while it exists.
    TvnMainMenu* avnMainMenu() const { return fMain_Menu; }

    // The shell actions with their captions, images and handlers.
    void P_Create_Shell_Actions() override;
    // The main menu (gvnMainMenu) in place of a former one, in the menu styler's look with the shared images, on
    // the main window's menu tool bar. Nothing without a main window.
    void P_Create_Main_Menu() override;
    // Marks the display choices of gBasic_Configuration, without saving.
    void P_Show_DateTime_Choices() override;
    void P_Show_Stay_on_The_Top(bool xcIs_On_Top) override;
    void P_Apply_Snap_Effect() override;

    // Minimises the main window.
    void P_Hide_o_TrayIcon();
    // The configuration dialog over the main window, on the named tab sheet (empty: the page last selected), then
    // a repaint of the main window.
    void P_Form_Configuration(const QString& xcTabSheet_Name);
    // Fills the menu that raised the popup (the sender): move, -, hide, close.
    void P_on_Popup_vnTaskBarMenu(QObject* xcSender);

private:
    std::unique_ptr<TvnBasic_Action> F_New_Action(const QString& xcWord_ID, int xcImageIndex,
                                                  std::function<void()> xcExecute);
    void P_Toggle_Stay_on_The_Top();
    void P_Open_Installed_Folder();
    void P_Move_Application();
    // Takes the main menu off the tool bar and frees it.
    void P_Free_Main_Menu();

    TvnDM& fDM;
    TvnDateTime_Display_Actions* fDateTime_Display_Actions = nullptr;
    QPointer<TvnMainMenu> fMain_Menu;
    QPointer<QAction> fMain_Menu_Place;
};
