#pragma once
// TvnStatusBar_Main: the status bar at the bottom of the main window, through which long work anywhere in the
// program shows a cancel button and progress bars and messages and countdowns show a hint. Its panels, from left to
// right: the cancel button, the total and the item progress bar, the panels of the program's own class
// (P_Prepare_For_This), and the hint panel, which stretches over the rest. Its type is saved in the settings store
// when it becomes sbt_Status or sbt_Time.
//
// TvnStatusBar_Main_For_This: this program's class, which adds nothing. The single main bar is gvnStatusBar_Main.

#include "windows/statusbar/framework_status_bar.h"

#include <QPointer>

class TvnBasic_Action;
class TvnMenuItem;
class TvnPopUpMenu;

class TvnStatusBar_Main : public TvnStatusBar
{
    Q_OBJECT

public:
    // A main bar; Action_sbt_Status switches it to sbt_Status.
    explicit TvnStatusBar_Main(QWidget* xcParent = nullptr);
    ~TvnStatusBar_Main() override;

    // Never filled.
    TvnMenuItem* fMenuItem_Sub_For_StatusBar_Type = nullptr;
    // Executing it sets sbt_Status; no menu or button uses it in this program.
    std::unique_ptr<TvnBasic_Action> Action_sbt_Status;

    // All panels removed, the clock tick on the bar timer, then the panels from left to right.
    void P_Prepare() override;
    // The main bar's types add: sbt_Time (P_Set_sbt_Time), sbt_Text_3 (text panels 1 to 3),
    // sbt_Text_2_n_Progress_2 (text panels 1 and 2, both progress bars reset) and sbt_Progress_1_n_Text_1 (the
    // total progress reset, text panel 1).
    void P_Set_StatusBar_Type(TEnum_StatusBar_Type xcStatusBar_Type) override;
    // Where a program's own class builds its panels (between the item progress bar and the hint); empty here.
    virtual void P_Prepare_For_This();
    // Prepares the menu with the popup look and the shared image list, makes it the menu whose entry hints the main
    // window shows, and ends its update.
    void P_Create_PopUpMenu(TvnPopUpMenu* xcPopUpMenu);
    // A resize handler that nothing assigns.
    void P_on_Resize_on_vnStatusBar(QObject* xcSender);

    // The bar timer runs the clock, status button 1 shows the clock image (40), the hint panel is shown and the
    // type saved. Status button 1 must have been built by P_Prepare_For_This (passed over when it was not).
    void P_Set_sbt_Time();
    // The clock tick: counts, and with sbt_Time the hint panel's Text becomes the date-and-time text.
    void P_on_Timer_For_Clock();
};

class TvnStatusBar_Main_For_This : public TvnStatusBar_Main
{
    Q_OBJECT

public:
    explicit TvnStatusBar_Main_For_This(QWidget* xcParent = nullptr) : TvnStatusBar_Main(xcParent) {}
};

// The main window's status bar (nullptr while there is none).
inline QPointer<TvnStatusBar_Main> gvnStatusBar_Main;
