/*
 * Drives an editable combo box whose items serve as a stored history, on a shown form beside a
 * fake button that records who clicked it. P_Save joins the items with [$] into one configuration
 * string under the object name, and P_Load splits it again. Enter, Ctrl+S and the comment text
 * depend on the focus, so the tests move it with P_Enter and P_Leave around the keys they send.
 * SetUp gives each test a new form and a temporary folder for the stored data.
 */
#include "controls/combo_box.h"
#include "controls/form_access.h"
#include "controls/vcl_colors.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "core/storage/settings_functions.h"
#include "core/words.h"
#include "tests/controls/text_control_fakes.h"
#include "tests/support/test_environment.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using vntest::TEnter_Counter;
using vntest::TFake_Enter_Target;

QStringList F_Items(const QComboBox& xcCombo)
{
    QStringList items;
    for (int index = 0; index < xcCombo.count(); ++index) {
        items.append(xcCombo.itemText(index));
    }
    return items;
}

class Combo_Box : public ::testing::Test
{
protected:
    // The word WD1025 supplies the tooltip that the Ctrl+S test expects. The final P_Leave puts
    // the focus on the button, so a later P_Enter really moves it to the combo.
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        P_Set_Word_Table({{QStringLiteral("WD1025"), QStringLiteral("Enter runs it")}});
        fForm.resize(400, 200);
        P_Set_Form_Key_Preview(&fForm, true);
        fCombo = new TvnComboBox(&fForm);
        fCombo->move(10, 40);
        fCombo->P_Set_Name(QStringLiteral("Search"));
        fButton = new TFake_Enter_Target(&fForm);
        fButton->move(10, 100);
        fForm.show();
        fForm.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fForm));
        P_Leave();
    }

    // The flag is a global, so it is put back for tests that run later in the same process.
    void TearDown() override { gIs_Need_Table_Update = false; }

    void P_Enter() { fCombo->setFocus(Qt::MouseFocusReason); }
    void P_Leave() { fButton->setFocus(Qt::TabFocusReason); }
    void P_Press_Enter() { QTest::keyClick(fCombo, Qt::Key_Return); }
    void P_Set_Items(const QStringList& xcItems)
    {
        for (const QString& item : xcItems) {
            fCombo->F_Add(item, false);
        }
    }

    QWidget fForm;
    TvnComboBox* fCombo = nullptr;
    TFake_Enter_Target* fButton = nullptr;
};

}  // namespace

TEST_F(Combo_Box, The_History_Is_Stored_Under_The_Name_Alone_And_Shared_By_That_Name)
{
    P_Set_Items({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    fCombo->P_Save();
    EXPECT_EQ(fCombo->objectName(), QStringLiteral("vnComboBox_Search"));
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("vnComboBox_Search"), QString()),
              QStringLiteral("A[$]B[$]C"));

    // A combo on another form finds the history by its name, so the form plays no part in the key.
    // Loading fills the list but keeps the typed text.
    QWidget other_Form;
    TvnComboBox reloaded(&other_Form);
    reloaded.P_Set_Name(QStringLiteral("Search"));
    reloaded.setEditText(QStringLiteral("typed"));
    reloaded.P_Load();
    EXPECT_EQ(F_Items(reloaded), QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(reloaded.currentText(), QStringLiteral("typed"));
}

TEST_F(Combo_Box, An_Empty_Or_Missing_History_Leaves_The_Items)
{
    P_Set_Items({QStringLiteral("kept")});
    fCombo->P_Load();
    EXPECT_EQ(F_Items(*fCombo), QStringList({QStringLiteral("kept")}));

    // An empty stored value counts as no history, so loading it doesn't wipe the items. After a
    // cleared combo is saved, reading likewise falls back to the default.
    P_Write_Configuration_String(fCombo->objectName(), QString());
    fCombo->P_Load();
    EXPECT_EQ(F_Items(*fCombo), QStringList({QStringLiteral("kept")}));

    fCombo->P_Clear();
    fCombo->P_Save();
    EXPECT_EQ(F_Read_Configuration_String(fCombo->objectName(), QStringLiteral("missing")), QStringLiteral("missing"));
}

TEST_F(Combo_Box, The_History_Keeps_Every_Item_Duplicates_And_Empty_Ones_Included)
{
    QStringList items;
    for (int index = 0; index < 50; ++index) {
        items.append(QStringLiteral("item %1").arg(index));
    }
    // These land at indexes 50 to 53. Item 52 comes back without its leading space but with its
    // trailing one, so the expected list is adjusted before the comparison.
    items += {QStringLiteral("dup"), QStringLiteral("dup"), QStringLiteral(" said \"hi\" "), QString()};
    P_Set_Items(items);
    fCombo->P_Save();

    TvnComboBox reloaded;
    reloaded.setObjectName(fCombo->objectName());
    reloaded.P_Load();
    items[52] = QStringLiteral("said \"hi\" ");
    EXPECT_EQ(F_Items(reloaded), items);
}

TEST_F(Combo_Box, Enter_Moves_The_Text_To_The_End_Of_The_History_And_Saves_It)
{
    P_Set_Items({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    fCombo->P_Assign_Enter_Event(fButton);
    fCombo->P_Set_Is_Save(true);
    P_Enter();
    // The history takes the trimmed text: B leaves the middle and goes to the end, giving A, C, B,
    // while the edit keeps the spaces as typed.
    fCombo->setEditText(QStringLiteral(" B "));
    P_Press_Enter();
    EXPECT_EQ(fButton->aSenders, QList<QObject*>{fCombo});
    EXPECT_EQ(F_Items(*fCombo), QStringList({QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));
    EXPECT_EQ(fCombo->currentText(), QStringLiteral(" B "));
    EXPECT_EQ(F_Read_Configuration_String(fCombo->objectName(), QString()), QStringLiteral("A[$]C[$]B"));

    fCombo->setEditText(QStringLiteral("D"));
    P_Press_Enter();
    // An empty text joins the history too, so the saved string ends with a separator and nothing
    // behind it.
    fCombo->setEditText(QString());
    P_Press_Enter();
    EXPECT_EQ(F_Items(*fCombo),
              QStringList({QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("D"),
                           QString()}));
    EXPECT_EQ(F_Read_Configuration_String(fCombo->objectName(), QString()), QStringLiteral("A[$]C[$]B[$]D[$]"));
    EXPECT_EQ(fButton->aSenders.size(), 3);
}

TEST_F(Combo_Box, Enter_Adds_Nothing_By_Itself)
{
    TEnter_Counter counter;
    // The counter sits on the form, so it sees Enter only when the combo lets the key through:
    // once without a bound button, and not again after one is bound.
    fForm.installEventFilter(&counter);
    P_Set_Items({QStringLiteral("A")});
    P_Enter();
    vntest::P_Type_Text(fCombo, QStringLiteral("new"));
    P_Press_Enter();
    EXPECT_EQ(F_Items(*fCombo), QStringList({QStringLiteral("A")}));
    EXPECT_EQ(fCombo->currentText(), QStringLiteral("new"));
    EXPECT_EQ(counter.aCount, 1);

    // With a bound button but without aIs_Save, Enter only clicks it and stops there.
    fCombo->P_Assign_Enter_Event(fButton);
    // The combo had the focus when the button was bound, so it leaves and enters again before the
    // key preview is read. With a bound button the form's preview is off while the combo has the
    // focus and comes back when it leaves.
    P_Leave();
    P_Enter();
    EXPECT_FALSE(F_Form_Key_Preview(&fForm));
    P_Press_Enter();
    EXPECT_EQ(F_Items(*fCombo), QStringList({QStringLiteral("A")}));
    EXPECT_EQ(fButton->aSenders.size(), 1);
    EXPECT_EQ(counter.aCount, 1);
    P_Leave();
    EXPECT_TRUE(F_Form_Key_Preview(&fForm));
}

TEST_F(Combo_Box, Ctrl_S_Clicks_The_Bound_Button_When_Asked)
{
    fCombo->P_Assign_Enter_Event(fButton);
    EXPECT_EQ(fCombo->toolTip(), QStringLiteral("Enter runs it"));
    P_Enter();
    QTest::keyClick(fCombo, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(fButton->aSenders.isEmpty());

    fCombo->P_Set_Is_Use_Control_Save_Key(true);
    P_Leave();
    P_Enter();
    QTest::keyClick(fCombo, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fButton->aSenders.size(), 1);
    // The shortcut needs the focus on the combo: the key is still sent to it after leaving, but
    // adds no click.
    P_Leave();
    QTest::keyClick(fCombo, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fButton->aSenders.size(), 1);
}

TEST_F(Combo_Box, Changing_The_Items_Leaves_The_Text_Unless_An_Item_Is_Selected)
{
    int changes = 0;
    fCombo->setOnChange([&](QObject*) { ++changes; });
    // QComboBox by itself makes the first item added to an empty box current; F_Add with false
    // must leave the text empty and OnChange silent.
    EXPECT_EQ(fCombo->F_Add(QStringLiteral("first"), false), 0);
    EXPECT_EQ(fCombo->currentText(), QString());
    EXPECT_EQ(changes, 0);

    EXPECT_EQ(fCombo->F_Add(QStringLiteral("second"), true), 1);
    EXPECT_EQ(fCombo->currentText(), QStringLiteral("second"));
    EXPECT_EQ(changes, 1);
    // Deleting the selected item keeps its text in the edit and fires no change; the second call
    // finds nothing and returns false.
    EXPECT_TRUE(fCombo->F_Delete(QStringLiteral("second")));
    EXPECT_FALSE(fCombo->F_Delete(QStringLiteral("second")));
    EXPECT_EQ(fCombo->currentText(), QStringLiteral("second"));
    EXPECT_EQ(changes, 1);

    fCombo->P_Null_on_Change();
    fCombo->setEditText(QStringLiteral("quiet"));
    EXPECT_EQ(changes, 1);
    fCombo->P_Assign_on_Change();
    fCombo->setEditText(QStringLiteral("heard"));
    EXPECT_EQ(changes, 2);

    fCombo->P_Clear();
    EXPECT_EQ(fCombo->count(), 0);
    EXPECT_EQ(fCombo->currentText(), QString());
}

TEST_F(Combo_Box, Items_Are_Found_Added_And_Inserted)
{
    P_Set_Items({QStringLiteral("Seoul"), QStringLiteral("82-2-0100"), QStringLiteral("Busan")});
    EXPECT_EQ(fCombo->F_Search(QStringLiteral("Busan")), 2);
    EXPECT_EQ(fCombo->F_Search(QStringLiteral("busan")), -1);
    EXPECT_EQ(fCombo->F_Search(QString()), -1);
    EXPECT_EQ(fCombo->F_Search_n_Select_Sufix(QStringLiteral("0100"), false), 1);
    EXPECT_EQ(fCombo->currentText(), QString());
    EXPECT_EQ(fCombo->F_Search_n_Select_Sufix(QStringLiteral("0100"), true), 1);
    EXPECT_EQ(fCombo->currentText(), QStringLiteral("82-2-0100"));
    // Here the searched text ends with an item, not an item with the text, so it must not match.
    EXPECT_EQ(fCombo->F_Search_n_Select_Sufix(QStringLiteral("longer than Seoul"), true), -1);
    EXPECT_EQ(fCombo->F_Search_n_Select(QStringLiteral("Seoul")), 0);
    EXPECT_EQ(fCombo->currentText(), QStringLiteral("Seoul"));

    // Positions outside the list, -1 and 99, append. The list becomes top, Seoul, 82-2-0100,
    // Busan, last, far, and the text stays Seoul though its index moved from 0 to 1.
    EXPECT_EQ(fCombo->F_Insert(QStringLiteral("last"), -1, false), 3);
    EXPECT_EQ(fCombo->F_Insert(QStringLiteral("top"), 0, false), 0);
    EXPECT_EQ(fCombo->F_Insert(QStringLiteral("far"), 99, false), 5);
    EXPECT_EQ(fCombo->currentText(), QStringLiteral("Seoul"));
    EXPECT_EQ(fCombo->F_Add_n_Select_Uniquely(QStringLiteral("Busan"), true), 3);
    // top exists at 0, so position 4 is ignored and 0 returned. new is missing and goes in at 1,
    // which makes seven items and pushes Busan to 4.
    EXPECT_EQ(fCombo->F_Insert_n_Select_Uniquely(QStringLiteral("top"), 4, false), 0);
    EXPECT_EQ(fCombo->F_Insert_n_Select_Uniquely(QStringLiteral("new"), 1, false), 1);
    EXPECT_EQ(fCombo->count(), 7);
    EXPECT_EQ(fCombo->currentText(), QStringLiteral("Busan"));

    EXPECT_EQ(fCombo->F_Select_First_o_Last(false), 6);
    EXPECT_EQ(fCombo->currentText(), QStringLiteral("far"));
    EXPECT_EQ(fCombo->F_Select_First_o_Last(true), 0);
}

TEST_F(Combo_Box, Phone_And_Text_Readings)
{
    // The phone starts at the plus sign; without one the whole text comes back, spaces included,
    // while aText trims.
    fCombo->setEditText(QStringLiteral("Seoul +82-2-1234"));
    EXPECT_EQ(fCombo->aPhone(), QStringLiteral("+82-2-1234"));
    fCombo->setEditText(QStringLiteral(" 02-1234 "));
    EXPECT_EQ(fCombo->aPhone(), QStringLiteral(" 02-1234 "));
    EXPECT_EQ(fCombo->aText(), QStringLiteral("02-1234"));
}

TEST_F(Combo_Box, The_Comment_Text_Shows_In_Grey_While_The_Combo_Is_Empty)
{
    // currentText returns the comment shown in the edit, whereas aText and aIs_Modified treat the
    // combo as empty. Entering removes it, and leaving with nothing typed brings it back.
    fCombo->P_Set_Comment_Text(QStringLiteral("Search words"));
    fCombo->P_Set_Is_Use_Comment_Text(true);
    EXPECT_EQ(fCombo->currentText(), QStringLiteral("Search words"));
    EXPECT_EQ(fCombo->aText(), QString());
    EXPECT_FALSE(fCombo->aIs_Modified());
    EXPECT_EQ(fCombo->lineEdit()->palette().color(QPalette::Text), F_Color_From_BGR(clGray));

    P_Enter();
    EXPECT_EQ(fCombo->currentText(), QString());
    EXPECT_EQ(fCombo->lineEdit()->palette().color(QPalette::Text), F_Color_From_BGR(clBlack));
    P_Leave();
    EXPECT_EQ(fCombo->currentText(), QStringLiteral("Search words"));
}
