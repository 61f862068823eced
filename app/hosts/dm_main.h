#pragma once
// TDM_Main: the hosts manager's own data module (DM_Main). It creates the hosts list, makes the main window's
// first load the hosts list's first load, holds the tool-bar and menu stylers of the main window and frees the
// hosts list when the main window closes.

#include <QObject>
#include <QPointer>

class TvnMenuStyler;
class TvnToolbarOfficeStyler;

class TDM_Main : public QObject
{
public:
    // Creates gvnHost_Manager_ObjectList and sets the first-load, per-second and close hooks.
    explicit TDM_Main(QObject* xcOwner = nullptr);
    // Frees the hosts list when the main window's close has not done so, and clears the hooks.
    ~TDM_Main() override;
    TDM_Main(const TDM_Main&) = delete;
    TDM_Main& operator=(const TDM_Main&) = delete;

    TvnToolbarOfficeStyler* vnToolbarOfficeStyler_Main = nullptr;
    TvnMenuStyler* vnMenuStyler_Main = nullptr;

    // Frees the hosts list (run by the main window's close).
    void P_Destroy();
};

inline QPointer<TDM_Main> gDM_Main;
