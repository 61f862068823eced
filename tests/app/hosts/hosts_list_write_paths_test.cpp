// The hosts file is written by several paths, chosen by the state of a load: a splice into the file as last written
// while the rows still come in slices, a splice while the file's section is checked in parts or once it was found
// to hold the entries' lines, a splice of every line made beforehand into a file of their own, a rewrite left
// pending by an earlier run, and the rewrite from every entry. Whatever path a change takes, the hosts file after it
// must be byte for byte the file a rewrite from the table's entries writes, and no line in it may fail the hosts
// file's rule. Random changes are made through the list's own operations at random moments of the event loop: during
// the fill, the check, the making of the lines, once all is ready, while sorted by a column, after a load of a table
// another connection changed, after the file was changed by hand or replaced by a copy of itself, and after a start
// with a rewrite left pending.
// Each seed prints its steps when the file differs.

#include "tests/app/hosts/hosts_list_fixture.h"

#include "app/hosts/hosts_entry_rule.h"
#include "app/hosts/hosts_file_text.h"
#include "app/hosts/hosts_rewrite_pending.h"
#include "app/hosts/hosts_table.h"
#include "controls/views/list_view.h"
#include "core/message_functions.h"
#include "lists/standard_actions.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

namespace hosts_list_write_paths_test {

const QByteArray cSystem_Lines = "127.0.0.1 localhost\n::1 localhost\n";

class Hosts_List_Write_Paths : public Hosts_List_Fixture
{
protected:
    void SetUp() override
    {
        Hosts_List_Fixture::SetUp();
        fTabs->setCurrentWidget(fList_Tab);
        fForm.show();
    }

    int F_Random(int xcFrom, int xcTo) { return std::uniform_int_distribution<int>(xcFrom, xcTo)(fRandom); }
    bool F_Chance(int xcPercent) { return F_Random(0, 99) < xcPercent; }

    // An address: nearly always one the rule takes.
    QString F_IP()
    {
        if (F_Chance(5)) {
            return F_Chance(50) ? QStringLiteral("10.0.0.256") : QStringLiteral("010.1.2.3");
        }
        return QStringLiteral("10.%1.%2.%3").arg(F_Random(0, 255)).arg(F_Random(0, 255)).arg(F_Random(0, 255));
    }

    // A domain as the user may type it: some that the rule leaves out (a blank, a "#", a letter outside ASCII with
    // no ASCII form, a tab), some it takes once written (a scheme, a trailing slash, a name outside ASCII).
    QString F_Domain()
    {
        const int number = ++fNames;
        if (F_Chance(12)) {
            switch (F_Random(0, 4)) {
            case 0: return QStringLiteral("a b%1.example").arg(number);
            case 1: return QStringLiteral("c%1.example#x").arg(number);
            case 2: return QStringLiteral("ca fé%1").arg(number);
            case 3: return QStringLiteral("t%1\t.example").arg(number);
            default: return QStringLiteral("http://a%1.example/path").arg(number);
            }
        }
        switch (F_Random(0, 5)) {
        case 0: return QStringLiteral("http://w%1.example/").arg(number);
        case 1: return QStringLiteral("bücher%1.example").arg(number);
        case 2: return QStringLiteral("n%1.example/").arg(number);
        default: return QStringLiteral("h%1.example").arg(number);
        }
    }

    // The table of the seed: its entries, some switched off, some the rule leaves out when the seed has them.
    void P_Seed_Table(int xcCount, bool xcIs_With_Left_Out)
    {
        P_Seed_Entries(xcCount);
        TvnSQLite query;
        query.P_Set_d_Database(gd_Program_Database);
        query.P_Execute(QStringLiteral("UPDATE vnHost_Manager SET _Domain = 'http://s' || _Unique_ID || '.example/' "
                                       "WHERE _Unique_ID % 7 = 0;"));
        if (xcIs_With_Left_Out) {
            query.P_Execute(QStringLiteral("UPDATE vnHost_Manager SET _Domain = 'bad ' || _Unique_ID "
                                           "WHERE _Unique_ID % 97 = 5;"));
        }
    }

    // A line of the section that the hosts file's rule would keep out; empty when none.
    static QString F_Line_Against_The_Rule(const QByteArray& xcFile)
    {
        for (QString line : vntest::F_Hosts_Section_Lines(QString::fromUtf8(xcFile))) {
            const QString whole = line;
            if (line.startsWith(QStringLiteral("# "))) {
                line.remove(0, 2);
            }
            const qsizetype gap = line.indexOf(QLatin1Char(' '));
            const QByteArray ip = line.left(gap).toUtf8();
            const QByteArray host = line.mid(gap).trimmed().toUtf8();
            if (gap < 0 || F_Hosts_Entry_Fault(ip, host) != TEnum_Hosts_Entry_Fault::hef_None) {
                return whole;
            }
        }
        return QString();
    }

    std::string F_Steps() const
    {
        return "seed " + std::to_string(fSeed) + ", steps:\n  " + fSteps.join(QStringLiteral("\n  ")).toStdString();
    }

    // The file after a change that reached the table: a rewrite's from the table. Whether it was.
    bool F_Check_File()
    {
        const QByteArray file = vntest::F_Read_File(F_Hosts());
        const QByteArray expected = F_Rewrite_From_Table(fBefore);
        if (file != expected) {
            const QStringList file_Lines = QString::fromUtf8(file).split(QLatin1Char('\n'));
            const QStringList expected_Lines = QString::fromUtf8(expected).split(QLatin1Char('\n'));
            qsizetype line = 0;
            while (line < file_Lines.size() && line < expected_Lines.size() && file_Lines[line] == expected_Lines[line]) {
                ++line;
            }
            ADD_FAILURE() << "the file is not the rewrite from the table at line " << line + 1 << ": \""
                          << file_Lines.value(line).toStdString() << "\" instead of \""
                          << expected_Lines.value(line).toStdString() << "\"\n" << F_Steps();
            return false;
        }
        if (const QString line = F_Line_Against_The_Rule(file); !line.isEmpty()) {
            ADD_FAILURE() << "a line against the rule: \"" << line.toStdString() << "\"\n" << F_Steps();
            return false;
        }
        fBefore = file;
        return true;
    }

    // The list loaded anew (a new run when so told) with the seed's sizes.
    void P_Load(bool xcIs_New_Run)
    {
        if (xcIs_New_Run) {
            P_Use_List(std::make_unique<TvnHost_Manager_ObjectList>());
            if (QWidget* panel = fList->avnPV()->F_Widget()) {
                panel->show();
            }
        }
        fList->P_Set_Slice_Sizes(fFirst_Rows, fSlice_Rows);
        fList->P_Set_Section_Check_Part(std::chrono::nanoseconds(F_Chance(70) ? 0 : 20000));
        fList->PP_First_Load();
    }

    // How the file stands when a run starts: as written, without the section, changed by hand, replaced by a copy of
    // itself, or with a rewrite left pending by a run that ended between a table change and its rewrite.
    void P_Start_File(int xcKind)
    {
        switch (xcKind) {
        case 0: fSteps.append(QStringLiteral("start: the file as written")); break;
        case 1:
            fSteps.append(QStringLiteral("start: a file without the section"));
            ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), cSystem_Lines));
            break;
        case 2:
            fSteps.append(QStringLiteral("start: the file changed by hand"));
            P_Change_By_Hand(0);
            break;
        case 3:
            fSteps.append(QStringLiteral("start: the file replaced by a copy of itself"));
            P_Change_By_Hand(5);
            break;
        default: {
            // The table changed and the run ended before the file followed it.
            P_Change_Table_Behind();
            fSteps.append(QStringLiteral("start: a rewrite left pending"));
            QFile note(F_Hosts_Rewrite_Pending_File());
            ASSERT_TRUE(note.open(QIODevice::WriteOnly));
        }
        }
        fBefore = vntest::F_Read_File(F_Hosts());
    }

    // Another program's edit of the file, or a copy of it restored over it.
    void P_Change_By_Hand(int xcKind)
    {
        QByteArray bytes = vntest::F_Read_File(F_Hosts());
        switch (xcKind) {
        case 0: bytes.prepend("10.7.7.7 other.example\n"); break;
        case 1: bytes.append("10.8.8.8 below.example\n"); break;
        case 2: {
            // One line of the section switched, the file's size kept.
            const qsizetype at = bytes.indexOf("\n10.");
            if (at >= 0) {
                bytes[at + 1] = '#';
                bytes[at + 2] = ' ';
            }
            break;
        }
        case 3: {
            // A line of the section taken out.
            const qsizetype at = bytes.indexOf("\n10.", bytes.size() / 2);
            if (at >= 0) {
                bytes.remove(at + 1, bytes.indexOf('\n', at + 1) - at);
            }
            break;
        }
        case 4: bytes = cSystem_Lines; break;
        default:
            // A copy of the same bytes restored over it: another file in its place.
            ASSERT_TRUE(F_Replace_Hosts(bytes));
            fBefore = bytes;
            return;
        }
        ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), bytes));
        fBefore = bytes;
    }

    // An id of an entry: one of the rows shown, or any of the table's (maybe still to come).
    QString F_Some_ID()
    {
        if (F_Chance(50)) {
            const int shown = fList->avnPV()->avnListView()->F_Count();
            const TData_Work_Mother* record =
                shown > 0 ? fList->F_Shown_Record_From_Newest(static_cast<std::size_t>(F_Random(0, shown - 1)))
                          : nullptr;
            if (record != nullptr) {
                return record->_Unique_ID;
            }
        }
        const QStringList ids = vntest::F_Rows(gd_Program_Database, QStringLiteral("SELECT _Unique_ID FROM vnHost_Manager"));
        return ids.isEmpty() ? QString() : ids.at(F_Random(0, static_cast<int>(ids.size()) - 1));
    }

    // One change through the list's operations; false when the seed failed.
    bool F_Change()
    {
        const int kind = F_Random(0, 99);
        const QString state = F_State();
        QString step;
        bool is_Done = true;
        bool is_Written = true;
        if (kind < 25) {
            const QString ip = F_IP();
            const QString domain = F_Domain();
            step = QStringLiteral("add %1 %2").arg(ip, domain);
            is_Done = fList->F_Add_Entry({ip, domain});
        } else {
            const QString id = F_Some_ID();
            if (id.isEmpty() || kind >= 98) {
                step = QStringLiteral("delete all");
                // Nothing is written when there is nothing to delete.
                is_Written = !id.isEmpty();
                vntest::F_Messages().P_Queue_Answers({mrOk});
                fList->avnPV()->avnAction()->Action_Delete_All->F_Execute();
            } else if (kind < 45) {
                const QString ip = F_IP();
                const QString domain = F_Domain();
                step = QStringLiteral("edit %1 to %2 %3").arg(id, ip, domain);
                is_Done = fList->F_Change_Entry(id, {ip, domain});
            } else if (kind < 75) {
                const bool is_On = F_Chance(50);
                step = QStringLiteral("switch %1 %2").arg(id, is_On ? QStringLiteral("on") : QStringLiteral("off"));
                is_Done = fList->F_Switch_Data(id, is_On);
            } else if (kind < 93) {
                step = QStringLiteral("delete %1").arg(id);
                is_Done = fList->F_Delete_Data(id);
            } else {
                QStringList ids{id};
                for (int more = F_Random(1, 4); more > 0; --more) {
                    const QString other = F_Some_ID();
                    if (!other.isEmpty() && !ids.contains(other)) {
                        ids.append(other);
                    }
                }
                step = QStringLiteral("delete several %1").arg(ids.join(QLatin1Char(',')));
                for (const QString& other : ids) {
                    is_Done = fList->F_Delete_Data(other) && is_Done;
                }
            }
        }
        fSteps.append(step + QStringLiteral(" (") + state + QLatin1Char(')'));
        vntest::F_Messages().P_Reset();
        if (!is_Done) {
            ADD_FAILURE() << "the change was not made\n" << F_Steps();
            return false;
        }
        return !is_Written || F_Check_File();
    }

    // Where the load stands, for the steps.
    QString F_State() const
    {
        if (fList->aIs_Filling()) {
            return QStringLiteral("during the fill");
        }
        if (!fList->aIs_Prepared_For_Changes()) {
            return QStringLiteral("while the file is checked or the lines made");
        }
        return fList->aHas_Prepared_Lines() ? QStringLiteral("the lines made") : QStringLiteral("all ready");
    }

    // Another connection changes the table: a row changed, added or deleted.
    void P_Change_Table_Behind()
    {
        TvnSQLite query;
        query.P_Set_d_Database(gd_Program_Database);
        const QString id = F_Some_ID();
        const int kind = F_Random(0, 2);
        if (kind == 0 && !id.isEmpty()) {
            fSteps.append(QStringLiteral("another connection: %1 to behind.example").arg(id));
            query.P_Execute(QStringLiteral("UPDATE vnHost_Manager SET _Domain = 'behind%1.example' WHERE _Unique_ID = %2;")
                                .arg(++fNames).arg(id));
        } else if (kind == 1 && !id.isEmpty()) {
            fSteps.append(QStringLiteral("another connection: delete %1").arg(id));
            query.P_Execute(QStringLiteral("DELETE FROM vnHost_Manager WHERE _Unique_ID = %1;").arg(id));
        } else {
            const int new_ID = F_Random(1, 999);
            fSteps.append(QStringLiteral("another connection: add %1").arg(new_ID));
            query.P_Execute(QStringLiteral("INSERT OR REPLACE INTO vnHost_Manager VALUES (%1, '10.9.9.9', "
                                           "'other%2.example', 1);")
                                .arg(new_ID)
                                .arg(++fNames));
        }

    }

    void P_Run_Seed(unsigned xcSeed)
    {
        fSeed = xcSeed;
        fRandom.seed(xcSeed);
        fSteps.clear();
        const int count = F_Random(500, 3000);
        const bool is_With_Left_Out = F_Chance(30);
        fFirst_Rows = F_Random(4, 64);
        fSlice_Rows = F_Random(8, 64);
        fSteps.append(QStringLiteral("%1 entries%2, first rows %3, slices of %4")
                          .arg(count)
                          .arg(is_With_Left_Out ? QStringLiteral(" (some left out by the rule)") : QString())
                          .arg(fFirst_Rows)
                          .arg(fSlice_Rows));
        QFile::remove(F_Hosts_Rewrite_Pending_File());
        fWas_Pending = false;
        fIs_Table_Behind = false;
        P_Seed_Table(count, is_With_Left_Out);
        ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), cSystem_Lines));
        // The file as a rewrite from every entry wrote it.
        P_Load(true);
        fList->P_Save_To_d_Hosts();
        P_Start_File(F_Random(0, 4));
        P_Load(true);
        for (int step = 0; step < 50; ++step) {
            int kind = F_Random(0, 99);
            if (fIs_Table_Behind && !fList->aIs_Prepared_For_Changes()) {
                // A table changed by another connection under a file that stands as written is found only by the
                // check of the file's section once every entry is loaded: until then a change is spliced into the
                // file as written, which lacks the other connection's change, and the rewrite stays pending until
                // the check ends and writes the file (hosts_list_splice_test). This test compares the file after
                // every change, so it makes none before the check.
                kind = std::min(kind, 19);
            } else {
                fIs_Table_Behind = false;
            }
            if (kind < 20) {
                const int turns = F_Random(1, 3);
                for (int turn = 0; turn < turns; ++turn) {
                    QCoreApplication::processEvents();
                }
                fSteps.append(QStringLiteral("%1 turns (%2)").arg(turns).arg(F_State()));
            } else if (kind < 23) {
                fSteps.append(QStringLiteral("ready for changes (%1)").arg(F_State()));
                fList->P_Prepare_For_Changes_In_Parts();
            } else if (kind < 26) {
                const int column = F_Random(1, 2);
                fSteps.append(QStringLiteral("sort by column %1 (%2)").arg(column).arg(F_State()));
                TvnListView& view = *fList->avnPV()->avnListView();
                view.P_on_Column_Click(&view, column);
            } else if (kind < 30) {
                const int hand = F_Random(0, 5);
                fSteps.append(QStringLiteral("the file changed by hand, kind %1 (%2)").arg(hand).arg(F_State()));
                P_Change_By_Hand(hand);
            } else if (kind < 33) {
                P_Change_Table_Behind();
                fIs_Table_Behind = true;
                const bool is_New_Run = F_Chance(50);
                fSteps.append(is_New_Run ? QStringLiteral("a new run") : QStringLiteral("a reload"));
                P_Load(is_New_Run);
            } else if (kind < 37) {
                P_Start_File(F_Random(0, 4));
                fSteps.append(QStringLiteral("a new run"));
                P_Load(true);
            } else if (kind < 41) {
                const bool is_New_Run = F_Chance(50);
                fSteps.append(is_New_Run ? QStringLiteral("a new run") : QStringLiteral("a reload"));
                P_Load(is_New_Run);
            } else if (!F_Change()) {
                return;
            }
            // A rewrite left pending is made once every entry is loaded: the file then is the table's.
            const bool is_Pending = TvnHosts_Rewrite_Pending::F_Is_Noted_In(F_Hosts_Rewrite_Pending_File());
            if (fWas_Pending && !is_Pending && !F_Check_File()) {
                return;
            }
            fWas_Pending = is_Pending;
        }
        fTotal_Steps += static_cast<int>(fSteps.size());
    }

    std::mt19937 fRandom;
    unsigned fSeed = 0;
    QStringList fSteps;
    int fNames = 0;
    int fFirst_Rows = 8;
    int fSlice_Rows = 16;
    bool fWas_Pending = false;
    bool fIs_Table_Behind = false;
    int fTotal_Steps = 0;
    // The file before the change to come: what a rewrite keeps above and below the section.
    QByteArray fBefore;
};

TEST_F(Hosts_List_Write_Paths, Every_Change_On_Every_Path_Writes_The_File_A_Rewrite_From_The_Table_Writes)
{
    for (unsigned seed = 1; seed <= 16; ++seed) {
        P_Run_Seed(seed);
        if (HasFailure()) {
            break;
        }
    }
    std::printf("%d steps\n", fTotal_Steps);
}

}  // namespace hosts_list_write_paths_test
