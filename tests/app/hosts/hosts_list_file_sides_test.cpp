// The hosts file's lines around the program's section are read before the rows only when the file stands as the
// program last wrote it, where those lines alone are read. Any other file (a copy restored over it, an edit above,
// inside or below the section) is read once the rows are painted, on a thread of its own: a change made before that
// reading ends, or after it, still leaves the file byte for byte what a rewrite from the table writes, and so does
// a rewrite left pending by an earlier run.

#include "tests/app/hosts/hosts_list_fixture.h"

#include "app/hosts/hosts_file_sides.h"
#include "app/hosts/hosts_rewrite_pending.h"
#include "hosts_writer/hosts_section_text.h"

#include <QTest>
#include <atomic>
#include <gtest/gtest.h>

namespace hosts_list_file_sides_test {

const QByteArray cSystem_Lines = "127.0.0.1 localhost\n::1 localhost\n";

// How the hosts file stands when the run starts.
enum class TFile_State { fs_As_Written, fs_Copy, fs_Edited_Above, fs_Edited_Inside, fs_Edited_Below };

struct TState_Case
{
    TFile_State _State;
    const char* _What;
};
const TState_Case cStates[] = {
    {TFile_State::fs_As_Written, "as written"},
    {TFile_State::fs_Copy, "replaced by a copy of itself"},
    {TFile_State::fs_Edited_Above, "edited above the section"},
    {TFile_State::fs_Edited_Inside, "edited inside the section"},
    {TFile_State::fs_Edited_Below, "edited below the section"},
};

class Hosts_List_File_Sides : public Hosts_List_Fixture
{
protected:
    void SetUp() override
    {
        Hosts_List_Fixture::SetUp();
        fTabs->setCurrentWidget(fList_Tab);
        fForm.show();
    }

    // A run that wrote the file from a table of 3,000 entries, the file then standing so, and a new run loading
    // the table in slices, its rows not yet painted.
    void P_Start(TFile_State xcState, bool xcIs_Pending = false)
    {
        P_Seed_Entries(3000);
        ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), cSystem_Lines));
        fList->PP_First_Load();
        fList->P_Save_To_d_Hosts();
        QByteArray bytes = vntest::F_Read_File(F_Hosts());
        const qsizetype line = bytes.indexOf("\n10.");
        ASSERT_GT(line, 0);
        switch (xcState) {
        case TFile_State::fs_As_Written: break;
        case TFile_State::fs_Copy: ASSERT_TRUE(F_Replace_Hosts(bytes)); break;
        case TFile_State::fs_Edited_Above: bytes.prepend("10.7.7.7 other.example\n"); break;
        case TFile_State::fs_Edited_Inside: bytes.replace(line + 1, 1, "# 1"); break;
        case TFile_State::fs_Edited_Below: bytes.append("10.8.8.8 below.example\n"); break;
        }
        if (xcState != TFile_State::fs_As_Written && xcState != TFile_State::fs_Copy) {
            ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), bytes));
        }
        if (xcIs_Pending) {
            // The table changed and the run ended before the file followed it.
            TvnSQLite query;
            query.P_Set_d_Database(gd_Program_Database);
            query.P_Execute(QStringLiteral("UPDATE vnHost_Manager SET _Is_Use = 1 - _Is_Use WHERE _Unique_ID = 2000;"));
            QFile note(F_Hosts_Rewrite_Pending_File());
            ASSERT_TRUE(note.open(QIODevice::WriteOnly));
        }
        fBefore = vntest::F_Read_File(F_Hosts());
        P_Use_List(std::make_unique<TvnHost_Manager_ObjectList>());
        fList->avnPV()->F_Widget()->show();
        fList->P_Set_Slice_Sizes(64, 256);
        fList->PP_First_Load();
    }

    // The first rewrite made ready in parts, as the rows' paint starts it (whether or not they were painted yet).
    bool F_Wait_Ready() const
    {
        fList->P_Prepare_For_Changes_In_Parts();
        return QTest::qWaitFor([this] { return fList->aIs_Prepared_For_Changes(); }, 60000);
    }

    // The file a rewrite from the table writes over the file as it stood before.
    void P_Expect_Rewrite_From_Table(const char* xcWhat)
    {
        const QByteArray file = vntest::F_Read_File(F_Hosts());
        EXPECT_EQ(file, F_Rewrite_From_Table(fBefore)) << xcWhat;
        fBefore = file;
    }

    QByteArray fBefore;
};

TEST_F(Hosts_List_File_Sides, Only_A_File_As_Written_Is_Read_Before_The_Rows_And_Any_Other_Once_They_Stand)
{
    for (const TState_Case& state : cStates) {
        P_Start(state._State);
        const bool is_As_Written = state._State == TFile_State::fs_As_Written;
        // Nothing of a file that does not stand as written is read while the user waits for the rows.
        EXPECT_EQ(fList->aHosts_File_Writer().aHas_File_Sides(), is_As_Written) << state._What;
        ASSERT_TRUE(F_Wait_Ready()) << state._What;
        EXPECT_TRUE(fList->aHosts_File_Writer().aHas_File_Sides()) << state._What;
        ASSERT_TRUE(fList->F_Add_Entry({QStringLiteral("10.1.1.1"), QStringLiteral("ready.example")}));
        P_Expect_Rewrite_From_Table(state._What);
        ASSERT_TRUE(fList->F_Switch_Data(QStringLiteral("1500"), false));
        P_Expect_Rewrite_From_Table(state._What);
    }
}

TEST_F(Hosts_List_File_Sides, A_Change_Before_The_File_Is_Read_Writes_The_Rewrite_From_The_Table)
{
    for (const TState_Case& state : cStates) {
        // At once after the load, and at once after the rows' paint, while the reading may still go on.
        for (const bool is_Painted : {false, true}) {
            P_Start(state._State);
            if (is_Painted) {
                QCoreApplication::processEvents();
            }
            ASSERT_TRUE(fList->F_Add_Entry({QStringLiteral("10.1.1.2"), QStringLiteral("early.example")}));
            P_Expect_Rewrite_From_Table(state._What);
            ASSERT_TRUE(F_Wait_Ready()) << state._What;
            ASSERT_TRUE(fList->F_Switch_Data(QStringLiteral("3999"), false));
            P_Expect_Rewrite_From_Table(state._What);
        }
    }
}

TEST_F(Hosts_List_File_Sides, A_Rewrite_Left_Pending_Is_Written_Whatever_The_File_Stands_As)
{
    for (const TState_Case& state : cStates) {
        P_Start(state._State, true);
        ASSERT_TRUE(F_Wait_Ready()) << state._What;
        EXPECT_FALSE(TvnHosts_Rewrite_Pending::F_Is_Noted_In(F_Hosts_Rewrite_Pending_File())) << state._What;
        P_Expect_Rewrite_From_Table(state._What);
        ASSERT_TRUE(fList->F_Delete_Data(QStringLiteral("2500")));
        P_Expect_Rewrite_From_Table(state._What);
    }
}

TEST_F(Hosts_List_File_Sides, The_File_Read_In_Pieces_Gives_The_Lines_Around_Its_Section_Unless_Stopped)
{
    // A file of several pieces, the section between lines of other tools.
    QByteArray above = cSystem_Lines;
    QByteArray below;
    for (int line = 0; line < 20000; ++line) {
        above += "10.2.0." + QByteArray::number(line % 250) + " above" + QByteArray::number(line) + ".example\n";
        below += "10.3.0." + QByteArray::number(line % 250) + " below" + QByteArray::number(line) + ".example\n";
    }
    QByteArray file = above + F_Hosts_Section_Head(QStringLiteral("now")).toUtf8();
    for (int line = 0; line < 40000; ++line) {
        file += "10.0.0." + QByteArray::number(line % 250) + "             h" + QByteArray::number(line) + ".example\n";
    }
    file += F_Hosts_Section_Closing().toUtf8() + below;
    ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), file));
    ASSERT_GT(file.size(), 2 << 20);

    std::atomic<bool> stop{false};
    std::optional<TvnHosts_File_Sides::TWritten> read = TvnHosts_File_Sides::F_Read(F_Hosts(), stop);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->_Sides._Above, above);
    EXPECT_EQ(read->_Sides._Below, below);
    TvnHosts_File_Sides sides;
    sides.P_Note(std::move(*read));
    ASSERT_TRUE(sides.F_Unchanged_Sides(F_Hosts()).has_value());
    // Another file in its place, of the same bytes, is not the file read.
    ASSERT_TRUE(F_Replace_Hosts(file));
    EXPECT_FALSE(sides.F_Unchanged_Sides(F_Hosts()).has_value());

    stop = true;
    EXPECT_FALSE(TvnHosts_File_Sides::F_Read(F_Hosts(), stop).has_value());
    stop = false;
    EXPECT_FALSE(TvnHosts_File_Sides::F_Read(F_Hosts() + QStringLiteral(".none"), stop).has_value());
}

}  // namespace hosts_list_file_sides_test
