// A large hosts table is shown newest rows first and the rest follows in slices. What the slices make must be what
// a whole load makes (records, rows and their order, serial numbers, check boxes and totals), whatever the size,
// and a change that the hosts file cannot take as a splice (here: a file without the program's section), a sort or
// a search by id made while the rows still come waits for them: nothing is lost and the hosts file is never written
// from a part of the entries. The changes that do not wait are tested in hosts_list_splice_test.cpp.

#include "tests/app/hosts/hosts_list_fixture.h"
#include "tests/app/hosts/hosts_test_texts.h"

#include "controls/views/list_view.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <gtest/gtest.h>

namespace {

// The newest rows shown at once, and the rows of each slice, in these tests.
constexpr int cFirst_Rows = 8;
constexpr int cSlice_Rows = 16;
// A whole load: more rows first than any test's table holds.
constexpr int cWhole = 1000000;

// What the user and the program see of the list: the records in list order, each row's cells and check box, and
// the totals in the caption.
struct TList_State
{
    QStringList _Records;
    QStringList _Rows;
    QString _Caption;
    int _Row_Count = 0;

    bool operator==(const TList_State&) const = default;
};

void PrintTo(const TList_State& xcState, std::ostream* xvOut)
{
    *xvOut << xcState._Row_Count << " rows, caption \"" << xcState._Caption.toStdString() << "\", first rows "
           << xcState._Rows.mid(0, 3).join(QStringLiteral("; ")).toStdString();
}

// The hosts list whose rows cannot be made after a given number more, as when memory runs out part way.
class TFailing_Row_List : public TvnHost_Manager_ObjectList
{
public:
    using TvnHost_Manager_ObjectList::FF_Add;
    TvnListItem* FF_Add(TData_Work_Mother* xcData, TvnListItem* xcListItem, int xcIndex) override
    {
        if (aRows_Before_Failure == 0) {
            aRows_Before_Failure = -1;
            throw std::bad_alloc();
        }
        if (aRows_Before_Failure > 0) {
            --aRows_Before_Failure;
        }
        return TvnHost_Manager_ObjectList::FF_Add(xcData, xcListItem, xcIndex);
    }

    // -1: every row is made.
    int aRows_Before_Failure = -1;
};

class Hosts_List_Sliced_Load : public Hosts_List_Fixture
{
protected:
    TvnListView& F_View() const { return *fList->avnPV()->avnListView(); }

    // Entries 1 to xcCount in the table, ids 1001 on; every third switched off.
    static void P_Seed(int xcCount)
    {
        TvnSQLite query;
        query.P_Set_d_Database(gd_Program_Database);
        query.P_Execute(QStringLiteral("DELETE FROM vnHost_Manager;"));
        if (xcCount == 0) {
            return;
        }
        query.P_Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                       "INSERT INTO vnHost_Manager SELECT 1000 + i, '10.0.' || (i / 250) || '.' || "
                                       "(i % 250), 'h' || i || '.example', i % 3 <> 0 FROM n;")
                            .arg(xcCount));
    }

    // The first load with the rows in slices of the test's sizes; the slices have not run yet.
    void P_First_Load_In_Slices()
    {
        fList->P_Set_Slice_Sizes(cFirst_Rows, cSlice_Rows);
        fList->PP_First_Load();
    }

    void P_Run_Fill_To_Its_End()
    {
        for (int turn = 0; turn < 10000 && fList->aIs_Filling(); ++turn) {
            QCoreApplication::processEvents();
        }
        ASSERT_FALSE(fList->aIs_Filling()) << "the fill did not end";
    }

    // Slices run until some came below the newest rows while more are still to come.
    void P_Run_Fill_Partly()
    {
        for (int turn = 0; turn < 10000 && fList->aIs_Filling() && F_View().F_Count() <= cFirst_Rows; ++turn) {
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(fList->aIs_Filling()) << "the table is too small for a fill in parts";
        ASSERT_GT(F_View().F_Count(), cFirst_Rows);
    }

    TList_State F_State() const
    {
        TList_State state;
        for (int index = 0; index < fList->F_Count(); ++index) {
            const auto* entry = static_cast<const TData_Host_Manager*>(fList->F_Item(index));
            state._Records.append(entry->_IP + QLatin1Char('|') + entry->_Domain + QLatin1Char('|') +
                                  QString::number(entry->_Is_Use));
        }
        const QAbstractItemModel& model = *F_View().model();
        state._Row_Count = model.rowCount();
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(); ++column) {
                cells.append(model.index(row, column).data(Qt::DisplayRole).toString());
            }
            cells.append(QString::number(model.index(row, 0).data(Qt::CheckStateRole).toInt()));
            state._Rows.append(cells.join(QLatin1Char('|')));
        }
        if (const auto* group_Box = qobject_cast<const QGroupBox*>(F_View().aControl_For_Show_Total())) {
            state._Caption = group_Box->title();
        }
        return state;
    }

    // The list loaded again from the table, whole.
    TList_State F_Whole_Load_State()
    {
        fList->P_Set_Slice_Sizes(cWhole, cWhole);
        fList->P_on_Action_Refresh(nullptr);
        EXPECT_FALSE(fList->aIs_Filling());
        return F_State();
    }
};

struct TSize_Case
{
    const char* _Name;
    int _Count;
};

TEST_F(Hosts_List_Sliced_Load, The_Rows_Made_In_Slices_Are_Those_Of_A_Whole_Load_At_Every_Size)
{
    const TSize_Case cases[] = {
        {"an empty table", 0},
        {"fewer entries than the first rows", cFirst_Rows - 3},
        {"exactly the first rows", cFirst_Rows},
        {"the first rows and exactly one slice", cFirst_Rows + cSlice_Rows},
        {"the first rows and one slice but one", cFirst_Rows + cSlice_Rows - 1},
        {"many slices", cFirst_Rows + 5 * cSlice_Rows + 3},
    };
    for (const TSize_Case& c : cases) {
        P_Seed(c._Count);
        const TList_State whole = F_Whole_Load_State();
        ASSERT_EQ(whole._Row_Count, c._Count) << c._Name;
        fList->P_Set_Slice_Sizes(cFirst_Rows, cSlice_Rows);
        fList->P_on_Action_Refresh(nullptr);
        P_Run_Fill_To_Its_End();
        EXPECT_EQ(F_State(), whole) << c._Name;
    }
}

TEST_F(Hosts_List_Sliced_Load, Rows_That_Failed_Part_Way_Through_A_Slice_Come_Once_When_The_Fill_Goes_On)
{
    P_Seed(cFirst_Rows + 3 * cSlice_Rows);
    const TList_State whole = F_Whole_Load_State();
    auto failing = std::make_unique<TFailing_Row_List>();
    TFailing_Row_List& list = *failing;
    P_Use_List(std::move(failing));
    P_First_Load_In_Slices();
    ASSERT_TRUE(fList->aIs_Filling());

    // The finish reads the rest as one slice, whose rows fail after five were made.
    list.aRows_Before_Failure = 5;
    EXPECT_THROW(fList->P_Finish_Fill(), std::bad_alloc);
    EXPECT_EQ(F_View().F_Count(), cFirst_Rows) << "none of the failed slice's rows entered";
    EXPECT_TRUE(fList->aIs_Filling());

    fList->P_Finish_Fill();
    EXPECT_FALSE(fList->aIs_Filling());
    EXPECT_EQ(F_State(), whole);
}

TEST_F(Hosts_List_Sliced_Load, The_Newest_Rows_Show_The_Whole_Tables_Numbers_And_Totals_At_Once)
{
    const int count = cFirst_Rows + 5 * cSlice_Rows + 3;
    P_Seed(count);
    const TList_State whole = F_Whole_Load_State();
    P_First_Load_In_Slices();
    ASSERT_TRUE(fList->aIs_Filling());
    const TList_State first = F_State();
    ASSERT_EQ(first._Row_Count, cFirst_Rows) << "only the newest rows before the slices";
    EXPECT_EQ(first._Rows, whole._Rows.mid(0, cFirst_Rows)) << "the newest rows, numbered from the whole count";
    EXPECT_EQ(first._Caption, whole._Caption) << "the totals of the whole table";
    P_Run_Fill_Partly();
    EXPECT_EQ(F_State()._Caption, whole._Caption) << "the totals stand while the rows come";
}

// Another program changes the table between the load's count and the fill's slices: the rows the fill brings are those
// of the table as it then is, none lost and none twice, however far they stray from the room taken for the count.
TEST_F(Hosts_List_Sliced_Load, Rows_Another_Program_Adds_Or_Deletes_Before_The_Slices_Come_As_A_Whole_Load_Shows_Them)
{
    const int count = cFirst_Rows + 5 * cSlice_Rows + 3;
    const struct
    {
        const char* _Name;
        QString _Statement;
    } cases[] = {
        // Ids below the oldest are rows the fill reads.
        {"three times the count added below, far beyond the room taken for it",
         QStringLiteral("INSERT INTO vnHost_Manager SELECT i, '10.9.0.' || (i % 250), 'old' || i || '.example', "
                        "i % 2 FROM (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                        "SELECT i FROM n);")
             .arg(3 * count)},
        {"the oldest half deleted",
         QStringLiteral("DELETE FROM vnHost_Manager WHERE _Unique_ID <= %1;").arg(1000 + count / 2)},
        // The newest rows and one slice stay: every row still to come after the first slice.
        {"every row below the first slice deleted", QStringLiteral("DELETE FROM vnHost_Manager WHERE _Unique_ID <= %1;")
                                                        .arg(1000 + count - cFirst_Rows - cSlice_Rows)},
    };
    for (const bool is_Partly : {false, true}) {
        for (const auto& c : cases) {
            const std::string name = std::string(c._Name) + (is_Partly ? ", one slice shown" : ", before a slice");
            P_Seed(count);
            P_First_Load_In_Slices();
            if (is_Partly) {
                P_Run_Fill_Partly();
            }
            ASSERT_TRUE(fList->aIs_Filling()) << name;
            TvnSQLite query;
            query.P_Set_d_Database(gd_Program_Database);
            query.P_Execute(c._Statement);
            P_Run_Fill_To_Its_End();
            const TList_State filled = F_State();
            const TList_State whole = F_Whole_Load_State();
            EXPECT_EQ(filled, whole) << name;
        }
    }
}

struct TFill_Change_Case
{
    const char* _Name;
    std::function<bool(TvnHost_Manager_ObjectList&)> _Change;
};

// The newest entry has id 1000 + count; an entry well below the newest rows is still to come when the change comes.
constexpr int cCount = cFirst_Rows + 5 * cSlice_Rows + 3;
const QString cNewest_ID = QString::number(1000 + cCount);
const QString cOld_ID = QString::number(1000 + 5);

TEST_F(Hosts_List_Sliced_Load, A_Change_During_The_Fill_Waits_For_It_And_Writes_The_File_A_Whole_Load_Would)
{
    const TFill_Change_Case cases[] = {
        {"an add",
         [](TvnHost_Manager_ObjectList& xvList) {
             return xvList.F_Add_Entry({QStringLiteral("10.1.1.1"), QStringLiteral("new.example")});
         }},
        {"a switch of a shown row",
         [](TvnHost_Manager_ObjectList& xvList) { return xvList.F_Switch_Data(cNewest_ID, false); }},
        {"a switch of an entry still to come",
         [](TvnHost_Manager_ObjectList& xvList) { return xvList.F_Switch_Data(cOld_ID, false); }},
        {"an edit of an entry still to come",
         [](TvnHost_Manager_ObjectList& xvList) {
             return xvList.F_Change_Entry(cOld_ID, {QStringLiteral("10.2.2.2"), QStringLiteral("edited.example")});
         }},
        {"a delete of a shown row",
         [](TvnHost_Manager_ObjectList& xvList) { return xvList.F_Delete_Data(cNewest_ID); }},
        {"a delete of an entry still to come",
         [](TvnHost_Manager_ObjectList& xvList) { return xvList.F_Delete_Data(cOld_ID); }},
        {"a delete of all", [](TvnHost_Manager_ObjectList& xvList) { return xvList.FF_Delete_Datas(); }},
    };
    for (const bool is_Partly : {false, true}) {
        for (const TFill_Change_Case& c : cases) {
            const std::string name = std::string(c._Name) + (is_Partly ? ", some slices shown" : ", before a slice");
            // The same change after a whole load: the rows and the file it leaves.
            P_Seed(cCount);
            ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), "127.0.0.1 localhost\n::1 localhost\n"));
            F_Whole_Load_State();
            ASSERT_TRUE(c._Change(*fList)) << name;
            // The totals as the user's delete shows them after it.
            fList->avnPV()->P_Show_Total_n_Control();
            const TList_State whole = F_State();
            const QString whole_File = F_Hosts_Text();

            P_Seed(cCount);
            ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), "127.0.0.1 localhost\n::1 localhost\n"));
            P_First_Load_In_Slices();
            if (is_Partly) {
                P_Run_Fill_Partly();
            }
            ASSERT_TRUE(fList->aIs_Filling()) << name;
            ASSERT_TRUE(c._Change(*fList)) << name;
            EXPECT_FALSE(fList->aIs_Filling()) << name << ": the change waited for the fill";
            fList->avnPV()->P_Show_Total_n_Control();
            EXPECT_EQ(F_State(), whole) << name;
            EXPECT_EQ(F_Hosts_Text(), whole_File) << name << ": the file of the whole entries";
        }
    }
}

TEST_F(Hosts_List_Sliced_Load, A_Sort_Or_A_Search_By_Id_During_The_Fill_Sees_Every_Row)
{
    P_Seed(cCount);
    const TList_State whole = F_Whole_Load_State();

    P_First_Load_In_Slices();
    P_Run_Fill_Partly();
    TvnListItem* row = fList->FF_ListItem_By_Unique_ID(cOld_ID, false);
    ASSERT_NE(row, nullptr) << "an entry that was still to come is found";
    EXPECT_EQ(row->aUnique_ID(), cOld_ID);
    EXPECT_FALSE(fList->aIs_Filling());
    EXPECT_EQ(F_State(), whole);

    P_First_Load_In_Slices();
    ASSERT_TRUE(fList->aIs_Filling());
    // A click on the domain's header sorts every row, not the newest alone.
    F_View().P_on_Column_Click(&F_View(), 2);
    EXPECT_FALSE(fList->aIs_Filling());
    const TList_State sorted = F_State();
    ASSERT_EQ(sorted._Row_Count, cCount);
    EXPECT_NE(sorted._Rows, whole._Rows) << "the rows were sorted";
    QStringList sorted_Rows = sorted._Rows;
    QStringList whole_Rows = whole._Rows;
    std::sort(sorted_Rows.begin(), sorted_Rows.end());
    std::sort(whole_Rows.begin(), whole_Rows.end());
    EXPECT_EQ(sorted_Rows, whole_Rows) << "every row of the table, each as a whole load shows it";
}

TEST_F(Hosts_List_Sliced_Load, The_File_Is_Made_Ready_For_Changes_Only_Once_Every_Entry_Is_Loaded)
{
    P_Seed(cCount);
    ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), "127.0.0.1 localhost\n::1 localhost\n"));
    fTabs->setCurrentWidget(fList_Tab);
    fForm.show();
    P_First_Load_In_Slices();
    ASSERT_TRUE(fList->aIs_Filling());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fList->aIs_Prepared_For_Changes(); }));
    EXPECT_FALSE(fList->aIs_Filling()) << "ready for changes only with every entry";
    EXPECT_EQ(vntest::F_Read_File(F_Hosts()), QByteArray("127.0.0.1 localhost\n::1 localhost\n"))
        << "a file is not written before a change";
    // No line is kept for the first change: its rewrite makes every entry's line from its record, in the table's
    // order, the newest first.
    ASSERT_TRUE(fList->F_Switch_Data(QStringLiteral("1002"), false));
    const QStringList lines = vntest::F_Hosts_Section_Lines(QString::fromUtf8(vntest::F_Read_File(F_Hosts())));
    ASSERT_EQ(lines.size(), cCount);
    EXPECT_EQ(lines.first(), QStringLiteral("10.0.%1.%2             h%3.example").arg(cCount / 250).arg(cCount % 250).arg(cCount)
                                 .prepend(cCount % 3 == 0 ? QStringLiteral("# ") : QString()));
    EXPECT_EQ(lines.last(), QStringLiteral("10.0.0.1             h1.example"));
    EXPECT_EQ(lines.at(cCount - 2), QStringLiteral("# 10.0.0.2             h2.example")) << "the switch";
}

}  // namespace

namespace {

TEST_F(Hosts_List_Sliced_Load, End_Reaches_The_Last_Row_During_And_After_The_Fill)
{
    P_Seed(cCount);
    fTabs->setCurrentWidget(fList_Tab);
    fForm.show();
    P_First_Load_In_Slices();
    P_Run_Fill_Partly();
    TvnListView& view = F_View();
    QTest::keyClick(view.viewport(), Qt::Key_End);
    EXPECT_EQ(view.currentIndex().row(), view.model()->rowCount() - 1) << "during the fill";
    P_Run_Fill_To_Its_End();
    QTest::keyClick(view.viewport(), Qt::Key_Home);
    QTest::keyClick(view.viewport(), Qt::Key_End);
    EXPECT_EQ(view.currentIndex().row(), cCount - 1) << "after the fill";
}

}  // namespace
