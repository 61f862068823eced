// A bulk fill that gathers its rows outside the view, and what the view keeps of its rows between changes: the
// count of checked rows, the serial captions and the columns' alignment.

#include "controls/views/list_view.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "tests/support/test_environment.h"

#include <QStyle>
#include <QAbstractItemModelTester>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

class List_View_Fill : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        fForm.resize(600, 400);
        fView = new TvnListView(&fForm);
        fView->P_Set_Name(QStringLiteral("Fill"));
        fView->setGeometry(0, 0, 600, 400);
        // The model is checked at every change: the columns made, the rows entered, the order changed.
        fModel_Tester = std::make_unique<QAbstractItemModelTester>(
            fView->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        fView->F_Add_Column(QStringLiteral("No"), 60, Qt::AlignRight, true, false);
        fView->F_Add_Column(QStringLiteral("Name"), 100, Qt::AlignLeft, true, false);
        fView->P_Create_Column();
        fView->P_Set_Is_Checkboxes(true);
    }

    // A gathered fill of the names, each row on top as the object list fills; "+" before a name checks its row.
    void P_Fill(const QStringList& xcNames, TEnum_Serial_Type xcSerial_Type)
    {
        fView->P_Init(TEnum_Clear_Type::ct_Clear);
        fView->P_Gather_New_Rows();
        for (const QString& name : xcNames) {
            TvnListItem* row = fView->F_Add(name, 0);
            row->setText(1, QString(name).remove(QLatin1Char('+')));
            fView->P_Set_Checked(row, name.startsWith(QLatin1Char('+')));
            EXPECT_EQ(fView->F_Count(), 0) << "a gathered row waits outside the view";
        }
        fView->P_Finish(true, xcSerial_Type);
    }

    QStringList F_Rows() const
    {
        QStringList rows;
        for (int index = 0; index < fView->F_Count(); ++index) {
            const TvnListItem* row = fView->F_Item(index);
            rows << row->text(0) + QLatin1Char('|') + row->text(1) + QLatin1Char('|')
                        + (row->checkState(0) == Qt::Checked ? QLatin1Char('1') : QLatin1Char('0'));
        }
        return rows;
    }

    // The checked rows counted one by one.
    int F_Checked_Rows() const
    {
        int total = 0;
        for (int index = 0; index < fView->F_Count(); ++index) {
            total += fView->F_Item(index)->checkState(0) == Qt::Checked ? 1 : 0;
        }
        return total;
    }

    QWidget fForm;
    TvnListView* fView = nullptr;
    std::unique_ptr<QAbstractItemModelTester> fModel_Tester;
};

TEST_F(List_View_Fill, Gathered_Rows_Enter_Together_In_Order_Numbered_And_Checked_As_Set)
{
    P_Fill({"a", "+b", "c", "+d"}, TEnum_Serial_Type::st_Decending);
    EXPECT_EQ(F_Rows(), (QStringList{"4|d|1", "3|c|0", "2|b|1", "1|a|0"}));
    EXPECT_EQ(fView->aTotal_of_Checked(), 2);
    EXPECT_EQ(TvnListView::F_Data(fView->F_Item(0))->_Unique_ID, QStringLiteral("+d"));

    P_Fill({"x", "y"}, TEnum_Serial_Type::st_Ascending);
    EXPECT_EQ(F_Rows(), (QStringList{"1|y|0", "2|x|0"})) << "a new fill replaces the rows";
    fView->P_Init(TEnum_Clear_Type::ct_Clear);
    fView->P_Finish(true, TEnum_Serial_Type::st_Decending);
    EXPECT_EQ(fView->F_Count(), 0) << "a fill without rows leaves the view empty";
}

// A fill that clears the view suspends its updates until its end, when the view is painted whole; a fill that adds
// rows to those shown leaves them on, so that only what the new rows change is painted (rows entering below the
// rows shown change no row shown).
TEST_F(List_View_Fill, Only_A_Fill_That_Clears_The_View_Suspends_Its_Updates)
{
    P_Fill({"a", "b"}, TEnum_Serial_Type::st_Decending);
    for (const auto& [clear_Type, is_Suspended] :
         {std::pair{TEnum_Clear_Type::ct_Clear, true}, std::pair{TEnum_Clear_Type::ct_Free, true},
          std::pair{TEnum_Clear_Type::ct_None, false}}) {
        fView->P_Init(clear_Type);
        EXPECT_EQ(fView->updatesEnabled(), !is_Suspended) << static_cast<int>(clear_Type);
        fView->P_Gather_New_Rows(1);
        fView->F_Add(QStringLiteral("c"), -1);
        fView->P_Finish(true, TEnum_Serial_Type::st_Decending);
        EXPECT_TRUE(fView->updatesEnabled()) << static_cast<int>(clear_Type);
    }
    EXPECT_EQ(fView->F_Count(), 2) << "the rows of the last fill joined those of the one before";
}

// A caption column too narrow for the count (as declared, 35 px) grows to show the widest number whole beside the
// check box, whichever way the rows count; a column wide enough keeps the width the user gave it.
TEST_F(List_View_Fill, The_Caption_Column_Grows_To_Show_The_Widest_Serial_Whole)
{
    QStringList names;
    for (int index = 0; index < 1234; ++index) {
        names << QString::number(index);
    }
    const int check_Box = fView->style()->pixelMetric(QStyle::PM_IndicatorWidth);
    const int widest_Text = fView->fontMetrics().horizontalAdvance(QStringLiteral("1,234"));
    for (const TEnum_Serial_Type serial_Type : {TEnum_Serial_Type::st_Decending, TEnum_Serial_Type::st_Ascending}) {
        fView->setColumnWidth(0, 35);
        P_Fill(names, serial_Type);
        ASSERT_EQ(fView->F_Item(serial_Type == TEnum_Serial_Type::st_Ascending ? 1233 : 0)->text(0),
                  QStringLiteral("1,234"));
        EXPECT_GE(fView->columnWidth(0), check_Box + widest_Text) << static_cast<int>(serial_Type);
    }
    fView->setColumnWidth(0, 300);
    P_Fill({"a", "b"}, TEnum_Serial_Type::st_Decending);
    EXPECT_EQ(fView->columnWidth(0), 300) << "a wide column was narrowed";
}

TEST_F(List_View_Fill, The_Users_First_Switch_Of_A_Gathered_Row_Raises_The_Check_Event)
{
    QList<std::pair<QString, bool>> events;
    fView->P_Set_On_Item_Checked(
        [&events](QObject*, TvnListItem* xcRow, bool xcIs) { events << std::pair{xcRow->text(1), xcIs}; });
    P_Fill({"a", "+b"}, TEnum_Serial_Type::st_Decending);
    fForm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fForm));

    // Both rows: the one the fill checked and the one it left off.
    for (const int index : {0, 1}) {
        fView->setFocus();
        fView->setCurrentItem(fView->F_Item(index));
        QTest::keyClick(fView, Qt::Key_Space);
    }
    EXPECT_EQ(events, (QList<std::pair<QString, bool>>{{"b", false}, {"a", true}}));
    EXPECT_EQ(fView->aTotal_of_Checked(), 1);
}

TEST_F(List_View_Fill, The_Checked_Count_Follows_Every_Change_Of_The_Rows)
{
    P_Fill({"+a", "b", "+c", "d", "+e"}, TEnum_Serial_Type::st_Decending);
    ASSERT_EQ(fView->aTotal_of_Checked(), 3);
    struct TStep
    {
        const char* _What;
        std::function<void(TvnListView&)> _Change;
    };
    const TStep steps[] = {
        {"switch off", [](TvnListView& xvView) { xvView.P_Set_Checked(xvView.F_Item(0), false); }},
        {"switch on", [](TvnListView& xvView) { xvView.P_Set_Checked(xvView.F_Item(1), true); }},
        {"set twice", [](TvnListView& xvView) { xvView.P_Set_Checked(xvView.F_Item(1), true); }},
        {"add checked", [](TvnListView& xvView) { xvView.P_Set_Checked(xvView.F_Add(QStringLiteral("f"), 0), true); }},
        {"add unchecked", [](TvnListView& xvView) { xvView.F_Add(QStringLiteral("g"), 2); }},
        {"delete checked", [](TvnListView& xvView) { delete xvView.F_Item(2); }},
        {"take out", [](TvnListView& xvView) { delete xvView.takeTopLevelItem(xvView.F_Count() - 1); }},
        {"move", [](TvnListView& xvView) { xvView.insertTopLevelItem(0, xvView.takeTopLevelItem(3)); }},
        {"state by data",
         [](TvnListView& xvView) { xvView.F_Item(0)->setData(0, Qt::CheckStateRole, Qt::Unchecked); }},
        {"clear", [](TvnListView& xvView) { xvView.P_Free_Data_with_No_Warning(); }},
        {"add after clear",
         [](TvnListView& xvView) { xvView.P_Set_Checked(xvView.F_Add(QStringLiteral("h"), -1), true); }},
    };
    for (const TStep& step : steps) {
        step._Change(*fView);
        EXPECT_EQ(fView->aTotal_of_Checked(), F_Checked_Rows()) << step._What;
    }
}

TEST_F(List_View_Fill, Numbering_Rewrites_Every_Caption_That_Is_Not_Its_Number)
{
    P_Fill({"a", "b", "c"}, TEnum_Serial_Type::st_Decending);
    // Renamed in the view, and renamed while taken out of it.
    fView->F_Item(0)->setText(0, QStringLiteral("x"));
    TvnListItem* middle = fView->takeTopLevelItem(1);
    middle->setText(0, QStringLiteral("y"));
    fView->insertTopLevelItem(1, middle);
    fView->P_Show_Serial_on_Caption(TEnum_Serial_Type::st_Decending);
    EXPECT_EQ(F_Rows(), (QStringList{"3|c|0", "2|b|0", "1|a|0"}));

    fView->F_Add(QStringLiteral("d"), 0);
    fView->P_Show_Serial_on_Caption(TEnum_Serial_Type::st_Decending);
    EXPECT_EQ(F_Rows(), (QStringList{"4||0", "3|c|0", "2|b|0", "1|a|0"}));
    fView->P_Show_Serial_on_Caption(TEnum_Serial_Type::st_Ascending);
    EXPECT_EQ(F_Rows(), (QStringList{"1||0", "2|c|0", "3|b|0", "4|a|0"}));
}

TEST_F(List_View_Fill, A_Row_Takes_Its_Columns_Alignment_Unless_It_Has_Its_Own)
{
    P_Fill({"a"}, TEnum_Serial_Type::st_Decending);
    TvnListItem* row = fView->F_Item(0);
    EXPECT_EQ(Qt::Alignment(row->textAlignment(0)), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(Qt::Alignment(row->textAlignment(1)), Qt::AlignLeft | Qt::AlignVCenter);
    row->setTextAlignment(1, Qt::AlignHCenter);
    EXPECT_EQ(Qt::Alignment(row->textAlignment(1)), Qt::AlignHCenter);
    const std::unique_ptr<TvnListItem> copy(row->clone());
    EXPECT_EQ(Qt::Alignment(copy->textAlignment(0)), Qt::AlignRight | Qt::AlignVCenter) << "a copy keeps the look";
}

}  // namespace
