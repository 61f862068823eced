#pragma once
// TForm_Mother_Main: the base form of the program's main window. It adds to the base form the dock panel with the
// menu and speed-button tool bars, the hidden speed-button strip, the logo banner, the creation of the program-wide
// services through the data module, the saved main-window placement, the gate that lets the window close only
// through the orderly shut-down, the receiving of the family's messages and the Escape-key action.

#include "windows/form_mother.h"

#include <QSize>
#include <memory>

class TWindow_Listener;
class TvnHTMLabel;
class TvnPanel;
class TvnToolBar;

// The panel at the top of the main window's body that carries its two tool bars. Its height follows what the
// tool bars hold, so a button added later is never cut off.
class TvnDockPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TvnDockPanel(QWidget* xcParent = nullptr);

protected:
    bool event(QEvent* xcEvent) override;

private:
    void P_Fit_Height();
};

class TForm_Mother_Main : public TForm_Mother
{
    Q_OBJECT

public:
    explicit TForm_Mother_Main(QWidget* xcParent = nullptr);
    ~TForm_Mother_Main() override;

    TvnDockPanel* vnDockPanel_Main = nullptr;
    TvnToolBar* vnToolBar_Menu = nullptr;
    TvnToolBar* vnToolBar_SpeedButton = nullptr;

    // The skin, the globals of the main window, the tool bars, the speed-button strip, the HTML label, the logo
    // banner, the base set-up, the data module's preparation, the title, the main page control, the saved
    // placement and the family-message listener. A descendant's own set-up calls it.
    void FormCreate() override;
    // Set when Escape minimised the window.
    bool aIs_Escape_Key() const { return fIs_Escape_Key; }
    // The designed size of the window's body, inside the painted title bar and border; the window is sized to
    // hold it once the skin is set, before a saved size is restored. An empty size keeps the window's size.
    QSize mClient_Size;

protected:
    void FormActivate() override;
    // Refused while closing is not allowed; otherwise asks the orderly shut-down, which closes the other forms
    // first and the main window once they are gone.
    bool FormCloseQuery() override;
    // Saves the placement, moves every form out of sight, frees the program's lists and the data module.
    void FormClose() override;
    // Escape runs the data module's hide action (which minimises the window) unless a child form is open or the
    // Escape setting is off.
    void PP_Treat_Escape_Key() override;

private:
    TvnHTMLabel* fvnHTMLabel = nullptr;
    bool fIs_Escape_Key = false;
    std::unique_ptr<TWindow_Listener> fWindow_Listener;
};

// Run by the main window's close to free the program's own lists before the data module goes.
inline std::function<void()> gOn_Destroy_DM_Main;
