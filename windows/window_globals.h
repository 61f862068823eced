#pragma once
// The window framework's program-wide state: the main window's page control, the hooks the data module installs
// for the main window's first load and for the program-wide key bindings, and whether the main window has run its
// delayed set-up.

#include <QPointer>
#include <QWidget>
#include <functional>

class QKeyEvent;
class TvnPageControl;
class TvnPanel_SpeedButton;
class TvnToolBar;

// The main window's page control (its first page control named "vnPageControl_Main"); nullptr before.
inline QPointer<TvnPageControl> gPageControl_Main;
// The main window's speed-button tool bar and its hidden speed-button strip; nullptr before the main window.
inline QPointer<TvnToolBar> gvnToolBar_SpeedButton;
inline QPointer<TvnPanel_SpeedButton> gvnPanel_SpeedButton;
// Set once the main window's delayed set-up has started.
inline bool gIs_Main_Form_Started = false;
// Run by the main window's delayed set-up instead of showing its inner panel (the program's first load).
inline std::function<void()> gOn_First_Load;
// Run by the main window's delayed set-up after its first load, with the program's first command-line argument
// (empty when none): the messenger's handling of a command given at start (installed with the messenger).
inline std::function<void(const QString& xcParameter)> gOn_Command_Line_For_Main_Form;
// The program-wide key bindings: every key pressed without Ctrl on a base form goes here first.
// Returns whether it consumed the key.
inline std::function<bool(QWidget* xcForm, QKeyEvent* xcEvent)> gOn_Key_Down_For_Bindings;
// The text-to-speech relay: every message text goes here before it is shown.
inline std::function<void(const QString& xcText)> gOn_Send_Text_To_Speech;
