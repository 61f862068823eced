#include "controls/basic_action.h"
#include "controls/popup_menu.h"
#include "controls/views/list_view.h"
#include "core/globals.h"
#include "core/message_functions.h"
#include "core/storage/create_table.h"
#include "core/words.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A form holding a list view with a number column and a name column.
class List_View_Actions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        fForm.setObjectName(QStringLiteral("TForm_Actions"));
        fForm.resize(400, 300);
        fView = new TvnListView(&fForm);
        fView->P_Set_Name(QStringLiteral("Rows"));
        fView->setGeometry(0, 0, 400, 300);
        fView->F_Add_Column_For_Number(40);
        fView->F_Add_Column(QStringLiteral("Name"), 100, Qt::AlignLeft, true, false);
        fView->F_Add_Column(QStringLiteral("Note"), 100, Qt::AlignLeft, true, false);
        fView->P_Create_Column();
        vntest::F_Messages().P_Reset();
        P_Set_Word_Table({{QStringLiteral("WD0024"), QStringLiteral("Edit")},
                          {QStringLiteral("WD0025"), QStringLiteral("Add")},
                          {QStringLiteral("WD0069"), QStringLiteral("Delete")},
                          {QStringLiteral("WD0251"), QStringLiteral("Delete all")}});
    }

    void TearDown() override
    {
        P_Set_Word_Table({});
        for (TvnPopUpMenu* menu : {fView->aItem_PopUp(), fView->aOther_PopUp()}) {
            if (menu) {
                menu->hide();
            }
        }
    }

    void P_Fill(const QStringList& xcNames)
    {
        for (const QString& name : xcNames) {
            TvnListItem* row = fView->F_Add_Title(QString(), -1, -1);
            row->aData()->_Name = name;
            row->setText(1, name);
        }
    }

    QStringList F_Column_Texts(int xcColumn) const
    {
        QStringList texts;
        for (int index = 0; index < fView->F_Count(); ++index) {
            texts << fView->F_Item(index)->text(xcColumn);
        }
        return texts;
    }

    // The entries of the menu: captions, a separator as "-", a disabled entry marked with "(off)".
    static QStringList F_Entries(const TvnPopUpMenu* xcMenu)
    {
        QStringList entries;
        for (const TvnMenuItem* item : xcMenu->F_Items()) {
            const QString text = item->isSeparator() ? QStringLiteral("-") : item->aCaption();
            entries << (item->isEnabled() ? text : text + QStringLiteral("(off)"));
        }
        return entries;
    }

    QPoint F_Row_Point(int xcIndex) const { return fView->visualItemRect(fView->F_Item(xcIndex)).center(); }
    QPoint F_Empty_Point() const { return {20, 250}; }

    QWidget fForm;
    TvnListView* fView = nullptr;
};

TEST_F(List_View_Actions, Assign_Action_Makes_The_Actions_Of_The_Set_And_Binds_Their_Keys)
{
    fView->P_Assign_Action({TEnum_Action::a_Insert, TEnum_Action::a_Modify});
    ASSERT_NE(fView->Action_Insert_ListItem, nullptr);
    ASSERT_NE(fView->Action_Modify_ListItem, nullptr);
    EXPECT_EQ(fView->Action_Delete_ListItem, nullptr);
    EXPECT_EQ(fView->Action_Delete_All_ListItem, nullptr);
    EXPECT_EQ(fView->aAction_Insert_on_KeyUp, fView->Action_Insert_ListItem);
    EXPECT_EQ(fView->aAction_F2_on_KeyUp_For_Edit, fView->Action_Modify_ListItem);
    EXPECT_EQ(fView->aAction_Delete_on_KeyUp, nullptr);

    fView->P_Assign_Action({TEnum_Action::a_Delete, TEnum_Action::a_Delete_All});
    EXPECT_EQ(fView->aAction_Delete_on_KeyUp, fView->Action_Delete_ListItem);
    struct TExpected
    {
        TvnBasic_Action* _Action;
        const char* _Word;
        const char* _Caption;  // the word's text in the fixture's word table
        int _Image;
    };
    for (const TExpected& e : {TExpected{fView->Action_Insert_ListItem, "WD0025", "Add", 3},
                               TExpected{fView->Action_Delete_ListItem, "WD0069", "Delete", 7},
                               TExpected{fView->Action_Delete_All_ListItem, "WD0251", "Delete all", 7},
                               TExpected{fView->Action_Modify_ListItem, "WD0024", "Edit", 20}}) {
        SCOPED_TRACE(e._Word);
        ASSERT_NE(e._Action, nullptr);
        EXPECT_EQ(e._Action->aCaption(), QString::fromUtf8(e._Caption));
        EXPECT_EQ(e._Action->aHint(), e._Action->aCaption());
        EXPECT_EQ(e._Action->aImageIndex(), e._Image);
        EXPECT_TRUE(e._Action->F_Has_Execute_Handler());
        EXPECT_EQ(e._Action->parent(), fView);
    }
}

TEST_F(List_View_Actions, The_Delete_Actions_Ask_First)
{
    fView->P_Assign_Action({TEnum_Action::a_Delete, TEnum_Action::a_Delete_All});
    P_Fill({"a", "b", "c"});

    EXPECT_TRUE(fView->Action_Delete_ListItem->F_Execute());
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());

    fView->P_Select(1);
    vntest::F_Messages().P_Queue_Answers({mrNo, mrOk});
    fView->Action_Delete_ListItem->F_Execute();
    EXPECT_EQ(fView->F_sList_of_Item_Name(), (QStringList{"a", "b", "c"}));
    fView->Action_Delete_ListItem->F_Execute();
    EXPECT_EQ(fView->F_sList_of_Item_Name(), (QStringList{"a", "c"}));

    vntest::F_Messages().P_Queue_Answers({mrNo, mrOk});
    fView->Action_Delete_All_ListItem->F_Execute();
    EXPECT_EQ(fView->F_Count(), 2);
    fView->Action_Delete_All_ListItem->F_Execute();
    EXPECT_EQ(fView->F_Count(), 0);
    EXPECT_EQ(vntest::F_Messages().aShown().size(), 4);
}

TEST_F(List_View_Actions, The_Row_Menu_Offers_Delete_And_Delete_All)
{
    fView->P_Assign_Action({TEnum_Action::a_Delete, TEnum_Action::a_Delete_All});
    fView->P_Assign_PopUp();
    P_Fill({"a", "b", "c"});

    QTest::mousePress(fView->viewport(), Qt::RightButton, Qt::NoModifier, F_Row_Point(1));
    QTest::mouseRelease(fView->viewport(), Qt::RightButton, Qt::NoModifier, F_Row_Point(1));
    EXPECT_EQ(fView->F_SelectedIndex_sList(), QStringList{"1"});
    ASSERT_TRUE(fView->aItem_PopUp()->isVisible());
    EXPECT_FALSE(fView->aOther_PopUp()->isVisible());
    EXPECT_EQ(F_Entries(fView->aItem_PopUp()),
              (QStringList{"-", "Delete", "Delete all"}));
}

TEST_F(List_View_Actions, The_Empty_Area_Menu_Offers_Only_Delete_All)
{
    fView->P_Assign_Action({TEnum_Action::a_Delete, TEnum_Action::a_Delete_All});
    fView->P_Assign_PopUp();
    P_Fill({"a", "b"});

    QTest::mousePress(fView->viewport(), Qt::RightButton, Qt::NoModifier, F_Empty_Point());
    EXPECT_TRUE(fView->F_SelectedIndex_sList().isEmpty());
    ASSERT_TRUE(fView->aOther_PopUp()->isVisible());
    EXPECT_FALSE(fView->aItem_PopUp()->isVisible());
    EXPECT_EQ(F_Entries(fView->aOther_PopUp()), (QStringList{"-", "Delete all"}));
}

TEST_F(List_View_Actions, An_Empty_View_Or_Missing_Actions_Give_An_Empty_Menu)
{
    fView->P_Assign_PopUp();
    fView->aOther_PopUp()->popup(QPoint());
    EXPECT_TRUE(F_Entries(fView->aOther_PopUp()).isEmpty());
    fView->aOther_PopUp()->hide();

    P_Fill({"a"});
    fView->P_Select(0);
    fView->aItem_PopUp()->popup(QPoint());
    EXPECT_EQ(F_Entries(fView->aItem_PopUp()), QStringList{"-"});
}

TEST_F(List_View_Actions, The_Menu_Key_And_Shift_F10_Open_The_Row_Menu_At_The_Current_Row)
{
    fView->P_Assign_Action({TEnum_Action::a_Delete, TEnum_Action::a_Delete_All});
    fView->P_Assign_PopUp();
    fForm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fForm));
    fView->setFocus();

    // No row: the empty-area menu at the list's top.
    QTest::keyClick(fView, Qt::Key_Menu);
    EXPECT_TRUE(fView->aOther_PopUp()->isVisible());
    fView->aOther_PopUp()->hide();

    P_Fill({"a", "b", "c"});
    fView->setCurrentItem(fView->F_Item(1));
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()},
                                         std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        QTest::keyClick(fView, key, modifiers);
        ASSERT_TRUE(fView->aItem_PopUp()->isVisible()) << key;
        EXPECT_FALSE(fView->aOther_PopUp()->isVisible());
        EXPECT_EQ(F_Entries(fView->aItem_PopUp()), (QStringList{"-", "Delete", "Delete all"}));
        const QRect row = fView->visualItemRect(fView->F_Item(1));
        const QPoint below_row = fView->viewport()->mapToGlobal(row.bottomLeft());
        EXPECT_EQ(fView->aItem_PopUp()->pos().y(), below_row.y());
        fView->aItem_PopUp()->hide();
    }
    // F10 alone is not the list's.
    QTest::keyClick(fView, Qt::Key_F10);
    EXPECT_FALSE(fView->aItem_PopUp()->isVisible());
}

TEST_F(List_View_Actions, A_Right_Click_Opens_Only_A_Created_Menu_And_Only_For_The_Right_Button)
{
    int openings = 0;
    fView->P_Init_Item_PopUp([&](QObject*) { ++openings; });
    P_Fill({"a"});
    EXPECT_EQ(fView->F_PopupMenu(Qt::RightButton, F_Empty_Point().x(), F_Empty_Point().y()), nullptr);
    EXPECT_EQ(fView->F_PopupMenu(Qt::LeftButton, F_Row_Point(0).x(), F_Row_Point(0).y()), nullptr);
    EXPECT_EQ(openings, 0);
    EXPECT_EQ(fView->F_PopupMenu(Qt::RightButton, F_Row_Point(0).x(), F_Row_Point(0).y()), fView->F_Item(0));
    EXPECT_EQ(openings, 1);
}

TEST_F(List_View_Actions, A_Parked_Opening_Handler_Comes_Back)
{
    int openings = 0;
    fView->P_Null_Item_PopUp();  // no menu yet: nothing to park
    fView->P_Init_Item_PopUp([&](QObject*) { ++openings; });
    fView->P_Null_Item_PopUp();
    EXPECT_FALSE(fView->aItem_PopUp()->aOn_Popup());
    fView->P_ReAssign_Item_PopUp();
    ASSERT_TRUE(fView->aItem_PopUp()->aOn_Popup());
    fView->aItem_PopUp()->aOn_Popup()(fView->aItem_PopUp());
    EXPECT_EQ(openings, 1);
    // A second give-back without a parking keeps the handler.
    fView->P_ReAssign_Item_PopUp();
    EXPECT_TRUE(fView->aItem_PopUp()->aOn_Popup());
}

TEST_F(List_View_Actions, The_Mouse_Over_A_Row_Shows_The_Hand_And_With_Hints_On_The_Rows_Hint)
{
    P_Fill({"a", "b"});
    fView->F_Item(0)->aData()->_Hint = QStringLiteral("first row");
    const auto move_to = [this](const QPoint& xcPoint) {
        QMouseEvent move(QEvent::MouseMove, xcPoint, fView->viewport()->mapToGlobal(xcPoint), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(fView->viewport(), &move);
    };
    move_to(F_Row_Point(0));
    EXPECT_EQ(fView->viewport()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(fView->toolTip(), QString());

    fView->P_Set_Is_Use_Hint(true);
    move_to(F_Row_Point(1));
    EXPECT_EQ(fView->toolTip(), QString());
    move_to(F_Row_Point(0));
    EXPECT_EQ(fView->toolTip(), QStringLiteral("first row"));
    move_to(F_Empty_Point());
    EXPECT_EQ(fView->viewport()->cursor().shape(), Qt::ArrowCursor);
}

// ---- Sorting ----

TEST_F(List_View_Actions, The_Flag_Toggling_Sort_Goes_Descending_Then_Ascending_Per_Column)
{
    P_Fill({"b", "A", "c"});
    fView->P_Column_Sort(TvnListColumn{1});
    EXPECT_EQ(F_Column_Texts(1), (QStringList{"c", "b", "A"}));
    EXPECT_TRUE(fView->F_Is_Sort_Order(1));
    fView->P_Column_Sort(TvnListColumn{1});
    EXPECT_EQ(F_Column_Texts(1), (QStringList{"A", "b", "c"}));
    EXPECT_FALSE(fView->F_Is_Sort_Order(1));
    EXPECT_FALSE(fView->F_Is_Sort_Order(0));

    fView->P_Column_Sort(TvnListColumn{3});
    fView->P_Column_Sort(TvnListColumn{-1});
    EXPECT_EQ(F_Column_Texts(1), (QStringList{"A", "b", "c"}));
    EXPECT_FALSE(fView->F_Is_Sort_Order(3));
}

TEST_F(List_View_Actions, Rows_Added_After_A_Header_Sort_Take_Their_Place_Until_Serials_Are_Written)
{
    fView->P_Set_Is_Checkboxes(true);
    int check_events = 0;
    fView->P_Set_On_Item_Checked([&](QObject*, TvnListItem*, bool) { ++check_events; });
    P_Fill({"b", "d"});
    fView->P_on_Column_Click(fView, 1);  // descending
    EXPECT_EQ(F_Column_Texts(1), (QStringList{"d", "b"}));
    ASSERT_TRUE(fView->aIs_Text_Sort());

    P_Fill({"c", "a", "e"});
    EXPECT_EQ(F_Column_Texts(1), (QStringList{"e", "d", "c", "b", "a"}));
    fView->F_Item(0)->setText(1, QStringLiteral("bb"));
    EXPECT_EQ(F_Column_Texts(1), (QStringList{"d", "c", "bb", "b", "a"}));

    fView->P_Init(TEnum_Clear_Type::ct_None);
    P_Fill({"z", "0"});
    fView->P_Finish(false, TEnum_Serial_Type::st_None);
    EXPECT_EQ(F_Column_Texts(1), (QStringList{"z", "d", "c", "bb", "b", "a", "0"}));

    fView->P_Show_Serial_on_Caption(TEnum_Serial_Type::st_Ascending);
    EXPECT_FALSE(fView->aIs_Text_Sort());
    P_Fill({"m"});
    EXPECT_EQ(F_Column_Texts(1).last(), QStringLiteral("m"));
    EXPECT_EQ(check_events, 0);
}

TEST_F(List_View_Actions, A_Header_Sorted_Number_Column_Places_New_Rows_By_Value)
{
    for (const char* number : {"1,000", "30"}) {
        fView->F_Add_Title(QString::fromLatin1(number), -1, -1);
    }
    fView->P_on_Column_Click(fView, 0);  // column 0 starts ascending-flagged: the first click gives descending
    fView->P_on_Column_Click(fView, 0);  // ascending
    EXPECT_EQ(F_Column_Texts(0), (QStringList{"30", "1,000"}));
    fView->F_Add_Title(QStringLiteral("200"), -1, 0);
    EXPECT_EQ(F_Column_Texts(0), (QStringList{"30", "200", "1,000"}));
}

}  // namespace
