#pragma once
// TForm_Main_Host_Manager: the hosts manager's main window. Its page control has two icon tabs: the list tab with
// the hosts list's panel view, and the file tab with the hosts file in a memo under a speed-button strip. Its class
// name is the window class by which a second start and the family's programs find it.

#include "app/main_window_base.h"

class QWidget;
class TvnMemo;
class TvnPageControl;

class TForm_Main_Host_Manager : public TForm_Mother_Main
{
    Q_OBJECT

public:
    // The page control with its two tabs, 638 x 491, then FormCreate.
    explicit TForm_Main_Host_Manager(QWidget* xcParent = nullptr);

    TvnPageControl* vnPageControl_Main = nullptr;
    QWidget* TabSheet_List = nullptr;
    QWidget* TabSheet_Document = nullptr;
    // The hosts file's text on the file tab: made with the first load, after the window's first paint.
    TvnMemo* vnMemo_Document = nullptr;

    // Size limits (at least 300 x 300), the base set-up, the tabs' pictures without captions.
    void FormCreate() override;

protected:
    // While a write of the hosts file waits for the administrator's password, the close first says (once) that the
    // change is kept and reaches the file at the next start; then the base decides.
    bool FormCloseQuery() override;
    // Binds the hosts list to this window's tabs, the program database and its table, and prepares it.
    void PP_Delay_Execute() override;
    // After the first load the shown page takes the keyboard.
    void PP_on_Timer_Delay_Execute() override;
    // Insert anywhere on the list tab is the list's Insert gesture (whatever control there has the focus).
    bool eventFilter(QObject* xcWatched, QEvent* xcEvent) override;

private:
    // The file tab's memo, filling its page, once.
    void P_Make_Document_Memo();
    // The first control of the page that can take the keyboard takes it: the list (or its empty-list text) on
    // the list tab, the hosts file's text on the file tab.
    void P_Focus_Page(QWidget* xcPage);
    // A page change moves the keyboard to the new page's content unless it is already there.
    void P_on_Page_Changed();
    bool F_Is_List_Tab_Key(QObject* xcWatched, QEvent* xcEvent) const;

    bool fIs_Told_Waiting_Write = false;
};
