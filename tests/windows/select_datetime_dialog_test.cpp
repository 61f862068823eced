#include "windows/select_datetime_dialog.h"

#include "controls/basic_action.h"
#include "controls/button.h"
#include "controls/control_hooks.h"
#include "controls/smooth_spinner.h"
#include "core/enum_names.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "core/unix_time.h"
#include "core/words.h"
#include "tests/controls/accessible_names.h"
#include "tests/support/test_environment.h"
#include "windows/form_button_n_statusbar.h"
#include "windows/form_frame.h"
#include "windows/statusbar/framework_status_bar.h"
#include "windows/statusbar/status_bar_text_panel_style.h"

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using enum TEnum_Type_of_Select_DateTime;
using vntest::F_Messages;

// The clock of the last tick: 2013-12-18 21:50:00 on the local clock.
constexpr qint64 cDialog_Now = 1387403400;
constexpr qint64 cDialog_Hour = 3600;

// The picker over a mother window, driven with the mouse and the keyboard once it is shown.
class Select_DateTime_Dialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The dialog reads its saved placement from the settings tables.
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        // The test environment sets the clock globals again before the next test.
        gNow_UnixTime = cDialog_Now;
        gNow = F_DateTime_From_UnixTime(cDialog_Now);
        QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
        P_Set_Word_Table({{"WD1130", "Today"}, {"WD1131", "Year"}, {"WD1132", "Month"}, {"WD1133", "Day"},
                          {"WD1134", "Hour"}, {"WD0046", "Hours"}, {"WD0045", "Minute"},
                          {"WD1135", "Save anyway?"}, {"WD0070", "Solar"}, {"WD0090", "Lunar"}});
        fMother.resize(640, 480);
        fMother.show();
    }
    void TearDown() override
    {
        QLocale::setDefault(fSaved_Locale);
    }

    // Runs the steps in the shown dialog, one after the other, each once the former has let the dialog's loop go
    // on; then shows the dialog for the button and returns what it gave.
    bool F_Pick(TvnButton& xvButton, TEnum_Type_of_Select_DateTime xcKind, qint64 xcLimit,
                QList<std::function<void(TForm_Select_DateTime&)>> xcSteps)
    {
        P_In_Dialog(std::move(xcSteps));
        return TForm_Select_DateTime::F_ShowModal(&fMother, QStringLiteral("Pick"), &xvButton, xcKind, xcLimit);
    }

    static void P_In_Dialog(QList<std::function<void(TForm_Select_DateTime&)>> xcSteps)
    {
        auto* poll = new QTimer();
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, steps = std::move(xcSteps)]() mutable {
            TForm_Select_DateTime* dialog = gForm_Select_DateTime;
            if (!dialog || !dialog->isVisible() || !dialog->aIs_Modal()) {
                return;
            }
            if (steps.isEmpty()) {
                poll->stop();
                poll->deleteLater();
                return;
            }
            steps.takeFirst()(*dialog);
            // The last step done, the poll goes (no later dialog may take it over, nor may it outlive the test).
            if (steps.isEmpty()) {
                poll->stop();
                poll->deleteLater();
            }
        });
        poll->start();
    }

    // A click on the value that many rows below (negative: above) the selection of the spinner's column.
    static void P_Click_Spinner(TForm_Select_DateTime& xvDialog, int xcColumn, int xcRows)
    {
        TvnSmoothSpinner* spinner = xvDialog.avnSmoothSpinner();
        const int columns = static_cast<int>(spinner->aColumns().size());
        const int width_Each = (spinner->width() - 2) / columns;
        const int row_Height = (spinner->height() - 4) / 5;
        const QPoint point(2 + xcColumn * width_Each + width_Each / 2, 2 + (2 + xcRows) * row_Height + row_Height / 2);
        QTest::mouseClick(spinner, Qt::LeftButton, Qt::NoModifier, point);
    }
    static void P_Click_Save(TForm_Select_DateTime& xvDialog)
    {
        TvnButton* save = xvDialog.mvnForm_Button_n_StatusBar->avnButton_Save();
        QTest::mouseClick(save, Qt::LeftButton, Qt::NoModifier, save->rect().center());
    }
    static void P_Click_Today(TForm_Select_DateTime& xvDialog)
    {
        TvnButton* today = xvDialog.avnStatusBar()->avnButton_1();
        QTest::mouseClick(today, Qt::LeftButton, Qt::NoModifier, today->rect().center());
    }
    // Escape at the keyboard: it reaches the dialog's control that has the focus. On a loaded machine the dialog
    // is shown a moment before it is activated, and a key sent then would go to the window behind it.
    static void P_Press_Escape(TForm_Select_DateTime& xvDialog)
    {
        const auto in_Dialog = [&xvDialog] {
            QWidget* focus = QApplication::focusWidget();
            return focus != nullptr && focus->window() == xvDialog.window();
        };
        const bool has_Focus = QTest::qWaitFor(in_Dialog, 10000);
        EXPECT_TRUE(has_Focus) << "the dialog never took the focus";
        // Without the focus the key still goes to the dialog, so that a failure does not leave its loop running.
        QTest::keyClick(has_Focus ? QApplication::focusWidget() : &xvDialog, Qt::Key_Escape);
    }
    static QStringList F_Headers(const TForm_Select_DateTime& xcDialog)
    {
        QStringList captions;
        for (const TvnButton* header : xcDialog.aHeader_Buttons()) {
            captions.append(header->text());
        }
        return captions;
    }
    static int F_Sign(const TForm_Select_DateTime& xcDialog) { return xcDialog.aPanel_For_Image()->ImageIndex(); }

    static TvnButton* F_New_Button(TEnum_Type_of_Select_DateTime xcKind)
    {
        auto* button = new TvnButton();
        button->P_Set_Type_of_Select_DateTime(xcKind);
        return button;
    }

    QWidget fMother;

private:
    QLocale fSaved_Locale;
};

TEST_F(Select_DateTime_Dialog, A_Moment_Starts_Now_Today_Jumps_Back_And_Save_Writes_The_Later_Moment_Into_The_Button)
{
    std::unique_ptr<TvnButton> button(F_New_Button(tosd_DateTime));
    QStringList headers;
    QList<int> signs;
    QString hint;
    const bool is_Saved = F_Pick(*button, tosd_DateTime, 0,
                                 {[&](TForm_Select_DateTime& xvDialog) {
                                      headers = F_Headers(xvDialog);
                                      EXPECT_EQ(xvDialog.aForm_Title(), QStringLiteral("Pick"));
                                      EXPECT_EQ(xvDialog.avnSmoothSpinner()->aUnixTime(), cDialog_Now);
                                      signs.append(F_Sign(xvDialog));
                                      // Two hours later, then back to now with Today.
                                      P_Click_Spinner(xvDialog, 3, 2);
                                      signs.append(F_Sign(xvDialog));
                                      P_Click_Today(xvDialog);
                                      EXPECT_EQ(xvDialog.avnSmoothSpinner()->aUnixTime(), cDialog_Now);
                                      // One minute later.
                                      P_Click_Spinner(xvDialog, 4, 1);
                                      hint = xvDialog.avnStatusBar()->aHint();
                                      signs.append(F_Sign(xvDialog));
                                  },
                                  &P_Click_Save});
    EXPECT_TRUE(is_Saved);
    EXPECT_EQ(headers, QStringList({"Year", "Month", "Day", "Hour", "Minute"}));
    EXPECT_EQ(signs, QList<int>({24, 97, 97}));
    EXPECT_EQ(hint, QStringLiteral("2013-12-18 21:51"));
    EXPECT_EQ(button->aUnix_DateTime(), cDialog_Now + 60);
    EXPECT_TRUE(F_Messages().aShown().isEmpty());
    EXPECT_EQ(gForm_Select_DateTime, nullptr);
}

TEST_F(Select_DateTime_Dialog, A_Screen_Reader_Finds_A_Name_On_Every_Control)
{
    vntest::P_Load_Program_Words();
    for (const TEnum_Type_of_Select_DateTime kind :
         {tosd_DateTime, tosd_Date_With_Lunar, tosd_Day_Hour_Minute_With_UnSupport_Zero}) {
        SCOPED_TRACE(F_Enum_Name(kind).toStdString());
        std::unique_ptr<TvnButton> button(F_New_Button(kind));
        vntest::TAccessible_Walk walk;
        F_Pick(*button, kind, 0, {[&walk](TForm_Select_DateTime& xvDialog) {
                                      walk = vntest::F_Walk_Accessible(&xvDialog);
                                      P_Press_Escape(xvDialog);
                                  }});
        // The spinner, the headers, Today, Save and Cancel at least.
        EXPECT_GE(walk._Interactive, 4);
        EXPECT_EQ(walk._Unnamed, QStringList());
    }
}

TEST_F(Select_DateTime_Dialog, A_Past_Moment_Asks_And_A_Question_Left_To_Close_Itself_Keeps_The_Picker_Open)
{
    std::unique_ptr<TvnButton> button(F_New_Button(tosd_DateTime));
    button->P_Set_Unix_DateTime(cDialog_Now - cDialog_Hour);
    TForm_Select_DateTime* shown = nullptr;
    bool is_Open_After_Timeout = false;
    // The first question times out (the message window then answers nothing), the second is answered Yes.
    F_Messages().P_Queue_Answers({mrNone, mrOk});
    const bool is_Saved = F_Pick(*button, tosd_DateTime, 0,
                                 {[&](TForm_Select_DateTime& xvDialog) {
                                      shown = &xvDialog;
                                      P_Click_Save(xvDialog);
                                  },
                                  [&](TForm_Select_DateTime& xvDialog) {
                                      is_Open_After_Timeout = xvDialog.isVisible();
                                      EXPECT_TRUE(xvDialog.mvnForm_Button_n_StatusBar->avnButton_Save()->isEnabled());
                                      P_Click_Save(xvDialog);
                                  }});
    EXPECT_TRUE(is_Open_After_Timeout);
    EXPECT_TRUE(is_Saved);
    EXPECT_EQ(button->aUnix_DateTime(), cDialog_Now - cDialog_Hour);
    ASSERT_EQ(F_Messages().aShown().size(), 2);
    const TRecord_Message& question = F_Messages().aShown().first();
    EXPECT_EQ(question._Text, QStringLiteral("현재 보다 이전 시간을 설정하셨습니다.\r\nSave anyway?"));
    EXPECT_EQ(question._Mother_Form, shown);
    EXPECT_TRUE(question._Is_Auto_Terminate);
    EXPECT_EQ(question._Auto_Terminate_Second, 5);
    EXPECT_EQ(question._Button_Type, TEnum_Message_Button_Type::bt_YesNo);
    EXPECT_EQ(question._Default_vnButton, TEnum_Default_vnButton::db_No);
}

TEST_F(Select_DateTime_Dialog, An_End_Before_Its_Start_Asks_With_Its_Own_Reason_And_No_Keeps_The_Button)
{
    std::unique_ptr<TvnButton> button(F_New_Button(tosd_DateTime));
    button->P_Set_Unix_DateTime(cDialog_Now + cDialog_Hour);
    int sign = 0;
    F_Messages().P_Set_Default_Answer(mrNo);
    const bool is_Saved = F_Pick(*button, tosd_DateTime, cDialog_Now + 2 * cDialog_Hour,
                                 {[&](TForm_Select_DateTime& xvDialog) {
                                      sign = F_Sign(xvDialog);
                                      P_Click_Save(xvDialog);
                                  },
                                  [](TForm_Select_DateTime& xvDialog) { P_Press_Escape(xvDialog); }});
    EXPECT_FALSE(is_Saved);
    EXPECT_EQ(sign, 24);
    EXPECT_EQ(button->aUnix_DateTime(), cDialog_Now + cDialog_Hour);
    ASSERT_EQ(F_Messages().aShown().size(), 1);
    EXPECT_EQ(F_Messages().aShown().first()._Text,
              QStringLiteral("종료 시간이 더 빠르게 설정되어 있습니다.\r\nSave anyway?"));
}

TEST_F(Select_DateTime_Dialog, A_Span_Of_Zero_Cannot_Be_Saved_And_A_Span_Turned_Up_Is_Written_Back)
{
    std::unique_ptr<TvnButton> button(F_New_Button(tosd_Day_Hour_Minute_With_UnSupport_Zero));
    QStringList headers;
    QList<int> signs;
    bool is_Open_After_Refusal = false;
    const bool is_Saved = F_Pick(*button, tosd_Day_Hour_Minute_With_UnSupport_Zero, 0,
                                 {[&](TForm_Select_DateTime& xvDialog) {
                                      headers = F_Headers(xvDialog);
                                      signs.append(F_Sign(xvDialog));
                                      P_Click_Save(xvDialog);
                                  },
                                  [&](TForm_Select_DateTime& xvDialog) {
                                      is_Open_After_Refusal = xvDialog.isVisible();
                                      P_Click_Spinner(xvDialog, 0, 2);
                                      P_Click_Spinner(xvDialog, 1, 1);
                                      P_Click_Spinner(xvDialog, 2, -1);
                                      signs.append(F_Sign(xvDialog));
                                      P_Click_Save(xvDialog);
                                  }});
    EXPECT_TRUE(is_Open_After_Refusal);
    EXPECT_TRUE(is_Saved);
    EXPECT_EQ(headers, QStringList({"Day", "Hours", "Minute"}));
    EXPECT_EQ(signs, QList<int>({24, 97}));
    EXPECT_EQ(std::tuple(button->aDay(), button->aHour(), button->aMinute()), std::tuple(2, 1, 59));
    ASSERT_EQ(F_Messages().aShown().size(), 1);
    EXPECT_EQ(F_Messages().aShown().first()._Text, QStringLiteral("값이 유효하지 않습니다."));
    EXPECT_EQ(F_Messages().aShown().first()._Mother_Form, nullptr);
    EXPECT_FALSE(F_Messages().aShown().first()._Is_Auto_Terminate);
}

TEST_F(Select_DateTime_Dialog, A_Time_Of_Day_Shows_Its_Time_In_The_Hint_And_Is_Written_Back_On_Todays_Date)
{
    std::unique_ptr<TvnButton> button(F_New_Button(tosd_Time));
    button->P_Set_Unix_DateTime(cDialog_Now);
    QString hint;
    const bool is_Saved = F_Pick(*button, tosd_Time, 0,
                                 {[&](TForm_Select_DateTime& xvDialog) {
                                      EXPECT_EQ(F_Headers(xvDialog), QStringList({"Hour", "Minute"}));
                                      EXPECT_EQ(xvDialog.aPanel_For_Image(), nullptr);
                                      P_Click_Spinner(xvDialog, 0, -2);
                                      hint = xvDialog.avnStatusBar()->aHint();
                                      P_Click_Save(xvDialog);
                                  }});
    EXPECT_TRUE(is_Saved);
    EXPECT_EQ(hint, QStringLiteral("오후 07:50"));
    EXPECT_EQ(button->aUnix_DateTime(), cDialog_Now - 2 * cDialog_Hour);
    EXPECT_EQ(button->text(), QStringLiteral("오후 7:50:00"));
}

TEST_F(Select_DateTime_Dialog, A_Minute_And_A_Day_Have_One_Column_Each)
{
    struct TCase
    {
        TEnum_Type_of_Select_DateTime _Kind;
        QString _Header;
        int _Rows;
        int _Expected;
    };
    const TCase cases[] = {{tosd_Minute, "Minute", -1, 59}, {tosd_Day, "Day", 2, 3}};
    for (const TCase& c : cases) {
        std::unique_ptr<TvnButton> button(F_New_Button(c._Kind));
        QStringList headers;
        const bool is_Saved = F_Pick(*button, c._Kind, 0,
                                     {[&](TForm_Select_DateTime& xvDialog) {
                                          headers = F_Headers(xvDialog);
                                          P_Click_Spinner(xvDialog, 0, c._Rows);
                                          P_Click_Save(xvDialog);
                                      }});
        EXPECT_TRUE(is_Saved) << c._Header.toStdString();
        EXPECT_EQ(headers, QStringList{c._Header});
        EXPECT_EQ(c._Kind == tosd_Minute ? button->aMinute() : button->aDay(), c._Expected)
            << c._Header.toStdString();
    }
}

TEST_F(Select_DateTime_Dialog, Escape_Leaves_The_Button_As_It_Was)
{
    std::unique_ptr<TvnButton> button(F_New_Button(tosd_Minute));
    button->P_Set_Minute(10);
    const bool is_Saved = F_Pick(*button, tosd_Minute, 0,
                                 {[](TForm_Select_DateTime& xvDialog) {
                                      P_Click_Spinner(xvDialog, 0, 2);
                                      P_Press_Escape(xvDialog);
                                  }});
    EXPECT_FALSE(is_Saved);
    EXPECT_EQ(button->aMinute(), 10);
}

TEST_F(Select_DateTime_Dialog, A_Lunar_Date_Starts_On_The_Buttons_Calendar_And_Is_Written_Back_On_The_Chosen_One)
{
    struct TCase
    {
        TEnum_Type_of_Select_DateTime _Kind;
        QStringList _Headers;
        QString _Hint;
        qint64 _Written;
    };
    // The moment keeps its minute; the date columns give the day's midnight.
    const TCase cases[] = {
        {tosd_DateTime_With_Lunar, {"Year", "Month", "Day", "Hour", "Minute"}, "2013-12-19 21:50", cDialog_Now + 24 * cDialog_Hour},
        {tosd_Date_With_Lunar, {}, "", cDialog_Now - cDialog_Now % 86400 + 24 * cDialog_Hour},
    };
    for (const TCase& c : cases) {
        std::unique_ptr<TvnButton> button(F_New_Button(c._Kind));
        button->P_Set_sDateTime(QStringLiteral("-%1").arg(cDialog_Now));
        QStringList headers;
        QStringList captions;
        QList<int> images;
        QString hint;
        int height = 0;
        QSize min_Size;
        int max_Height = 0;
        const bool is_Saved = F_Pick(*button, c._Kind, 0,
                                     {[&](TForm_Select_DateTime& xvDialog) {
                                          headers = F_Headers(xvDialog);
                                          height = xvDialog.height();
                                          min_Size = xvDialog.minimumSize();
                                          max_Height = xvDialog.maximumHeight();
                                          TvnButton* chooser = xvDialog.avnButton_Solar_o_Lunar();
                                          ASSERT_NE(chooser, nullptr);
                                          EXPECT_TRUE(chooser->isVisible());
                                          EXPECT_EQ(chooser->width(), xvDialog.avnSmoothSpinner()->width());
                                          captions.append(chooser->text());
                                          images.append(chooser->aImageIndex());
                                          // A click steps the calendar to solar; the next day is picked.
                                          QTest::mouseClick(chooser, Qt::LeftButton, Qt::NoModifier,
                                                            chooser->rect().center());
                                          captions.append(chooser->text());
                                          images.append(chooser->aImageIndex());
                                          P_Click_Spinner(xvDialog, 2, 1);
                                          hint = xvDialog.avnStatusBar()->aHint();
                                      },
                                      &P_Click_Save});
        const std::string kind = F_Enum_Name(c._Kind).toStdString();
        EXPECT_TRUE(is_Saved) << kind;
        EXPECT_EQ(headers, c._Headers) << kind;
        EXPECT_EQ(captions, QStringList({"Lunar", "Solar"})) << kind;
        EXPECT_EQ(images, QList<int>({190, 189})) << kind;
        EXPECT_EQ(height, 270) << kind;
        EXPECT_EQ(min_Size, QSize(250, 270)) << kind;
        EXPECT_EQ(max_Height, 270) << kind;
        if (!c._Hint.isEmpty()) {
            EXPECT_EQ(hint, c._Hint) << kind;
        }
        EXPECT_EQ(button->asDateTime(), QStringLiteral("+%1").arg(c._Written)) << kind;
        EXPECT_FALSE(button->aIs_Lunar()) << kind;
    }
}

TEST_F(Select_DateTime_Dialog, A_Date_Keeps_The_Short_Height_And_Writes_Back_The_Date)
{
    std::unique_ptr<TvnButton> button(F_New_Button(tosd_Date));
    QStringList headers;
    int height = 0;
    bool is_Chooser = true;
    const bool is_Saved = F_Pick(*button, tosd_Date, 0,
                                 {[&](TForm_Select_DateTime& xvDialog) {
                                      headers = F_Headers(xvDialog);
                                      height = xvDialog.height();
                                      is_Chooser = xvDialog.avnButton_Solar_o_Lunar() != nullptr;
                                      EXPECT_EQ(xvDialog.aPanel_For_Image(), nullptr);
                                      // Two days back.
                                      P_Click_Spinner(xvDialog, 2, -2);
                                      P_Click_Save(xvDialog);
                                  }});
    EXPECT_TRUE(is_Saved);
    EXPECT_EQ(headers, QStringList({"Year", "Month", "Day"}));
    EXPECT_EQ(height, 245);
    EXPECT_FALSE(is_Chooser);
    EXPECT_EQ(button->aUnix_Date(), cDialog_Now - cDialog_Now % 86400 - 48 * cDialog_Hour);
    EXPECT_EQ(button->text(), QStringLiteral("2013-12-16"));
}

TEST_F(Select_DateTime_Dialog, A_Past_Unchecked_Moment_Saves_Without_A_Question)
{
    std::unique_ptr<TvnButton> button(F_New_Button(tosd_DateTime_UnCheck));
    button->P_Set_Unix_DateTime(cDialog_Now - cDialog_Hour);
    const bool is_Saved = F_Pick(*button, tosd_DateTime_UnCheck, cDialog_Now, {&P_Click_Save});
    EXPECT_TRUE(is_Saved);
    EXPECT_EQ(button->aUnix_DateTime(), cDialog_Now - cDialog_Hour);
    EXPECT_TRUE(F_Messages().aShown().isEmpty());
}

TEST_F(Select_DateTime_Dialog, No_Button_Or_A_Value_Outside_The_Kinds_Opens_No_Window)
{
    std::unique_ptr<TvnButton> button(F_New_Button(tosd_Minute));
    EXPECT_FALSE(TForm_Select_DateTime::F_ShowModal(&fMother, QString(), button.get(),
                                                    static_cast<TEnum_Type_of_Select_DateTime>(10), 0));
    EXPECT_FALSE(TForm_Select_DateTime::F_ShowModal(&fMother, QString(), nullptr, tosd_Minute, 0));
    EXPECT_EQ(gForm_Select_DateTime, nullptr);
}

TEST_F(Select_DateTime_Dialog, A_Date_Time_Button_Opens_The_Installed_Picker_With_Its_Title)
{
    P_Install_Select_DateTime();
    TvnButton button(&fMother);
    button.P_Set_Button_Type(TEnum_Button_Type::bt_DateTime);
    button.P_Set_Type_of_Select_DateTime(tosd_Minute);
    button.P_Set_vnDEFINE_Form_Select_DateTime_Title(QStringLiteral("Every hour at"));
    button.show();
    QString title;
    P_In_Dialog({[&](TForm_Select_DateTime& xvDialog) {
        title = xvDialog.aForm_Title();
        P_Click_Spinner(xvDialog, 0, 1);
        P_Click_Save(xvDialog);
    }});
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, button.rect().center());
    P_Install_DateTime_Picker(nullptr);
    EXPECT_EQ(title, QStringLiteral("Every hour at"));
    EXPECT_EQ(button.aMinute(), 1);
}

}  // namespace
