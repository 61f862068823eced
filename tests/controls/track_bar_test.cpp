#include "controls/track_bar.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Track_Bar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fForm.resize(400, 200);
        fTrack_Bar = new TvnTrackBar(&fForm);
        fTrack_Bar->setGeometry(50, 80, 200, 21);
        fOther = new QPushButton(&fForm);
        fOther->move(10, 150);
        fForm.show();
        fForm.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fForm));
    }

    QWidget fForm;
    TvnTrackBar* fTrack_Bar = nullptr;
    QPushButton* fOther = nullptr;
};

}  // namespace

TEST_F(Track_Bar, The_End_Labels_Show_The_Range)
{
    EXPECT_EQ(fTrack_Bar->aLabel_Min()->text(), QStringLiteral("0"));
    EXPECT_EQ(fTrack_Bar->aLabel_Max()->text(), QStringLiteral("100"));
    fTrack_Bar->P_Set_Maximum(250);
    fTrack_Bar->P_Set_Minimum(-20);
    EXPECT_EQ(fTrack_Bar->aLabel_Max()->text(), QStringLiteral("250"));
    EXPECT_EQ(fTrack_Bar->aLabel_Min()->text(), QStringLiteral("-20"));
    EXPECT_EQ(fTrack_Bar->aMaximum(), 250);
    EXPECT_EQ(fTrack_Bar->aMinimum(), -20);
    fTrack_Bar->P_Set_Value(300);
    EXPECT_EQ(fTrack_Bar->aValue(), 250);
    fTrack_Bar->P_Set_Frequency(25);
    EXPECT_EQ(fTrack_Bar->aFrequency(), 25);
}

TEST_F(Track_Bar, The_End_Labels_Stand_Nine_Pixels_In_From_Each_End_Above_The_Bar)
{
    fTrack_Bar->P_Set_Label(QStringLiteral("Volume"));
    QLabel* minimum = fTrack_Bar->aLabel_Min();
    QLabel* maximum = fTrack_Bar->aLabel_Max();
    const int top = 80 - fTrack_Bar->avnLabel()->height() - 3;
    EXPECT_EQ(minimum->parentWidget(), &fForm);
    EXPECT_EQ(minimum->pos(), QPoint(59, top));
    EXPECT_EQ(maximum->pos(), QPoint(50 + 200 - maximum->width() - 9, top));

    fTrack_Bar->setGeometry(20, 150, 300, 21);
    EXPECT_EQ(minimum->pos(), QPoint(29, 150 - fTrack_Bar->avnLabel()->height() - 3));
    EXPECT_EQ(maximum->geometry().right(), 20 + 300 - 9 - 1);
}

TEST_F(Track_Bar, A_Centred_Caption_Spans_The_Bar)
{
    TvnLabel* label = fTrack_Bar->avnLabel();
    fTrack_Bar->P_Set_Is_Align_Center_Label(true);
    fTrack_Bar->P_Set_Label(QStringLiteral("Volume"));
    EXPECT_EQ(label->width(), 200);
    EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
    fTrack_Bar->resize(260, 21);
    EXPECT_EQ(label->width(), 260);

    fTrack_Bar->P_Set_Is_Align_Center_Label(false);
    EXPECT_TRUE(label->alignment() & Qt::AlignLeft);
    EXPECT_LT(label->width(), 260);
}

TEST_F(Track_Bar, The_End_Labels_Follow_Visibility_And_Enabled_State)
{
    QLabel* minimum = fTrack_Bar->aLabel_Min();
    QLabel* maximum = fTrack_Bar->aLabel_Max();
    EXPECT_FALSE(minimum->isHidden());
    fTrack_Bar->hide();
    EXPECT_TRUE(minimum->isHidden());
    EXPECT_TRUE(maximum->isHidden());
    fTrack_Bar->show();
    EXPECT_FALSE(maximum->isHidden());
    fTrack_Bar->setEnabled(false);
    EXPECT_FALSE(minimum->isEnabled());
    fTrack_Bar->setEnabled(true);
    EXPECT_TRUE(maximum->isEnabled());

    QPointer<QLabel> kept = minimum;
    delete fTrack_Bar;
    EXPECT_TRUE(kept.isNull());
}

TEST_F(Track_Bar, A_Change_Sets_The_Hint_And_Raises_On_Change_Once)
{
    int changes = 0;
    fTrack_Bar->P_Set_On_Change([&] { ++changes; });
    fTrack_Bar->P_Set_Value(42);
    EXPECT_EQ(fTrack_Bar->toolTip(), QStringLiteral("42"));
    EXPECT_EQ(changes, 1);
    fTrack_Bar->P_Set_Value(42);
    EXPECT_EQ(changes, 1);

    // A form's own change handler takes the place of the track bar's.
    QList<QObject*> senders;
    fTrack_Bar->setOnChange([&](QObject* xcSender) { senders.append(xcSender); });
    fTrack_Bar->P_Set_Value(43);
    EXPECT_EQ(senders, QList<QObject*>{fTrack_Bar});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(fTrack_Bar->toolTip(), QStringLiteral("42"));
}

TEST_F(Track_Bar, Releasing_The_Mouse_And_Leaving_End_The_Change)
{
    int exits = 0;
    fTrack_Bar->P_Set_On_Exit([&] { ++exits; });
    fTrack_Bar->P_Set_Is_on_Change(true);
    QTest::mouseRelease(fTrack_Bar, Qt::LeftButton);
    EXPECT_FALSE(fTrack_Bar->aIs_on_Change());

    fTrack_Bar->setFocus(Qt::MouseFocusReason);
    fTrack_Bar->P_Set_Is_on_Change(true);
    fOther->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(fTrack_Bar->aIs_on_Change());
}

TEST_F(Track_Bar, The_Name_Rule_Names_And_Labels_It)
{
    fTrack_Bar->P_Set_Name(QStringLiteral("Sound Volume"));
    EXPECT_EQ(fTrack_Bar->objectName(), QStringLiteral("vnTrackBar_Sound_Volume"));
    EXPECT_EQ(fTrack_Bar->aName(), QStringLiteral("Sound Volume"));
    EXPECT_EQ(fTrack_Bar->aLabel(), QStringLiteral("Sound Volume"));
}
