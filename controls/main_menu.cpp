/*
 * Gives the menu bar its keyboard access and its action entries. F10 and the Alt letters both end
 * in P_Open_Entry, which opens an entry and selects its first usable action; Escape hands the
 * focus back to the widget recorded by the focusChanged connection. An action event of the bar
 * rebuilds the letter shortcuts, so they follow the entries. New items go to a parent item or,
 * without one, to the bar itself.
 */
#include "controls/main_menu.h"

#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QSet>
#include <QShortcut>

TvnMainMenu::TvnMainMenu(QWidget* xcOwner) : QMenuBar(xcOwner), TvnMenu_Root(this)
{
    fForm = xcOwner && xcOwner->isWindow() ? xcOwner : nullptr;
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, &TvnMainMenu::P_Open_First_Entry);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* xcNow) {
        // Open menus are windows of their own: only the controls of the bar's window count.
        if (xcNow && xcNow != this && xcNow->window() == window()) {
            // Held by a QPointer: a control deleted meanwhile reads as null, and Escape then falls
            // back to the window.
            fKeyboard_Owner = xcNow;
        }
    });
}

void TvnMainMenu::P_Open_First_Entry()
{
    for (QAction* entry : actions()) {
        if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator()) {
            P_Open_Entry(entry);
            return;
        }
    }
}

void TvnMainMenu::P_Open_Entry(QAction* xcEntry)
{
    // Activating the entry pops up its sub-menu, so the visibility test below tells whether there
    // is an open menu to select in.
    setActiveAction(xcEntry);
    QMenu* menu = xcEntry->menu();
    if (menu == nullptr || !menu->isVisible()) {
        return;
    }
    for (QAction* action : menu->actions()) {
        if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
            menu->setActiveAction(action);
            return;
        }
    }
}

void TvnMainMenu::keyPressEvent(QKeyEvent* xcEvent)
{
    const bool is_Escape = xcEvent->key() == Qt::Key_Escape;
    // The base class handles the key first, so the test after it sees the focus and popup state
    // that the key left behind.
    QMenuBar::keyPressEvent(xcEvent);
    // Escape with no entry open leaves the bar: the keyboard goes back where it was.
    if (is_Escape && hasFocus() && QApplication::activePopupWidget() == nullptr) {
        setActiveAction(nullptr);
        if (fKeyboard_Owner && fKeyboard_Owner->isVisible() && fKeyboard_Owner->isEnabled()) {
            fKeyboard_Owner->setFocus(Qt::MenuBarFocusReason);
        } else {
            window()->setFocus(Qt::MenuBarFocusReason);
        }
    }
}

void TvnMainMenu::actionEvent(QActionEvent* xcEvent)
{
    QMenuBar::actionEvent(xcEvent);
    P_Make_First_Letter_Keys();
}

void TvnMainMenu::P_Make_First_Letter_Keys()
{
    // The keys are found among the bar's children, not kept in a member: the entries leave the bar while the
    // menu root, a base of this class, is freed, after this class's own members are gone.
    const QString key_Name = QStringLiteral("vnFirst_Letter_Key");
    // The old keys go first: two shortcuts on the same letter would be ambiguous, and activated
    // would not fire for either.
    qDeleteAll(findChildren<QShortcut*>(key_Name, Qt::FindDirectChildrenOnly));
    QSet<QChar> taken;
    for (QAction* entry : actions()) {
        const QString caption = entry->text();
        if (entry->isSeparator() || caption.isEmpty() || !QKeySequence::mnemonic(caption).isEmpty()) {
            continue;
        }
        // With "File", "Format" and "Edit", File gets Alt+F and Edit gets Alt+E; Format finds F
        // taken and gets no key.
        const QChar letter = caption.at(0).toUpper();
        if (!letter.isLetterOrNumber() || taken.contains(letter)) {
            continue;
        }
        taken.insert(letter);
        auto* key = new QShortcut(QKeySequence(QStringLiteral("Alt+") + letter), this);
        key->setObjectName(key_Name);
        // The captured entry does not outlive its use: removing or deleting an action sends the
        // bar an action event, which replaces these keys.
        connect(key, &QShortcut::activated, this, [this, entry] {
            if (entry->isVisible() && entry->isEnabled()) {
                P_Open_Entry(entry);
            }
        });
    }
}

void TvnMainMenu::P_Add_Separater(TvnMenuItem* xcMother_MenuItem)
{
    if (xcMother_MenuItem) {
        xcMother_MenuItem->P_Add(F_New_Separator_Item(this));
    }
}

TvnMenuItem* TvnMainMenu::F_Add_Action(TvnBasic_Action* xcAction, TvnMenuItem* xcMother_MenuItem)
{
    TvnMenuItem* item = F_New_Action_Item(xcAction, this);
    if (item && xcMother_MenuItem) {
        xcMother_MenuItem->P_Add(item);
    } else if (item) {
        P_Add_Menu_Item(this, item);
    }
    return item;
}

TvnMenuItem* TvnMainMenu::F_Insert_Action(TvnBasic_Action* xcAction, qint16 xcIndex, TvnMenuItem* xcMother_MenuItem)
{
    TvnMenuItem* item = F_New_Action_Item(xcAction, this);
    if (item && xcMother_MenuItem) {
        xcMother_MenuItem->P_Insert(xcIndex, item);
    } else if (item) {
        P_Insert_Menu_Item(this, xcIndex, item);
    }
    return item;
}
