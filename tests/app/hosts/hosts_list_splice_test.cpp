// A change made while the rows of a large table still come in slices does not wait for them when the hosts file
// holds the section as last written from every entry: the change is spliced into the file, and so are the changes
// once every entry is loaded and the file's section was found to hold exactly their lines. The file must then be
// exactly the one the same change writes after a whole load, for each kind of change; a change of an entry still to
// come, or of a file changed by another program since, ends the fill and rewrites the file from every entry; so does
// a change that gives an entry the hosts file's rule leaves out, since that rewrite tells the user. Once every entry
// is loaded, the check that the section holds exactly the entries' lines runs in parts on the event loop's turns; a
// change meanwhile is spliced too, and the check starts over. Once the check found the lines, later changes find
// their lines by the places the check noted, in any block of lines, and still write the file a rewrite from every
// entry writes; a file changed by another program meanwhile is rewritten from every entry. A file that does not
// hold the entries' lines (a table changed behind the file) has every line made in parts instead, the newest first,
// and a rewrite still pending from a run that ended before it is made once they are; a change meanwhile writes the
// file a rewrite from the table writes. A file this program did not write as it stands (a copy restored over it, a
// line put above its section) is checked alike once its lines around the section are read, and takes splices when
// its section holds the entries' lines. A change spliced before the check found the section keeps the rewrite
// noted as pending until it does: a table changed behind the file then has the file rewritten once the check ends.
// The section is found by the bytes at the file's two ends, however long the lines kept around it.

#include "tests/app/hosts/hosts_list_fixture.h"

#include "app/hosts/hosts_file_mark.h"
#include "app/hosts/hosts_file_text.h"
#include "app/hosts/hosts_rewrite_pending.h"
#include "controls/views/list_item.h"
#include "controls/views/list_view.h"

#include <QCoreApplication>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace hosts_list_splice_test {

constexpr int cFirst_Rows = 8;
constexpr int cSlice_Rows = 16;
constexpr int cWhole = 1000000;
constexpr int cCount = cFirst_Rows + 5 * cSlice_Rows + 3;
// The newest entry's row is shown first; the entry of cOld_ID is still to come while the first slices run.
const QString cNewest_ID = QString::number(1000 + cCount);
const QString cShown_ID = QString::number(1000 + cCount - cFirst_Rows - 2);
const QString cOld_ID = QString::number(1000 + 5);
const QByteArray cSystem_Lines = "127.0.0.1 localhost\n::1 localhost\n";
// What another program puts above the section.
const QByteArray cOther_Line = "10.7.7.7 other.example\n";

class Hosts_List_Splice : public Hosts_List_Fixture
{
protected:
    // Entries 1 to cCount, ids 1001 on, every third switched off, then the statement given run on the table; the
    // hosts file written from them after a whole load, so that it holds their section as written.
    void P_Seed_n_Write(int xcCount = cCount, const QString& xcThen = QString())
    {
        P_Seed_Entries(xcCount);
        if (!xcThen.isEmpty()) {
            TvnSQLite query;
            query.P_Set_d_Database(gd_Program_Database);
            query.P_Execute(xcThen);
        }
        ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), cSystem_Lines));
        fList->P_Set_Slice_Sizes(cWhole, cWhole);
        fList->P_on_Action_Refresh(nullptr);
        fList->P_Save_To_d_Hosts();
    }

    // Another program's line above the section: the file no longer stands as written.
    void P_Change_Outside()
    {
        QByteArray bytes = vntest::F_Read_File(F_Hosts());
        ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), cOther_Line + bytes));
    }

    void P_Run_Fill_Partly()
    {
        for (int turn = 0; turn < 10000 && fList->aIs_Filling() && fList->avnPV()->avnListView()->F_Count() <= cFirst_Rows + cSlice_Rows;
             ++turn) {
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(fList->aIs_Filling()) << "the table is too small for a fill in parts";
    }

    void P_Run_Fill_To_Its_End()
    {
        for (int turn = 0; turn < 10000 && fList->aIs_Filling(); ++turn) {
            QCoreApplication::processEvents();
        }
        ASSERT_FALSE(fList->aIs_Filling());
    }

    // A new list's whole load, its first rewrite made ready.
    void P_Load_n_Prepare()
    {
        P_Use_List(std::make_unique<TvnHost_Manager_ObjectList>());
        fList->P_Set_Slice_Sizes(cWhole, cWhole);
        fList->PP_First_Load();
        fList->P_Prepare_For_Changes();
    }

    // The file a rewrite from every entry writes, with the lines around the section as they stand.
    QByteArray F_Rewritten_File() const
    {
        QList<const TData_Host_Manager*> entries;
        for (int index = 0; index < fList->F_Count(); ++index) {
            entries.append(static_cast<const TData_Host_Manager*>(fList->F_Item(index)));
        }
        return F_Hosts_File_Text(vntest::F_Read_File(F_Hosts()), entries, gNow_Text).toUtf8();
    }

    // The id of the record at the place, the newest's 0.
    QString F_Newest_ID(std::size_t xcPlace) const { return fList->F_Shown_Record_From_Newest(xcPlace)->_Unique_ID; }

    QStringList F_Records() const
    {
        QStringList records;
        for (int index = 0; index < fList->F_Count(); ++index) {
            const auto* entry = static_cast<const TData_Host_Manager*>(fList->F_Item(index));
            // The id of an added entry follows the clock: each entry is told by its domain.
            records.append(entry->_IP + QLatin1Char('|') + entry->_Domain + QLatin1Char('|') +
                           QString::number(entry->_Is_Use));
        }
        return records;
    }
};

struct TSplice_Case
{
    const char* _Name;
    std::function<bool(TvnHost_Manager_ObjectList&)> _Change;
    // Whether the entry changed has its row shown when the change comes (an add: yes).
    bool _Is_Shown;
    // Whether the changed entry has a line in the file: one the rule leaves out is written by a rewrite from every
    // entry, which tells the user.
    bool _Has_Line = true;
};

TEST_F(Hosts_List_Splice, A_Change_Spliced_Or_Not_Writes_The_File_The_Same_Change_Writes_After_A_Whole_Load)
{
    const TSplice_Case cases[] = {
        {"an add",
         [](TvnHost_Manager_ObjectList& xvList) {
             return xvList.F_Add_Entry({QStringLiteral("10.1.1.1"), QStringLiteral("new.example")});
         },
         true},
        {"a switch off of the newest row",
         [](TvnHost_Manager_ObjectList& xvList) { return xvList.F_Switch_Data(cNewest_ID, false); }, true},
        {"a switch on of a row shown from a slice",
         [](TvnHost_Manager_ObjectList& xvList) { return xvList.F_Switch_Data(cShown_ID, true); }, true},
        {"an edit of a row shown from a slice",
         [](TvnHost_Manager_ObjectList& xvList) {
             return xvList.F_Change_Entry(cShown_ID, {QStringLiteral("10.2.2.2"), QStringLiteral("http://edited.example/")});
         },
         true},
        {"a delete of the newest row",
         [](TvnHost_Manager_ObjectList& xvList) { return xvList.F_Delete_Data(cNewest_ID); }, true},
        {"a delete of a row shown from a slice",
         [](TvnHost_Manager_ObjectList& xvList) { return xvList.F_Delete_Data(cShown_ID); }, true},
        {"a switch of an entry still to come",
         [](TvnHost_Manager_ObjectList& xvList) { return xvList.F_Switch_Data(cOld_ID, false); }, false},
        {"an edit of an entry still to come",
         [](TvnHost_Manager_ObjectList& xvList) {
             return xvList.F_Change_Entry(cOld_ID, {QStringLiteral("10.3.3.3"), QStringLiteral("old.example")});
         },
         false},
        {"a delete of an entry still to come",
         [](TvnHost_Manager_ObjectList& xvList) { return xvList.F_Delete_Data(cOld_ID); }, false},
        {"an add of an entry the rule leaves out",
         [](TvnHost_Manager_ObjectList& xvList) {
             return xvList.F_Add_Entry({QStringLiteral("10.1.1.1"), QStringLiteral("http://a.example bank.example")});
         },
         true, false},
        {"an edit of a row shown from a slice to a name the rule leaves out",
         [](TvnHost_Manager_ObjectList& xvList) {
             return xvList.F_Change_Entry(cShown_ID, {QStringLiteral("10.2.2.2"), QStringLiteral("a.example #x")});
         },
         true, false},
    };
    for (const bool is_After_Fill : {false, true}) {
    for (const bool is_Changed_Outside : {false, true}) {
        for (const TSplice_Case& c : cases) {
            const std::string name = std::string(c._Name) +
                                     (is_Changed_Outside ? ", the file changed outside" : ", the file as written") +
                                     (is_After_Fill ? ", every entry loaded" : ", during the fill");
            // The same change after a whole load.
            P_Seed_n_Write();
            if (is_Changed_Outside) {
                P_Change_Outside();
            }
            ASSERT_TRUE(c._Change(*fList)) << name;
            const QStringList whole_Records = F_Records();
            const QByteArray whole_File = vntest::F_Read_File(F_Hosts());

            P_Seed_n_Write();
            fList->P_Set_Slice_Sizes(cFirst_Rows, cSlice_Rows);
            fList->PP_First_Load();
            P_Run_Fill_Partly();
            if (is_After_Fill) {
                P_Run_Fill_To_Its_End();
                fList->P_Prepare_For_Changes();
                EXPECT_TRUE(fList->aHosts_File_Writer().aHas_Line_Places()) << name << ": the file holds every line";
            }
            if (is_Changed_Outside) {
                P_Change_Outside();
            }
            const qsizetype messages = vntest::F_Messages().F_Texts().size();
            ASSERT_TRUE(c._Change(*fList)) << name;
            EXPECT_EQ(vntest::F_Messages().F_Texts().size() - messages, c._Has_Line ? 0 : 1)
                << name << ": a left-out entry is told once";
            const bool is_Spliced = c._Is_Shown && c._Has_Line && !is_Changed_Outside && !is_After_Fill;
            EXPECT_EQ(fList->aIs_Filling(), is_Spliced)
                << name << (is_Spliced ? ": the change waited for the fill" : ": the fill was not ended");
            EXPECT_EQ(vntest::F_Read_File(F_Hosts()), whole_File) << name;
            // A splice before the check found the file's section keeps the rewrite pending until it does.
            const bool is_Unchecked_Splice = !is_After_Fill && !is_Changed_Outside && c._Has_Line;
            EXPECT_EQ(fList->aRewrite_Pending().aIs_Noted(), is_Unchecked_Splice) << name;
            if (is_After_Fill && !is_Changed_Outside && c._Has_Line) {
                EXPECT_TRUE(fList->aHosts_File_Writer().aHas_Line_Places())
                    << name << ": the file holds one line for each record";
            }
            P_Run_Fill_To_Its_End();
            EXPECT_EQ(F_Records(), whole_Records) << name;
            EXPECT_EQ(vntest::F_Read_File(F_Hosts()), whole_File) << name << ", after the fill";
            fList->P_Prepare_For_Changes();
            EXPECT_FALSE(fList->aRewrite_Pending().aIs_Noted()) << name << ": the check found the file";
            EXPECT_EQ(vntest::F_Read_File(F_Hosts()), whole_File) << name << ", after the check";
        }
    }
    }
}

TEST_F(Hosts_List_Splice, Changes_One_After_Another_During_The_Fill_Each_Follow_The_Last)
{
    // After a whole load, then during a fill: an add, a switch of the added row, a delete of the newest loaded row.
    const auto changes = [](TvnHost_Manager_ObjectList& xvList) {
        ASSERT_TRUE(xvList.F_Add_Entry({QStringLiteral("10.1.1.1"), QStringLiteral("new.example")}));
        const QString added = xvList.F_Shown_Record_From_Newest(0)->_Unique_ID;
        ASSERT_TRUE(xvList.F_Switch_Data(added, false));
        ASSERT_TRUE(xvList.F_Delete_Data(cShown_ID));
    };
    P_Seed_n_Write();
    changes(*fList);
    const QByteArray whole_File = vntest::F_Read_File(F_Hosts());

    P_Seed_n_Write();
    fList->P_Set_Slice_Sizes(cFirst_Rows, cSlice_Rows);
    fList->PP_First_Load();
    P_Run_Fill_Partly();
    changes(*fList);
    EXPECT_TRUE(fList->aIs_Filling());
    EXPECT_EQ(vntest::F_Read_File(F_Hosts()), whole_File);
}

TEST_F(Hosts_List_Splice, Entries_That_Share_A_Line_Each_Keep_Their_Own_Place_In_The_File)
{
    // The oldest entries, still to come while the first slices run, hold the lines of the newest, shown first; the
    // two newest hold the same line one under the other. A change of one of them must change its own line and no
    // other alike, wherever those stand: during the fill, and once the section was checked and the places noted.
    // Then the first changes as a user makes them once the rows show: an add on top that takes a line the file
    // already holds, a switch of the row below it, an edit of the next, a delete of the one after, each row taken
    // as it stands after the change before.
    const QString same_Lines = QStringLiteral(
        "UPDATE vnHost_Manager SET (_IP, _Domain, _Is_Use) = (SELECT n._IP, n._Domain, n._Is_Use FROM vnHost_Manager n "
        "WHERE n._Unique_ID = CASE WHEN vnHost_Manager._Unique_ID <= 1008 THEN %1 + 1001 - vnHost_Manager._Unique_ID "
        "ELSE %1 END) WHERE _Unique_ID <= 1008 OR _Unique_ID = %1 - 1;")
                                   .arg(1000 + cCount);
    const auto row_ID = [this](int xcRow) {
        return fList->avnPV()->avnListView()->F_Item(xcRow)->aData()->_Unique_ID;
    };
    const auto values_Of = [this](const QString& xcID) {
        return *static_cast<const TData_Host_Manager*>(fList->FF_Data_By_Unique_ID(xcID));
    };
    for (const bool is_During_Fill : {true, false}) {
        const std::string phase = is_During_Fill ? "during the fill" : "once the places are noted";
        P_Seed_n_Write(cCount, same_Lines);
        {
            const QByteArray file = vntest::F_Read_File(F_Hosts());
            const TData_Host_Manager newest = values_Of(cNewest_ID);
            const QByteArray newest_Line = '\n' + F_Hosts_Entry_Line_Bytes(newest);
            ASSERT_EQ(file.count(newest_Line), 3) << "the newest line stands three times, twice one under the other";
        }
        if (is_During_Fill) {
            fList->P_Set_Slice_Sizes(cFirst_Rows, cSlice_Rows);
            fList->PP_First_Load();
            P_Run_Fill_Partly();
        } else {
            P_Load_n_Prepare();
            ASSERT_TRUE(fList->aHosts_File_Writer().aHas_Line_Places());
        }
        const QString shown[] = {row_ID(0), row_ID(1), row_ID(2)};
        const TData_Host_Manager newest = values_Of(shown[0]);
        const TData_Host_Manager third = values_Of(shown[2]);
        const std::function<bool()> changes[] = {
            [&] { return fList->F_Add_Entry({newest._IP, newest._Domain}); },
            [&] { return fList->F_Switch_Data(row_ID(1), !values_Of(row_ID(1))._Is_Use); },
            [&] { return fList->F_Change_Entry(row_ID(2), {third._IP, third._Domain}); },
            [&] { return fList->F_Delete_Data(row_ID(3)); },
            [&] { return fList->F_Delete_Data(row_ID(0)); },
            [&] { return fList->F_Switch_Data(row_ID(1), !values_Of(row_ID(1))._Is_Use); },
        };
        int step = 0;
        for (const std::function<bool()>& change : changes) {
            ++step;
            ASSERT_TRUE(change()) << phase << ", step " << step;
            if (step == 1) {
                // The add stands on top, the rows shown before it below it in their order.
                EXPECT_EQ(row_ID(1), shown[0]) << phase;
                EXPECT_EQ(row_ID(2), shown[1]) << phase;
                EXPECT_EQ(row_ID(3), shown[2]) << phase;
            }
            const QByteArray file = vntest::F_Read_File(F_Hosts());
            EXPECT_EQ(file, F_Rewrite_From_Table(file)) << phase << ", step " << step;
        }
        EXPECT_EQ(fList->aIs_Filling(), is_During_Fill) << phase << ": spliced without waiting for the fill";
        if (is_During_Fill) {
            P_Run_Fill_To_Its_End();
            fList->P_Prepare_For_Changes();
            EXPECT_FALSE(fList->aRewrite_Pending().aIs_Noted()) << "the check found the file";
            const QByteArray file = vntest::F_Read_File(F_Hosts());
            EXPECT_EQ(file, F_Rewrite_From_Table(file)) << "after the fill";
        }
    }
}

TEST_F(Hosts_List_Splice, A_Change_Is_Not_Spliced_Into_A_File_That_Is_Behind_The_Table)
{
    struct TBehind_Case
    {
        const char* _Name;
        std::function<void(Hosts_List_Splice&)> _Make_Behind;
    };
    const TBehind_Case cases[] = {
        {"a rewrite noted as pending by a run that ended before it",
         [](Hosts_List_Splice&) {
             QFile note(F_Hosts_Rewrite_Pending_File());
             ASSERT_TRUE(note.open(QIODevice::WriteOnly));
         }},
        {"no note of the file as written", [](Hosts_List_Splice&) { TvnHosts_File_Mark().P_Forget(); }},
    };
    for (const TBehind_Case& c : cases) {
        P_Seed_n_Write();
        // The table changed behind the file.
        TvnSQLite query;
        query.P_Set_d_Database(gd_Program_Database);
        query.P_Execute(QStringLiteral("UPDATE vnHost_Manager SET _Domain = 'behind.example' WHERE _Unique_ID = %1;")
                            .arg(cOld_ID));
        c._Make_Behind(*this);
        P_Use_List(std::make_unique<TvnHost_Manager_ObjectList>());
        fList->P_Set_Slice_Sizes(cFirst_Rows, cSlice_Rows);
        fList->PP_First_Load();
        ASSERT_TRUE(fList->aIs_Filling()) << c._Name;
        ASSERT_TRUE(fList->F_Switch_Data(cNewest_ID, false)) << c._Name;
        EXPECT_FALSE(fList->aIs_Filling()) << c._Name << ": the file was rewritten from every entry";
        EXPECT_TRUE(vntest::F_Read_File(F_Hosts()).contains("behind.example")) << c._Name;
    }
}

TEST_F(Hosts_List_Splice, A_Table_Changed_Behind_The_File_Is_Found_Once_Every_Entry_Is_Loaded)
{
    struct TBehind_Case
    {
        const char* _Name;
        const char* _Statement;
        // The changed row's line in the file after the first change (none: left out).
        QByteArray _Line;
        // Whether the user is told of an entry left out.
        bool _Is_Told;
    };
    const TBehind_Case cases[] = {
        {"a domain changed", "UPDATE vnHost_Manager SET _Domain = 'behind.example' WHERE _Unique_ID = 1005;",
         " behind.example\n", false},
        // The file's section still holds the line of every entry that has one.
        {"an entry the rule leaves out added",
         "INSERT INTO vnHost_Manager VALUES (999, '10.9.9.9', 'http://a.example bank.example', 1);", QByteArray(),
         true},
    };
    for (const TBehind_Case& c : cases) {
        P_Seed_n_Write();
        // Another program changed the table and nothing noted it: the file stands as written, not as the table.
        TvnSQLite query;
        query.P_Set_d_Database(gd_Program_Database);
        query.P_Execute(QString::fromLatin1(c._Statement));
        P_Use_List(std::make_unique<TvnHost_Manager_ObjectList>());
        fList->P_Set_Slice_Sizes(cFirst_Rows, cSlice_Rows);
        fList->PP_First_Load();
        P_Run_Fill_To_Its_End();
        fList->P_Prepare_For_Changes();
        EXPECT_TRUE(fList->aIs_Prepared_For_Changes()) << c._Name;
        EXPECT_FALSE(fList->aHosts_File_Writer().aHas_Line_Places())
            << c._Name << ": the first change is written from every entry";
        const qsizetype messages = vntest::F_Messages().F_Texts().size();
        ASSERT_TRUE(fList->F_Switch_Data(cNewest_ID, false)) << c._Name;
        EXPECT_EQ(vntest::F_Messages().F_Texts().size() - messages, c._Is_Told ? 1 : 0) << c._Name;
        const QByteArray file = vntest::F_Read_File(F_Hosts());
        EXPECT_TRUE(c._Line.isEmpty() || file.contains(c._Line)) << c._Name << ": written from every entry";
        EXPECT_FALSE(file.contains("bank.example")) << c._Name;
        EXPECT_TRUE(file.contains("# 10.0.0.91             h91.example\n")) << c._Name;
    }
}

TEST_F(Hosts_List_Splice, A_Change_While_The_Section_Is_Checked_In_Parts_Writes_The_File_A_Whole_Load_Writes)
{
    // Several batches of records, checked one batch a turn.
    constexpr int cMany = 5000;
    const QString middle_ID = QString::number(1000 + cMany / 2);
    // What another program did to the file.
    enum class TOutside
    {
        // Nothing: the file stands as written.
        o_None,
        // A line put above the section while the check runs: the check finds a file no longer as it read it.
        o_Above_During_Check,
        // Before the load, a copy of the file restored over it, or a line put above the section: the file is not as
        // written, yet its section holds every entry's line. It is checked once its lines around the section are
        // read, and takes splices once found so; a change before is written from every entry.
        o_Copy_Before_Load,
        o_Above_Before_Load,
        // Before the load, an entry's line changed in the section: the file does not hold the entries' lines, and
        // every line is made in parts (the newest first) for the first change; a change meanwhile is written from
        // every entry.
        o_In_Section_Before_Load,
    };
    struct TCheck_Case
    {
        const char* _Name;
        // None: no change during the check.
        std::function<bool(TvnHost_Manager_ObjectList&)> _Change;
        TOutside _Outside = TOutside::o_None;
    };
    const auto change_Outside = [this](TOutside xcOutside) {
        QByteArray bytes = vntest::F_Read_File(F_Hosts());
        switch (xcOutside) {
        case TOutside::o_None: return;
        case TOutside::o_Copy_Before_Load: ASSERT_TRUE(F_Replace_Hosts(bytes)); return;
        case TOutside::o_Above_During_Check:
        case TOutside::o_Above_Before_Load: P_Change_Outside(); return;
        case TOutside::o_In_Section_Before_Load:
            ASSERT_TRUE(bytes.contains(" h91.example\n"));
            ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), bytes.replace(" h91.example\n", " h91.other.example\n")));
            return;
        }
    };
    const auto add = [](TvnHost_Manager_ObjectList& xvList) {
        return xvList.F_Add_Entry({QStringLiteral("10.1.1.1"), QStringLiteral("new.example")});
    };
    const auto switch_Middle = [&](TvnHost_Manager_ObjectList& xvList) {
        return xvList.F_Switch_Data(middle_ID, false);
    };
    const auto edit_Middle = [&](TvnHost_Manager_ObjectList& xvList) {
        return xvList.F_Change_Entry(middle_ID, {QStringLiteral("10.2.2.2"), QStringLiteral("edited.example")});
    };
    const auto delete_Oldest = [](TvnHost_Manager_ObjectList& xvList) { return xvList.F_Delete_Data("1001"); };
    const TCheck_Case cases[] = {
        {"no change", nullptr},
        {"the file changed outside alone", nullptr, TOutside::o_Above_During_Check},
        {"an add", add},
        {"a switch of a middle row", switch_Middle},
        {"an edit of a middle row", edit_Middle},
        {"a delete of the oldest row", delete_Oldest},
        {"an add, the file changed outside", add, TOutside::o_Above_During_Check},
        {"a switch, the file changed outside", switch_Middle, TOutside::o_Above_During_Check},
        {"no change, a copy of the file restored before the load", nullptr, TOutside::o_Copy_Before_Load},
        {"an add, a copy of the file restored before the load", add, TOutside::o_Copy_Before_Load},
        {"no change, a line put above the section before the load", nullptr, TOutside::o_Above_Before_Load},
        {"a switch of a middle row, a line put above the section before the load", switch_Middle,
         TOutside::o_Above_Before_Load},
        {"no change, a line of the section changed before the load", nullptr, TOutside::o_In_Section_Before_Load},
        {"an add, a line of the section changed before the load", add, TOutside::o_In_Section_Before_Load},
        {"an edit of a middle row, a line of the section changed before the load", edit_Middle,
         TOutside::o_In_Section_Before_Load},
        {"a delete of the oldest row, a line of the section changed before the load", delete_Oldest,
         TOutside::o_In_Section_Before_Load},
    };
    for (const TCheck_Case& c : cases) {
        const bool is_Before_Load = c._Outside != TOutside::o_None && c._Outside != TOutside::o_Above_During_Check;
        // The same after a whole load.
        P_Seed_n_Write(cMany);
        change_Outside(c._Outside);
        if (c._Change) {
            ASSERT_TRUE(c._Change(*fList)) << c._Name;
        }
        const QByteArray whole_File = vntest::F_Read_File(F_Hosts());

        P_Seed_n_Write(cMany);
        if (is_Before_Load) {
            change_Outside(c._Outside);
        }
        P_Use_List(std::make_unique<TvnHost_Manager_ObjectList>());
        fList->P_Set_Slice_Sizes(cWhole, cWhole);
        fList->P_Set_Section_Check_Part(std::chrono::nanoseconds(0));
        fList->PP_First_Load();
        fList->P_Prepare_For_Changes_In_Parts();
        QCoreApplication::processEvents();
        ASSERT_FALSE(fList->aIs_Prepared_For_Changes())
            << c._Name << ": the check, or the making of the lines for the first change, takes more than one turn";
        if (c._Outside == TOutside::o_Above_During_Check) {
            change_Outside(c._Outside);
        }
        if (c._Change) {
            ASSERT_TRUE(c._Change(*fList)) << c._Name;
            EXPECT_EQ(vntest::F_Read_File(F_Hosts()), whole_File) << c._Name << ", at once";
        }
        for (int turn = 0; turn < 10000 && !fList->aIs_Prepared_For_Changes(); ++turn) {
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(fList->aIs_Prepared_For_Changes()) << c._Name;
        // A file found to hold the lines, as written or not, holds them, and so does one rewritten from every entry:
        // their places are known. A file changed outside under the check, or in its section, and not written since
        // does not; the first change is then written from the lines made for it.
        const bool is_Found = c._Outside == TOutside::o_None || c._Outside == TOutside::o_Copy_Before_Load ||
                              c._Outside == TOutside::o_Above_Before_Load;
        EXPECT_EQ(fList->aHosts_File_Writer().aHas_Line_Places(), is_Found || c._Change) << c._Name;
        EXPECT_EQ(fList->aHas_Prepared_Lines(), !is_Found && !c._Change) << c._Name;
        EXPECT_EQ(fList->aHosts_File_Writer().F_Is_File_As_Written(), is_Found || c._Change)
            << c._Name << ": a file found to hold the lines is noted as written";
        // The next change follows the first, spliced or written from every entry alike.
        ASSERT_TRUE(fList->F_Switch_Data(QString::number(1000 + cMany), false)) << c._Name;
        const QByteArray file = vntest::F_Read_File(F_Hosts());

        P_Use_List(std::make_unique<TvnHost_Manager_ObjectList>());
        fList->P_Set_Slice_Sizes(cWhole, cWhole);
        fList->PP_First_Load();
        fList->P_Save_To_d_Hosts();
        EXPECT_EQ(file, vntest::F_Read_File(F_Hosts())) << c._Name << ": the file as a rewrite from the table writes it";
    }
}

TEST_F(Hosts_List_Splice, Changes_After_The_Check_Find_Their_Lines_In_Every_Block)
{
    // Several blocks of lines (hosts_line_places.h), the first one full.
    constexpr int cMany = 2000;
    P_Seed_n_Write(cMany);
    P_Load_n_Prepare();
    ASSERT_TRUE(fList->aHosts_File_Writer().aHas_Line_Places());
    const std::function<bool()> changes[] = {
        [&] { return fList->F_Switch_Data(F_Newest_ID(300), false); },
        [&] { return fList->F_Change_Entry(F_Newest_ID(511), {QStringLiteral("10.200.200.200"), QStringLiteral("a-longer-name.example")}); },
        [&] { return fList->F_Delete_Data(F_Newest_ID(512)); },
        [&] { return fList->F_Delete_Data(F_Newest_ID(cMany - 2)); },
        // An add on top of the full first block, then one into the block it started.
        [&] { return fList->F_Add_Entry({QStringLiteral("10.1.1.1"), QStringLiteral("new.example")}); },
        [&] { return fList->F_Add_Entry({QStringLiteral("10.1.1.2"), QStringLiteral("newer.example")}); },
        [&] { return fList->F_Switch_Data(F_Newest_ID(1), false); },
        [&] { return fList->F_Delete_Data(F_Newest_ID(2)); },
        [&] { return fList->F_Change_Entry(F_Newest_ID(256), {QStringLiteral("10.3.3.3"), QStringLiteral("s.example")}); },
        [&] { return fList->F_Switch_Data(F_Newest_ID(fList->F_Count() - 1), true); },
    };
    int step = 0;
    for (const std::function<bool()>& change : changes) {
        ++step;
        ASSERT_TRUE(change()) << step;
        EXPECT_EQ(vntest::F_Read_File(F_Hosts()), F_Rewritten_File()) << step;
        EXPECT_TRUE(fList->aHosts_File_Writer().aHas_Line_Places()) << step << ": spliced by the places";
    }
    const QByteArray file = vntest::F_Read_File(F_Hosts());
    // The same file as the table's entries written whole; that rewrite forgets the places.
    P_Load_n_Prepare();
    ASSERT_TRUE(fList->aHosts_File_Writer().aHas_Line_Places()) << "the file stands as written";
    fList->P_Save_To_d_Hosts();
    EXPECT_EQ(vntest::F_Read_File(F_Hosts()), file);
    EXPECT_TRUE(fList->aHosts_File_Writer().aHas_Line_Places()) << "the rewrite made the places anew";

    // Another program's line once the places are known: the next change is written from every entry.
    P_Load_n_Prepare();
    ASSERT_TRUE(fList->aHosts_File_Writer().aHas_Line_Places());
    P_Change_Outside();
    ASSERT_TRUE(fList->F_Switch_Data(F_Newest_ID(700), false));
    EXPECT_TRUE(vntest::F_Read_File(F_Hosts()).startsWith(cOther_Line));
    EXPECT_EQ(vntest::F_Read_File(F_Hosts()), F_Rewritten_File());
    EXPECT_TRUE(fList->aHosts_File_Writer().aHas_Line_Places()) << "the rewrite made the places anew";
    // The next change is spliced by them.
    ASSERT_TRUE(fList->F_Switch_Data(F_Newest_ID(701), false));
    EXPECT_EQ(vntest::F_Read_File(F_Hosts()), F_Rewritten_File());
    EXPECT_TRUE(fList->aHosts_File_Writer().aHas_Line_Places());
}

TEST_F(Hosts_List_Splice, Changes_At_Rest_Find_The_Section_Between_Long_Lines_Above_And_Below_It)
{
    // The section is found from the bytes at the file's two ends alone: lines around it longer than any room read
    // past them must still be found, each kept as it stands, and each change spliced.
    QByteArray above = cSystem_Lines;
    QByteArray below;
    for (int line = 0; line < 400; ++line) {
        above += "10.9." + QByteArray::number(line / 200) + '.' + QByteArray::number(line % 200) + " above-" +
                 QByteArray::number(line) + ".example\n";
        below += "10.8." + QByteArray::number(line / 200) + '.' + QByteArray::number(line % 200) + " below-" +
                 QByteArray::number(line) + ".example\n";
    }
    ASSERT_GT(above.size(), 2 * 4096);
    P_Seed_n_Write(600);
    // Another program puts the lines around the section.
    const QByteArray written = vntest::F_Read_File(F_Hosts());
    ASSERT_TRUE(written.startsWith(cSystem_Lines));
    ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), above + written.sliced(cSystem_Lines.size()) + below));
    // The file changed outside: its first change is written from every entry, keeping the lines around it.
    P_Load_n_Prepare();
    ASSERT_TRUE(fList->F_Switch_Data(QStringLiteral("1002"), false));
    // Now it stands as written, and a load finds its section by the bytes at its ends.
    P_Load_n_Prepare();
    ASSERT_TRUE(fList->aHosts_File_Writer().aHas_Line_Places()) << "the section was found and checked";
    const std::function<bool()> changes[] = {
        [&] { return fList->F_Add_Entry({QStringLiteral("10.1.1.1"), QStringLiteral("new.example")}); },
        [&] { return fList->F_Switch_Data(F_Newest_ID(300), false); },
        [&] { return fList->F_Delete_Data(F_Newest_ID(fList->F_Count() - 1)); },
        [&] { return fList->F_Change_Entry(F_Newest_ID(0), {QStringLiteral("10.2.2.2"), QStringLiteral("changed.example")}); },
    };
    int step = 0;
    for (const std::function<bool()>& change : changes) {
        ++step;
        ASSERT_TRUE(change()) << step;
        const QByteArray file = vntest::F_Read_File(F_Hosts());
        EXPECT_EQ(file, F_Rewritten_File()) << step;
        EXPECT_TRUE(file.startsWith(above)) << step;
        EXPECT_TRUE(file.endsWith(below)) << step;
        EXPECT_TRUE(fList->aHosts_File_Writer().aHas_Line_Places()) << step << ": spliced by the places";
    }
}

TEST_F(Hosts_List_Splice, A_Table_Changed_Behind_The_File_Is_Rewritten_From_Its_Records_At_The_First_Change)
{
    constexpr int cMany = 5000;
    struct TBehind_Case
    {
        const char* _Name;
        // None: no change once the check ended.
        std::function<bool(TvnHost_Manager_ObjectList&)> _Change;
        // Whether a rewrite is noted as pending by a run that ended before it.
        bool _Is_Pending;
    };
    const TBehind_Case cases[] = {
        {"no change", nullptr, false},
        {"no change, a rewrite pending", nullptr, true},
        {"a switch of the newest entry",
         [](TvnHost_Manager_ObjectList& xvList) { return xvList.F_Switch_Data(QString::number(1000 + cMany), false); },
         false},
        {"a switch of the oldest entry",
         [](TvnHost_Manager_ObjectList& xvList) { return xvList.F_Switch_Data(QStringLiteral("1001"), false); }, false},
        {"an add",
         [](TvnHost_Manager_ObjectList& xvList) {
             return xvList.F_Add_Entry({QStringLiteral("10.1.1.1"), QStringLiteral("new.example")});
         },
         false},
        {"a delete of a middle entry",
         [](TvnHost_Manager_ObjectList& xvList) { return xvList.F_Delete_Data(QString::number(1000 + cMany / 2)); },
         false},
        {"a switch, a rewrite pending",
         [](TvnHost_Manager_ObjectList& xvList) { return xvList.F_Switch_Data(QStringLiteral("1002"), true); }, true},
    };
    for (const TBehind_Case& c : cases) {
        P_Seed_n_Write(cMany);
        const QByteArray written = vntest::F_Read_File(F_Hosts());
        // Another program changed the table and nothing noted it.
        TvnSQLite query;
        query.P_Set_d_Database(gd_Program_Database);
        query.P_Execute(QStringLiteral("UPDATE vnHost_Manager SET _Domain = 'behind.example' WHERE _Unique_ID = %1;")
                            .arg(1000 + cMany / 3));
        if (c._Is_Pending) {
            QFile note(F_Hosts_Rewrite_Pending_File());
            ASSERT_TRUE(note.open(QIODevice::WriteOnly)) << c._Name;
        }
        P_Use_List(std::make_unique<TvnHost_Manager_ObjectList>());
        fList->P_Set_Slice_Sizes(cWhole, cWhole);
        fList->P_Set_Section_Check_Part(std::chrono::nanoseconds(0));
        fList->PP_First_Load();
        fList->P_Prepare_For_Changes_In_Parts();
        // A pending rewrite is written once every entry's line is made, in parts; the table changed behind a file
        // as written is found by the check of its section, in parts.
        EXPECT_FALSE(fList->aIs_Prepared_For_Changes()) << c._Name << ": the check takes more than one turn";
        EXPECT_EQ(vntest::F_Read_File(F_Hosts()), written) << c._Name << ": not written before its time";
        for (int turn = 0; turn < 10000 && !fList->aIs_Prepared_For_Changes(); ++turn) {
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(fList->aIs_Prepared_For_Changes()) << c._Name;
        EXPECT_EQ(vntest::F_Read_File(F_Hosts()) == written, !c._Is_Pending) << c._Name << ": written only when pending";
        if (c._Change) {
            ASSERT_TRUE(c._Change(*fList)) << c._Name;
        }
        EXPECT_FALSE(fList->aRewrite_Pending().aIs_Noted()) << c._Name;
        const QByteArray file = vntest::F_Read_File(F_Hosts());
        if (!c._Change && !c._Is_Pending) {
            EXPECT_EQ(file, written) << c._Name << ": the start does not write the file";
            continue;
        }
        P_Use_List(std::make_unique<TvnHost_Manager_ObjectList>());
        fList->P_Set_Slice_Sizes(cWhole, cWhole);
        fList->PP_First_Load();
        fList->P_Save_To_d_Hosts();
        EXPECT_EQ(file, vntest::F_Read_File(F_Hosts())) << c._Name << ": the file a rewrite from the table writes";
        EXPECT_TRUE(file.contains(" behind.example\n")) << c._Name;
    }
}

TEST_F(Hosts_List_Splice, A_Change_Spliced_During_The_Fill_Keeps_The_Rewrite_Pending_Until_The_Check_Finds_The_File)
{
    struct TSpliced_Case
    {
        const char* _Name;
        // Whether another program changed the table after the file was written.
        bool _Is_Behind;
    };
    const TSpliced_Case cases[] = {
        {"the file follows the table", false},
        {"the table changed behind the file", true},
    };
    for (const TSpliced_Case& c : cases) {
        P_Seed_n_Write();
        if (c._Is_Behind) {
            TvnSQLite query;
            query.P_Set_d_Database(gd_Program_Database);
            query.P_Execute(QStringLiteral("UPDATE vnHost_Manager SET _Domain = 'behind.example' WHERE _Unique_ID = %1;")
                                .arg(cOld_ID));
        }
        P_Use_List(std::make_unique<TvnHost_Manager_ObjectList>());
        fList->P_Set_Slice_Sizes(cFirst_Rows, cSlice_Rows);
        fList->P_Set_Section_Check_Part(std::chrono::nanoseconds(0));
        fList->PP_First_Load();
        ASSERT_TRUE(fList->aIs_Filling()) << c._Name;
        ASSERT_TRUE(fList->F_Switch_Data(cNewest_ID, false)) << c._Name;
        ASSERT_TRUE(fList->aIs_Filling()) << c._Name << ": the switch was spliced";
        // A run that ended now would have the next start rewrite the file.
        EXPECT_TRUE(fList->aRewrite_Pending().aIs_Noted()) << c._Name;
        EXPECT_TRUE(TvnHosts_Rewrite_Pending::F_Is_Noted_In(F_Hosts_Rewrite_Pending_File())) << c._Name;
        P_Run_Fill_To_Its_End();
        // As the rows' paint does.
        fList->P_Prepare_For_Changes_In_Parts();
        for (int turn = 0; turn < 10000 && !fList->aIs_Prepared_For_Changes(); ++turn) {
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(fList->aIs_Prepared_For_Changes()) << c._Name;
        EXPECT_FALSE(fList->aRewrite_Pending().aIs_Noted()) << c._Name;
        EXPECT_FALSE(TvnHosts_Rewrite_Pending::F_Is_Noted_In(F_Hosts_Rewrite_Pending_File())) << c._Name;
        // Without another change, the file is the one a rewrite from the table writes.
        const QByteArray file = vntest::F_Read_File(F_Hosts());
        EXPECT_EQ(file.contains(" behind.example\n"), c._Is_Behind) << c._Name;
        P_Use_List(std::make_unique<TvnHost_Manager_ObjectList>());
        fList->P_Set_Slice_Sizes(cWhole, cWhole);
        fList->PP_First_Load();
        fList->P_Save_To_d_Hosts();
        EXPECT_EQ(file, vntest::F_Read_File(F_Hosts())) << c._Name << ": the file a rewrite from the table writes";
    }
}

}  // namespace hosts_list_splice_test
