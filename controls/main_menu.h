#pragma once
// The menu bar of the main window, built from actions like the context menus: top-level entries with sub-menus
// of action entries and separators, in the look of a TvnMenuStyler and with the pictures of an image list.
// The keyboard reaches it as it reaches a desktop's menu bar: F10 anywhere in its window opens its first entry
// with the entry's first action selected (the arrows then move through the entries, Enter runs one, Escape
// closes), and Alt with the underlined letter of an entry's caption ("&File") opens that entry. Escape on the bar
// itself (the second Escape after an open entry) gives the keyboard back to the control of its window that last
// had it. An entry whose caption underlines no letter answers to Alt
// with its first letter ("File": Alt+F), as a desktop's menu bar does; of two such entries with the same first
// letter, the first one answers.

#include "controls/menu_root.h"
#include <QPointer>

#include <QMenuBar>


class TvnMainMenu : public QMenuBar, public TvnMenu_Root
{
    Q_OBJECT

public:
    explicit TvnMainMenu(QWidget* xcOwner = nullptr);

    // The owning form; nullptr when the owner is no form.
    QWidget* aForm() const { return fForm; }
    // Stored: the desktop's menus add no accelerator keys of their own.
    bool aIs_Auto_Hotkeys() const { return fIs_Auto_Hotkeys; }
    void P_Set_Is_Auto_Hotkeys(bool xcIs_Auto_Hotkeys) { fIs_Auto_Hotkeys = xcIs_Auto_Hotkeys; }

    // A separator owned by the menu at the end of the parent; without a parent nothing is added (the bar itself
    // holds no separators).
    void P_Add_Separater(TvnMenuItem* xcMother_MenuItem);
    // An entry bound to the action, owned by the menu, at the end of the parent (or of the bar); nullptr and
    // nothing added for no action.
    TvnMenuItem* F_Add_Action(TvnBasic_Action* xcAction, TvnMenuItem* xcMother_MenuItem = nullptr);
    // The same, inserted at the position of the parent (or of the bar).
    TvnMenuItem* F_Insert_Action(TvnBasic_Action* xcAction, qint16 xcIndex, TvnMenuItem* xcMother_MenuItem = nullptr);

    // Opens the first visible and enabled top-level entry, as F10 does.
    void P_Open_First_Entry();

protected:
    void keyPressEvent(QKeyEvent* xcEvent) override;
    // An entry added, changed (a new caption) or removed gives the first-letter keys again.
    void actionEvent(QActionEvent* xcEvent) override;

private:
    void P_Make_First_Letter_Keys();
    // Opens the entry with the first action of its sub-menu selected, so that Enter runs it.
    void P_Open_Entry(QAction* xcEntry);

    QWidget* fForm = nullptr;
    // The control of the bar's window that last had the keyboard, other than the bar.
    QPointer<QWidget> fKeyboard_Owner;
    bool fIs_Auto_Hotkeys = true;
};

// The main window's menu bar while it exists; nullptr otherwise.
inline QPointer<TvnMainMenu> gvnMainMenu;
