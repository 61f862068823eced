// The panel view made for a real object list through the installed factory: deleting one and deleting all keep
// the records, the rows and the table in step.

#include "lists/object_list_list_view.h"
#include "lists/panel_view.h"

#include "controls/html_label.h"
#include "controls/views/list_view.h"
#include "core/globals.h"
#include "core/message_functions.h"
#include "core/storage/sqlite_query.h"
#include "tests/lists/test_table.h"
#include "tests/support/storage_test_support.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

namespace {

// The name is spliced unquoted into the SQL below. The refusal test also spells it out in the
// DELETE statement it expects, so a rename has to change both places.
const QString cNames_Table = QStringLiteral("vnTest_Names");

// An object list of bare records over a table of ids and names.
class TName_List : public TvnListView_ObjectList
{
public:
    using TvnListView_ObjectList::FF_Add;
    TvnListItem* FF_Add(TData_Work_Mother* xcData, TvnListItem* /*xcListItem*/, int xcIndex) override
    {
        // The row is created here under the record's id, and the finished row is handed to the
        // base overload; the row passed in is ignored. The lookups by id in the tests rely on that
        // key.
        return TvnListView_ObjectList::FF_Add(xcData, F_ListView().F_Add(xcData->_Unique_ID, xcIndex), xcIndex);
    }
    void PP_Fill_ListItem(TData_Work_Mother* xcData, TvnListItem* xcListItem) override
    {
        xcListItem->setText(0, xcData->_Seldom->_Alias);
    }
    // Returns true once at least one row was read, and false for an empty table.
    bool FF_Load_Datas(TvnSQLite& xvSQLite) override
    {
        xvSQLite.P_Execute_Query(QStringLiteral("SELECT _Unique_ID, _Name FROM ") + cNames_Table
                                 + QStringLiteral(" ORDER BY _Unique_ID;"));
        bool is_Appended = false;
        while (xvSQLite.F_Next()) {
            auto record = std::make_unique<TData_Work_Mother>();
            record->_Unique_ID = xvSQLite.F_Text(0);
            // Writing goes through F_Edit(), while PP_Fill_ListItem reads the same field through
            // the arrow operator.
            record->_Seldom.F_Edit()._Alias = xvSQLite.F_Text(1);
            // Ownership moves into the list here, so the record must be filled completely before
            // this line.
            F_Append(std::move(record));
            is_Appended = true;
        }
        return is_Appended;
    }
    void PP_on_ObjectList_Event(const TRecord_Event&, TData_Work_Mother*) override {}
};

class Panel_View_With_Object_List : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Create_Name_Table(cNames_Table);
        TvnSQLite query;
        query.P_Set_d_Database(gd_Program_Database);
        query.P_Execute(QStringLiteral("INSERT INTO ") + cNames_Table
                        + QStringLiteral(" VALUES (101, 'one'), (102, 'two'), (103, 'three');"));

        // The factory has to be in place before the list is prepared, because the cast below
        // expects the list's panel to come from it. TearDown takes it out again so that the next
        // test does not inherit it.
        P_Install_Panel_View_Factory(&F_New_Panel_View);
        fList.P_Set_Form(&fForm);
        fList.P_Set_WinControl_For_Parent(&fForm);
        fList.P_Set_d_Database(gd_Program_Database);
        fList.P_Set_Table_Name(cNames_Table);
        fList.PP_Prepare();
        fList.PP_First_Load();
        fPanel = dynamic_cast<TvnPanel_View*>(fList.avnPV());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use
        // fPanel without checking it.
        ASSERT_NE(fPanel, nullptr);
    }
    void TearDown() override { P_Install_Panel_View_Factory(nullptr); }

    QStringList F_Stored_IDs() const
    {
        return vntest::F_Rows(gd_Program_Database, QStringLiteral("SELECT _Unique_ID FROM ") + cNames_Table
                                                       + QStringLiteral(" ORDER BY _Unique_ID"));
    }
    QStringList F_Record_IDs() const
    {
        QStringList ids;
        for (int index = 0; index < fList.F_Count(); ++index) {
            ids << fList.F_Item(index)->_Unique_ID;
        }
        // Sorting both this list and the row ids makes the comparisons about which ids are
        // present, not about their order.
        ids.sort();
        return ids;
    }
    QStringList F_Row_IDs() const
    {
        QStringList ids = fPanel->avnListView()->F_sList_of_Unique_ID();
        ids.sort();
        return ids;
    }

    // Members are destroyed in reverse order, so the form outlives the list that was given its
    // address.
    QWidget fForm;
    TName_List fList;
    TvnPanel_View* fPanel = nullptr;
};

}  // namespace

TEST_F(Panel_View_With_Object_List, deleting_one_and_then_all_keeps_records_rows_and_table_in_step)
{
    ASSERT_EQ(F_Row_IDs(), QStringList({"101", "102", "103"}));
    EXPECT_FALSE(fPanel->avnListView()->isHidden());
    fPanel->avnListView()->P_Select_n_Scroll(fPanel->F_ListItem_By_Unique_ID(QStringLiteral("102")));

    vntest::F_Messages().P_Queue_Answers({mrOk});
    fPanel->P_on_Action_Delete(nullptr);
    EXPECT_EQ(F_Row_IDs(), QStringList({"101", "103"}));
    EXPECT_EQ(F_Record_IDs(), QStringList({"101", "103"}));
    EXPECT_EQ(F_Stored_IDs(), QStringList({"101", "103"}));

    vntest::F_Messages().P_Queue_Answers({mrOk});
    fPanel->P_on_Action_Delete_All(nullptr);
    EXPECT_TRUE(F_Row_IDs().isEmpty());
    EXPECT_TRUE(F_Record_IDs().isEmpty());
    EXPECT_TRUE(F_Stored_IDs().isEmpty());
    EXPECT_FALSE(fPanel->avnHTMLabel()->isHidden());
    EXPECT_TRUE(fPanel->avnListView()->isHidden());
}

TEST_F(Panel_View_With_Object_List, a_table_that_refuses_the_deletion_is_reported_and_keeps_row_record_and_table_row)
{
    {
        TvnSQLite query;
        query.P_Set_d_Database(gd_Program_Database);
        // The trigger aborts a DELETE as soon as it reaches a row, with 'refused' as the error
        // text. It stays in the table for the rest of the test, so the delete-all below meets it
        // too.
        query.P_Execute(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON ") + cNames_Table
                        + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    }
    fPanel->avnListView()->P_Select_n_Scroll(fPanel->F_ListItem_By_Unique_ID(QStringLiteral("101")));
    vntest::F_Messages().P_Queue_Answers({mrOk});
    fPanel->P_on_Action_Delete(nullptr);

    // Two messages: the question, which takes the queued answer, and then the error report, which
    // is why the last text is the one examined.
    ASSERT_EQ(vntest::F_Messages().aShown().size(), 2);
    const QString report = vntest::F_Messages().F_Texts().last();
    EXPECT_TRUE(report.contains(QStringLiteral("refused"))) << report.toStdString();
    // The report must quote the failing statement in full, with the id written as a quoted text
    // value.
    EXPECT_TRUE(report.contains(QStringLiteral("DELETE FROM vnTest_Names WHERE _Unique_ID='101';")))
        << report.toStdString();
    EXPECT_EQ(F_Row_IDs(), QStringList({"101", "102", "103"}));
    EXPECT_EQ(F_Record_IDs(), QStringList({"101", "102", "103"}));
    EXPECT_EQ(F_Stored_IDs(), QStringList({"101", "102", "103"}));

    vntest::F_Messages().P_Queue_Answers({mrOk});
    fPanel->P_on_Action_Delete_All(nullptr);
    EXPECT_EQ(F_Row_IDs(), QStringList({"101", "102", "103"})) << "delete all is refused the same way";
    EXPECT_EQ(F_Record_IDs(), QStringList({"101", "102", "103"}));
    EXPECT_EQ(F_Stored_IDs(), QStringList({"101", "102", "103"}));
}
