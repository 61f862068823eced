#include "lists/object_list_list_view.h"

#include "app/hosts/hosts_table.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/storage/sqlite_query.h"
#include "core/unique_id.h"
#include "core/unix_time.h"
#include "tests/lists/fake_panel_view.h"
#include "tests/support/storage_test_support.h"
#include "tests/support/test_environment.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The hosts entries as a list-view object list: two columns, IP and domain.
class THost_Test_List : public TvnListView_ObjectList
{
public:
    THost_Test_List() { P_Set_Is_Use_Unique_ID_Query(true); }

    using TvnListView_ObjectList::FF_Add;
    TvnListItem* FF_Add(TData_Work_Mother* xcData, TvnListItem* /*xcListItem*/, int xcIndex) override
    {
        return TvnListView_ObjectList::FF_Add(xcData, F_ListView().F_Add(xcData->_Unique_ID, xcIndex), xcIndex);
    }
    void PP_Fill_ListItem(TData_Work_Mother* xcData, TvnListItem* xcListItem) override
    {
        const auto* entry = static_cast<const TData_Host_Manager*>(xcData);
        xcListItem->setText(0, entry->_IP);
        xcListItem->setText(1, entry->_Domain);
    }
    void PP_Query(const TData_Work_Mother* xcData, TvnSQLite& xvSQLite, TEnum_Query_Type xcType) override
    {
        const auto* entry = static_cast<const TData_Host_Manager*>(xcData);
        xvSQLite.P_Set_Item(QStringLiteral("_IP"), entry->_IP);
        xvSQLite.P_Set_Item(QStringLiteral("_Domain"), entry->_Domain);
        xvSQLite.P_Set_Item(QStringLiteral("_Is_Use"), entry->_Is_Use ? QStringLiteral("1") : QStringLiteral("0"));
        TvnListView_ObjectList::PP_Query(xcData, xvSQLite, xcType);
    }
    bool FF_Load_Datas(TvnSQLite& xvSQLite) override
    {
        bool is_Appended = false;
        for (auto& entry : F_Load_Host_Entries(xvSQLite)) {
            F_Append(std::move(entry));
            is_Appended = true;
        }
        return is_Appended;
    }
    void PP_on_ObjectList_Event(const TRecord_Event& xcRecord_Event, TData_Work_Mother* /*xcData*/) override
    {
        aEvents.append(xcRecord_Event);
    }
    std::unique_ptr<TData_Work_Mother> FF_Switched_Data(const TData_Work_Mother& xcData, bool xcIs_On) const override
    {
        auto switched = std::make_unique<TData_Host_Manager>(static_cast<const TData_Host_Manager&>(xcData));
        switched->_Is_Use = xcIs_On;
        return switched;
    }
    void PP_After_Change() override { ++aAfter_Changes; }

    // A new entry added as the user adds one; the stored entry, nullptr when the table refused it.
    TData_Host_Manager* F_Add_Entry(const QString& xcIP, const QString& xcUnique_ID = QString())
    {
        auto entry = std::make_unique<TData_Host_Manager>();
        entry->_Unique_ID = xcUnique_ID.isEmpty() ? F_New_Unique_ID() : xcUnique_ID;
        entry->_IP = xcIP;
        entry->_Domain = xcIP + QStringLiteral(".example");
        entry->_Is_Use = true;
        const QString unique_ID = entry->_Unique_ID;
        return F_Add_Data(std::move(entry)) ? static_cast<TData_Host_Manager*>(FF_Data_By_Unique_ID(unique_ID))
                                            : nullptr;
    }
    // A copy of the stored entry of the id, to be changed.
    std::unique_ptr<TData_Host_Manager> F_Copy_Of(const QString& xcUnique_ID) const
    {
        return std::make_unique<TData_Host_Manager>(
            *static_cast<const TData_Host_Manager*>(FF_Data_By_Unique_ID(xcUnique_ID)));
    }

    QList<TEnum_ObjectList_Event> F_Event_Kinds() const
    {
        QList<TEnum_ObjectList_Event> kinds;
        for (const TRecord_Event& event : aEvents) {
            kinds << event._Event;
        }
        return kinds;
    }

    QList<TRecord_Event> aEvents;
    int aAfter_Changes = 0;
};

class Object_List : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        P_Prepare_Host_Manager_Table(gd_Program_Database);
        fNow = F_UnixTime_From_DateTime(vntest::F_Clock().F_Now());
    }

    void P_Seed(const QStringList& xcUnique_IDs)
    {
        TvnSQLite query;
        query.P_Set_d_Database(gd_Program_Database);
        for (const QString& unique_ID : xcUnique_IDs) {
            TData_Host_Manager entry;
            entry._Unique_ID = unique_ID;
            entry._IP = QStringLiteral("10.0.0.") + unique_ID.right(1);
            entry._Domain = QStringLiteral("seed") + unique_ID;
            entry._Is_Use = true;
            P_Insert_Host_Entry(query, entry);
        }
    }

    // Prepares the list (the fixture's unless given) on the test's form and runs its first load.
    void P_Prepare_n_Load() { P_Prepare_n_Load(fList); }
    void P_Prepare_n_Load(THost_Test_List& xvList)
    {
        xvList.P_Set_Form(&fForm);
        xvList.P_Set_d_Database(gd_Program_Database);
        xvList.P_Set_Table_Name(cHost_Manager_Table);
        xvList.PP_Prepare();
        xvList.PP_First_Load();
    }

    TvnListView& F_View() const { return *fFactory.aLast->avnListView(); }

    // The ids of the view's rows, top to bottom.
    QStringList F_Row_IDs() const { return F_View().F_sList_of_Unique_ID(); }

    QStringList F_Stored_Rows() const
    {
        return vntest::F_Rows(gd_Program_Database, QStringLiteral("SELECT * FROM vnHost_Manager ORDER BY _Unique_ID"), 4);
    }

    QString F_ID(qint64 xcOffset) const { return QString::number(fNow + xcOffset); }

    vntest::TFake_Panel_View_Factory fFactory;
    QWidget fForm;
    THost_Test_List fList;
    qint64 fNow = 0;
};

}  // namespace

TEST_F(Object_List, First_Load_Fills_The_View_Newest_First_And_Selects_The_Top_Row)
{
    P_Seed({QStringLiteral("300"), QStringLiteral("100"), QStringLiteral("200")});
    QWidget inner_Panel;
    inner_Panel.hide();
    gvnPanel_Main_Over = &inner_Panel;
    P_Prepare_n_Load();
    gvnPanel_Main_Over = nullptr;

    EXPECT_EQ(F_Row_IDs(), (QStringList{QStringLiteral("300"), QStringLiteral("200"), QStringLiteral("100")}));
    EXPECT_EQ(F_View().F_Item(0)->text(0), QStringLiteral("10.0.0.0"));
    EXPECT_EQ(F_View().F_List_Of_Selected_ListItem(), QList<TvnListItem*>{F_View().F_Item(0)});
    EXPECT_EQ(fList.F_Count(), 3);
    // Rows made during the fill raise no add event.
    EXPECT_EQ(fList.F_Event_Kinds(),
              (QList<TEnum_ObjectList_Event>{TEnum_ObjectList_Event::oe_Before_Fill,
                                             TEnum_ObjectList_Event::oe_After_Fill,
                                             TEnum_ObjectList_Event::oe_After_First_Load_From_OJ}));
    EXPECT_TRUE(fList.aIs_Finished_First_Load());
    EXPECT_FALSE(fFactory.aLast->aIs_Refresh());
    EXPECT_TRUE(fFactory.aLast->avnButton_Refresh()->isHidden());
    EXPECT_FALSE(inner_Panel.isHidden());
}

TEST_F(Object_List, First_Load_Of_An_Empty_Table_Fills_Nothing)
{
    P_Prepare_n_Load();
    EXPECT_EQ(F_View().F_Count(), 0);
    EXPECT_EQ(fList.F_Event_Kinds(),
              QList<TEnum_ObjectList_Event>{TEnum_ObjectList_Event::oe_After_First_Load_From_OJ});
    EXPECT_TRUE(fList.aIs_Finished_First_Load());
}

TEST_F(Object_List, Prepare_Hands_The_Panel_View_Its_Setup)
{
    fList.P_Set_Name(QStringLiteral("vnHosts"));
    fList.P_Set_Is_vnGroupBox_Parent(false);
    P_Prepare_n_Load();
    const TRecord_Panel_View_Setup& setup = fFactory.aLast->aSetup;
    EXPECT_EQ(setup._Name, QStringLiteral("vnHosts"));
    EXPECT_EQ(setup._Form, &fForm);
    EXPECT_EQ(setup._d_Database, gd_Program_Database);
    EXPECT_EQ(setup._Table_Name, cHost_Manager_Table);
    EXPECT_FALSE(setup._Is_vnGroupBox_Parent);
    EXPECT_EQ(setup._View_Type, TEnum_TreeView_o_ListView_Type::tlt_ListView);
    EXPECT_EQ(fList.avnPV(), fFactory.aLast.data());
}

TEST_F(Object_List, Add_Writes_The_Entry_At_Once_And_Selects_Its_Row_On_Top)
{
    P_Seed({QStringLiteral("100")});
    P_Prepare_n_Load();
    fList.aEvents.clear();
    TData_Host_Manager* entry = fList.F_Add_Entry(QStringLiteral("10.1.1.1"));

    EXPECT_EQ(entry->_Unique_ID, F_ID(0));
    EXPECT_EQ(F_Stored_Rows(), (QStringList{QStringLiteral("100|10.0.0.0|seed100|1"),
                                            F_ID(0) + QStringLiteral("|10.1.1.1|10.1.1.1.example|1")}));
    EXPECT_EQ(F_Row_IDs(), (QStringList{F_ID(0), QStringLiteral("100")}));
    EXPECT_TRUE(F_View().F_Item(0)->isSelected());
    EXPECT_EQ(F_View().currentItem(), F_View().F_Item(0));
    ASSERT_EQ(fList.aEvents.size(), 1);
    EXPECT_EQ(fList.aEvents[0]._Event, TEnum_ObjectList_Event::oe_After_Add_From_OJ_Child);
    EXPECT_EQ(fList.aEvents[0]._Unique_ID, F_ID(0));
    EXPECT_EQ(fList.aEvents[0]._ListItem, F_View().F_Item(0));
    EXPECT_EQ(fList.FF_Data_By_Current_Selected(), entry);
    EXPECT_EQ(fList.aAfter_Changes, 1);
}

// New ids: the clock's second, unless an id issued or loaded before is as large; offsets from the fixed clock.
TEST_F(Object_List, New_Ids_Are_Strictly_Increasing)
{
    struct TCase
    {
        const char* _Name;
        QList<qint64> _Seeded;
        QList<qint64> _Clock_Steps;  // clock moves before each add
        QList<qint64> _Expected;
    };
    const QList<TCase> cases = {
        {"two adds within one second", {}, {0, 0}, {0, 1}},
        {"clock goes back an hour", {}, {0, -3600}, {0, 1}},
        {"clock moves on", {}, {0, 10}, {0, 10}},
        {"loaded id ahead of the clock", {100}, {0, 0}, {101, 102}},
        {"loaded ids behind the clock", {-50}, {0}, {0}},
    };
    // Ids are issued program-wide and never repeat, so each case starts a million seconds after the one before.
    qint64 base = fNow;
    for (const TCase& test_Case : cases) {
        SCOPED_TRACE(test_Case._Name);
        base += 1000000;
        gNow_UnixTime = base;
        QStringList seeded;
        for (qint64 offset : test_Case._Seeded) {
            seeded << QString::number(base + offset);
        }
        P_Seed(seeded);
        THost_Test_List list;
        P_Prepare_n_Load(list);
        QStringList ids;
        for (qint64 step : test_Case._Clock_Steps) {
            gNow_UnixTime += step;
            ids << list.F_Add_Entry(QStringLiteral("10.2.2.2"))->_Unique_ID;
        }
        QStringList expected;
        for (qint64 offset : test_Case._Expected) {
            expected << QString::number(base + offset);
        }
        EXPECT_EQ(ids, expected);
        EXPECT_TRUE(vntest::F_Messages().F_Texts().isEmpty());
        EXPECT_EQ(list.F_Count(), test_Case._Seeded.size() + test_Case._Clock_Steps.size());
        F_SQLite_Clear_Table_Records(gd_Program_Database, cHost_Manager_Table);
    }
}

TEST_F(Object_List, Change_Rewrites_The_Row_And_Updates_The_Table_Row_By_Its_Id)
{
    P_Seed({QStringLiteral("100"), QStringLiteral("200")});
    P_Prepare_n_Load();
    std::unique_ptr<TData_Host_Manager> entry = fList.F_Copy_Of(QStringLiteral("100"));
    entry->_IP = QStringLiteral("10.9.9.9");
    entry->_Domain = QStringLiteral("it's \"new\"");
    entry->_Is_Use = false;
    vntest::TStatement_Trace trace;
    ASSERT_TRUE(fList.F_Change_Data(std::move(entry)));

    EXPECT_TRUE(trace.F_Statements_Besides_Opening().contains(
        QStringLiteral("UPDATE vnHost_Manager SET `_IP` =  '10.9.9.9',`_Domain` =  'it''s `new`',`_Is_Use` =  '0'"
                       "WHERE _Unique_ID = '100'")));
    EXPECT_EQ(F_Stored_Rows(), (QStringList{QStringLiteral("100|10.9.9.9|it's `new`|0"),
                                            QStringLiteral("200|10.0.0.0|seed200|1")}));
    EXPECT_EQ(fList.FF_ListItem_By_Unique_ID(QStringLiteral("100"), false)->text(0), QStringLiteral("10.9.9.9"));
    // The selection stays where it was.
    EXPECT_EQ(fList.FF_Current_Selected_Unique_ID(), QStringLiteral("200"));
    EXPECT_EQ(static_cast<TData_Host_Manager*>(fList.FF_Data_By_Unique_ID(QStringLiteral("100")))->_IP,
              QStringLiteral("10.9.9.9"));
    EXPECT_EQ(fList.aAfter_Changes, 1);
}

TEST_F(Object_List, Change_Without_The_Unique_Id_Query_Writes_Nothing)
{
    P_Seed({QStringLiteral("100")});
    fList.P_Set_Is_Use_Unique_ID_Query(false);
    P_Prepare_n_Load();
    std::unique_ptr<TData_Host_Manager> entry = fList.F_Copy_Of(QStringLiteral("100"));
    entry->_IP = QStringLiteral("10.9.9.9");
    fList.F_Change_Data(std::move(entry));
    EXPECT_EQ(F_Stored_Rows(), QStringList{QStringLiteral("100|10.0.0.0|seed100|1")});
    EXPECT_EQ(F_View().F_Item(0)->text(0), QStringLiteral("10.9.9.9"));
}

// An entry whose id is already stored: the insert fails, so neither a row nor a record of it is made and the error
// is shown; the stored entry with that id keeps its row and record.
TEST_F(Object_List, A_Failed_Insert_Shows_The_Error_And_Adds_No_Row_Or_Record)
{
    P_Seed({QStringLiteral("100"), QStringLiteral("200")});
    P_Prepare_n_Load();
    fList.aEvents.clear();
    const int totals_Before = fFactory.aLast->aTotal_Count;
    EXPECT_EQ(fList.F_Add_Entry(QStringLiteral("10.3.3.3"), QStringLiteral("200")), nullptr);

    EXPECT_EQ(F_Row_IDs(), (QStringList{QStringLiteral("200"), QStringLiteral("100")}));
    EXPECT_EQ(F_View().F_Item(0)->text(0), QStringLiteral("10.0.0.0"));
    ASSERT_EQ(fList.F_Count(), 2);
    EXPECT_EQ(static_cast<TData_Host_Manager*>(fList.FF_Data_By_Unique_ID(QStringLiteral("200")))->_Domain,
              QStringLiteral("seed200"));
    EXPECT_EQ(F_Stored_Rows().size(), 2);
    ASSERT_EQ(vntest::F_Messages().F_Texts().size(), 1);
    EXPECT_TRUE(vntest::F_Messages().F_Texts()[0].contains(QStringLiteral("UNIQUE"), Qt::CaseInsensitive))
        << vntest::F_Messages().F_Texts()[0].toStdString();
    EXPECT_EQ(fFactory.aLast->aTotal_Count, totals_Before) << "the view was not touched";
    EXPECT_TRUE(fList.aEvents.isEmpty());
    EXPECT_EQ(fList.aAfter_Changes, 0);
}

// Each operation refused by the table (here dropped): the error shown, records, rows and table as they were, the
// after-change hook not run. A switch the user made in the row goes back.
TEST_F(Object_List, A_Refused_Table_Changes_Nothing_For_Every_Operation)
{
    struct TCase
    {
        const char* _Operation;
        std::function<bool(THost_Test_List&)> _Run;
    };
    const TCase cases[] = {
        {"add", [](THost_Test_List& xvList) { return xvList.F_Add_Entry(QStringLiteral("10.4.4.4")) != nullptr; }},
        {"change",
         [](THost_Test_List& xvList) {
             std::unique_ptr<TData_Host_Manager> changed = xvList.F_Copy_Of(QStringLiteral("100"));
             changed->_IP = QStringLiteral("10.9.9.9");
             return xvList.F_Change_Data(std::move(changed));
         }},
        {"switch", [](THost_Test_List& xvList) { return xvList.F_Switch_Data(QStringLiteral("100"), false); }},
        {"delete", [](THost_Test_List& xvList) { return xvList.F_Delete_Data(QStringLiteral("100")); }},
        {"delete all", [](THost_Test_List& xvList) { return xvList.FF_Delete_Datas(); }},
    };
    for (const TCase& test_Case : cases) {
        SCOPED_TRACE(test_Case._Operation);
        P_Seed({QStringLiteral("100"), QStringLiteral("200")});
        THost_Test_List list;
        P_Prepare_n_Load(list);
        TvnListView& view = *fFactory.aLast->avnListView();
        const QStringList rows_Before = view.F_sList_of_Unique_ID();
        {
            TvnSQLite query;
            query.P_Set_d_Database(gd_Program_Database);
            query.P_Drop_Table(cHost_Manager_Table);
        }
        vntest::F_Messages().P_Reset();

        EXPECT_FALSE(test_Case._Run(list));
        EXPECT_EQ(vntest::F_Messages().F_Texts().size(), 1);
        EXPECT_EQ(list.F_Count(), 2);
        EXPECT_EQ(static_cast<TData_Host_Manager*>(list.FF_Data_By_Unique_ID(QStringLiteral("100")))->_IP,
                  QStringLiteral("10.0.0.0"));
        EXPECT_TRUE(static_cast<TData_Host_Manager*>(list.FF_Data_By_Unique_ID(QStringLiteral("100")))->_Is_Use);
        EXPECT_EQ(view.F_sList_of_Unique_ID(), rows_Before);
        EXPECT_EQ(view.F_Item(1)->text(0), QStringLiteral("10.0.0.0"));
        EXPECT_TRUE(fFactory.aLast->aRemoved_Rows.isEmpty());
        EXPECT_EQ(list.aAfter_Changes, 0);
        P_Prepare_Host_Manager_Table(gd_Program_Database);
    }
}

TEST_F(Object_List, A_Load_Error_Is_Shown_And_The_Refresh_Flag_Reset)
{
    TvnSQLite query;
    query.P_Set_d_Database(gd_Program_Database);
    query.P_Drop_Table(cHost_Manager_Table);
    P_Prepare_n_Load();
    EXPECT_EQ(vntest::F_Messages().F_Texts(),
              QStringList{QStringLiteral("TvnObjectList.P_on_Action_Refresh\r\nFF_Load_Datas 을 생성했나요 ?")});
    EXPECT_FALSE(fFactory.aLast->aIs_Refresh());
    EXPECT_TRUE(fList.aIs_Finished_First_Load());
}

TEST_F(Object_List, Delete_All_Clears_Records_Rows_And_Table)
{
    P_Seed({QStringLiteral("100"), QStringLiteral("200")});
    P_Prepare_n_Load();
    fList.aEvents.clear();
    bool is_Deleted = false;
    fFactory.aLast->aSetup._On_Delete_OJ_Datas(is_Deleted);

    EXPECT_TRUE(is_Deleted);
    EXPECT_EQ(fList.F_Count(), 0);
    EXPECT_EQ(F_View().F_Count(), 0);
    EXPECT_TRUE(F_Stored_Rows().isEmpty());
    EXPECT_EQ(fList.F_Event_Kinds(),
              (QList<TEnum_ObjectList_Event>{TEnum_ObjectList_Event::oe_Before_Delete_All_From_PV,
                                             TEnum_ObjectList_Event::oe_Before_Free_OJ_Datas_o_Close,
                                             TEnum_ObjectList_Event::oe_Free_Concern_OJ_Data,
                                             TEnum_ObjectList_Event::oe_Free_Concern_OJ_Data,
                                             TEnum_ObjectList_Event::oe_After_Free_OJ_Datas_o_Close}));
    // Records are freed last to first.
    EXPECT_EQ(fList.aEvents[2]._Unique_ID, QStringLiteral("200"));
    EXPECT_EQ(fList.aEvents[3]._Unique_ID, QStringLiteral("100"));
}

TEST_F(Object_List, Delete_All_Of_An_Empty_List_Leaves_The_Table_Alone)
{
    P_Prepare_n_Load();
    P_Seed({QStringLiteral("100")});  // stored after the load: the list does not hold it
    EXPECT_FALSE(fList.FF_Delete_Datas());
    EXPECT_EQ(F_Stored_Rows().size(), 1);
    EXPECT_TRUE(fList.aEvents.size() == 1);  // the first load's event only
}

TEST_F(Object_List, Deleting_One_Record_By_Id)
{
    P_Seed({QStringLiteral("100"), QStringLiteral("200")});
    P_Prepare_n_Load();
    fList.aEvents.clear();
    EXPECT_FALSE(fList.FF_Delete_OJ_Data_By_Unique_ID(QStringLiteral("20")));
    EXPECT_TRUE(fList.aEvents.isEmpty());

    // The panel view's delete: the table row, the record, then the row taken out by the panel view.
    EXPECT_TRUE(fFactory.aLast->aSetup._On_Delete_Data_By_Unique_ID(QStringLiteral("100")));
    EXPECT_EQ(fList.F_Count(), 1);
    EXPECT_EQ(fList.FF_Data_By_Unique_ID(QStringLiteral("100")), nullptr);
    EXPECT_EQ(F_Stored_Rows(), QStringList{QStringLiteral("200|10.0.0.0|seed200|1")});
    EXPECT_EQ(fFactory.aLast->aRemoved_Rows, QStringList{QStringLiteral("100")});
    EXPECT_EQ(F_Row_IDs(), QStringList{QStringLiteral("200")});
    ASSERT_EQ(fList.aEvents.size(), 1);
    EXPECT_EQ(fList.aEvents[0]._Unique_ID, QStringLiteral("100"));
    EXPECT_EQ(fList.aAfter_Changes, 1);
}

TEST_F(Object_List, Writing_The_Table_Name_Switches_Table_Clearing_On)
{
    fList.P_Set_Is_Clear_Table_Record_When_Delete_All(false);
    fList.P_Set_Table_Name(cHost_Manager_Table);
    EXPECT_TRUE(fList.aIs_Clear_Table_Record_When_Delete_All());
}

TEST_F(Object_List, Outlives_Its_Panel_And_Is_Not_Called_Once_Gone)
{
    P_Seed({QStringLiteral("100")});
    auto list = std::make_unique<THost_Test_List>();
    list->P_Set_Form(&fForm);
    list->P_Set_d_Database(gd_Program_Database);
    list->P_Set_Table_Name(cHost_Manager_Table);
    list->PP_Prepare();
    list->PP_First_Load();
    const TRecord_Panel_View_Setup setup = fFactory.aLast->aSetup;
    const TEvent_ObjectList_Event hook = fFactory.aLast->aOn_ObjectList_Event();

    list.reset();  // the panel's callbacks now reach nothing
    bool is_Deleted = true;
    setup._On_Delete_OJ_Datas(is_Deleted);
    EXPECT_FALSE(setup._On_Delete_Data_By_Unique_ID(QStringLiteral("100")));
    hook(TRecord_Event(), nullptr);
    EXPECT_TRUE(is_Deleted);

    THost_Test_List other;
    other.P_Set_Form(&fForm);
    other.PP_Prepare();
    delete fFactory.aLast.data();  // the form frees the panel first
    EXPECT_EQ(other.avnPV(), nullptr);
}

TEST_F(Object_List, Prepare_Without_A_Panel_View_Factory_Raises)
{
    P_Install_Panel_View_Factory(nullptr);
    EXPECT_THROW(fList.PP_Prepare(), EvnError);
    EXPECT_EQ(fList.avnPV(), nullptr);
}

TEST_F(Object_List, Url_Lookups)
{
    P_Prepare_n_Load();
    for (const char* unique_ID : {"1", "2"}) {
        auto entry = std::make_unique<TData_Host_Manager>();
        entry->_Unique_ID = QLatin1String(unique_ID);
        entry->_Seldom.F_Edit()._URL = QStringLiteral("http://a.example/");
        fList.FF_Add(fList.F_Append(std::move(entry)), nullptr, 0);
    }
    EXPECT_TRUE(fList.FF_Is_Exist_URL(QStringLiteral("http://a.example/"), QStringLiteral("1"), true));
    EXPECT_EQ(vntest::F_Messages().F_Texts().size(), 1);
    EXPECT_FALSE(fList.FF_Is_Exist_URL(QStringLiteral("http://b.example/"), QString(), true));
    EXPECT_EQ(fList.FF_ListItem_By_URL(QStringLiteral("http://a.example/")), F_View().F_Item(1));
    EXPECT_EQ(fList.FF_ListItem_By_URL(QString()), nullptr);
}
