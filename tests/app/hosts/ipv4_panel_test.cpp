#include "app/hosts/ipv4_panel.h"

#include "controls/edit.h"
#include "tests/controls/active_form.h"
#include "tests/support/test_environment.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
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
}

TEST_F(IPv4_Panel, part_4_goes_back_only_to_a_first_part_left_unfinished_while_typing)
{
    struct TCase
    {
        const char* _What;
        QString _Typed_In_Part_1;
        // How part 1 is left: Tab, a dot, or a click into part 4 (nothing typed: part 1 never entered).
        enum { Tab, Dot, Click, Never } _Left_By;
        bool _Is_Back_To_Part_1;
    };
    const TCase cases[] = {
        {"two digits ended with Tab", "10", TCase::Tab, false},
        {"two digits ended with a dot", "10", TCase::Dot, false},
        {"leading zeros typed in full, dropped when left", "010", TCase::Click, false},
        {"two digits and a click elsewhere", "10", TCase::Click, true},
        {"an empty part 1 the user never entered", "", TCase::Never, true},
    };
    ASSERT_TRUE(F_Show_Active(fForm));
    for (const TCase& test : cases) {
        SCOPED_TRACE(test._What);
        fPanel->P_Set_IP("...");
        if (test._Left_By != TCase::Never) {
            fPanel->F_Set_Focus();
            P_Type(1, test._Typed_In_Part_1);
        }
        switch (test._Left_By) {
        case TCase::Tab: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); break;
        case TCase::Dot: QTest::keyClick(QApplication::focusWidget(), '.'); break;
        default: break;
        }
        QTest::mouseClick(fPanel->avnEdit(4), Qt::LeftButton);
        ASSERT_TRUE(fPanel->avnEdit(4)->hasFocus());
        P_Type(4, "100");
        EXPECT_EQ(fPanel->avnEdit(1)->hasFocus(), test._Is_Back_To_Part_1);
    }
}

// Keys as one text: a digit or "." is typed; the other characters stand for keys (see F_Key).
void P_Press_Keys(const QString& xcKeys)
{
    for (const QChar key : xcKeys) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        switch (key.unicode()) {
        case '\t': QTest::keyClick(focus, Qt::Key_Tab); break;
        case '\b': QTest::keyClick(focus, Qt::Key_Backspace); break;
        case 'D': QTest::keyClick(focus, Qt::Key_Delete); break;
        case '<': QTest::keyClick(focus, Qt::Key_Left); break;
        case '>': QTest::keyClick(focus, Qt::Key_Right); break;
        case '^': QTest::keyClick(focus, Qt::Key_Home); break;
        case '$': QTest::keyClick(focus, Qt::Key_End); break;
        case 'S': QTest::keyClick(focus, Qt::Key_Left, Qt::ShiftModifier); break;
        default: QTest::keyClick(focus, key.toLatin1()); break;
        }
    }
}

TEST_F(IPv4_Panel, keys_give_the_address_they_give_in_a_text_field)
{
    // \t Tab, \b Backspace, D Delete, < Left, > Right, ^ Home, $ End, S Shift+Left. Each address is what the same
    // keys leave in one text field, or (where that text is no address of four parts) one that the dialog refuses.
    struct TCase
    {
        QString _Keys;
        QString _IP;
    };
    const TCase cases[] = {
        {"192168100200", "192.168.100.200"},
        {"10.0.0.5", "10.0.0.5"},
        {"10\t0\t0\t100", "10.0.0.100"},
        {"010020030040", "10.20.30.40"},
        {"010000001007", "10.0.1.7"},
        {"192.168.1.1", "192.168.1.1"},             // the dot after three digits is the one that ended them
        {"10.0.0.5\b\b\b1.7", "10.0.1.7"},           // Backspace goes back over the dot into the part before
        {"10.0.0.5\b\b\b\b\b\b1.7", "101.7.."},      // ... and on: "10.0.0.5" less six characters is "10"
        {"192\b1.1.1.1", "191.1.1.1"},              // Backspace right after three digits deletes the third
        {"192.\b\b8.1.1.1", "198.1.1.1"},           // the dot first, then the digit
        {"1.2.3.4<\b", "1.2.34."},                  // Backspace at a part's start joins it to the part before
        {"1.2.3.4<<D", "1.2.34."},                  // Delete at a part's end joins the next part to it
        {"100.200.3.4<<<\b", "100.200.3.4"},        // "200" and "3" make no part: refused
        {"1..2", "1..2."},                          // a dot in an empty part leaves it empty
        {"1.2.3.4.5", "1.2.3.4"},                   // a fifth part is refused
        {"1.2.3.4.\b5", "1.2.3.45"},                // ... until Backspace takes the dot back
        {"12<.", "12..."},                          // a dot that would split a part's digits is refused
        {"1.2.3.4^9", "91.2.3.4"},                  // Home goes to the start of the address
        {"1.2.3.4^>>5", "1.52.3.4"},                // Right crosses into the next part at its start
        {"1.2.3.4<<<7", "1.2.73.4"},                // Left crosses over the dot into the part before
        {"1.2.3.4^$6", "1.2.3.46"},                 // End goes to the end of the address
        {"1.2.3.45SS9", "1.2.3.9"},                 // Shift+Left selects within the part
    };
    ASSERT_TRUE(F_Show_Active(fForm));
    for (const TCase& test : cases) {
        SCOPED_TRACE(test._Keys.toStdString());
        fPanel->P_Set_IP("...");
        fPanel->F_Set_Focus();
        P_Press_Keys(test._Keys);
        fForm.setFocus();
        EXPECT_EQ(fPanel->aIP(), test._IP);
    }
}

TEST_F(IPv4_Panel, a_pasted_whole_address_fills_the_parts_and_anything_else_is_refused)
{
    struct TCase
    {
        QString _Clipboard;
        int _Into_Part;
        QString _IP;
    };
    const TCase cases[] = {
        {"10.0.0.5", 1, "10.0.0.5"},
        {" 192.168.1.20\n", 3, "192.168.1.20"},
        {"7", 2, "1.27.3.4"},          // digits that fit go into the part, at its cursor
        {"10.0.0", 2, "1.2.3.4"},      // not four parts
        {"10.0.0.256", 1, "1.2.3.4"},  // a part above 255
        {"10.0..5", 4, "1.2.3.4"},     // an empty part
        {"host.example", 1, "1.2.3.4"},
        {"1234", 2, "1.2.3.4"},        // more than a part holds
    };
    ASSERT_TRUE(F_Show_Active(fForm));
    for (const TCase& test : cases) {
        for (const bool is_by_menu : {false, true}) {
            SCOPED_TRACE(is_by_menu ? "the context menu's Paste" : "Ctrl+V");
            fPanel->P_Set_IP("1.2.3.4");
            TvnEdit* part = fPanel->avnEdit(test._Into_Part);
            QApplication::clipboard()->setText(test._Clipboard);
            part->setFocus();
            if (is_by_menu) {
                QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), part->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(part, &event);
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                ASSERT_NE(menu, nullptr);
                auto* paste = menu->findChild<QAction*>("edit-paste");
                ASSERT_NE(paste, nullptr);
                paste->trigger();
                menu->close();
            } else {
                QTest::keyClick(part, Qt::Key_V, Qt::ControlModifier);
            }
            EXPECT_EQ(fPanel->aIP(), test._IP) << test._Clipboard.toStdString();
        }
    }
}

TEST_F(IPv4_Panel, ctrl_a_selects_the_part_text)
{
    ASSERT_TRUE(F_Show_Active(fForm));
    fPanel->avnEdit(2)->setFocus();
    P_Type(2, "16");
    QTest::keyClick(fPanel->avnEdit(2), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(fPanel->avnEdit(2)->selectedText(), "16");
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

TEST_F(IPv4_Panel, the_first_part_that_is_not_a_byte_is_found)
{
    struct TCase
    {
        QString _IP;
        int _Part;  // 0: none
    };
    const TCase cases[] = {
        {"255.255.255.255", 0}, {"0.0.0.0", 0}, {"010.0.0.1", 0}, {"...", 1}, {"10...", 2}, {"10.1..1", 3},
        {"256.1.1.1", 1},       {"1.1.1.999", 4}, {"1.300.400.1", 2},  {"1.2.3.x", 4},
    };
    for (const auto& test : cases) {
        fPanel->P_Set_IP(test._IP);
        EXPECT_EQ(fPanel->F_Invalid_Part(), test._Part == 0 ? nullptr : fPanel->avnEdit(test._Part))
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
