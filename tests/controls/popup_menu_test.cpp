#include "controls/popup_menu.h"

#include "controls/basic_action.h"
#include "controls/component_identity.h"
#include "controls/image_list.h"
#include "controls/menu_styler.h"
#include "core/configuration_records.h"
#include "core/errors.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

QStringList F_Captions(const QList<TvnMenuItem*>& xcItems)
{
    QStringList captions;
    for (const TvnMenuItem* item : xcItems) {
        captions.append(item->aCaption());
    }
    return captions;
}

void P_Open(TvnPopUpMenu& xvMenu)
{
    xvMenu.popup(QPoint(0, 0));
    xvMenu.hide();
}

// A context menu as the views build theirs: each action is offered when it has a handler and its veto agrees.
class PopupMenu_Rebuild : public ::testing::Test
{
protected:
    struct TEntry
    {
        TvnBasic_Action* _Action;
        TEvent_for_Var_Boolean _Veto;
    };

    TvnBasic_Action* F_Action(const QString& xcCaption, bool xcHas_Handler)
    {
        auto* action = new TvnBasic_Action(&fOwner);
        action->P_Set_Caption(xcCaption);
        action->P_Set_Hint(xcCaption + QStringLiteral(" hint"));
        if (xcHas_Handler) {
            action->P_Set_On_Execute([this](QObject* xcSender) { fExecuted.append(xcSender); });
        }
        return action;
    }

    void SetUp() override
    {
        fMenu = new TvnPopUpMenu(&fOwner);
        fMenu->P_Set_On_Popup([this](QObject* xcSender) {
            ++fOpenings;
            TvnPopUpMenu* menu = F_Prepare_PopupMenu(xcSender, nullptr, false);
            for (const TEntry& entry : fEntries) {
                if (!entry._Action) {
                    menu->P_Add_Separater();
                } else if (F_Is_Action_Offered(entry._Action, entry._Veto)) {
                    menu->F_Add_Action(entry._Action);
                }
            }
            menu->EndUpdate();
        });
    }

    QWidget fOwner;
    TvnPopUpMenu* fMenu = nullptr;
    QList<TEntry> fEntries;
    QList<QObject*> fExecuted;
    int fOpenings = 0;
};

TEST_F(PopupMenu_Rebuild, Offers_An_Action_Only_With_A_Handler_And_A_Veto_That_Agrees)
{
    const auto allow = [](bool& xvValue) { xvValue = true; };
    const auto refuse = [](bool& xvValue) { xvValue = false; };
    const auto silent = [](bool&) {};
    fEntries = {
        {F_Action(QStringLiteral("No handler"), false), nullptr},
        {F_Action(QStringLiteral("Handler"), true), nullptr},
        {F_Action(QStringLiteral("Allowed"), true), allow},
        {F_Action(QStringLiteral("Refused"), true), refuse},
        {F_Action(QStringLiteral("Unanswered"), true), silent},
        {F_Action(QStringLiteral("Allowed, no handler"), false), allow},
    };
    P_Open(*fMenu);
    EXPECT_EQ(F_Captions(fMenu->F_Items()), QStringList({QStringLiteral("Handler"), QStringLiteral("Allowed")}));
}

TEST_F(PopupMenu_Rebuild, Each_Opening_Rebuilds_The_Entries_From_The_Actions_With_Hints_And_Separators)
{
    TvnBasic_Action* add = F_Action(QStringLiteral("Add"), true);
    TvnBasic_Action* edit = F_Action(QStringLiteral("Edit"), false);
    fEntries = {{add, nullptr}, {nullptr, nullptr}, {edit, nullptr}};
    P_Open(*fMenu);
    ASSERT_EQ(fMenu->F_Items().size(), 2);
    EXPECT_EQ(fMenu->F_Items().at(0)->aHint(), QStringLiteral("Add hint"));
    EXPECT_TRUE(fMenu->F_Items().at(1)->isSeparator());

    // The edit action gets its handler and the add action a new caption: the next opening shows both.
    edit->P_Set_On_Execute([](QObject*) {});
    add->P_Set_Caption(QStringLiteral("Add new"));
    add->P_Set_Hint(QStringLiteral("Add new hint"));
    P_Open(*fMenu);
    EXPECT_EQ(fOpenings, 2);
    const QList<TvnMenuItem*> items = fMenu->F_Items();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(F_Captions(items), QStringList({QStringLiteral("Add new"), QStringLiteral("-"), QStringLiteral("Edit")}));
    EXPECT_EQ(items.at(0)->aHint(), QStringLiteral("Add new hint"));
    EXPECT_EQ(items.at(0)->statusTip(), QStringLiteral("Add new hint"));
    EXPECT_EQ(items.at(0)->aAction(), add);
    EXPECT_TRUE(items.at(1)->isSeparator());
    EXPECT_FALSE(items.at(2)->isSeparator());
}

TEST_F(PopupMenu_Rebuild, Clicking_An_Entry_Runs_Its_Action_And_Leaves_The_Action_Alive)
{
    TvnBasic_Action* add = F_Action(QStringLiteral("Add"), true);
    fEntries = {{add, nullptr}};
    P_Open(*fMenu);
    fMenu->F_Items().at(0)->trigger();
    EXPECT_EQ(fExecuted, QList<QObject*>({add}));
    P_Open(*fMenu);
    fMenu->F_Items().at(0)->trigger();
    EXPECT_EQ(fExecuted.size(), 2);
}

TEST_F(PopupMenu_Rebuild, A_Handler_Error_Is_Shown_And_The_Menu_Goes_On)
{
    TvnBasic_Action* broken = F_Action(QStringLiteral("Broken"), false);
    broken->P_Set_On_Execute([](QObject*) { throw EvnError(QStringLiteral("the handler failed")); });
    fEntries = {{broken, nullptr}};
    P_Open(*fMenu);
    fMenu->F_Items().at(0)->trigger();
    EXPECT_TRUE(vntest::F_Messages().F_Texts().join(QLatin1Char('\n')).contains(QStringLiteral("the handler failed")));
}

TEST(PopupMenu, A_Menu_That_Offers_Nothing_Closes_At_Once)
{
    TvnPopUpMenu menu;
    bool is_Offering = false;
    menu.P_Set_On_Popup([&](QObject* xcSender) {
        TvnPopUpMenu* prepared = F_Prepare_PopupMenu(xcSender, nullptr, false);
        prepared->P_Add_Separater();
        if (is_Offering) {
            prepared->F_Add_Menu(0, QStringLiteral("Entry"), -1, nullptr);
        }
        prepared->EndUpdate();
    });
    for (const bool offering : {false, true}) {
        is_Offering = offering;
        menu.popup(QPoint(0, 0));
        QCoreApplication::processEvents();
        EXPECT_EQ(menu.isVisible(), offering);
        menu.hide();
    }
}

TEST(PopupMenu, A_New_Menu_Checks_Nothing_And_Keeps_Natural_Widths)
{
    QWidget form;
    TvnPopUpMenu menu(&form);
    EXPECT_EQ(menu.aCheck_Index(), -1000);
    EXPECT_EQ(menu.aWidth(), -1);
    EXPECT_EQ(menu.aForm(), &form);
    EXPECT_TRUE(menu.aIs_Auto_Hotkeys());
    TvnMenuItem* item = menu.F_Add_Menu(0, QStringLiteral("Zero"), -1, nullptr);
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(item->aMeasure_Width(), -1);

    QWidget panel(&form);
    TvnPopUpMenu panel_Menu(&panel);
    EXPECT_EQ(panel_Menu.aForm(), nullptr);
}

TEST(PopupMenu, Add_Action_Without_An_Action_Adds_Nothing)
{
    TvnPopUpMenu menu;
    EXPECT_EQ(menu.F_Add_Action(nullptr), nullptr);
    EXPECT_TRUE(menu.F_Items().isEmpty());
}

TEST(PopupMenu, Separators_And_Entries_Go_To_The_Root_Or_Below_Their_Parent)
{
    TvnPopUpMenu menu;
    menu.P_Add_Separater(nullptr);
    TvnMenuItem* parent = menu.F_Add_Menu(1, QStringLiteral("Parent"), -1, nullptr);
    menu.F_Add_Menu(2, QStringLiteral("Child"), -1, nullptr, parent);
    menu.P_Add_Separater(parent);
    TvnBasic_Action action;
    action.P_Set_Caption(QStringLiteral("Action"));
    TvnMenuItem* bound = menu.F_Add_Action(&action, parent);

    EXPECT_EQ(F_Captions(menu.F_Items()), QStringList({QStringLiteral("-"), QStringLiteral("Parent")}));
    EXPECT_TRUE(menu.F_Items().at(0)->isSeparator());
    EXPECT_EQ(F_Captions(parent->F_Items()),
              QStringList({QStringLiteral("Child"), QStringLiteral("-"), QStringLiteral("Action")}));
    EXPECT_EQ(parent->F_Item(2), bound);
    EXPECT_EQ(F_Tag(parent->F_Item(0)), 2);
}

TEST(PopupMenu, The_Entry_Whose_Tag_Is_The_Check_Index_Is_Checked)
{
    TvnPopUpMenu menu;
    menu.P_Set_Check_Index(2);
    QList<bool> checks;
    for (int value = 0; value <= 3; ++value) {
        checks.append(menu.F_Add_Menu(value, QString::number(value), -1, nullptr)->isChecked());
    }
    EXPECT_EQ(checks, QList<bool>({false, false, true, false}));
    EXPECT_TRUE(menu.F_Add_SubMenu(2, QStringLiteral("Sub"), -1)->isChecked());
}

TEST(PopupMenu, A_Click_Runs_The_Entry_Handler_With_The_Entry_And_Keeps_The_Check_Mark)
{
    TvnPopUpMenu menu;
    menu.P_Set_Check_Index(7);
    int clicked_Tag = -1;
    TvnMenuItem* item =
        menu.F_Add_Menu(7, QStringLiteral("Seven"), -1, [&](QObject* xcSender) { clicked_Tag = F_Tag(xcSender); });
    item->trigger();
    EXPECT_EQ(clicked_Tag, 7);
    EXPECT_TRUE(item->isChecked());
}

TEST(PopupMenu, A_Fixed_Width_Makes_Every_Added_Entry_Exactly_That_Wide)
{
    for (const int width : {0, 140}) {
        TvnPopUpMenu menu;
        menu.P_Set_Width(width);
        menu.F_Add_Menu(0, QStringLiteral("A rather long caption of the first entry"), -1, nullptr);
        menu.F_Add_Menu(1, QStringLiteral("B"), -1, nullptr);
        for (TvnMenuItem* item : menu.F_Items()) {
            EXPECT_EQ(item->aMeasure_Width(), width);
        }
        menu.popup(QPoint(0, 0));
        EXPECT_EQ(menu.actionGeometry(menu.F_Items().at(0)).width(), width);
        EXPECT_EQ(menu.actionGeometry(menu.F_Items().at(1)).width(), width);
        menu.hide();
    }
}

TEST(PopupMenu, Natural_Widths_Follow_The_Caption)
{
    TvnPopUpMenu menu;
    menu.F_Add_Menu(0, QStringLiteral("A rather long caption of the first entry"), -1, nullptr);
    menu.popup(QPoint(0, 0));
    EXPECT_GT(menu.actionGeometry(menu.F_Items().at(0)).width(), 140);
    menu.hide();
}

TEST(PopupMenu, An_Entry_Bound_To_An_Action_Follows_It_But_Keeps_A_Caption_Of_Its_Own)
{
    TvnPopUpMenu menu;
    TvnBasic_Action action;
    action.P_Set_Caption(QStringLiteral("Delete"));
    action.P_Set_ImageIndex(7);
    action.setShortcut(QKeySequence(Qt::Key_Delete));
    TvnMenuItem* follower = menu.F_Add_Action(&action);
    TvnMenuItem* own = menu.F_Add_Action(&action);
    own->P_Set_Caption(QStringLiteral("Delete (Del)"));
    EXPECT_EQ(follower->aImageIndex(), 7);
    EXPECT_EQ(follower->shortcut(), QKeySequence(Qt::Key_Delete));

    action.P_Set_Caption(QStringLiteral("Remove"));
    action.setEnabled(false);
    action.setVisible(false);
    action.P_Set_Checked(true);
    EXPECT_EQ(follower->aCaption(), QStringLiteral("Remove"));
    EXPECT_EQ(own->aCaption(), QStringLiteral("Delete (Del)"));
    EXPECT_FALSE(follower->isEnabled());
    EXPECT_FALSE(follower->isVisible());
    EXPECT_TRUE(follower->isChecked());
}

TEST(PopupMenu, A_Disabled_Entry_Does_Not_Run_Its_Action)
{
    TvnPopUpMenu menu;
    int runs = 0;
    TvnBasic_Action action;
    action.P_Set_On_Execute([&](QObject*) { ++runs; });
    TvnMenuItem* item = menu.F_Add_Action(&action);
    item->setEnabled(false);
    EXPECT_FALSE(item->F_Execute());
    action.setEnabled(false);
    item->setEnabled(true);
    EXPECT_FALSE(item->F_Execute());
    EXPECT_EQ(runs, 0);
}

TEST(PopupMenu, Freeing_An_Action_Leaves_Its_Entry_Harmless)
{
    TvnPopUpMenu menu;
    auto* action = new TvnBasic_Action();
    action->P_Set_On_Execute([](QObject*) {});
    TvnMenuItem* item = menu.F_Add_Action(action);
    delete action;
    EXPECT_EQ(item->aAction(), nullptr);
    EXPECT_FALSE(item->F_Execute());
}

TEST(PopupMenu, Preparing_Without_An_Image_List_Leaves_The_Menu_Without_Images)
{
    TvnPopUpMenu menu;
    menu.F_Add_Menu(0, QStringLiteral("Old"), -1, nullptr);
    TvnPopUpMenu* prepared = F_Prepare_PopupMenu(&menu, nullptr, false);
    prepared->EndUpdate();
    EXPECT_EQ(prepared, &menu);
    EXPECT_TRUE(menu.F_Items().isEmpty());
    EXPECT_EQ(menu.aImages(), nullptr);
    ASSERT_NE(menu.aMenuStyler(), nullptr);
    EXPECT_TRUE(menu.aMenuStyler()->F_Check_Glyph().isNull());
    EXPECT_TRUE(menu.aMenuStyler()->F_SubMenu_Glyph().isNull());
}

TEST(PopupMenu, Preparing_Takes_The_Caption_Font_And_The_Glyphs_Of_The_Shared_Image_List)
{
    gCommon_Configuration._Caption_Font = QStringLiteral("DejaVu Serif");
    TvnPopUpMenu menu;
    F_Prepare_PopupMenu(&menu)->EndUpdate();
    EXPECT_EQ(menu.aImages(), F_vnImageList_Mother());
    TvnMenuStyler* styler = menu.aMenuStyler();
    ASSERT_NE(styler, nullptr);
    EXPECT_EQ(styler->aItem_Font_Name, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(styler->aRoot_Item_Font_Name, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(styler->aNotes_Font_Name, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(styler->aSide_Bar_Font_Name, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(menu.font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(styler->F_Check_Glyph().toImage(), F_vnImageList_Mother()->F_Pixmap(5).toImage());
    EXPECT_EQ(styler->F_SubMenu_Glyph().toImage(), F_vnImageList_Mother()->F_Pixmap(39).toImage());
    gCommon_Configuration._Caption_Font.clear();
}

TEST(PopupMenu, The_Glyphs_Are_Taken_From_The_Image_List_When_First_Drawn)
{
    auto images = std::make_unique<TvnImageList>(QStringList{QStringLiteral("object-select"), QStringLiteral("go-next")});
    TvnMenuStyler styler;
    styler.P_Set_Glyphs(images.get(), 0, 1);
    // Taken once: the same picture every time after.
    const QPixmap& check = styler.F_Check_Glyph();
    EXPECT_EQ(check.toImage(), images->F_Pixmap(0).toImage());
    EXPECT_EQ(&styler.F_Check_Glyph(), &check);
    // A glyph not yet taken when the image list goes is the program's own mark; one taken stays.
    images.reset();
    EXPECT_TRUE(styler.F_SubMenu_Glyph().isNull());
    EXPECT_FALSE(styler.F_Check_Glyph().isNull());
}

TEST(PopupMenu, Each_Preparation_Replaces_The_Former_Styler)
{
    TvnPopUpMenu menu;
    F_Prepare_PopupMenu(&menu, nullptr, false)->EndUpdate();
    QPointer<TvnMenuStyler> first = menu.aMenuStyler();
    F_Prepare_PopupMenu(&menu, nullptr, false)->EndUpdate();
    EXPECT_NE(menu.aMenuStyler(), nullptr);
    EXPECT_NE(menu.aMenuStyler(), first.data());
    EXPECT_TRUE(first.isNull());
}

TEST(PopupMenu, Preparing_Something_That_Is_No_Popup_Menu_Fails_Before_Changing_It)
{
    QMenu plain;
    plain.addAction(QStringLiteral("Kept"));
    EXPECT_THROW(F_Prepare_PopupMenu(&plain), EConvert_Error);
    EXPECT_THROW(F_Prepare_PopupMenu_With_Font(&plain, nullptr, QString()), EConvert_Error);
    EXPECT_THROW(F_Prepare_PopupMenu(nullptr), EConvert_Error);
    EXPECT_EQ(plain.actions().size(), 1);
}

TEST(PopupMenu, Preparing_With_A_Font_Sets_Even_No_Images_And_Clears_The_Entries)
{
    TvnPopUpMenu menu;
    menu.P_Set_Images(F_vnImageList_Mother());
    menu.F_Add_Menu(0, QStringLiteral("Old"), -1, nullptr);
    F_Prepare_PopupMenu_With_Font(&menu, nullptr, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(menu.aImages(), nullptr);
    EXPECT_TRUE(menu.F_Items().isEmpty());
    EXPECT_EQ(menu.aMenuStyler()->aItem_Font_Name, QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(menu.updatesEnabled());
}

TEST(PopupMenu, Entries_Take_Their_Pictures_From_The_Menu_Images)
{
    TvnPopUpMenu menu;
    TvnMenuItem* parent = menu.F_Add_Menu(0, QStringLiteral("Parent"), 7, nullptr);
    TvnMenuItem* child = menu.F_Add_Menu(1, QStringLiteral("Child"), 58, nullptr, parent);
    EXPECT_TRUE(child->icon().isNull());
    menu.P_Set_Images(F_vnImageList_Mother());
    EXPECT_FALSE(parent->icon().isNull());
    EXPECT_FALSE(child->icon().isNull());
    P_Set_MenuItem_Check_Image(child, false);
    EXPECT_EQ(child->aImageIndex(), -1);
    EXPECT_TRUE(child->icon().isNull());
    P_Set_MenuItem_Check_Image(child, true);
    EXPECT_EQ(child->aImageIndex(), 5);
    EXPECT_FALSE(child->icon().isNull());
}

TEST(PopupMenu, Show_Hint_Makes_The_Menu_The_Hint_Menu_And_Off_Clears_It)
{
    TvnPopUpMenu menu;
    EXPECT_EQ(gvnPopUpMenu_For_Hint, nullptr);
    menu.P_Set_Is_Show_Hint(true);
    EXPECT_EQ(gvnPopUpMenu_For_Hint, &menu);
    menu.P_Set_Is_Show_Hint(false);
    EXPECT_EQ(gvnPopUpMenu_For_Hint, nullptr);
    {
        TvnPopUpMenu freed;
        freed.P_Set_Is_Show_Hint(true);
    }
    EXPECT_EQ(gvnPopUpMenu_For_Hint, nullptr);
}

TEST(PopupMenu, Create_PopUp_Makes_A_Styled_Child_Menu_With_One_Entry)
{
    TvnPopUpMenu menu;
    menu.P_Create_PopUp();
    ASSERT_NE(menu.aPopUp(), nullptr);
    EXPECT_NE(menu.aPopUp()->aMenuStyler(), nullptr);
    ASSERT_EQ(menu.aPopUp()->F_Items().size(), 1);
    EXPECT_EQ(F_Tag(menu.aPopUp()->F_Items().at(0)), 99);
}

TEST(PopupMenu, The_Name_Follows_The_Naming_Rule)
{
    TvnPopUpMenu menu;
    menu.P_Set_Name(QStringLiteral("For List"));
    EXPECT_EQ(menu.objectName(), QStringLiteral("vnPopUpMenu_For_List"));
    EXPECT_EQ(menu.aName(), QStringLiteral("For List"));
    TvnMenuStyler styler;
    styler.P_Set_Name(QStringLiteral("Main"));
    EXPECT_EQ(styler.objectName(), QStringLiteral("vnMenuStyler_Main"));
}

TEST(PopupMenu, A_Right_Click_On_The_Control_Opens_Its_Menu)
{
    QWidget control;
    TvnPopUpMenu menu(&control);
    int openings = 0;
    menu.P_Set_On_Popup([&](QObject*) { ++openings; });
    P_Set_Control_PopupMenu(&control, &menu);
    EXPECT_EQ(F_Control_PopupMenu(&control), &menu);
    emit control.customContextMenuRequested(QPoint(1, 1));
    EXPECT_EQ(openings, 1);
    menu.hide();
    P_Set_Control_PopupMenu(&control, nullptr);
    EXPECT_EQ(F_Control_PopupMenu(&control), nullptr);
    EXPECT_EQ(control.contextMenuPolicy(), Qt::DefaultContextMenu);
}

// The styler's colours as the menu paints them.
TEST(PopupMenu, The_Styled_Menu_Paints_In_The_Styler_Colours)
{
    TvnPopUpMenu menu;
    menu.F_Init_MenuItem();
    menu.F_Add_Menu(0, QStringLiteral("First entry"), -1, nullptr);
    menu.P_Add_Separater();
    menu.F_Add_Menu(1, QStringLiteral("Second entry"), -1, nullptr);
    menu.popup(QPoint(0, 0));
    const QImage image = menu.grab().toImage();
    menu.hide();
    ASSERT_FALSE(image.isNull());
    // Border $FDC4D0, white background right of the icon bar, the icon bar greying towards its right edge.
    EXPECT_EQ(image.pixelColor(0, image.height() / 2), QColor(0xD0, 0xC4, 0xFD));
    EXPECT_EQ(image.pixelColor(image.width() - 3, 3), QColor(Qt::white));
    const QColor bar_Edge = image.pixelColor(23, 3);
    EXPECT_LT(bar_Edge.red(), 0xFF);
    EXPECT_GE(bar_Edge.red(), 0xD5);
    // The separator's middle is $FDDFD9.
    const QRect separator = menu.actionGeometry(menu.F_Items().at(1));
    const QColor middle = image.pixelColor(24 + (separator.width() - 24) / 2, separator.center().y());
    EXPECT_NEAR(middle.red(), 0xD9, 3);
    EXPECT_NEAR(middle.green(), 0xDF, 3);
    EXPECT_NEAR(middle.blue(), 0xFD, 3);
}

TEST(MenuStyler, Has_The_Framework_Colour_Scheme)
{
    const TvnMenuStyler styler;
    EXPECT_EQ(styler.aBackground_Color, QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(styler.aMenu_Border_Color, QColor(0xD0, 0xC4, 0xFD));
    EXPECT_EQ(styler.aIcon_Bar._ColorTo, QColor(0xD5, 0xD5, 0xD7));
    EXPECT_EQ(styler.aIcon_Bar._CheckColorTo, QColor(0xBF, 0xBF, 0xFF));
    EXPECT_EQ(styler.aIcon_Bar._SeparatorColor, QColor(0xD9, 0xDF, 0xFD));
    EXPECT_EQ(styler.aSelected_Item._BorderColor, QColor(0xD9, 0xDF, 0xFD));
    EXPECT_EQ(styler.aSelected_Item._CheckColor, QColor(0xD9, 0xDF, 0xFD));
    EXPECT_EQ(styler.aSeparator._GradientType, TMenu_Gradient_Type::gtBoth);
    EXPECT_EQ(styler.aRoot_Item._HoverColor, QColor(0xD5, 0xD5, 0xD7));
    EXPECT_EQ(styler.aRoot_Item._SelectedColorTo, QColor(0xD5, 0xD5, 0xD7));
    EXPECT_EQ(styler.aRoot_Item._HoverBorderColor, QColor(0xD0, 0xC4, 0xFD));
}

}  // namespace
