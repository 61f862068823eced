#include "app/hosts/ipv4_panel.h"

#include "controls/edit.h"
#include "tests/controls/active_form.h"
#include "tests/support/test_environment.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class IPv4_Panel : public ::testing::Test
{
protected:
    QWidget fForm;
    TvnPanel_IP* fPanel = nullptr;

    void SetUp() override
    {
        fForm.resize(300, 100);
        fPanel = new TvnPanel_IP(&fForm);
        fPanel->P_Set_Name("Address");
        fPanel->setGeometry(0, 30, 232, 21);
        // Like the dialog, the panel places its parts once it is on the screen.
        fForm.show();
    }

    void P_Type(int xcPart, const QString& xcDigits, Qt::KeyboardModifiers xcModifiers = Qt::NoModifier)
    {
        for (const QChar digit : xcDigits) {
            QTest::keyClick(fPanel->avnEdit(xcPart), digit.toLatin1(), xcModifiers);
        }
    }
};

TEST_F(IPv4_Panel, parts_share_the_panel_width_on_its_parent)
{
    EXPECT_EQ(fPanel->avnEdit(1)->parentWidget(), &fForm);
    EXPECT_EQ(fPanel->avnEdit(1)->geometry().left(), 0);
    EXPECT_EQ(fPanel->avnEdit(1)->width(), (232 - 15) / 4);
    EXPECT_EQ(fPanel->avnEdit(2)->geometry().left(), 54 + 5);
    EXPECT_EQ(fPanel->avnEdit(4)->geometry().top(), 30);
    EXPECT_EQ(fPanel->avnEdit(3)->aName(), "Address3");
}

TEST_F(IPv4_Panel, naming_the_parts_keeps_ip_on_the_first_and_no_label_on_the_others)
{
    EXPECT_EQ(fPanel->avnEdit(1)->aLabel(), "IP");
    for (int part = 2; part <= 4; ++part) {
        EXPECT_EQ(fPanel->avnEdit(part)->aLabel(), QString()) << part;
    }
    fPanel->P_Set_Title("Server");
    fPanel->P_Set_Name("Other");
    EXPECT_EQ(fPanel->avnEdit(1)->aLabel(), "Server");
}

TEST_F(IPv4_Panel, the_value_joins_and_splits_on_dots)
{
    struct TCase
    {
        QString _Written;
        QString _Read;
    };
    const TCase cases[] = {
        {"192.168.0.1", "192.168.0.1"},
        {"10.1", "10.1.0.1"},  // parts without a piece keep their text
        {"1.2.3.4.5", "1.2.3.4"},
    };
    for (const auto& test : cases) {
        fPanel->P_Set_IP(test._Written);
        EXPECT_EQ(fPanel->aIP(), test._Read) << test._Written.toStdString();
    }
    TvnPanel_IP empty(&fForm);
    EXPECT_EQ(empty.aIP(), "...");
}

TEST_F(IPv4_Panel, three_top_row_digits_move_on_and_the_keypad_does_not)
{
    ASSERT_TRUE(F_Show_Active(fForm));
    fPanel->F_Set_Focus();
    P_Type(1, "192");
    EXPECT_TRUE(fPanel->avnEdit(2)->hasFocus());

    P_Type(2, "168", Qt::KeypadModifier);
    EXPECT_TRUE(fPanel->avnEdit(2)->hasFocus());

    fPanel->avnEdit(4)->setFocus();
    P_Type(4, "255");
    EXPECT_TRUE(fPanel->avnEdit(4)->hasFocus()) << "part 1 is full, so part 4 keeps the focus";

    fPanel->avnEdit(1)->P_Set_Text("1");
    fPanel->avnEdit(4)->P_Set_Text(QString());
    fPanel->avnEdit(4)->setFocus();
    P_Type(4, "254");
    EXPECT_TRUE(fPanel->avnEdit(1)->hasFocus());
}

TEST_F(IPv4_Panel, a_part_drops_its_leading_zeros_when_it_is_left)
{
    // The system's resolver reads "016" as octal 14: the part must hold the number the user sees.
    struct TCase
    {
        QString _Typed;
        QString _Left;
    };
    const TCase cases[] = {
        {"016", "16"}, {"000", "0"}, {"00", "0"}, {"010", "10"}, {"100", "100"}, {"7", "7"}, {"", ""},
    };
    ASSERT_TRUE(F_Show_Active(fForm));
    for (const auto& test : cases) {
        fPanel->avnEdit(2)->P_Set_Text(QString());
        fPanel->avnEdit(2)->setFocus();
        for (const QChar digit : test._Typed) {
            QTest::keyClick(QApplication::focusWidget(), digit.toLatin1());
        }
        fPanel->avnEdit(4)->setFocus();
        EXPECT_EQ(fPanel->avnEdit(2)->aText(), test._Left) << test._Typed.toStdString();
    }
    // A stored value read back without leaving the parts gives the same address.
    fPanel->P_Set_IP("172.016.001.000");
    EXPECT_EQ(fPanel->aIP(), "172.16.1.0");
}

TEST_F(IPv4_Panel, the_first_part_above_255_is_found_and_empty_parts_pass)
{
    struct TCase
    {
        QString _IP;
        int _Part;  // 0: none
    };
    const TCase cases[] = {
        {"255.255.255.255", 0}, {"...", 0}, {"10...", 0}, {"256.1.1.1", 1}, {"1.1.1.999", 4}, {"1.300.400.1", 2},
    };
    for (const auto& test : cases) {
        fPanel->P_Set_IP(test._IP);
        EXPECT_EQ(fPanel->F_Part_Above_255(), test._Part == 0 ? nullptr : fPanel->avnEdit(test._Part))
            << test._IP.toStdString();
    }
}

TEST_F(IPv4_Panel, visibility_and_enabled_state_reach_the_parts)
{
    fPanel->hide();
    EXPECT_TRUE(fPanel->avnEdit(2)->isHidden());
    fPanel->show();
    EXPECT_FALSE(fPanel->avnEdit(2)->isHidden());
    fPanel->setEnabled(false);
    EXPECT_FALSE(fPanel->avnEdit(4)->isEnabled());
}

}  // namespace
