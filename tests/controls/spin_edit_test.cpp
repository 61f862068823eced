/*
 * Checks the number box by writing values and reading them back without showing it. Rounding
 * depends on the float setting, and limits apply only while minimum and maximum differ. The rest
 * covers how a name becomes object name and label, and when the change handler runs.
 */
#include "controls/spin_edit.h"

#include <QLineEdit>
#include <gtest/gtest.h>

TEST(Spin_Edit, Holds_Whole_Numbers_Until_Float_Is_Set)
{
    TvnSpinEdit spin;
    EXPECT_EQ(spin.size(), QSize(200, 21));
    EXPECT_FALSE(spin.aIs_Float());
    // Without float the value goes to the nearest whole number: 2.6 becomes 3, and 2.4 further
    // down becomes 2.
    spin.setValue(2.6);
    EXPECT_EQ(spin.value(), 3);
    EXPECT_EQ(spin.textFromValue(3), QStringLiteral("3"));

    spin.P_Set_Is_Float(true);
    spin.setValue(2.5);
    EXPECT_DOUBLE_EQ(spin.value(), 2.5);
    EXPECT_EQ(spin.textFromValue(2.5), QStringLiteral("2.5"));
    // Float mode shows decimals only where there are some, so 3 has no trailing zero.
    EXPECT_EQ(spin.textFromValue(3), QStringLiteral("3"));

    spin.P_Set_Is_Float(false);
    spin.setValue(2.4);
    EXPECT_EQ(spin.value(), 2);
}

TEST(Spin_Edit, A_Minimum_Equal_To_The_Maximum_Means_No_Limits)
{
    struct TCase
    {
        double _Minimum;
        double _Maximum;
        double _Written;
        double _Read;
    };
    // Equal limits lift the range even when they are not zero: with 7 and 7 the value 123456
    // passes. With 1 and 10, 11 stops at 10 and -3 at 1.
    const TCase cases[] = {
        {0, 0, 5000000, 5000000},  // as created: no limits
        {0, 0, -70000, -70000},
        {7, 7, 123456, 123456},
        {1, 10, 11, 10},
        {1, 10, -3, 1},
        {-5, 5, -4, -4},
    };
    for (const TCase& c : cases) {
        TvnSpinEdit spin;
        // For a moment the minimum can exceed the maximum, as 7 against the initial 0, and both
        // must still read back as written.
        spin.P_Set_Minimum(c._Minimum);
        spin.P_Set_Maximum(c._Maximum);
        EXPECT_DOUBLE_EQ(spin.aMinimum(), c._Minimum);
        EXPECT_DOUBLE_EQ(spin.aMaximum(), c._Maximum);
        spin.setValue(c._Written);
        EXPECT_DOUBLE_EQ(spin.value(), c._Read) << c._Minimum << ".." << c._Maximum << " <- " << c._Written;
    }
}

TEST(Spin_Edit, The_Name_Rule_Labels_It_And_Clears_The_Text)
{
    QWidget form;
    auto* spin = new TvnSpinEdit(&form);
    // A value is written first, so that there is text for the naming to clear.
    spin->setValue(42);
    spin->P_Set_Name(QStringLiteral("Line Count"));
    EXPECT_EQ(spin->objectName(), QStringLiteral("vnSpinEdit_Line_Count"));
    EXPECT_EQ(spin->aName(), QStringLiteral("Line Count"));
    EXPECT_EQ(spin->aLabel(), QStringLiteral("Line Count"));
    EXPECT_EQ(spin->findChild<QLineEdit*>()->text(), QString());

    spin->P_Set_Title(QStringLiteral(" Count "));
    EXPECT_EQ(spin->aLabel(), QStringLiteral(" Count "));
}

TEST(Spin_Edit, On_Change_Follows_The_Value)
{
    TvnSpinEdit spin;
    QList<QObject*> senders;
    spin.setOnChange([&](QObject* xcSender) { senders.append(xcSender); });
    spin.setValue(4);
    // The same value again is no change, so three writes give two calls.
    spin.setValue(4);
    spin.setValue(5);
    EXPECT_EQ(senders, (QList<QObject*>{&spin, &spin}));
}
