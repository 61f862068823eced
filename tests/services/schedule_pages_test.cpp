// The scheduled-close and scheduled-backup pages in the real dialog: the type chooser and what each type puts on
// the date/time button, the picker writing its value back, the hint that only the shown page refreshes, the close
// check, and what OK leaves in the records, the settings store and the running program.

#include "services/auto_terminate.h"
#include "controls/button.h"
#include "controls/check_box.h"
#include "controls/control_hooks.h"
#include "controls/enumeration_chooser.h"
#include "controls/group_box_check_box.h"
#include "controls/panel.h"
#include "controls/smooth_spinner.h"
#include "controls/views/list_view.h"
#include "core/configuration_records.h"
#include "core/date_time_texts.h"
#include "core/enum_names.h"
#include "core/globals.h"
#include "core/storage/settings_functions.h"
#include "core/unix_time.h"
#include "tests/support/unix_time_at.h"
#include "core/words.h"
#include "services/auto_backup_page.h"
#include "services/auto_terminate_page.h"
#include "services/backup_schedule.h"
#include "tests/services/configuration_dialog_support.h"
#include "windows/select_datetime_dialog.h"

#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <utility>

namespace {

using enum TEnum_Period_Event_Type;
using enum TEnum_Type_of_Select_DateTime;
using vntest::F_Messages;
using vntest::P_When_Configuration_Ready;

constexpr const char* cClose_Sheet = "TabSheet_Auto_Terminate";
constexpr const char* cBackup_Sheet = "TabSheet_Auto_Backup";

// The clock of the tests stands at 2013-12-19 14:30:00, a Thursday, unless a test sets it.
class Schedule_Pages : public vntest::TConfiguration_Test
{
protected:
    void TearDown() override
    {
        // A test may have installed the real picker; clearing it here, before the base class tears
        // down, keeps it from reaching the next test.
        P_Install_DateTime_Picker(nullptr);
        TConfiguration_Test::TearDown();
    }

    static void P_Set_Clock(const char* xcDateTime)
    {
        // The clock moves first, because gNow is read back from it and gNow_UnixTime is derived
        // from gNow. Moving the clock alone would leave both globals at the old moment.
        vntest::F_Clock().P_Set(F_DateTime_From_UnixTime(F_UnixTime_At(xcDateTime)));
        gNow = vntest::F_Clock().F_Now();
        gNow_UnixTime = F_UnixTime_From_DateTime(gNow);
    }
    static void P_Choose_Type(TvnButton* xvType_Button, TEnum_Period_Event_Type xcType)
    {
        xvType_Button->avnEnum()->P_Set_Type(static_cast<int>(xcType));
    }
    // Runs the step in the picker once it is shown, then saves; the click on the date/time button opens it.
    static void P_Pick_With(TvnButton* xvButton, std::function<void(TForm_Select_DateTime&)> xcStep)
    {
        // The timer has to run before the click: the picker is modal, so the click does not return
        // until the picker closes, and the step can run only from inside the picker's event loop.
        auto* poll = new QTimer();
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, xcStep] {
            TForm_Select_DateTime* picker = gForm_Select_DateTime;
            // The pointer alone is not enough: the step waits until the form is visible and modal,
            // otherwise it would act on a picker that has not finished opening.
            if (picker && picker->isVisible() && picker->aIs_Modal()) {
                // Stopping first keeps a further tick from running the step again if the step or
                // the save click processes events. The timer is deleted later, not at once,
                // because this lambda belongs to its own timeout connection.
                poll->stop();
                poll->deleteLater();
                xcStep(*picker);
                picker->mvnForm_Button_n_StatusBar->avnButton_Save()->click();
            }
        });
        poll->start();
        QTest::mouseClick(xvButton, Qt::LeftButton, Qt::NoModifier, xvButton->rect().center());
    }
};

// ---- The scheduled close ----

TEST_F(Schedule_Pages, Close_Offers_Three_Types_Each_With_Its_Input_And_Default)
{
    // What the page shows is copied out inside the lambda and compared after the dialog has
    // closed. The false at the end of P_Edit leaves by Cancel, so nothing is stored.
    QStringList types;
    QStringList captions;
    QList<TEnum_Type_of_Select_DateTime> kinds;
    P_Edit<TFrame_Auto_Terminate_For_Conf>(cClose_Sheet, [&](TFrame_Auto_Terminate_For_Conf& xvPage) {
        EXPECT_FALSE(xvPage.vnGroupBox_Main->isVisible());
        EXPECT_EQ(xvPage.vnButton_DateTime->aTitle(), F_Word(QStringLiteral("WD0046")));
        types = F_Menu_Captions(xvPage.vnButton_Auto_Terminate_Time_Type);
        // A choice changes the button's caption and kind, so both are read right after it. The
        // span type comes last, which lets the check below see what it leaves of the moment the
        // daily type has set.
        for (const TEnum_Period_Event_Type type : {pet_Fixed_Time, pet_Everyday, pet_After_Time}) {
            P_Choose_Type(xvPage.vnButton_Auto_Terminate_Time_Type, type);
            captions << xvPage.vnButton_DateTime->text();
            kinds << xvPage.vnButton_DateTime->aType_of_Select_DateTime();
        }
        EXPECT_EQ(xvPage.vnButton_DateTime->aUnix_DateTime(), F_UnixTime_At("2013-12-19 00:00:00"))
            << "the moment of the fixed and the daily type stays on the button";
        EXPECT_EQ(xvPage.vnButton_Hint_Time->aTitle(), QStringLiteral("대상 시간 (최소 설정시간은 1 분)"));
    }, false);
    EXPECT_EQ(types, (QStringList{F_Word(QStringLiteral("WD0214")), F_Word(QStringLiteral("WD0130")),
                                  F_Word(QStringLiteral("WD0131"))}));
    // The fixed type starts one hour after the clock, 14:30 + 1:00 = 15:30. The daily type starts
    // at 00:00, which is written as a word instead of digits, and the span type at one hour.
    EXPECT_EQ(captions, (QStringList{F_Default_DateTime_Text(F_DateTime_From_UnixTime(F_UnixTime_At("2013-12-19 15:30:00"))),
                                     QStringLiteral("자정"), QStringLiteral("1시간")}));
    EXPECT_EQ(kinds, (QList<TEnum_Type_of_Select_DateTime>{tosd_DateTime, tosd_Time,
                                                           tosd_Day_Hour_Minute_With_UnSupport_Zero}));
}

TEST_F(Schedule_Pages, Close_A_Stored_Hourly_Type_Shows_An_Empty_Caption_And_Cannot_Be_Confirmed)
{
    // The record is filled before the dialog opens, since the page takes its values from there.
    // The hourly type is not among the three the close page offers, so the chooser has no caption
    // for it.
    gBasic_Configuration._Is_Auto_Terminate = true;
    gBasic_Configuration._Auto_Terminate_Time_Type = pet_Every_Hour;
    // Both variables start with the opposite of what is expected, so the checks fail if the lambda
    // never runs.
    QString caption = QStringLiteral("unset");
    bool is_Ready = true;
    P_Edit<TFrame_Auto_Terminate_For_Conf>(cClose_Sheet, [&](TFrame_Auto_Terminate_For_Conf& xvPage) {
        caption = xvPage.vnButton_Auto_Terminate_Time_Type->text();
        is_Ready = xvPage.F_Is_Ready_To_Form_Close();
        // Every close asks the page: switched off, it lets the dialog go.
        xvPage.vnGroupBoxCheckBox_Auto_Terminate->P_Set_Is_Checked(false);
    }, false);
    EXPECT_EQ(caption, QString());
    EXPECT_FALSE(is_Ready) << "a type without a time would arm a close at second 0";
}

TEST_F(Schedule_Pages, Close_Five_Minutes_At_10_17_42_Stores_10_22_00_And_Arms_The_Close)
{
    P_Set_Clock("2013-12-19 10:17:42");
    P_Edit<TFrame_Auto_Terminate_For_Conf>(cClose_Sheet, [](TFrame_Auto_Terminate_For_Conf& xvPage) {
        EXPECT_FALSE(xvPage.vnGroupBoxCheckBox_Auto_Terminate->aIs_Checked());
        xvPage.vnGroupBoxCheckBox_Auto_Terminate->P_Set_Is_Checked(true);
        P_Choose_Type(xvPage.vnButton_Auto_Terminate_Time_Type, pet_After_Time);
        // The span type starts at one hour, so the hour must be cleared as well; with the minutes
        // alone the span would be 1:05 and the target 11:22:00. The type is chosen first because
        // choosing it sets these defaults.
        xvPage.vnButton_DateTime->P_Set_Hour(0);
        xvPage.vnButton_DateTime->P_Set_Minute(5);
    });
    // 10:17:42 plus five minutes is 10:22:42, and the seconds are then set to zero.
    const qint64 target = F_UnixTime_At("2013-12-19 10:22:00");
    const TRecord_Basic_Configuration& record = gBasic_Configuration;
    EXPECT_TRUE(record._Is_Auto_Terminate);
    EXPECT_EQ(record._Auto_Terminate_Time_Type, pet_After_Time);
    EXPECT_EQ(record._Auto_Terminate_UnixTime, target);
    EXPECT_EQ(gAuto_Terminate_UnixTime, target);
    // A close after a span holds for this run of the program: the store keeps its type only.
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_Auto_Terminate_Time_Type"), QString()),
              QStringLiteral("pet_After_Time"));

    // Opened again some seconds later the page shows the same five minutes, and OK keeps the target.
    P_Set_Clock("2013-12-19 10:17:59");
    TRecord_Day_Hour_Minute shown;
    P_Edit<TFrame_Auto_Terminate_For_Conf>(cClose_Sheet, [&](TFrame_Auto_Terminate_For_Conf& xvPage) {
        shown = {xvPage.vnButton_DateTime->aDay(), xvPage.vnButton_DateTime->aHour(),
                 xvPage.vnButton_DateTime->aMinute()};
    });
    // From 10:17:59 to 10:22:00 there are 4 minutes and 1 second left, but the started minute
    // counts as a whole one. Five minutes added to 10:17:59 and cut to the minute give 10:22:00
    // again; showing four would pull the target forward to 10:21:00 on OK.
    EXPECT_EQ(shown, (TRecord_Day_Hour_Minute{0, 0, 5}));
    EXPECT_EQ(gAuto_Terminate_UnixTime, target);
}

TEST_F(Schedule_Pages, Close_A_Daily_Time_Arms_Its_Next_Occurrence)
{
    P_Edit<TFrame_Auto_Terminate_For_Conf>(cClose_Sheet, [](TFrame_Auto_Terminate_For_Conf& xvPage) {
        xvPage.vnGroupBoxCheckBox_Auto_Terminate->P_Set_Is_Checked(true);
        P_Choose_Type(xvPage.vnButton_Auto_Terminate_Time_Type, pet_Everyday);
        xvPage.vnButton_DateTime->P_Set_DateTime(QDateTime(gNow.date(), QTime(9, 15)));
    });
    EXPECT_EQ(gBasic_Configuration._Auto_Terminate_Time, QTime(9, 15));
    // 09:15 has passed at 14:30, so the target falls on the following day.
    EXPECT_EQ(gAuto_Terminate_UnixTime, F_UnixTime_At("2013-12-20 09:15:00"));
}

TEST_F(Schedule_Pages, Close_A_Fixed_Time_A_Minute_Ago_Keeps_The_Dialog_On_The_Page_Until_It_Is_Mended)
{
    int refusals = 0;
    QString page_Shown;
    // The lambda is registered before F_ShowModal, which does not return until the dialog closes;
    // it then runs against the open dialog.
    P_When_Configuration_Ready([&](TForm_Configuration& xvForm) {
        auto* page = dynamic_cast<TFrame_Auto_Terminate_For_Conf*>(xvForm.F_Page(QLatin1String(cClose_Sheet)));
        ASSERT_NE(page, nullptr);
        page->vnGroupBoxCheckBox_Auto_Terminate->P_Set_Is_Checked(true);
        P_Choose_Type(page->vnButton_Auto_Terminate_Time_Type, pet_Fixed_Time);
        // One minute back, 14:29:00, must be refused; ten minutes ahead, 14:40:00, lets the second
        // click on save close the dialog.
        page->vnButton_DateTime->P_Set_Unix_DateTime(gNow_UnixTime - 60);
        TvnButton* save = xvForm.mvnForm_Button_n_StatusBar->avnButton_Save();
        save->click();
        // Read between the two clicks: the number of messages, the page the dialog has turned to
        // and the fact that it is still open belong to the refused click.
        refusals = F_Messages().aShown().size();
        page_Shown = xvForm.vnPageControl_Main->currentWidget()->objectName();
        EXPECT_TRUE(xvForm.isVisible());
        page->vnButton_DateTime->P_Set_Unix_DateTime(gNow_UnixTime + 600);
        save->click();
    });
    // The dialog opens on another sheet, so finding the close sheet as the current page shows that
    // the refusal has switched to it.
    EXPECT_TRUE(TForm_Configuration::F_ShowModal(&fMother, QStringLiteral("TabSheet_Language")));
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(F_Messages().F_Texts(), QStringList{F_Word(QStringLiteral("WD0234"))});
    EXPECT_EQ(page_Shown, QLatin1String(cClose_Sheet));
    EXPECT_EQ(gAuto_Terminate_UnixTime, gNow_UnixTime + 600);
}

TEST_F(Schedule_Pages, Close_At_Midnight_Is_A_Daily_Time_And_Only_An_Empty_Time_Is_Refused)
{
    bool is_Midnight_Ready = false;
    bool is_Empty_Ready = true;
    QString hint;
    P_Edit<TFrame_Auto_Terminate_For_Conf>(cClose_Sheet, [&](TFrame_Auto_Terminate_For_Conf& xvPage) {
        xvPage.vnGroupBoxCheckBox_Auto_Terminate->P_Set_Is_Checked(true);
        // The daily type starts at 00:00.
        P_Choose_Type(xvPage.vnButton_Auto_Terminate_Time_Type, pet_Everyday);
        // 00:00 of today lies 14 and a half hours back, yet the page is ready: a daily time is a
        // time of day and is not compared with now.
        is_Midnight_Ready = xvPage.F_Is_Ready_To_Form_Close();
        xvPage.P_Show_Time_on_Each_Second();
        hint = xvPage.vnButton_Hint_Time->text();
        // A Unix time of 0 stands for no time. It differs from today's 00:00, which is a moment in
        // 2013 and therefore not zero.
        xvPage.vnButton_DateTime->P_Set_Unix_DateTime(0);
        is_Empty_Ready = xvPage.F_Is_Ready_To_Form_Close();
        // Midnight is put back because the OK that follows asks the same check, and an empty time
        // would keep the dialog open.
        xvPage.vnButton_DateTime->P_Set_DateTime(QDateTime(gNow.date(), QTime(0, 0)));
    });
    EXPECT_TRUE(is_Midnight_Ready);
    EXPECT_EQ(hint, F_Remaining_Time_Text(F_DateTime_From_UnixTime(F_UnixTime_At("2013-12-20 00:00:00"))));
    EXPECT_FALSE(is_Empty_Ready);
    // Asking F_Is_Ready_To_Form_Close shows the message itself, so the single text comes from the
    // empty time; neither midnight nor the final OK adds one.
    EXPECT_EQ(F_Messages().F_Texts(), QStringList{F_Word(QStringLiteral("WD1212"))});
    EXPECT_TRUE(gBasic_Configuration._Is_Auto_Terminate);
    EXPECT_EQ(gBasic_Configuration._Auto_Terminate_Time, QTime(0, 0));
    EXPECT_EQ(gAuto_Terminate_UnixTime, F_UnixTime_At("2013-12-20 00:00:00"));
}

TEST_F(Schedule_Pages, Close_OK_Stops_A_Running_Countdown_And_Keeps_The_New_Schedule_On)
{
    const std::unique_ptr<TvnAuto_Terminate> auto_Terminate = std::make_unique<TvnAuto_Terminate>();
    gvnAuto_Terminate = auto_Terminate.get();
    gBasic_Configuration._Is_Auto_Terminate = true;
    gBasic_Configuration._Auto_Terminate_Time_Type = pet_Fixed_Time;
    gBasic_Configuration._Auto_Terminate_UnixTime = gNow_UnixTime + 30;
    gvnAuto_Terminate->P_Start_CountDown(60);
    P_Edit<TFrame_Auto_Terminate_For_Conf>(cClose_Sheet, [](TFrame_Auto_Terminate_For_Conf& xvPage) {
        P_Choose_Type(xvPage.vnButton_Auto_Terminate_Time_Type, pet_After_Time);
        // The minutes keep their default of 0, so two hours after 14:30:00 is 16:30:00.
        xvPage.vnButton_DateTime->P_Set_Hour(2);
    });
    EXPECT_FALSE(gvnAuto_Terminate->aIs_Terminating());
    EXPECT_TRUE(gBasic_Configuration._Is_Auto_Terminate);
    EXPECT_EQ(gAuto_Terminate_UnixTime, F_UnixTime_At("2013-12-19 16:30:00"));
    // The global does not own the object. It is cleared before the unique_ptr deletes it,
    // otherwise the pointer would be left dangling for the next test.
    gvnAuto_Terminate = nullptr;
}

// ---- The scheduled backup ----

TEST_F(Schedule_Pages, Backup_Page_Each_Kind_Has_Its_Words_And_Outside_The_Dialog_Only_Marks_Its_Sheet)
{
    using enum TFrame_Auto_Execute::TEnum_Frame_Type;
    const struct
    {
        TFrame_Auto_Execute::TEnum_Frame_Type _Kind;
        const char* _Title;
        const char* _Type_Title;
    } cases[] = {
        {ft_Auto_Backup, "WD0518", "WD0519"},
        {ft_Auto_Execute, "WD0031", "WD0032"},
        {ft_Simple_Reservation, "WD0402", "WD0665"},
    };
    // The hourly schedule serves as a mark: a page prepared with true has to show it and one
    // prepared with false must not, which is how the loop tells whether the configuration was
    // read.
    gBasic_Configuration._Is_Auto_Backup_Data = true;
    gBasic_Configuration._Auto_Backup_Time_Type = pet_Every_Hour;
    for (const auto& c : cases) {
        const QString title = F_Word(QLatin1String(c._Title));
        const QString type_Title = F_Word(QLatin1String(c._Type_Title));
        // An empty word would equal another empty text, and the title checks below would pass
        // without showing anything.
        ASSERT_FALSE(title.isEmpty() || type_Title.isEmpty()) << c._Title;

        TFrame_Auto_Execute for_Configuration;
        for_Configuration.P_Prepare(true, c._Kind);
        EXPECT_EQ(for_Configuration.fTitle, title);
        EXPECT_EQ(for_Configuration.fImageIndex, 32);
        EXPECT_EQ(for_Configuration.vnButton_Backup_Time_Type->aTitle(), type_Title);
        EXPECT_EQ(for_Configuration.aPeriod_Type(), pet_Every_Hour) << "the stored schedule is shown";

        QTabWidget tabs;
        auto* sheet = new QWidget();
        // The tab starts with a caption so that the empty text found afterwards is known to come
        // from P_Prepare. The tab widget takes ownership of the sheet, hence no delete.
        tabs.addTab(sheet, QStringLiteral("before"));
        auto* page = new TFrame_Auto_Execute(sheet);
        page->P_Prepare(false, c._Kind);
        EXPECT_EQ(tabs.tabText(0), QString()) << c._Title;
        EXPECT_EQ(sheet->property("HelpKeyword").toString(), title);
        EXPECT_EQ(sheet->property("ImageIndex").toInt(), 32);
        EXPECT_EQ(page->vnButton_Backup_Time_Type->aTitle(), type_Title);
        EXPECT_EQ(F_Menu_Captions(page->vnButton_Backup_Time_Type).size(), 6);
        EXPECT_NE(page->aPeriod_Type(), pet_Every_Hour) << "nothing is read from the configuration";
    }
}

TEST_F(Schedule_Pages, Backup_Each_Type_Resets_The_Date_Time_Button_To_Its_Own_Default)
{
    struct TShown
    {
        QString _Title;
        QString _Caption;
        bool _Is_Time_Shown;
        bool _Is_Chooser;
    };
    QList<TShown> shown;
    QStringList types;
    QStringList weekdays;
    P_Edit<TFrame_Auto_Execute>(cBackup_Sheet, [&](TFrame_Auto_Execute& xvPage) {
        types = F_Menu_Captions(xvPage.vnButton_Backup_Time_Type);
        // The order makes leftovers visible. The span follows the monthly type, so a day 1 that
        // stayed on the button would show as one day instead of one hour; the daily type follows
        // the weekly one, so the weekday chooser must have been switched off again.
        for (const TEnum_Period_Event_Type type :
             {pet_Every_Month, pet_After_Time, pet_Every_Hour, pet_Every_Week, pet_Everyday}) {
            P_Choose_Type(xvPage.vnButton_Backup_Time_Type, type);
            TvnButton* button = xvPage.vnButton_DateTime;
            shown.append({button->aTitle(), button->text(), !xvPage.vnButton_Time->isHidden(),
                          button->aIs_Use_vnEnum()});
            // The button offers the weekdays while the weekly type is chosen, so its menu has to
            // be read before the loop moves on.
            if (type == pet_Every_Week) {
                weekdays = F_Menu_Captions(button);
            }
        }
    }, false);
    EXPECT_EQ(types.size(), 6);
    EXPECT_EQ(types.last(), F_Word(QStringLiteral("WD0036")));
    // Stops the test if a type is missing, since the indexes below would run past the list. They
    // follow the loop: 0 monthly, 1 span, 2 hourly, 3 weekly, 4 daily.
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown[0]._Caption, QStringLiteral("1일"));
    EXPECT_EQ(shown[0]._Title, QStringLiteral("날짜"));
    EXPECT_TRUE(shown[0]._Is_Time_Shown);
    EXPECT_EQ(shown[1]._Caption, QStringLiteral("1시간")) << "the default span is one hour, not the day of the month";
    EXPECT_FALSE(shown[1]._Is_Time_Shown);
    EXPECT_EQ(shown[2]._Caption, QStringLiteral("정각"));
    EXPECT_EQ(shown[2]._Title, QStringLiteral("분"));
    EXPECT_EQ(shown[3]._Caption, F_Word(QStringLiteral("WD0044")));
    EXPECT_TRUE(shown[3]._Is_Chooser);
    EXPECT_TRUE(shown[3]._Is_Time_Shown);
    EXPECT_EQ(shown[4]._Title, QStringLiteral("시간"));
    EXPECT_NE(shown[4]._Caption, F_Word(QStringLiteral("WD0044")));
    EXPECT_FALSE(shown[4]._Is_Chooser) << "the daily time opens the picker again";
    EXPECT_EQ(weekdays.size(), 7);
    EXPECT_EQ(weekdays.first(), F_Word(QStringLiteral("WD0044")));
}

TEST_F(Schedule_Pages, Backup_The_Picker_Writes_The_Minute_Back_And_OK_Arms_The_Ticks_Backup)
{
    // The click on the date/time button needs an installed picker to open; TearDown removes it
    // again.
    P_Install_Select_DateTime();
    QString hint;
    P_Edit<TFrame_Auto_Execute>(cBackup_Sheet, [&](TFrame_Auto_Execute& xvPage) {
        xvPage.vnGroupBoxCheckBox_Auto_Execute->P_Set_Is_Checked(true);
        P_Choose_Type(xvPage.vnButton_Backup_Time_Type, pet_Every_Hour);
        P_Pick_With(xvPage.vnButton_DateTime, [](TForm_Select_DateTime& xvPicker) {
            EXPECT_EQ(xvPicker.aHeader_Buttons().size(), 1);
            xvPicker.avnSmoothSpinner()->P_Set_Minute(45);
        });
        EXPECT_EQ(xvPage.vnButton_DateTime->aMinute(), 45);
        EXPECT_EQ(xvPage.vnButton_DateTime->text(), QStringLiteral("45분"));
        xvPage.P_Show_Time_on_Each_Second();
        hint = xvPage.vnButton_Hint_Time->text();
    });
    // The clock stands at 14:30 and the next minute 45 is 14:45, so 15 minutes remain.
    EXPECT_EQ(hint, QStringLiteral("15분"));
    const TRecord_Basic_Configuration& record = gBasic_Configuration;
    EXPECT_TRUE(record._Is_Auto_Backup_Data);
    EXPECT_EQ(record._Auto_Backup_Time_Type, pet_Every_Hour);
    EXPECT_EQ(record._Auto_Backup_Minute, 45);
    TRecord_Basic_Configuration stored;
    // A default record takes the place of the global one, the load fills it from the settings
    // store, and the second swap moves the loaded values to stored and the confirmed ones back.
    // Checking the global record directly would show just what OK left in memory. The reference
    // record points at the global, so it sees the confirmed values again after the second swap.
    std::swap(stored, gBasic_Configuration);
    gvnDM->P_Load_Basic_Configuration();
    std::swap(stored, gBasic_Configuration);
    EXPECT_EQ(stored._Auto_Backup_Time_Type, pet_Every_Hour) << "the settings store holds the new schedule";
    EXPECT_EQ(stored._Auto_Backup_Minute, 45);
    EXPECT_EQ(F_Due_Backup_UnixTime(record, F_UnixTime_At("2013-12-19 14:44:59"), F_UnixTime_At("2013-12-19 14:45:00")),
              F_UnixTime_At("2013-12-19 14:45:00"))
        << "the tick's backup check runs on the new schedule";
}

TEST_F(Schedule_Pages, Only_The_Shown_Schedule_Page_Refreshes_Its_Hint)
{
    QStringList backup_Hints;
    QStringList close_Hints;
    QString backup_Label;
    P_When_Configuration_Ready([&](TForm_Configuration& xvForm) {
        auto* backup = dynamic_cast<TFrame_Auto_Execute*>(xvForm.F_Page(QLatin1String(cBackup_Sheet)));
        auto* close = dynamic_cast<TFrame_Auto_Terminate_For_Conf*>(xvForm.F_Page(QLatin1String(cClose_Sheet)));
        ASSERT_TRUE(backup && close);
        P_Choose_Type(backup->vnButton_Backup_Time_Type, pet_Every_Week);
        backup->vnButton_DateTime->avnEnum()->P_Set_Type(static_cast<int>(TEnum_Day_of_Week::dow_Sunday));
        backup->vnButton_Time->P_Set_DateTime(QDateTime(gNow.date(), QTime(8, 0)));
        close->vnGroupBoxCheckBox_Auto_Terminate->P_Set_Is_Checked(true);
        P_Choose_Type(close->vnButton_Auto_Terminate_Time_Type, pet_After_Time);
        const auto P_Tick = [&] {
            xvForm.P_on_Timer_Show_Time();
            backup_Hints << backup->vnButton_Hint_Time->text();
            close_Hints << close->vnButton_Hint_Time->text();
        };
        P_Tick();
        backup_Label = backup->vnButton_Hint_Time->aLabel();
        xvForm.vnPageControl_Main->F_Set_ActivePage_By_TabSheet_Name(QLatin1String(cClose_Sheet));
        // Blanked by hand: after the second tick the text is still empty if the hidden page was
        // left alone, and filled again if it was refreshed.
        backup->vnButton_Hint_Time->setText(QString());
        P_Tick();
        xvForm.close();
    });
    TForm_Configuration::F_ShowModal(&fMother, QLatin1String(cBackup_Sheet));
    // From Thursday 14:30 to Sunday 08:00 it is 2 days, 17 hours and 30 minutes. At the second
    // tick the close page is shown, and its span keeps the default of one hour.
    EXPECT_EQ(backup_Hints, (QStringList{QStringLiteral("2일 17시간 30분"), QString()}));
    EXPECT_EQ(backup_Label, F_Word(QStringLiteral("WD1142")) + QStringLiteral(" (다음주 : 2013-12-22)"));
    EXPECT_EQ(close_Hints, (QStringList{QString(), F_DateTime_After(0, 1, 0)}));
}

TEST_F(Schedule_Pages, Backup_Shows_The_Stored_Schedule_And_Cancel_Keeps_It)
{
    TRecord_Basic_Configuration& record = gBasic_Configuration;
    record._Is_Auto_Backup_Data = true;
    record._Auto_Backup_Time_Type = pet_Every_Month;
    record._Auto_Backup_31_Date = 31;
    record._Auto_Backup_Time = QTime(6, 15);
    const TRecord_Basic_Configuration stored = record;
    const QString stored_Type = F_Read_Configuration_String(QStringLiteral("_Auto_Backup_Time_Type"), QString());
    QString caption;
    QTime time;
    P_Edit<TFrame_Auto_Execute>(cBackup_Sheet, [&](TFrame_Auto_Execute& xvPage) {
        EXPECT_TRUE(xvPage.vnGroupBoxCheckBox_Auto_Execute->aIs_Checked());
        EXPECT_EQ(xvPage.aPeriod_Type(), pet_Every_Month);
        caption = xvPage.vnButton_DateTime->text();
        time = xvPage.vnButton_Time->aTime();
        // These two edits must be gone after Cancel, from the global record as well as from the
        // settings store.
        P_Choose_Type(xvPage.vnButton_Backup_Time_Type, pet_Fixed_Time);
        xvPage.vnGroupBoxCheckBox_Auto_Execute->P_Set_Is_Checked(false);
    }, false);
    EXPECT_EQ(caption, QStringLiteral("31일"));
    EXPECT_EQ(time, QTime(6, 15));
    EXPECT_EQ(record._Auto_Backup_Time_Type, stored._Auto_Backup_Time_Type);
    EXPECT_TRUE(record._Is_Auto_Backup_Data);
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_Auto_Backup_Time_Type"), QString()), stored_Type);
    // Guards the comparison above: if the store had held the fixed type from the start, a wrongly
    // saved edit would go unnoticed.
    EXPECT_NE(stored_Type, QStringLiteral("pet_Fixed_Time"));
}

TEST_F(Schedule_Pages, Backup_A_Span_Shows_Its_Stored_Target_Or_One_Hour_And_OK_Counts_From_Now)
{
    TRecord_Basic_Configuration& record = gBasic_Configuration;
    record._Auto_Backup_Time_Type = pet_After_Time;
    // Opens the page, copies the span it shows and confirms with OK, so each call also lets the
    // page write the target back to the record.
    const auto F_Shown_Span = [this] {
        TRecord_Day_Hour_Minute span;
        P_Edit<TFrame_Auto_Execute>(cBackup_Sheet, [&](TFrame_Auto_Execute& xvPage) {
            span = {xvPage.vnButton_DateTime->aDay(), xvPage.vnButton_DateTime->aHour(),
                    xvPage.vnButton_DateTime->aMinute()};
        });
        return span;
    };
    record._Auto_Backup_UnixTime = F_UnixTime_At("2013-12-20 16:40:00");
    // From 2013-12-19 14:30 to 2013-12-20 16:40 it is 1 day, 2 hours and 10 minutes.
    EXPECT_EQ(F_Shown_Span(), (TRecord_Day_Hour_Minute{1, 2, 10}));
    EXPECT_EQ(record._Auto_Backup_UnixTime, F_UnixTime_At("2013-12-20 16:40:00")) << "OK without a change keeps the target";
    record._Auto_Backup_UnixTime = F_UnixTime_At("2013-12-19 14:00:00");
    EXPECT_EQ(F_Shown_Span(), cDefault_Schedule_Span) << "a passed target shows one hour, not the day of the month";
    EXPECT_EQ(record._Auto_Backup_UnixTime, F_UnixTime_At("2013-12-19 15:30:00"));
}

TEST_F(Schedule_Pages, Backup_At_Midnight_Counts_To_The_Next_Midnight_And_Only_An_Empty_Time_Shows_Nothing)
{
    QString midnight_Hint;
    QString empty_Hint;
    P_Edit<TFrame_Auto_Execute>(cBackup_Sheet, [&](TFrame_Auto_Execute& xvPage) {
        xvPage.vnGroupBoxCheckBox_Auto_Execute->P_Set_Is_Checked(true);
        // The daily type starts at the current time (14:30); the hint counts to it first.
        P_Choose_Type(xvPage.vnButton_Backup_Time_Type, pet_Everyday);
        xvPage.P_Show_Time_on_Each_Second();
        // The line already holds the countdown to 14:30, so a text read after the next refresh
        // that matches midnight has to come from this value.
        xvPage.vnButton_DateTime->P_Set_DateTime(QDateTime(gNow.date(), QTime(0, 0)));
        xvPage.P_Show_Time_on_Each_Second();
        midnight_Hint = xvPage.vnButton_Hint_Time->text();
        xvPage.vnButton_DateTime->P_Set_Unix_DateTime(0);
        xvPage.P_Show_Time_on_Each_Second();
        empty_Hint = xvPage.vnButton_Hint_Time->text();
        // Midnight is set again for the OK that follows, so that the record takes 00:00 and not
        // the empty time.
        xvPage.vnButton_DateTime->P_Set_DateTime(QDateTime(gNow.date(), QTime(0, 0)));
    });
    EXPECT_EQ(midnight_Hint, F_Remaining_Time_Text(F_DateTime_From_UnixTime(F_UnixTime_At("2013-12-20 00:00:00"))));
    EXPECT_EQ(empty_Hint, midnight_Hint) << "an empty time leaves the line as it was";
    EXPECT_EQ(gBasic_Configuration._Auto_Backup_Time_Type, pet_Everyday);
    EXPECT_EQ(gBasic_Configuration._Auto_Backup_Time, QTime(0, 0));
    // The step crosses the end of the day, so the run has to be found on the new date although its
    // time of day is smaller than that of the previous tick.
    EXPECT_EQ(F_Due_Backup_UnixTime(gBasic_Configuration, F_UnixTime_At("2013-12-19 23:59:59"),
                                    F_UnixTime_At("2013-12-20 00:00:00")),
              F_UnixTime_At("2013-12-20 00:00:00"))
        << "the tick backs up at the midnight the page counts to";
}

TEST_F(Schedule_Pages, Backup_The_Values_Written_Through_The_Page_Are_What_It_Shows_And_OK_Stores)
{
    // Each row writes one value through a setter of the page and tests it twice: through the
    // getter, and in the record that F_Schedule returns for the page.
    const struct
    {
        TEnum_Period_Event_Type _Type;
        std::function<void(TFrame_Auto_Execute&)> _Write;
        std::function<bool(const TFrame_Auto_Execute&, const TRecord_Basic_Configuration&)> _Is_Kept;
        QString _Caption;
    } cases[] = {
        {pet_Fixed_Time, [](TFrame_Auto_Execute& xvPage) { xvPage.P_Set_UnixTime(F_UnixTime_At("2013-12-24 18:05:00")); },
         [](const TFrame_Auto_Execute& xcPage, const TRecord_Basic_Configuration& xcSchedule) {
             return xcPage.aUnixTime() == F_UnixTime_At("2013-12-24 18:05:00")
                    && xcSchedule._Auto_Backup_UnixTime == xcPage.aUnixTime();
         },
         F_Default_DateTime_Text(F_DateTime_From_UnixTime(F_UnixTime_At("2013-12-24 18:05:00")))},
        {pet_Every_Hour, [](TFrame_Auto_Execute& xvPage) { xvPage.P_Set_Minute(45); },
         [](const TFrame_Auto_Execute& xcPage, const TRecord_Basic_Configuration& xcSchedule) {
             return xcPage.aMinute() == 45 && xcSchedule._Auto_Backup_Minute == 45;
         },
         QStringLiteral("45분")},
        {pet_Every_Month, [](TFrame_Auto_Execute& xvPage) { xvPage.P_Set_Day(12); },
         [](const TFrame_Auto_Execute& xcPage, const TRecord_Basic_Configuration& xcSchedule) {
             return xcPage.aDay() == 12 && xcSchedule._Auto_Backup_31_Date == 12;
         },
         QStringLiteral("12일")},
    };
    for (const auto& the_Case : cases) {
        bool is_Kept = false;
        QString caption;
        P_Edit<TFrame_Auto_Execute>(cBackup_Sheet, [&](TFrame_Auto_Execute& xvPage) {
            // The type comes first: choosing it sets the button to its default and would discard a
            // value written before.
            P_Choose_Type(xvPage.vnButton_Backup_Time_Type, the_Case._Type);
            the_Case._Write(xvPage);
            caption = xvPage.vnButton_DateTime->text();
            is_Kept = the_Case._Is_Kept(xvPage, xvPage.F_Schedule());
        });
        const QString type = F_Enum_Name(the_Case._Type);
        EXPECT_TRUE(is_Kept) << type.toStdString();
        EXPECT_EQ(caption, the_Case._Caption) << type.toStdString();
        EXPECT_EQ(gBasic_Configuration._Auto_Backup_Time_Type, the_Case._Type);
    }
    // The rows run one after the other on the same global record. The fixed moment, the minute and
    // the day are all still there at the end, so confirming one type does not clear the value
    // another type has stored.
    EXPECT_EQ(gBasic_Configuration._Auto_Backup_UnixTime, F_UnixTime_At("2013-12-24 18:05:00"));
    EXPECT_EQ(gBasic_Configuration._Auto_Backup_Minute, 45);
    EXPECT_EQ(gBasic_Configuration._Auto_Backup_31_Date, 12);
}

}  // namespace
