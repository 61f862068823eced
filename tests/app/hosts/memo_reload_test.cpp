// The file tab's memo after each rewrite of the hosts file: it shows the file exactly as a whole new load would,
// unmodified, without an undo step and from the top, whether it took only the changed lines or the whole text.

#include "tests/app/hosts/hosts_list_fixture.h"

#include "controls/memo.h"
#include "controls/views/list_item.h"
#include "controls/views/list_view.h"
#include "core/globals.h"
#include "core/storage/sqlite_query.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <functional>
#include <gtest/gtest.h>

namespace {

class Memo_Reload : public Hosts_List_Fixture
{
protected:
    // Seeds A (101, in use), B (102, off) and C (103, in use) above the system's lines with CR LF ends, then loads.
    void P_Seed_n_Load()
    {
        ASSERT_TRUE(vntest::F_Write_File(
            F_Hosts(), "127.0.0.1 localhost\r\n::1 localhost\r\n# \xED\x95\x9C \xF0\x9F\x98\x80\r\n"));
        TvnSQLite query;
        query.P_Set_d_Database(gd_Program_Database);
        query.P_Execute(QStringLiteral("INSERT INTO vnHost_Manager VALUES (101, '10.0.0.1', 'a.example', 1), "
                                       "(102, '10.0.0.2', 'b.example', 0), (103, '10.0.0.3', 'c.example', 1);"));
        fList->PP_First_Load();
    }

    TvnListView& F_View() const { return *fList->avnPV()->avnListView(); }

    // What a memo shows after a whole new load of the hosts file.
    QString F_Whole_Load() const
    {
        QPlainTextEdit fresh;
        fresh.setPlainText(F_Hosts_Text());
        return fresh.toPlainText();
    }

    void P_Expect_Memo_Shows_The_File(const char* xcAfter) const
    {
        EXPECT_EQ(fMemo->toPlainText(), F_Whole_Load()) << xcAfter;
        EXPECT_EQ(fMemo->document()->blockCount(), F_Whole_Load().count(QLatin1Char('\n')) + 1) << xcAfter;
        EXPECT_FALSE(fMemo->document()->isModified()) << xcAfter;
        EXPECT_FALSE(fMemo->document()->isUndoAvailable()) << xcAfter;
        EXPECT_EQ(fMemo->textCursor().position(), 0) << xcAfter;
    }

    // A new entry added as the program adds one, with a known id.
    void P_Add(const QString& xcUnique_ID, const QString& xcIP, const QString& xcDomain)
    {
        auto entry = std::make_unique<TData_Host_Manager>();
        entry->_Unique_ID = xcUnique_ID;
        entry->_IP = xcIP;
        entry->_Domain = xcDomain;
        entry->_Is_Use = true;
        ASSERT_TRUE(fList->F_Add_Data(std::move(entry)));
    }
};

TEST_F(Memo_Reload, Every_Rewrite_Leaves_The_Memo_As_A_Whole_New_Load_Would)
{
    P_Seed_n_Load();
    struct TStep
    {
        const char* _What;
        std::function<void()> _Change;
    };
    const TStep steps[] = {
        {"the first rewrite", [this] { fList->P_Save_To_d_Hosts(); }},
        {"a switch",
         [this] {
             fMemo->moveCursor(QTextCursor::End);
             TvnListItem* row = F_View().F_Item(1);
             fList->P_on_Item_Checked(&F_View(), row, true);
         }},
        {"an add on top", [this] { P_Add("104", "10.0.0.4", "d.example"); }},
        {"a rewrite that changes nothing", [this] { fList->P_Save_To_d_Hosts(); }},
        {"a switch of the oldest",
         [this] {
             TvnListItem* row = F_View().F_Item(F_View().F_Count() - 1);
             fList->P_on_Item_Checked(&F_View(), row, false);
         }},
        {"lines above the section changed in the file",
         [this] {
             const QString text = F_Hosts_Text().replace(QStringLiteral("::1"), QStringLiteral("::2\r\n"));
             ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), text.toUtf8()));
             fList->P_Save_To_d_Hosts();
         }},
        {"a character outside the first plane changed above the section",
         [this] {
             const QString text = F_Hosts_Text().replace(QStringLiteral("\U0001F600"), QStringLiteral("\U0001F601"));
             ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), text.toUtf8()));
             fList->P_Save_To_d_Hosts();
         }},
    };
    for (const TStep& step : steps) {
        step._Change();
        P_Expect_Memo_Shows_The_File(step._What);
    }
    EXPECT_TRUE(fMemo->toPlainText().contains(QStringLiteral("d.example")));
    EXPECT_TRUE(fMemo->toPlainText().contains(QStringLiteral("# \uD55C \U0001F601")));
}

TEST_F(Memo_Reload, A_Memo_The_User_Changed_Gets_The_Whole_File_At_The_Next_Rewrite)
{
    P_Seed_n_Load();
    fList->P_Save_To_d_Hosts();
    QTextCursor cursor(fMemo->document());
    cursor.insertText(QStringLiteral("typed by the user\n"));
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("\nand more"));

    fList->P_on_Item_Checked(&F_View(), F_View().F_Item(0), false);
    P_Expect_Memo_Shows_The_File("a rewrite after the user's typing");
    EXPECT_FALSE(fMemo->toPlainText().contains(QStringLiteral("typed by the user")));

    // A memo the user emptied: the next rewrite fills it, and the user's edits can no longer be undone.
    fMemo->selectAll();
    fMemo->textCursor().removeSelectedText();
    ASSERT_TRUE(fMemo->document()->isEmpty());
    ASSERT_TRUE(fMemo->document()->isUndoAvailable());
    fList->P_on_Item_Checked(&F_View(), F_View().F_Item(0), true);
    P_Expect_Memo_Shows_The_File("a rewrite after the user emptied the memo");

    // Another memo given to the list is loaded whole as well.
    TvnMemo other(fFile_Tab);
    fList->P_Set_vnMemo_Document(&other);
    fList->P_on_Item_Checked(&F_View(), F_View().F_Item(0), false);
    EXPECT_EQ(other.toPlainText(), F_Whole_Load());
}

}  // namespace
