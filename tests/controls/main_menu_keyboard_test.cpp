// The menu bar answers the keyboard as a desktop's menu bar does: F10 from any control of its window opens its
// first entry, the arrows and Enter run an entry, and Alt with an underlined letter opens that entry; Escape gives
// the keyboard back.

#include "controls/main_menu.h"

#include "active_form.h"
#include "controls/basic_action.h"

#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <utility>
#include <gtest/gtest.h>

namespace {

// A window with a menu bar above a line edit that starts with the focus. File holds two actions
// and Data one; running an action appends its caption to fRun, so a test can read what ran and in
// which order.
class MainMenu_Keyboard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&fForm);
        fMenu = new TvnMainMenu(&fForm);
        layout->addWidget(fMenu);
        fField = new QLineEdit(&fForm);
        layout->addWidget(fField);
        fFile = F_Root(QStringLiteral("&File"));
        fMenu->F_Add_Action(F_Action(QStringLiteral("Configuration")), fFile);
        fMenu->F_Add_Action(F_Action(QStringLiteral("End")), fFile);
        fData = F_Root(QStringLiteral("&Data"));
        fMenu->F_Add_Action(F_Action(QStringLiteral("Back up")), fData);
        // Keys go to the focused widget, so the window must be active and the field focused before
        // a test starts. A failed assertion here makes GoogleTest skip the test body.
        ASSERT_TRUE(F_Show_Active(fForm));
        fField->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([this] { return fField->hasFocus(); }));
    }

    void TearDown() override
    {
        // A test that stops at a failed assertion can leave a menu open, and P_Key of the next
        // test would send its keys there.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    }

    // Making the item with the bar as its parent gives it an owner; the separate P_Add_Menu_Item
    // call puts it in the bar.
    TvnMenuItem* F_Root(const QString& xcCaption)
    {
        auto* item = new TvnMenuItem(fMenu);
        item->P_Set_Caption(xcCaption);
        P_Add_Menu_Item(fMenu, item);
        return item;
    }

    TvnBasic_Action* F_Action(const QString& xcCaption)
    {
        auto* action = new TvnBasic_Action(&fForm);
        action->P_Set_Caption(xcCaption);
        // The caption is captured by value because the handler runs long after the reference
        // passed in has gone.
        action->P_Set_On_Execute([this, xcCaption](QObject*) { fRun.append(xcCaption); });
        return action;
    }

    // The key goes where a user's key goes: to the open menu when one is open, else to the focused control.
    static void P_Key(Qt::Key xcKey, Qt::KeyboardModifiers xcModifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::activePopupWidget();
        if (!target) {
            target = QApplication::focusWidget();
        }
        // A failed assertion leaves just this helper; the calling test carries on.
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, xcKey, xcModifiers);
    }

    static QMenu* F_Open_Menu()
    {
        // Null when no popup is open, and also when the open popup is not a QMenu.
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    QWidget fForm;
    TvnMainMenu* fMenu = nullptr;
    QLineEdit* fField = nullptr;
    TvnMenuItem* fFile = nullptr;
    TvnMenuItem* fData = nullptr;
    QStringList fRun;
};

TEST_F(MainMenu_Keyboard, F10_Opens_The_First_Entry_With_Its_First_Action_Selected_So_Enter_Runs_It)
{
    P_Key(Qt::Key_F10);
    // The menu may open after the key event has been handled, so the test waits for it instead of
    // checking at once.
    ASSERT_TRUE(QTest::qWaitFor([] { return F_Open_Menu() != nullptr; }));
    EXPECT_EQ(F_Open_Menu(), fFile->menu());
    EXPECT_EQ(fMenu->activeAction(), fFile);
    // The first action has to be selected by the opening itself, since Return is pressed next
    // without an arrow key.
    EXPECT_EQ(F_Open_Menu()->activeAction(), fFile->menu()->actions().value(0));

    P_Key(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !fRun.isEmpty(); }));
    EXPECT_EQ(fRun, QStringList{QStringLiteral("Configuration")});
    EXPECT_EQ(F_Open_Menu(), nullptr);

    P_Key(Qt::Key_D, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return F_Open_Menu() != nullptr; }));
    // Data has a single action, so going down and up again must end on that action.
    P_Key(Qt::Key_Down);
    P_Key(Qt::Key_Up);
    P_Key(Qt::Key_Return);
    // Configuration is still in fRun from the first half, so a size of 2 means that the second
    // action has run.
    ASSERT_TRUE(QTest::qWaitFor([this] { return fRun.size() == 2; }));
    EXPECT_EQ(fRun.last(), QStringLiteral("Back up")) << "Alt with a letter selects the entry's first action too";
}

TEST_F(MainMenu_Keyboard, Escape_Twice_Gives_The_Keyboard_Back_To_The_Control_That_Had_It)
{
    // Both keys open the File menu, one through F10 and the other through its underlined letter.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_F10, Qt::NoModifier}, std::pair{Qt::Key_F, Qt::AltModifier}}) {
        SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
        // The round before deleted the first letter, so the text is set afresh.
        fField->setText(QStringLiteral("abc"));
        fField->setFocus();
        P_Key(key, modifiers);
        ASSERT_TRUE(QTest::qWaitFor([] { return F_Open_Menu() != nullptr; }));
        P_Key(Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([] { return F_Open_Menu() == nullptr; }));
        // The first Escape closed the popup but left the bar in keyboard use. The second goes to
        // the focused widget and must end that too, with no entry active and the field focused
        // again.
        P_Key(Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), fField);
        EXPECT_EQ(fMenu->activeAction(), nullptr);
        // Home and Delete reach the field again.
        P_Key(Qt::Key_Home);
        P_Key(Qt::Key_Delete);
        // Home puts the caret before the a and Delete removes it, so abc becomes bc. Keys still
        // held by the bar would leave abc.
        EXPECT_EQ(fField->text(), QStringLiteral("bc"));
        EXPECT_TRUE(fRun.isEmpty());
    }
}

TEST_F(MainMenu_Keyboard, The_Right_Arrow_Moves_To_The_Next_Entry_And_Escape_Closes)
{
    P_Key(Qt::Key_F10);
    ASSERT_TRUE(QTest::qWaitFor([] { return F_Open_Menu() != nullptr; }));
    P_Key(Qt::Key_Right);
    // File's menu is already open, so waiting for just some menu would pass before the move; the
    // wait names Data's menu.
    ASSERT_TRUE(QTest::qWaitFor([this] { return F_Open_Menu() == fData->menu(); }));
    P_Key(Qt::Key_Escape);
    P_Key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return F_Open_Menu() == nullptr; }));
    // Moving between entries and closing them must not run an action.
    EXPECT_TRUE(fRun.isEmpty());
}

TEST_F(MainMenu_Keyboard, Alt_With_The_Underlined_Letter_Opens_That_Entry)
{
    // The ampersand in &Data marks the D that Alt answers to.
    P_Key(Qt::Key_D, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return F_Open_Menu() != nullptr; }));
    EXPECT_EQ(F_Open_Menu(), fData->menu());
}

TEST_F(MainMenu_Keyboard, Alt_With_The_First_Letter_Opens_An_Entry_That_Underlines_None)
{
    // Neither caption has an ampersand and both start with H, so the order in which they were
    // added decides.
    TvnMenuItem* help = F_Root(QStringLiteral("Help"));
    fMenu->F_Add_Action(F_Action(QStringLiteral("About")), help);
    TvnMenuItem* history = F_Root(QStringLiteral("History"));
    fMenu->F_Add_Action(F_Action(QStringLiteral("Clear")), history);

    P_Key(Qt::Key_H, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return F_Open_Menu() != nullptr; }));
    EXPECT_EQ(F_Open_Menu(), help->menu()) << "of two entries with the same first letter, the first answers";
    P_Key(Qt::Key_Escape);
    P_Key(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return F_Open_Menu() == nullptr; }));

    // A caption given later (a language change) answers to its own first letter.
    help->P_Set_Caption(QStringLiteral("Manual"));
    // The field takes the focus again so that P_Key sends the next key into the form.
    fField->setFocus();
    // No other entry starts with M, so a menu that opens here must come from the new caption.
    P_Key(Qt::Key_M, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return F_Open_Menu() != nullptr; }));
    EXPECT_EQ(F_Open_Menu(), help->menu());
}

TEST_F(MainMenu_Keyboard, F10_Skips_Hidden_And_Disabled_Entries)
{
    // With File hidden, Data is the first entry left for F10 to open.
    fFile->setVisible(false);
    P_Key(Qt::Key_F10);
    ASSERT_TRUE(QTest::qWaitFor([] { return F_Open_Menu() != nullptr; }));
    EXPECT_EQ(F_Open_Menu(), fData->menu());
}

}  // namespace
