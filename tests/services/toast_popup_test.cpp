#include "services/toast_popup.h"

#include "core/globals.h"
#include "core/words.h"
#include "services/toast_window.h"
#include "tests/support/test_environment.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TRecord_Alert F_Alert(const QString& xcUnique_ID, int xcSeconds = 0)
{
    TRecord_Alert alert;
    alert._Unique_ID = xcUnique_ID;
    alert._Auto_Termiate_Time = xcSeconds;
    alert._Title = QStringLiteral("Title ") + xcUnique_ID;
    alert._Text = QStringLiteral("Text");
    return alert;
}

class Toast_Popup : public ::testing::Test
{
protected:
    TvnToast_Window& F_Window() { return *fToast.avnAlertWindow(); }
    QStringList F_Recorded_IDs() const
    {
        QStringList ids;
        for (const TData_Alert& data : fToast.aoList_For_Data()) {
            ids << data._Unique_ID;
        }
        return ids;
    }
    // Clicks the displayed message as the user does.
    void P_Click_Message()
    {
        for (QLabel* label : F_Window().findChildren<QLabel*>()) {
            if (label->textFormat() == Qt::RichText) {
                QTest::mouseClick(label, Qt::LeftButton);
            }
        }
    }

    TvnToast_Popup fToast;
};

TEST_F(Toast_Popup, Posting_Shows_A_Small_Frameless_Window_On_Top_That_Pages_Through_The_Messages)
{
    EXPECT_TRUE(F_Window().isHidden());
    fToast.P_Add(F_Alert("11"));
    EXPECT_FALSE(F_Window().isHidden());
    const Qt::WindowFlags flags = F_Window().windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint) && flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(F_Window().size(), QSize(300, 150));
    EXPECT_EQ(F_Window().F_Shown_Text(), QStringLiteral("Title 11<br><br>Text"));

    fToast.P_Add(F_Alert("12"));
    EXPECT_EQ(F_Window().F_Page_Text(), QStringLiteral("1 / 2"));
    fToast.P_Insert(F_Alert("10"));
    EXPECT_EQ(fToast.F_Current_Index(), 1);
    EXPECT_EQ(fToast.F_Current_Unique_ID(), 10);
    EXPECT_EQ(fToast.F_Current_sIndex(), QStringLiteral("10"));
    EXPECT_EQ(F_Window().F_Page_Text(), QStringLiteral("1 / 3"));
    F_Window().P_Show_Page(2);
    EXPECT_EQ(fToast.F_Current_Unique_ID(), 12);
    EXPECT_EQ(F_Recorded_IDs(), (QStringList{"11", "12", "10"}));
    EXPECT_EQ(fToast.aoList_For_Data().back()._Index, 0);
    EXPECT_EQ(fToast.aoList_For_Data().back()._Registerd_Time, gNow_UnixTime);
}

TEST_F(Toast_Popup, Delete_Removes_The_Last_Message_With_The_Id_And_The_Window_Closes_With_The_Last_One)
{
    fToast.P_Add(F_Alert("7"));
    fToast.P_Add(F_Alert("8"));
    fToast.P_Delete(QStringLiteral("7"));
    EXPECT_FALSE(fToast.F_Is_Exist_Unique_ID(QStringLiteral("7")));
    EXPECT_TRUE(fToast.F_Is_Exist_Unique_ID(QStringLiteral("8")));
    EXPECT_FALSE(F_Window().isHidden());
    fToast.P_Delete(QStringLiteral("8"));
    EXPECT_TRUE(F_Window().isHidden());
    EXPECT_TRUE(fToast.aoList_For_Data().empty());
}

TEST_F(Toast_Popup, A_Click_Reports_The_Message_And_Removes_It_Closing_The_Window_With_The_Last)
{
    QList<int> clicked;
    fToast.aOnClick = [&clicked](int xcUnique_ID) { clicked << xcUnique_ID; };
    fToast.P_Add(F_Alert("21"));
    fToast.P_Add(F_Alert("22"));
    P_Click_Message();
    EXPECT_FALSE(F_Window().isHidden());
    EXPECT_EQ(F_Recorded_IDs(), QStringList{"22"});
    P_Click_Message();
    EXPECT_EQ(clicked, (QList<int>{21, 22}));
    EXPECT_TRUE(F_Window().isHidden());
    EXPECT_TRUE(fToast.aoList_For_Data().empty());
}

TEST_F(Toast_Popup, A_Message_Whose_Time_Ran_Out_Goes_One_Per_Second_Newest_First)
{
    const qint64 posted = gNow_UnixTime;
    fToast.P_Add(F_Alert("1", 5));
    fToast.P_Add(F_Alert("2", 0));
    fToast.P_Add(F_Alert("3", 5));
    gNow_UnixTime = posted + 5;
    fToast.P_on_Timer();
    EXPECT_EQ(F_Recorded_IDs(), (QStringList{"1", "2", "3"})) << "five seconds are not yet over";
    gNow_UnixTime = posted + 6;
    fToast.P_on_Timer();
    EXPECT_EQ(F_Recorded_IDs(), (QStringList{"1", "2"}));
    fToast.P_on_Timer();
    fToast.P_on_Timer();
    EXPECT_EQ(F_Recorded_IDs(), QStringList{"2"}) << "a message without a time stays";
    EXPECT_FALSE(F_Window().isHidden());
}

TEST_F(Toast_Popup, The_Window_Stands_In_The_Chosen_Corner_Of_The_Screen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct
    {
        TEnum_Toast_Popup_Position _Position;
        QPoint _Top_Left;
    } cases[] = {
        {TEnum_Toast_Popup_Position::tpp_Left_Top, area.topLeft()},
        {TEnum_Toast_Popup_Position::tpp_Right_Top, QPoint(area.right() - 299, area.top())},
        {TEnum_Toast_Popup_Position::tpp_Left_Bottom, QPoint(area.left(), area.bottom() - 149)},
        {TEnum_Toast_Popup_Position::tpp_Right_Bottom, QPoint(area.right() - 299, area.bottom() - 149)},
        {TEnum_Toast_Popup_Position::tpp_Center, area.center() - QPoint(149, 74)},
    };
    for (const auto& c : cases) {
        fToast.P_Set_Position(c._Position);
        EXPECT_EQ(F_Window().pos(), c._Top_Left) << F_Enum_Name(c._Position).toStdString();
    }
}

TEST_F(Toast_Popup, Closing_The_Window_Drops_Its_Messages)
{
    fToast.P_Add(F_Alert("31"));
    fToast.P_Add(F_Alert("32"));
    auto* close = F_Window().findChild<QToolButton*>(QStringLiteral("vnButton_Close"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->toolTip(), F_Word(QStringLiteral("WD1070")));
    close->click();
    EXPECT_TRUE(F_Window().isHidden());
    EXPECT_EQ(F_Window().F_Count(), 0);
    fToast.P_Add(F_Alert("33"));
    EXPECT_EQ(F_Window().F_Page_Text(), QStringLiteral("1 / 1"));
}

TEST_F(Toast_Popup, A_Popup_Handler_Brings_The_Popup_Button_Which_Opens_The_Menu)
{
    fToast.P_Add(F_Alert("41"));
    auto* popup = F_Window().findChild<QToolButton*>(QStringLiteral("vnButton_Popup"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->toolTip(), F_Word(QStringLiteral("WD1069")));
    EXPECT_FALSE(popup->isVisible());

    int popups = 0;
    fToast.P_Set_On_Popup([&popups](QObject*) { ++popups; });
    EXPECT_TRUE(popup->isVisible());
    popup->click();
    QTRY_COMPARE(popups, 1);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    // Under the button (the screen's edge may shift it sideways).
    EXPECT_EQ(menu->y(), popup->mapToGlobal(QPoint(0, popup->height())).y());
    menu->close();
}

}  // namespace
