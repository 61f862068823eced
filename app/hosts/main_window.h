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
    TvnMemo* vnMemo_Document = nullptr;

    // Size limits (at least 300 x 300), the base set-up, the tabs' pictures without captions.
    void FormCreate() override;

protected:
    // Binds the hosts list to this window's tabs, the program database and its table, and prepares it.
    void PP_Delay_Execute() override;
};
