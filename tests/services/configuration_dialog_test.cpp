/*
 * Runs the dialog with recording pages and checks what it asks of them, in what order, and what
 * has reached the store at each point. F_Dialog takes the program's page rows and swaps in its own
 * page makers, while a recording dialog logs the writing step between the pages' OK steps and a
 * check supplied by the test. A test first schedules a step with P_When_Configuration_Ready, then
 * calls F_Show, whose modal loop runs that step. Pages, dialog and test share fLog, so one list
 * shows the whole sequence. Results are kept outside the step because pages and sound rows are
 * gone once F_Show returns.
 */
#include "services/configuration_dialog.h"

#include "controls/button.h"
#include "controls/check_box.h"
#include "controls/group_box_check_box.h"
#include "controls/panel.h"
#include "controls/views/list_view.h"
#include "controls/page_control.h"
#include "controls/views/tree_node.h"
#include "controls/views/tree_view.h"
#include "core/configuration_records.h"
#include "core/storage/settings_functions.h"
#include "core/words.h"
#include "services/browse_sound.h"
#include "services/configuration_page.h"
#include "services/sound_browse_frame.h"
#include "services/sound_browse_manage.h"
#include "services/sound_page.h"
#include "tests/services/configuration_dialog_support.h"
#include "windows/form_button_n_statusbar.h"

#include <QApplication>
#include <QTest>
#include <map>

namespace {

using vntest::P_When_Configuration_Ready;

// A page that records what the dialog asks of it in the shared log ("OK Sound", ...).
class TFake_Page : public TFrame_Mother_For_Conf
{
public:
    // Log and counter are bound by reference, so both must outlive the page; the fixture or the
    // test body owns them.
    TFake_Page(const QString& xcTitle, QStringList& xvLog, int& xvTicks) : fLog(xvLog), fTicks(xvTicks)
    {
        fTitle = xcTitle;
    }

    // The log entry comes before the callback, so the order in the log is that of the dialog's
    // calls whatever the callback does. A page titled "Backup" writes "OK Backup".
    void P_on_ShowModal_for_Configuration_OK() override
    {
        fLog << QStringLiteral("OK ") + fTitle;
        if (fOn_OK) {
            fOn_OK();
        }
    }
    bool F_Is_Ready_To_Form_Close() override { return fIs_Ready; }
    void P_Show_Time_on_Each_Second() override { ++fTicks; }

    QStringList& fLog;
    // Kept by the test, so the count can be read once the dialog and its pages are gone.
    int& fTicks;
    // Optional: lets a test change a record during the page's OK step, as a real page would. Empty
    // means the page just logs.
    std::function<void()> fOn_OK;
    // Set to false to make the page refuse a close; the dialog must then stay open, whether Save
    // or Escape asked for it.
    bool fIs_Ready = true;
    bool fIs_Controls_Prepared = false;

protected:
    void PP_Prepare_Controls() override { fIs_Controls_Prepared = true; }
};

// The real sound page (with the sound table's rows), recording its OK step in the log.
class TRecording_Sound_Page : public TFrame_Sound_For_Conf
{
public:
    explicit TRecording_Sound_Page(QStringList& xvLog) : fLog(xvLog) {}
    // Logs first and then runs the real step, so the sound page takes its place in the log and its
    // switch still reaches the record.
    void P_on_ShowModal_for_Configuration_OK() override
    {
        fLog << QStringLiteral("OK Sound");
        TFrame_Sound_For_Conf::P_on_ShowModal_for_Configuration_OK();
    }
    QStringList& fLog;
};

// The dialog, recording its writing step and running a check right after it.
class TRecording_Dialog : public TForm_Configuration
{
public:
    TRecording_Dialog(std::vector<TConfiguration_Page_Row> xcRows, QStringList& xvLog)
        : TForm_Configuration(std::move(xcRows)), fLog(xvLog)
    {
    }
    // Runs directly after the base class has written, so it sees the store at that moment, before
    // whatever the dialog does next. May be left empty.
    std::function<void()> fAfter_Write;
    // Run as the dialog's preparation hook.
    std::function<void(TRecording_Dialog&)> fOn_Prepare;
    using TForm_Configuration::P_Add_Page_Row;

protected:
    void PP_Prepare_Configuration() override
    {
        if (fOn_Prepare) {
            fOn_Prepare(*this);
        }
    }
    // "write" is logged before the records are stored and fAfter_Write is called after, so
    // anything the callback logs follows "write".
    void PP_Write_Configuration() override
    {
        fLog << QStringLiteral("write");
        TForm_Configuration::PP_Write_Configuration();
        if (fAfter_Write) {
            fAfter_Write();
        }
    }

private:
    QStringList& fLog;
};

// A dialog of six recording pages in the places of the program's (the sound page a real one), in the program's
// building order and apply order.
class Configuration_Dialog : public vntest::TConfiguration_Test
{
protected:
    // Builds the dialog from the program's own rows, keeping their names, their sequence and their
    // apply order, and replaces just the function that makes each page. The order checks below
    // therefore test the program's real order.
    std::unique_ptr<TRecording_Dialog> F_Dialog()
    {
        std::vector<TConfiguration_Page_Row> rows;
        for (const TConfiguration_Page_Row& program_Row : F_Configuration_Page_Rows()) {
            const QString name = program_Row._TabSheet_Name;
            // Cuts the nine characters of the prefix: "TabSheet_Sound" gives "Sound", the title
            // that appears in the log.
            const QString title = name.mid(QStringLiteral("TabSheet_").size());
            // Name and title are captured by copy because the dialog calls this after the loop,
            // and its local variables, are gone.
            rows.push_back({name, [this, name, title]() -> TFrame_Mother_For_Conf* {
                                // The sound page is real because the tests need its switch and
                                // rows. It is not entered in fPages or fTicks, so look it up with
                                // F_Page instead.
                                if (name == QStringLiteral("TabSheet_Sound")) {
                                    return new TRecording_Sound_Page(fLog);
                                }
                                // The [] creates a counter of 0 on first use. A std::map keeps its
                                // elements in place when others are added, so the reference held
                                // by the page stays valid.
                                auto* page = new TFake_Page(title, fLog, fTicks[name]);
                                fPages[name] = page;
                                return page;
                            },
                            program_Row._Apply_Order});
        }
        return std::make_unique<TRecording_Dialog>(std::move(rows), fLog);
    }

    // Takes over the dialog and blocks until it closes. The result is true after Save and false
    // after Escape.
    bool F_Show(std::unique_ptr<TRecording_Dialog> xcDialog, const QString& xcsTabSheet_Name = QString())
    {
        return TForm_Configuration::F_ShowModal(std::move(xcDialog), &fMother, xcsTabSheet_Name, QString());
    }

    static void P_Click_Save(TForm_Configuration& xvForm)
    {
        xvForm.mvnForm_Button_n_StatusBar->avnButton_Save()->click();
    }
    // The key goes to whichever widget has the focus, so the dialog must be the one holding it
    // when this is called.
    static void P_Press_Escape() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }

    // Needs the sound page to exist: the list is empty once the dialog is gone, and front() must
    // not be called on an empty list.
    static TFrame_Sound_Browse* F_First_Sound_Row() { return gvnSound_Browse_Manage->aoList_For_Frame().front(); }
    // The default is true, so a missing row also reads as used. A result of false therefore proves
    // that the value was written.
    static bool F_Stored_Work_Done_Sound_Is_Used()
    {
        return F_Read_Common_Configuration_Boolean(QStringLiteral("_Is_Use_st_Work_Done"), true);
    }

    QStringList fLog;
    // Filled while the dialog builds its pages. The pointers are good just inside a step, since
    // the pages go with the dialog.
    std::map<QString, TFake_Page*> fPages;
    std::map<QString, int> fTicks;
};

// Collects the menu and the pages' state inside the modal loop and compares them afterwards, when
// the global pointer and the sound rows must have been cleared too.
TEST_F(Configuration_Dialog, Lists_Every_Page_Under_One_Root_And_Fills_Each_From_The_Records)
{
    QStringList items;
    bool is_Every_Page_Prepared = true;
    P_When_Configuration_Ready([&](TForm_Configuration& xvForm) {
        TvnTreeView* tree = xvForm.avnTreeView_Menu();
        EXPECT_EQ(tree->topLevelItemCount(), 1);
        EXPECT_EQ(F_Node_Name(tree->topLevelItem(0)), F_Word(QStringLiteral("WD0778")));
        for (int index = 0; index < tree->topLevelItem(0)->childCount(); ++index) {
            items << F_Node_Name(tree->topLevelItem(0)->child(index));
        }
        // Covers the recording pages; the real sound page is checked through the rows it made.
        for (const auto& [name, page] : fPages) {
            is_Every_Page_Prepared = is_Every_Page_Prepared && page->fIs_Controls_Prepared;
        }
        EXPECT_EQ(xvForm.aForm_Title(), F_Word(QStringLiteral("WD0094")));
        EXPECT_FALSE(gvnSound_Browse_Manage->aoList_For_Frame().empty()) << "the sound page made its rows";
        for (const TFrame_Sound_Browse* row : gvnSound_Browse_Manage->aoList_For_Frame()) {
            // The path field is whole inside its row, and high enough for its text (underscores included).
            const QWidget* field = row->vnBrowseSound_Sound_of;
            // QRect::bottom() is the last pixel inside the rectangle, hence the - 1: in a row 30
            // high the lowest permitted bottom is 29.
            EXPECT_LE(field->geometry().bottom(), row->height() - 1) << row->aTitle().toStdString();
            EXPECT_GE(field->height(), field->minimumSizeHint().height()) << row->aTitle().toStdString();
        }
        EXPECT_TRUE(F_Is_Configuration_Open()) << "a scheduled close waits meanwhile";
        P_Press_Escape();
    });
    EXPECT_FALSE(F_Show(F_Dialog()));
    EXPECT_EQ(items, (QStringList{"TabSheet_Language", "TabSheet_System_Key", "TabSheet_Sound",
                                  "TabSheet_Auto_Terminate", "TabSheet_Backup", "TabSheet_Auto_Backup"}));
    EXPECT_TRUE(is_Every_Page_Prepared);
    EXPECT_TRUE(gForm_Configuration.isNull());
    EXPECT_FALSE(F_Is_Configuration_Open());
    EXPECT_TRUE(gvnSound_Browse_Manage->aoList_For_Frame().empty()) << "the sound rows went with the dialog";
}

// The hook must come late enough for the dialog to exist and early enough for an added page to be
// built, listed and applied with the rest. "prepare" heading the log and "OK Extra" standing just
// before "write" show both ends.
TEST_F(Configuration_Dialog, The_Preparation_Hook_Runs_Once_Made_And_A_Page_It_Adds_Is_Built_And_Applied)
{
    auto dialog = F_Dialog();
    bool is_Made_Not_Built = false;
    int extra_Ticks = 0;
    dialog->fOn_Prepare = [&](TRecording_Dialog& xvDialog) {
        fLog << QStringLiteral("prepare");
        // Made (its title set, the global pointing at it), not shown, no page built yet.
        is_Made_Not_Built = gForm_Configuration == &xvDialog && !xvDialog.isVisible()
                            && xvDialog.aForm_Title() == F_Word(QStringLiteral("WD0094"))
                            && xvDialog.F_Page(QStringLiteral("TabSheet_Language")) == nullptr;
        // The maker runs after the hook has returned. It may refer to extra_Ticks because that
        // variable belongs to the test body, which outlasts the dialog.
        xvDialog.P_Add_Page_Row({QStringLiteral("TabSheet_Extra"),
                                 [&]() -> TFrame_Mother_For_Conf* {
                                     return new TFake_Page(QStringLiteral("Extra"), fLog, extra_Ticks);
                                 },
                                 7});
    };
    QStringList items;
    P_When_Configuration_Ready([&](TForm_Configuration& xvForm) {
        auto* root = xvForm.avnTreeView_Menu()->topLevelItem(0);
        for (int index = 0; root && index < root->childCount(); ++index) {
            items << F_Node_Name(root->child(index));
        }
        P_Click_Save(xvForm);
    });
    EXPECT_TRUE(F_Show(std::move(dialog)));
    EXPECT_TRUE(is_Made_Not_Built);
    EXPECT_EQ(items.size(), 7);
    // value(6) gives an empty string when the list is too short, so a missing page fails the
    // comparison instead of stopping the test.
    EXPECT_EQ(items.value(6), QStringLiteral("TabSheet_Extra")) << "listed after the program's pages";
    // The apply order is not the menu order: Language is first in the menu but fifth to be
    // applied, and Auto_Terminate is fourth in the menu but applied first.
    EXPECT_EQ(fLog, (QStringList{"prepare", "OK Auto_Terminate", "OK Sound", "OK Backup", "OK Auto_Backup",
                                 "OK Language", "OK System_Key", "OK Extra", "write"}));
}

// Separates three moments: the pages' OK steps, the writing of both records, and the storing of
// the sound rows. The callback looks at the store between the last two.
TEST_F(Configuration_Dialog, OK_Applies_The_Pages_In_Order_Writes_Both_Records_And_Then_The_Sound_Rows)
{
    auto dialog = F_Dialog();
    dialog->fAfter_Write = [this] {
        // Both records are in the store; the sound rows are not yet.
        EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_Escape_Key_Do_Type"), QString()),
                  QStringLiteral("ekdt_Hide"));
        // Read with the default true, so false can come just from a value really stored.
        EXPECT_FALSE(F_Read_Common_Configuration_Boolean(QStringLiteral("_Is_Use_Sound_for_Common"), true));
        EXPECT_TRUE(F_Stored_Work_Done_Sound_Is_Used());
        fLog << QStringLiteral("checked");
    };
    P_When_Configuration_Ready([this](TForm_Configuration& xvForm) {
        // The record changes during the page's OK step, not before. Finding "ekdt_Hide" in the
        // store later proves that writing follows the pages.
        fPages.at(QStringLiteral("TabSheet_System_Key"))->fOn_OK = [] {
            gBasic_Configuration._Escape_Key_Do_Type = TEnum_Escape_Key_Do_Type::ekdt_Hide;
        };
        auto* sound_Page = static_cast<TFrame_Sound_For_Conf*>(xvForm.F_Page(QStringLiteral("TabSheet_Sound")));
        sound_Page->vnGroupBoxCheckBox_Sound_for_Common->P_Set_Is_Checked(false);
        F_First_Sound_Row()->P_Set_Is_Checked(false);
        P_Click_Save(xvForm);
    });
    EXPECT_TRUE(F_Show(std::move(dialog)));
    EXPECT_EQ(fLog, (QStringList{"OK Auto_Terminate", "OK Sound", "OK Backup", "OK Auto_Backup", "OK Language",
                                 "OK System_Key", "write", "checked"}));
    // The same read gave true inside fAfter_Write, so the row was stored between that check and
    // the end of F_Show.
    EXPECT_FALSE(F_Stored_Work_Done_Sound_Is_Used());
    EXPECT_FALSE(gvnSound_Browse_Manage->F_Data_Sound_Browse_By_Type(TEnum_Sound_Type::st_Work_Done)->fIs_Use);
    EXPECT_FALSE(gCommon_Configuration._Is_Use_Sound_for_Common);
}

// Changes the switch and a sound row, leaves with Escape, and then compares record, store and
// sound table with their state before.
TEST_F(Configuration_Dialog, Cancel_Writes_Nothing)
{
    const bool is_Sound_Used = gCommon_Configuration._Is_Use_Sound_for_Common;
    // The default "none" tells a missing row from a stored value, so a row newly created by Cancel
    // would be noticed as well.
    const QString stored_Sound_Used =
        F_Read_Common_Configuration_String(QStringLiteral("_Is_Use_Sound_for_Common"), QStringLiteral("none"));
    P_When_Configuration_Ready([is_Sound_Used](TForm_Configuration& xvForm) {
        auto* sound_Page = static_cast<TFrame_Sound_For_Conf*>(xvForm.F_Page(QStringLiteral("TabSheet_Sound")));
        // Set to the opposite of the current value, so that an unwanted write could not go unseen
        // by storing the same value again.
        sound_Page->vnGroupBoxCheckBox_Sound_for_Common->P_Set_Is_Checked(!is_Sound_Used);
        F_First_Sound_Row()->P_Set_Is_Checked(false);
        P_Press_Escape();
    });
    EXPECT_FALSE(F_Show(F_Dialog()));
    EXPECT_TRUE(fLog.isEmpty()) << fLog.join(", ").toStdString();
    EXPECT_EQ(gCommon_Configuration._Is_Use_Sound_for_Common, is_Sound_Used);
    EXPECT_EQ(F_Read_Common_Configuration_String(QStringLiteral("_Is_Use_Sound_for_Common"), QStringLiteral("none")),
              stored_Sound_Used);
    EXPECT_TRUE(F_Stored_Work_Done_Sound_Is_Used());
    EXPECT_TRUE(gvnSound_Browse_Manage->F_Data_Sound_Browse_By_Type(TEnum_Sound_Type::st_Work_Done)->fIs_Use);
}

// Tries Save, then Escape, then Save again once the page agrees, all in one modal run. After each
// refusal the refusing page must be in front.
TEST_F(Configuration_Dialog, A_Page_That_Refuses_To_Close_Is_Shown_And_Keeps_The_Dialog_Open)
{
    QStringList pages_Shown;
    P_When_Configuration_Ready([&](TForm_Configuration& xvForm) {
        TFake_Page* close_Page = fPages.at(QStringLiteral("TabSheet_Auto_Terminate"));
        close_Page->fIs_Ready = false;
        // Records both the page in front and the selected menu entry, since the two have to move
        // together.
        const auto P_Page_Shown = [&] {
            pages_Shown << xvForm.vnPageControl_Main->currentWidget()->objectName() + QLatin1Char('/') +
                               F_Node_Name(xvForm.avnTreeView_Menu()->F_Selected());
        };
        // Save: refused, the page is shown and Save can be pressed again.
        xvForm.vnPageControl_Main->F_Set_ActivePage_By_TabSheet_Name(QStringLiteral("TabSheet_Language"));
        // Another page was brought to the front just before, so Auto_Terminate appearing
        // afterwards is the dialog's doing.
        P_Click_Save(xvForm);
        EXPECT_TRUE(xvForm.isVisible());
        EXPECT_TRUE(xvForm.mvnForm_Button_n_StatusBar->avnButton_Save()->isEnabled());
        P_Page_Shown();
        // Escape: refused as well.
        xvForm.vnPageControl_Main->F_Set_ActivePage_By_TabSheet_Name(QStringLiteral("TabSheet_Backup"));
        P_Press_Escape();
        // Lets the event loop run for a while, so a close that was merely delayed would show up in
        // the next check.
        QTest::qWait(200);
        EXPECT_TRUE(xvForm.isVisible());
        P_Page_Shown();
        // Once the page agrees, Save closes the dialog.
        close_Page->fIs_Ready = true;
        P_Click_Save(xvForm);
    });
    EXPECT_TRUE(F_Show(F_Dialog()));
    EXPECT_EQ(pages_Shown, (QStringList{"TabSheet_Auto_Terminate/TabSheet_Auto_Terminate",
                                        "TabSheet_Auto_Terminate/TabSheet_Auto_Terminate"}));
    EXPECT_EQ(fLog.count(QStringLiteral("write")), 1) << "the pages are applied once, after the close";
}

// Uses the real timer for the first page and a direct call for the second, then checks that the
// pages never shown counted nothing.
TEST_F(Configuration_Dialog, Only_The_Page_Shown_Gets_The_Tick_Of_Each_Second)
{
    P_When_Configuration_Ready([](TForm_Configuration& xvForm) {
        xvForm.vnPageControl_Main->F_Set_ActivePage_By_TabSheet_Name(QStringLiteral("TabSheet_Auto_Backup"));
        // Slightly longer than the one-second period, so at least one timer tick falls in the
        // wait.
        QTest::qWait(1100);
        xvForm.vnPageControl_Main->F_Set_ActivePage_By_TabSheet_Name(QStringLiteral("TabSheet_Auto_Terminate"));
        xvForm.P_on_Timer_Show_Time();
        P_Press_Escape();
    });
    F_Show(F_Dialog(), QStringLiteral("TabSheet_Auto_Backup"));
    // A lower bound, because the number of ticks depends on how long the page was in front; the
    // second page, ticked by hand, is compared exactly.
    EXPECT_GE(fTicks[QStringLiteral("TabSheet_Auto_Backup")], 1) << "the timer ticks once a second";
    EXPECT_EQ(fTicks[QStringLiteral("TabSheet_Auto_Terminate")], 1);
    // The sound page is left out because it is the real one and has no counter in fTicks.
    for (const char* name : {"TabSheet_Language", "TabSheet_System_Key", "TabSheet_Backup"}) {
        EXPECT_EQ(fTicks[QLatin1String(name)], 0) << name;
    }
}

}  // namespace
