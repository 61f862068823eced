#include "controls/image_list.h"
#include "controls/label.h"
#include "controls/views/list_view.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "core/storage/settings_functions.h"
#include "core/storage/settings_store.h"
#include "tests/support/test_environment.h"

#include <QAccessible>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

const QString cSection = QStringLiteral("TForm_Hosts-vnListView_Hosts");

// A form holding one list view named "Hosts", with the settings tables in a temporary core folder.
class List_View : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        fForm.setObjectName(QStringLiteral("TForm_Hosts"));
        fForm.resize(600, 400);
        fView = F_New_View();
    }

    TvnListView* F_New_View()
    {
        auto* view = new TvnListView(&fForm);
        view->P_Set_Name(QStringLiteral("Hosts"));
        view->setGeometry(0, 0, 600, 400);
        // Each view's model is checked at every change.
        fModel_Testers.push_back(std::make_unique<QAbstractItemModelTester>(view->model(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        return view;
    }

    // Three rows "a", "b", "c" top to bottom, with check boxes.
    void P_Fill_Checkable_Rows()
    {
        fView->F_Add_Column(QStringLiteral("Name"), 100, Qt::AlignLeft, true, false);
        fView->P_Create_Column();
        fView->P_Set_Is_Checkboxes(true);
        for (const char* name : {"a", "b", "c"}) {
            TParameter_ListItem parameter;
            parameter._Name = QString::fromLatin1(name);
            fView->F_Add(parameter, -1);
        }
    }

    QPoint F_Check_Box_Centre(const TvnListItem* xcRow) const
    {
        QStyleOptionViewItem option;
        option.initFrom(fView);
        option.rect = fView->visualItemRect(xcRow);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        option.checkState = xcRow->checkState(0);
        return fView->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, fView).center();
    }

    // The stored text of the key; a missing key is inserted as "<none>".
    static QString F_Stored(const QString& xcKey)
    {
        TvnSQLite_INI store;
        store.P_Set_DB_Type(TEnum_DB_Type::dt_Component);
        store.P_Set_Component_Name(cSection);
        return store.F_Read(xcKey, "<none>");
    }

    QWidget fForm;
    TvnListView* fView = nullptr;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> fModel_Testers;
};

QStringList F_Captions(const TvnListView& xcView)
{
    QStringList captions;
    for (int row = 0; row < xcView.F_Count(); ++row) {
        captions << xcView.F_Item(row)->text(0);
    }
    return captions;
}

}  // namespace

TEST_F(List_View, Naming_Follows_The_Rule_And_Ignores_Blank_Names)
{
    fView->P_Set_Name(QStringLiteral("Host List"));
    EXPECT_EQ(fView->objectName(), QStringLiteral("vnListView_Host_List"));
    EXPECT_EQ(fView->aName(), QStringLiteral("Host List"));
    fView->P_Set_Name(QStringLiteral("  "));
    EXPECT_EQ(fView->objectName(), QStringLiteral("vnListView_Host_List"));
    EXPECT_EQ(fView->aForm_Name(), QStringLiteral("TForm_Hosts"));
}

TEST_F(List_View, Declared_Columns_Build_Visible_Columns_With_Header_Images_And_Stored_Keys)
{
    struct TCase
    {
        const char* _Name;
        bool _Has_IP;
        const char* _Stored_Hidden;  // a declared index stored as hidden, or nullptr
        QList<int> _Widths;
        QList<int> _Images;
        QList<int> _Declared;
    };
    // The IP column asked for 90 pixels is at least as wide as a full dotted address in the view's font.
    constexpr int cFits_Address = -1;
    const TCase cases[] = {
        {"all shown", true, nullptr, {35, cFits_Address, 150}, {141, 41, 8}, {0, 1, 2}},
        {"no IP column", false, nullptr, {35, 150}, {141, 8}, {0, 1}},
        {"IP stored hidden", true, "1", {35, 150}, {141, 8}, {0, 2}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c._Name);
        delete fView;
        P_Write_Component_String(cSection, QStringLiteral("_Is_Show1"), QStringLiteral("1"));
        if (c._Stored_Hidden) {
            P_Write_Component_String(cSection, QStringLiteral("_Is_Show") + QLatin1String(c._Stored_Hidden),
                                     QStringLiteral("0"));
        }
        fView = F_New_View();
        fView->P_Assign_DM_Mother_vnImageList_For_Header();
        fView->F_Add_Column_For_Number(35);
        if (c._Has_IP) {
            fView->F_Add_Column_For_IP(90);
        }
        fView->F_Add_Column_For_URL(150);
        fView->P_Create_Column();

        ASSERT_EQ(fView->columnCount(), c._Widths.size());
        for (int column = 0; column < fView->columnCount(); ++column) {
            if (c._Widths[column] == cFits_Address) {
                const int address = fView->fontMetrics().horizontalAdvance(QStringLiteral("255.255.255.255"));
                EXPECT_GE(fView->columnWidth(column), 90) << column;
                EXPECT_GE(fView->columnWidth(column), address + 8) << column;
            } else if (column + 1 < fView->columnCount()) {
                EXPECT_EQ(fView->columnWidth(column), c._Widths[column]) << column;
            }
            EXPECT_EQ(fView->F_Header_ImageIndex(column), c._Images[column]) << column;
            EXPECT_EQ(fView->F_Declared_Index(column), c._Declared[column]) << column;
            EXPECT_EQ(fView->F_Column_Tag(column), column == 0 ? 10 : 0) << column;
        }
        EXPECT_TRUE(fView->header()->stretchLastSection());
        EXPECT_EQ(fView->header()->minimumSectionSize(), 21);
        EXPECT_EQ(Qt::Alignment(fView->headerItem()->textAlignment(0)) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        EXPECT_TRUE(fView->aIs_Column_Sort());
        // Every declared column has its two keys after the first build.
        EXPECT_EQ(F_Stored(QStringLiteral("_W0")), QString());
        EXPECT_EQ(F_Stored(QStringLiteral("_Is_Show0")), QString());
        EXPECT_NE(F_Stored(QStringLiteral("_Is_Show") + QString::number(c._Widths.size() - 1)),
                  QStringLiteral("<none>"));
    }
}

TEST_F(List_View, Picture_Only_Headers_Are_Named_For_A_Screen_Reader)
{
    fView->P_Assign_DM_Mother_vnImageList_For_Header();
    fView->F_Add_Column_For_Number(35);
    fView->F_Add_Column_For_IP(90);
    fView->F_Add_Column_For_URL(150);
    fView->F_Add_Column(QStringLiteral("Memo"), 80, Qt::AlignLeft, true, false);
    fView->P_Create_Column();
    fView->show();
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(fView);
    ASSERT_NE(view, nullptr);
    QStringList names;
    for (int index = 0; index < view->childCount(); ++index) {
        QAccessibleInterface* cell = view->child(index);
        if (cell && cell->role() == QAccessible::ColumnHeader) {
            names.append(cell->text(QAccessible::Name));
        }
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("No."), QStringLiteral("IP"), QStringLiteral("URL"),
                                  QStringLiteral("Memo")}));
}

TEST_F(List_View, Header_Images_Need_The_Shared_Image_List)
{
    TvnImageList own_images({QStringLiteral("edit-copy")});
    fView->P_Set_Header_ImageList(&own_images);
    fView->F_Add_Column_For_Number(35);
    fView->P_Create_Column();
    EXPECT_EQ(fView->F_Header_ImageIndex(0), -1);
}

TEST_F(List_View, Serial_Numbers_Count_Up_Or_Down_From_The_Top)
{
    struct TCase
    {
        TEnum_Serial_Type _Type;
        int _Rows;
        QString _Top;
        QString _Bottom;
    };
    const TCase cases[] = {
        {TEnum_Serial_Type::st_Ascending, 3, QStringLiteral("1"), QStringLiteral("3")},
        {TEnum_Serial_Type::st_Decending, 3, QStringLiteral("3"), QStringLiteral("1")},
        {TEnum_Serial_Type::st_Decending, 1234, QStringLiteral("1,234"), QStringLiteral("1")},
        {TEnum_Serial_Type::st_Ascending, 1234, QStringLiteral("1"), QStringLiteral("1,234")},
    };
    for (const TCase& c : cases) {
        fView->P_Init(TEnum_Clear_Type::ct_Clear);
        for (int row = 0; row < c._Rows; ++row) {
            fView->F_Add(QString::number(row), 0);
        }
        fView->P_Finish(false, c._Type);
        ASSERT_EQ(fView->F_Count(), c._Rows);
        EXPECT_EQ(fView->F_Item(0)->text(0), c._Top) << c._Rows;
        EXPECT_EQ(fView->F_Item(c._Rows - 1)->text(0), c._Bottom) << c._Rows;
    }
    fView->P_Free_Data_with_No_Warning();
    fView->P_Show_Serial_on_Caption(TEnum_Serial_Type::st_Decending);
    EXPECT_EQ(fView->F_Count(), 0);
}

TEST_F(List_View, Rows_Added_At_Index_0_Land_On_Top_And_Own_Their_Data)
{
    for (const char* id : {"1", "2", "3"}) {
        fView->F_Add(QString::fromLatin1(id), 0);
    }
    EXPECT_EQ(TvnListView::F_Data(fView->F_Item(0))->_Unique_ID, QStringLiteral("3"));
    EXPECT_EQ(TvnListView::F_Data(fView->F_Item(2))->_Unique_ID, QStringLiteral("1"));

    TParameter_ListItem parameter;
    parameter._Name = QStringLiteral("host");
    parameter._Extra_Data = new QObject;
    const QPointer<QObject> extra = parameter._Extra_Data;
    TvnListItem* row = fView->F_Add(parameter, 99);
    EXPECT_EQ(fView->F_Item(3), row);
    EXPECT_EQ(row->text(0), QStringLiteral("host"));
    fView->P_Free_Data_with_No_Warning();
    EXPECT_EQ(fView->F_Count(), 0);
    EXPECT_TRUE(extra.isNull());
}

TEST_F(List_View, The_Check_Event_Fires_Only_When_The_User_Switches_A_Check_Box)
{
    QList<std::pair<QString, bool>> events;
    fView->P_Set_On_Item_Checked([&events](QObject*, TvnListItem* xcRow, bool xcIs) {
        events << std::pair{xcRow->text(0), xcIs};
    });
    fView->P_Init(TEnum_Clear_Type::ct_Clear);
    P_Fill_Checkable_Rows();
    fView->P_Finish(true, TEnum_Serial_Type::st_None);
    fForm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fForm));

    // Filling, inserting, renaming, renumbering and checking from the program raise nothing.
    fView->F_Add_Title(QStringLiteral("d"), -1, 1);
    fView->F_Item(0)->setText(0, QStringLiteral("a2"));
    fView->P_Show_Serial_on_Caption(TEnum_Serial_Type::st_Decending);
    fView->P_Set_Checked(fView->F_Item(2), true);
    EXPECT_TRUE(events.isEmpty());

    // A click on the check box of the bottom row ("1"), then the space bar on the top row ("4").
    TvnListItem* bottom = fView->F_Item(3);
    QTest::mouseClick(fView->viewport(), Qt::LeftButton, {}, F_Check_Box_Centre(bottom));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0], (std::pair{QStringLiteral("1"), true}));

    fView->setFocus();
    fView->setCurrentItem(fView->F_Item(0));
    QTest::keyClick(fView, Qt::Key_Space);
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[1], (std::pair{QStringLiteral("4"), true}));
    EXPECT_EQ(fView->aTotal_of_Checked(), 3);

    // A click on the row beside its check box switches nothing.
    QTest::mouseClick(fView->viewport(), Qt::LeftButton, {}, fView->visualItemRect(bottom).center());
    EXPECT_EQ(events.size(), 2);
}

TEST_F(List_View, Space_Switches_The_Current_Row_From_Any_Of_Its_Cells)
{
    QList<std::pair<QString, bool>> events;
    fView->P_Set_On_Item_Checked([&events](QObject*, TvnListItem* xcRow, bool xcIs) {
        events << std::pair{xcRow->text(0), xcIs};
    });
    fView->F_Add_Column(QStringLiteral("Name"), 100, Qt::AlignLeft, true, false);
    fView->F_Add_Column(QStringLiteral("Note"), 100, Qt::AlignLeft, true, false);
    fView->P_Create_Column();
    fView->P_Set_Is_Checkboxes(true);
    for (const char* name : {"a", "b"}) {
        TParameter_ListItem parameter;
        parameter._Name = QString::fromLatin1(name);
        fView->F_Add(parameter, -1)->setText(1, QStringLiteral("note"));
    }
    fForm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fForm));

    // A click on the second row's note cell makes that cell current; Space switches the row on, then off.
    TvnListItem* row = fView->F_Item(1);
    const QRect note = fView->visualRect(fView->indexFromItem(row, 1));
    QTest::mouseClick(fView->viewport(), Qt::LeftButton, {}, note.center());
    ASSERT_EQ(fView->currentIndex().column(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(fView->F_Is_Checked(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(fView->F_Is_Checked(1));
    EXPECT_EQ(events, (QList<std::pair<QString, bool>>{{row->text(0), true}, {row->text(0), false}}));
    EXPECT_FALSE(fView->F_Is_Checked(0));
}

TEST_F(List_View, A_Row_With_An_Empty_Caption_Raises_No_Check_Event)
{
    int events = 0;
    fView->P_Set_On_Item_Checked([&events](QObject*, TvnListItem*, bool) { ++events; });
    P_Fill_Checkable_Rows();
    fView->F_Item(1)->setText(0, QString());
    fForm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fForm));
    QTest::mouseClick(fView->viewport(), Qt::LeftButton, {}, F_Check_Box_Centre(fView->F_Item(1)));
    EXPECT_TRUE(fView->F_Is_Checked(1));
    EXPECT_EQ(events, 0);
}

TEST_F(List_View, Totals_Show_Checked_Of_All_Rows_When_Check_Boxes_Are_Shown)
{
    TvnLabel label(&fForm);
    label.P_Set_Title(QStringLiteral("Hosts"));
    fView->P_Set_Control_For_Show_Total(&label);
    for (int row = 0; row < 5; ++row) {
        fView->F_Add_Title(QString::number(row), -1, -1);
    }
    fView->P_Show_Total(nullptr, QString(), -1, -1);
    EXPECT_EQ(label.text(), QStringLiteral("Hosts (5) "));

    fView->P_Set_Is_Checkboxes(true);
    fView->P_Set_Checked(fView->F_Item(1), true);
    fView->P_Set_Checked(fView->F_Item(4), true);
    fView->P_Show_Total(nullptr, QString(), -1, -1);
    EXPECT_EQ(label.text(), QStringLiteral("Hosts (2/5) "));
    fView->P_Show_Total(nullptr, QStringLiteral("Rows"), 7, 1);
    EXPECT_EQ(label.text(), QStringLiteral("Rows (1/7) "));
}

TEST_F(List_View, A_Users_Column_Drag_Is_Saved_By_Declared_Index_And_Read_Back)
{
    // Declared A, B, C, D with B stored hidden: C is the second visible column but the third declared one.
    P_Write_Component_String(cSection, QStringLiteral("_Is_Show1"), QStringLiteral("0"));
    auto declare = [](TvnListView& xvView) {
        for (const char* caption : {"A", "B", "C", "D"}) {
            xvView.F_Add_Column(QString::fromLatin1(caption), 80, Qt::AlignLeft, true, false);
        }
        xvView.P_Create_Column();
    };
    declare(*fView);
    fView->P_Set_Is_Auto_Save_Column_Info(true);
    fForm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fForm));
    ASSERT_EQ(fView->columnCount(), 3);
    ASSERT_EQ(fView->headerItem()->text(1), QStringLiteral("C"));

    // The user drags the right edge of column C 40 pixels to the right.
    QWidget* header_area = fView->header()->viewport();
    const int edge = fView->header()->sectionViewportPosition(1) + fView->header()->sectionSize(1) - 1;
    const int y = fView->header()->height() / 2;
    QTest::mousePress(header_area, Qt::LeftButton, {}, QPoint(edge, y));
    QTest::mouseMove(header_area, QPoint(edge + 20, y));
    QTest::mouseMove(header_area, QPoint(edge + 40, y));
    QTest::mouseRelease(header_area, Qt::LeftButton, {}, QPoint(edge + 40, y));
    const int dragged = fView->columnWidth(1);
    ASSERT_EQ(dragged, 120);
    delete fView;

    EXPECT_EQ(F_Stored(QStringLiteral("_W2")), QStringLiteral("120"));
    EXPECT_EQ(F_Stored(QStringLiteral("_Is_Show1")), QStringLiteral("0"));
    EXPECT_EQ(F_Stored(QStringLiteral("_W0")), QStringLiteral("80"));

    fView = F_New_View();
    declare(*fView);
    ASSERT_EQ(fView->columnCount(), 3);
    EXPECT_EQ(fView->headerItem()->text(1), QStringLiteral("C"));
    EXPECT_EQ(fView->columnWidth(1), 120);
}

TEST_F(List_View, Widths_Are_Saved_Only_After_A_Users_Drag_With_Auto_Save_On)
{
    fView->F_Add_Column(QStringLiteral("A"), 80, Qt::AlignLeft, true, false);
    fView->F_Add_Column(QStringLiteral("B"), 80, Qt::AlignLeft, true, false);
    fView->P_Create_Column();
    fView->P_Set_Is_Auto_Save_Column_Info(true);
    fView->setColumnWidth(0, 140);
    delete fView;
    fView = nullptr;
    EXPECT_EQ(F_Stored(QStringLiteral("_W0")), QString());
}

TEST_F(List_View, Checked_Rows_And_The_Last_Selection_Round_Trip)
{
    P_Fill_Checkable_Rows();
    fView->P_Load_Checked();  // nothing stored: nothing changes
    EXPECT_EQ(fView->aTotal_of_Checked(), 0);
    fView->P_Save_Checked();  // nothing checked: nothing stored
    EXPECT_EQ(F_Stored(QStringLiteral("_sList_For_Checked")), QStringLiteral("<none>"));

    fView->P_Set_Checked(fView->F_Item(0), true);
    fView->P_Set_Checked(fView->F_Item(2), true);
    fView->P_Save_Checked();
    EXPECT_EQ(F_Stored(QStringLiteral("_sList_For_Checked")), QStringLiteral("0[]2"));
    fView->setCurrentItem(fView->F_Item(1));
    fView->P_Save_Last_Select();
    EXPECT_EQ(F_Stored(QStringLiteral("Last_Selected_Item_Name")), QStringLiteral("b"));
    delete fView;

    fView = F_New_View();
    P_Fill_Checkable_Rows();
    fView->P_Load_Checked();
    EXPECT_TRUE(fView->F_Is_Checked(0));
    EXPECT_FALSE(fView->F_Is_Checked(1));
    EXPECT_TRUE(fView->F_Is_Checked(2));
    EXPECT_EQ(fView->F_Last_Selected(), fView->F_Item(1));
    EXPECT_TRUE(fView->F_Item(1)->isSelected());

    P_Write_Component_Integer(cSection, QStringLiteral("_Last_SelectedIndex"), 9);
    EXPECT_EQ(fView->F_Last_Selected(), nullptr);
    EXPECT_EQ(fView->F_Select_Last_Selected(true), nullptr);
    EXPECT_EQ(fView->currentItem(), fView->F_Item(2));
}

TEST_F(List_View, The_Change_Event_Fires_When_A_Selection_Arises_And_Is_Parked_During_A_Fill)
{
    QList<TvnListItem*> changes;
    fView->P_Set_On_Change([&changes](QObject*, TvnListItem* xcRow) { changes << xcRow; });
    fView->P_Init(TEnum_Clear_Type::ct_Clear);
    P_Fill_Checkable_Rows();
    fView->setCurrentItem(fView->F_Item(0));
    fView->P_Finish(false, TEnum_Serial_Type::st_None);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(F_Captions(*fView), (QStringList{"a", "b", "c"}));

    fView->clearSelection();
    fView->setCurrentItem(fView->F_Item(1));
    fView->setCurrentItem(fView->F_Item(2));
    EXPECT_EQ(changes, (QList<TvnListItem*>{fView->F_Item(1)}));
    EXPECT_EQ(fView->aLast_ListItem(), fView->F_Item(2));
}

TEST_F(List_View, Ctrl_S_Triggers_The_Save_Action)
{
    QAction save;
    int saves = 0;
    QObject::connect(&save, &QAction::triggered, [&saves] { ++saves; });
    QTest::keyClick(fView, Qt::Key_S, Qt::ControlModifier);
    fView->aAction_Save = &save;
    QTest::keyClick(fView, Qt::Key_S);
    EXPECT_EQ(saves, 0);
    QTest::keyClick(fView, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves, 1);
}

TEST_F(List_View, Hiding_And_Showing_A_Column_By_Caption_Keeps_The_Declared_Index)
{
    for (const char* caption : {"A", "B", "C"}) {
        fView->F_Add_Column(QString::fromLatin1(caption), 60, Qt::AlignLeft, true, false);
    }
    fView->P_Create_Column();
    fView->P_Set_Is_Show_Column(QStringLiteral("B"), false);
    ASSERT_EQ(fView->columnCount(), 2);
    EXPECT_EQ(fView->headerItem()->text(1), QStringLiteral("C"));
    EXPECT_EQ(fView->F_Declared_Index(1), 2);
    EXPECT_FALSE(fView->aoList_for_Column()[1]->_Is_Show);

    // A declared column's _Index is never set by the declaring operations, so it comes back first.
    fView->P_Set_Is_Show_Column(QStringLiteral("B"), true);
    ASSERT_EQ(fView->columnCount(), 3);
    EXPECT_EQ(fView->headerItem()->text(0), QStringLiteral("B"));
    EXPECT_EQ(fView->F_Declared_Index(0), 1);
    EXPECT_EQ(fView->F_Declared_Index(2), 2);
    EXPECT_TRUE(fView->aoList_for_Column()[1]->_Is_Show);
}

TEST_F(List_View, The_Height_Follows_The_Rows_Up_To_The_Limit)
{
    struct TCase
    {
        int _Rows;
        int _Limit;
        int _Height;
    };
    const TCase cases[] = {{0, 5, 48}, {3, 5, 84}, {8, 5, 120}};
    for (const TCase& c : cases) {
        fView->P_Free_Data_with_No_Warning();
        for (int row = 0; row < c._Rows; ++row) {
            fView->F_Add(QString::number(row), -1);
        }
        EXPECT_EQ(fView->F_Height(c._Limit), c._Height) << c._Rows;
        EXPECT_EQ(fView->height(), c._Height) << c._Rows;
    }
}

TEST_F(List_View, A_Cloned_Row_Copies_The_Data_But_Leaves_The_Extra_Data_With_Its_Owner)
{
    TParameter_ListItem parameter;
    parameter._Name = QStringLiteral("host");
    parameter._Unique_ID = QStringLiteral("7");
    parameter._Extra_Data = new QObject;
    const QPointer<QObject> extra = parameter._Extra_Data;
    fView->F_Add(parameter, -1);

    TvnListView copy(&fForm);
    copy.P_Clone_From_ListView(*fView);
    ASSERT_EQ(copy.F_Count(), 1);
    EXPECT_EQ(copy.F_Item(0)->text(0), QStringLiteral("host"));
    EXPECT_EQ(TvnListView::F_Data(copy.F_Item(0))->_Unique_ID, QStringLiteral("7"));
    EXPECT_EQ(TvnListView::F_Data(copy.F_Item(0))->_Extra_Data, nullptr);
    copy.P_Free_Data_with_No_Warning();
    EXPECT_FALSE(extra.isNull());
}
