#include "app/hosts/add_modify_dialog.h"

#include "app/hosts/ipv4_panel.h"
#include "controls/button.h"
#include "controls/edit.h"
#include "controls/font_size_button.h"
#include "controls/image_list.h"
#include "controls/memo.h"
#include "controls/speed_button_strip.h"
#include "controls/views/list_view.h"
#include "core/globals.h"
#include "core/host_types.h"
#include "core/language_files.h"
#include "core/words.h"
#include "core/storage/create_table.h"
#include "lists/object_list_panel_view.h"
#include "lists/panel_view.h"
#include "tests/app/hosts/hosts_list_fixture.h"
#include "windows/form_button_n_statusbar.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The hosts list over the fixture's form, its Add and Edit opening the dialog.
class Add_Modify_Dialog : public Hosts_List_Fixture
{
protected:
    // Runs the step in the open dialog once its delayed set-up is done (polled, so that nothing blocks while the
    // dialog is still being built).
    static void P_In_Dialog(std::function<void(TForm_Add_o_Modify&)> xcStep)
    {
        auto* poll = new QTimer();
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, xcStep] {
            if (gForm_Add_o_Modify && gForm_Add_o_Modify->isVisible() && gForm_Add_o_Modify->mIs_Finished_Load &&
                !gForm_Add_o_Modify->aIs_Delay_Execute_Pending()) {
                poll->stop();
                poll->deleteLater();
                xcStep(*gForm_Add_o_Modify);
            }
        });
        poll->start();
    }

    static void P_Fill_n_Save(TForm_Add_o_Modify& xvDialog, const QString& xcIP, const QString& xcDomain)
    {
        xvDialog.vnPanel_IP_1->P_Set_IP(xcIP);
        xvDialog.vnEdit_Domain->P_Set_Text(xcDomain);
        xvDialog.mvnForm_Button_n_StatusBar->avnButton_Save()->click();
    }

    static QStringList F_Table_Rows() { return F_Stored(QStringLiteral("_IP, _Domain, _Is_Use"), 3); }
};

TEST_F(Add_Modify_Dialog, ok_stores_a_new_entry_on_top_and_rewrites_the_hosts_file)
{
    P_In_Dialog([](TForm_Add_o_Modify& xvDialog) { P_Fill_n_Save(xvDialog, "10.0.0.1", "first.example"); });
    fList->P_on_Action_Add(nullptr);
    ASSERT_EQ(fList->F_Count(), 1) << "the first OK stored its entry";
    P_In_Dialog([](TForm_Add_o_Modify& xvDialog) { P_Fill_n_Save(xvDialog, "10.0.0.2", "second.example"); });
    fList->P_on_Action_Add(nullptr);

    EXPECT_EQ(F_Table_Rows().size(), 2) << "two entries in one second both saved";
    TvnListView* view = fList->avnPV()->avnListView();
    ASSERT_EQ(view->F_Count(), 2);
    EXPECT_EQ(view->topLevelItem(0)->text(2).contains("second.example"), true);
    const QString hosts = F_Hosts_Text();
    EXPECT_LT(hosts.indexOf("second.example"), hosts.indexOf("first.example"));
    EXPECT_TRUE(fMemo->toPlainText().contains("first.example")) << "the file tab reloads after a rewrite";
}

TEST_F(Add_Modify_Dialog, opens_at_its_designed_size_and_its_fields_widen_with_it)
{
    QList<int> widths;
    P_In_Dialog([&widths](TForm_Add_o_Modify& xvDialog) {
        widths << xvDialog.vnPanel_IP_1->width() << xvDialog.vnEdit_Domain->width();
        xvDialog.resize(xvDialog.width() + 100, xvDialog.height());
        QApplication::processEvents();
        widths << xvDialog.vnPanel_IP_1->width() << xvDialog.vnEdit_Domain->width();
        xvDialog.close();
    });
    fList->P_on_Action_Add(nullptr);
    EXPECT_EQ(widths, (QList<int>{232, 232, 332, 332}));
}

TEST_F(Add_Modify_Dialog, an_empty_domain_is_refused_with_the_check_naming_the_field)
{
    P_In_Dialog([](TForm_Add_o_Modify& xvDialog) {
        P_Fill_n_Save(xvDialog, "10.0.0.1", QString());
        EXPECT_TRUE(xvDialog.isVisible());
        xvDialog.close();
    });
    fList->P_on_Action_Add(nullptr);
    EXPECT_EQ(fList->F_Count(), 0) << "the closed dialog gave no entry";
    ASSERT_FALSE(vntest::F_Messages().aShown().isEmpty());
    const TRecord_Message& message = vntest::F_Messages().aShown().first();
    ASSERT_EQ(message._List.size(), 1);
    EXPECT_EQ(message._List.first()._CaptionText, "도메인");
    EXPECT_TRUE(F_Table_Rows().isEmpty());
}

TEST_F(Add_Modify_Dialog, an_address_that_is_not_four_bytes_is_refused_with_the_check_naming_the_ip)
{
    struct TCase
    {
        QString _IP;
        int _Part;  // the part that gets the focus
    };
    const TCase cases[] = {{"10.0.256.1", 3}, {"10.1..1", 3}, {"...", 1}, {"10.0.0.", 4}, {"10..", 2}};
    for (const TCase& test : cases) {
        SCOPED_TRACE(test._IP.toStdString());
        vntest::F_Messages().P_Reset();
        bool is_open_after_refusal = false;
        bool is_part_focused = false;
        P_In_Dialog([&](TForm_Add_o_Modify& xvDialog) {
            P_Fill_n_Save(xvDialog, test._IP, "site.example");
            is_open_after_refusal = xvDialog.isVisible();
            is_part_focused = QApplication::focusWidget() == xvDialog.vnPanel_IP_1->avnEdit(test._Part);
            xvDialog.close();
        });
        fList->P_on_Action_Add(nullptr);
        EXPECT_TRUE(is_open_after_refusal);
        EXPECT_TRUE(is_part_focused);
        ASSERT_EQ(vntest::F_Messages().aShown().size(), 1);
        const TRecord_Message& message = vntest::F_Messages().aShown().first();
        ASSERT_EQ(message._List.size(), 1);
        EXPECT_EQ(message._List.first()._CaptionText, "IP (0 ~ 255)");
    }
    EXPECT_EQ(fList->F_Count(), 0);
    EXPECT_TRUE(F_Table_Rows().isEmpty());
}

TEST_F(Add_Modify_Dialog, typed_keys_store_the_address_as_typed)
{
    // Keys as a person types them into the focused field ("\t" is Tab, "\n" Enter, "\b" Backspace), from the
    // first address part; a domain given beforehand is in its field already.
    struct TCase
    {
        QString _Keys;
        QString _Line;
        QString _Domain;
    };
    const TCase cases[] = {
        {"192168100200\tone.example\n", "192.168.100.200             one.example", QString()},
        {"10.0.0.5\ttwo.example\n", "10.0.0.5             two.example", QString()},
        {"10\t0\t0\t100\tthree.example\n", "10.0.0.100             three.example", QString()},
        {"010020030040\tfour.example\n", "10.20.30.40             four.example", QString()},
        {"010000001007\tfive.example\n", "10.0.1.7             five.example", QString()},
        // Enter in an address part saves; Backspace goes back over the dots as in a text field.
        {"10.0.0.5\b\b\b1.7\n", "10.0.1.7             six.example", "six.example"},
        {"192\b1.1.1.1\n", "191.1.1.1             seven.example", "seven.example"},
        {"10.20.30.40\b\b\b\b5.6\n", "10.20.35.6             eight.example", "eight.example"},
    };
    for (const TCase& test : cases) {
        P_In_Dialog([&test](TForm_Add_o_Modify& xvDialog) {
            xvDialog.vnEdit_Domain->P_Set_Text(test._Domain);
            for (const QChar key : test._Keys) {
                QWidget* focus = QApplication::focusWidget();
                ASSERT_NE(focus, nullptr);
                if (key == '\t') {
                    QTest::keyClick(focus, Qt::Key_Tab);
                } else if (key == '\n') {
                    QTest::keyClick(focus, Qt::Key_Return);
                } else if (key == '\b') {
                    QTest::keyClick(focus, Qt::Key_Backspace);
                } else {
                    QTest::keyClick(focus, key.toLatin1());
                }
            }
            if (gForm_Add_o_Modify) {
                gForm_Add_o_Modify->close();
            }
        });
        fList->P_on_Action_Add(nullptr);
        EXPECT_TRUE(F_Hosts_Text().contains("\n" + test._Line + "\n")) << test._Keys.toStdString();
    }
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
}

TEST_F(Add_Modify_Dialog, escape_in_an_address_part_closes_the_dialog_as_in_any_field)
{
    for (int part = 1; part <= 4; ++part) {
        SCOPED_TRACE(part);
        P_In_Dialog([part](TForm_Add_o_Modify& xvDialog) {
            TvnEdit* edit = xvDialog.vnPanel_IP_1->avnEdit(part);
            edit->setFocus();
            QTest::keyClick(edit, '1');
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            // A dialog that kept Escape from its form would stay open: it is closed here, and that is the fault.
            QTimer::singleShot(3000, [] {
                if (gForm_Add_o_Modify) {
                    ADD_FAILURE() << "Escape did not close the dialog";
                    gForm_Add_o_Modify->close();
                }
            });
        });
        fList->P_on_Action_Add(nullptr);
        EXPECT_EQ(fList->F_Count(), 0);
    }
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
}

TEST_F(Add_Modify_Dialog, an_ip_is_stored_and_written_without_leading_zeros)
{
    P_In_Dialog([](TForm_Add_o_Modify& xvDialog) { P_Fill_n_Save(xvDialog, "172.016.001.001", "site.example"); });
    fList->P_on_Action_Add(nullptr);
    const QStringList rows = F_Table_Rows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows.first().startsWith("172.16.1.1|")) << rows.first().toStdString();
    EXPECT_TRUE(F_Hosts_Text().contains("\n172.16.1.1             site.example\n"));
}

TEST_F(Add_Modify_Dialog, only_gives_the_confirmed_values_back_and_stores_nothing_itself)
{
    QStringList shown;
    P_In_Dialog([&shown](TForm_Add_o_Modify& xvDialog) {
        shown << xvDialog.vnPanel_IP_1->aIP() << xvDialog.vnEdit_Domain->aText();
        P_Fill_n_Save(xvDialog, "10.0.0.9", "changed.example");
    });
    const std::optional<TRecord_Host_Entry_Values> values = TForm_Add_o_Modify::F_ShowModal(
        &fForm, TEnum_Edit_Mode::em_Modify, {QStringLiteral("10.0.0.1"), QStringLiteral("http://shown.example")});

    EXPECT_EQ(shown, (QStringList{"10.0.0.1", "http://shown.example"}));
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->_IP, QStringLiteral("10.0.0.9"));
    EXPECT_EQ(values->_Domain, QStringLiteral("changed.example"));
    EXPECT_EQ(gForm_Add_o_Modify, nullptr);
    EXPECT_TRUE(F_Table_Rows().isEmpty());
    EXPECT_EQ(fList->F_Count(), 0);
    EXPECT_FALSE(QFile::exists(F_Hosts()));

    P_In_Dialog([](TForm_Add_o_Modify& xvDialog) { xvDialog.close(); });
    EXPECT_FALSE(TForm_Add_o_Modify::F_ShowModal(&fForm, TEnum_Edit_Mode::em_Insert).has_value());
}

TEST_F(Add_Modify_Dialog, modify_updates_the_entry_by_its_id_and_refuses_missing_ip_parts)
{
    P_In_Dialog([](TForm_Add_o_Modify& xvDialog) { P_Fill_n_Save(xvDialog, "10.0.0.1", "site.example"); });
    fList->P_on_Action_Add(nullptr);
    P_In_Dialog([](TForm_Add_o_Modify& xvDialog) {
        EXPECT_EQ(xvDialog.vnPanel_IP_1->aIP(), "10.0.0.1");
        xvDialog.vnPanel_IP_1->avnEdit(3)->P_Set_Text(QString());
        xvDialog.vnPanel_IP_1->avnEdit(4)->P_Set_Text(QString());
        xvDialog.mvnForm_Button_n_StatusBar->avnButton_Save()->click();
        EXPECT_TRUE(xvDialog.isVisible()) << "two empty parts are refused";
        xvDialog.vnPanel_IP_1->avnEdit(3)->P_Set_Text("2");
        xvDialog.vnPanel_IP_1->avnEdit(4)->P_Set_Text("3");
        xvDialog.mvnForm_Button_n_StatusBar->avnButton_Save()->click();
    });
    fList->P_on_Action_Edit(nullptr);

    const QStringList rows = F_Table_Rows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows.first().startsWith("10.0.2.3|site.example")) << rows.first().toStdString();
}

TEST_F(Add_Modify_Dialog, a_domain_that_would_map_names_the_list_does_not_show_is_refused_in_words)
{
    P_Load_Shipped_Words(QStringLiteral("Korean"));
    const QString name_Words = F_Word(QStringLiteral("WD2714"));
    ASSERT_FALSE(name_Words.isEmpty());
    // How the domain reaches the field: typed key by key, or pasted from the clipboard (a tab or a line break
    // cannot be typed into a one-line field).
    enum class TInput { Typed, Pasted };
    struct TCase
    {
        const char* _Name;
        TInput _Input;
        QString _Domain;
        QString _Reason;  // empty: saved
        QString _Written;  // the host name the file holds once saved
    };
    const QString long_Name = QString(250, QLatin1Char('a')) + QStringLiteral(".com");
    const TCase cases[] = {
        {"blanks and a comment", TInput::Typed, "a.example bank.example #x", name_Words, {}},
        {"a comment sign", TInput::Typed, "a.example#bank.example", name_Words, {}},
        {"a path", TInput::Typed, "a.example/bank.example", name_Words, {}},
        {"another sign", TInput::Typed, "a!bank.example", name_Words, {}},
        {"a pasted tab", TInput::Pasted, "a.example\tbank.example", name_Words, {}},
        {"a pasted line break with a line of its own", TInput::Pasted, "z.example\n10.9.9.9 bank.example",
         name_Words, {}},
        {"a name of 254 characters", TInput::Typed, long_Name, F_Word(QStringLiteral("WD2713")), {}},
        {"a Korean name, written in its ASCII form", TInput::Pasted, QStringLiteral("한국.example"), {},
         "xn--3e0b707e.example"},
        {"a plain name with a scheme", TInput::Typed, "https://plain.example/", {}, "plain.example"},
    };
    int saved = 0;
    for (const TCase& test : cases) {
        SCOPED_TRACE(test._Name);
        vntest::F_Messages().P_Reset();
        bool is_Open_After_Save = false;
        bool is_Domain_Focused = false;
        bool is_Domain_Listed = false;
        P_In_Dialog([&](TForm_Add_o_Modify& xvDialog) {
            xvDialog.vnPanel_IP_1->P_Set_IP(QStringLiteral("10.9.9.9"));
            xvDialog.vnEdit_Domain->setFocus();
            QWidget* field = QApplication::focusWidget();
            ASSERT_NE(field, nullptr);
            if (test._Input == TInput::Typed) {
                QTest::keyClicks(field, test._Domain);
            } else {
                QGuiApplication::clipboard()->setText(test._Domain);
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            }
            xvDialog.mvnForm_Button_n_StatusBar->avnButton_Save()->click();
            is_Open_After_Save = xvDialog.isVisible();
            is_Domain_Focused = xvDialog.vnEdit_Domain->hasFocus();
            const QList<TRecord_Message>& shown = vntest::F_Messages().aShown();
            is_Domain_Listed = shown.size() == 1 && shown.first()._List.size() == 1
                               && shown.first()._List.first()._WinControl == xvDialog.vnEdit_Domain;
            if (is_Open_After_Save) {
                xvDialog.close();
            }
        });
        fList->P_on_Action_Add(nullptr);
        if (test._Reason.isEmpty()) {
            ++saved;
            EXPECT_FALSE(is_Open_After_Save);
            EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
            EXPECT_TRUE(F_Hosts_Text().contains("\n10.9.9.9             " + test._Written + "\n"));
        } else {
            EXPECT_TRUE(is_Open_After_Save);
            EXPECT_TRUE(is_Domain_Focused);
            EXPECT_TRUE(is_Domain_Listed);
            ASSERT_EQ(vntest::F_Messages().aShown().size(), 1);
            const TRecord_Message& message = vntest::F_Messages().aShown().first();
            EXPECT_EQ(message._Text, F_Word(QStringLiteral("WD0818")) + "\r\n" + test._Reason);
            ASSERT_EQ(message._List.size(), 1);
            EXPECT_EQ(message._List.first()._CaptionText, "도메인");
        }
        EXPECT_EQ(fList->F_Count(), saved);
        EXPECT_EQ(F_Table_Rows().size(), saved);
    }
    // Nothing the user did not enter as a name of its own reached the file.
    const QString hosts = F_Hosts_Text();
    EXPECT_FALSE(hosts.contains("bank.example"));
    EXPECT_FALSE(hosts.contains(long_Name));
}

}  // namespace
