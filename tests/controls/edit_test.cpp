/*
 * Drives TvnEdit with key, mouse and focus events and checks the text, the label and the form
 * state that result. The fixture puts an edit and a button on an active form, and P_Enter and
 * P_Leave pass the focus between them, since much of the behaviour hangs on entering or leaving.
 * Balloon hints and sounds go to fakes that record them, and messages come from a small word table
 * set for each test. Many tests run a table of cases, often on one and the same edit, so each pass
 * has to set the type and the text anew.
 */
#include "controls/control_hooks.h"
#include "controls/edit.h"
#include "controls/form_access.h"
#include "core/words.h"
#include "tests/controls/control_fakes.h"
#include "tests/controls/text_control_fakes.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The arguments of one balloon call, kept for comparison; the edit is not owned.
struct TBalloon
{
    QWidget* _Edit = nullptr;
    QString _Text;
    int _Milliseconds = 0;
};

// Hiding does nothing here, so entries stay until a test clears them.
class TFake_Balloon_Hint : public IBalloon_Hint
{
public:
    void P_Show_Balloon_Hint_For_Edit(QWidget* xcEdit, const QString& xcText, int xcMilliseconds) override
    {
        aShown.append({xcEdit, xcText, xcMilliseconds});
    }
    void P_Hide_Balloon_Hint() override {}

    QList<TBalloon> aShown;
};

// Notes each move as a word, so one comparison checks both the number of moves and their order.
class TFake_List : public IRow_Mover
{
public:
    void P_Before() override { aMoves.append(QStringLiteral("before")); }
    void P_Next() override { aMoves.append(QStringLiteral("next")); }

    QStringList aMoves;
};

// Sends the keys of a script: "\b" is Backspace, "\x16" is Ctrl+V, "\x1c" the Left arrow; every other
// character is typed as it stands.
void P_Type(QWidget* xcWidget, const QString& xcScript)
{
    // The control characters are only marks in the script: each goes out as a press of its key and
    // does not reach the edit as text.
    for (const QChar character : xcScript) {
        if (character == QLatin1Char('\b')) {
            QTest::keyClick(xcWidget, Qt::Key_Backspace);
        } else if (character == QChar(0x16)) {
            QTest::keyClick(xcWidget, Qt::Key_V, Qt::ControlModifier);
        } else if (character == QChar(0x1c)) {
            QTest::keyClick(xcWidget, Qt::Key_Left);
        } else {
            vntest::P_Type_Text(xcWidget, QString(character));
        }
    }
}

class Edit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The hook points to a member of the fixture, so TearDown has to withdraw it before the
        // fixture is destroyed.
        P_Install_Balloon_Hint(&fBalloon_Hint);
        // The tests compare balloons and tool tips with these texts, so a change here has to be
        // made there too.
        P_Set_Word_Table({{QStringLiteral("WD0789"), QStringLiteral("Not an e-mail address")},
                          {QStringLiteral("WD1187"), QStringLiteral("Not a SIP address")},
                          {QStringLiteral("WD1025"), QStringLiteral("Enter runs it")}});
        fForm.resize(400, 200);
        fForm.setObjectName(QStringLiteral("TForm_Test"));
        // Starts switched on, so that a test can see the edit switch it off on entering and back
        // on when left.
        P_Set_Form_Key_Preview(&fForm, true);
        fEdit = new TvnEdit(&fForm);
        fEdit->move(10, 40);
        fOther = new QPushButton(&fForm);
        fOther->move(10, 100);
        fForm.show();
        fForm.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fForm));
        // The window gives its first control the focus; each test enters the edit itself.
        P_Leave();
    }

    void TearDown() override
    {
        P_Install_Balloon_Hint(nullptr);
    }

    // With the mouse as reason QLineEdit does not select its text, as it does on Tab, so typed
    // keys are inserted and do not replace what is there. A call has an effect only if the focus
    // was elsewhere before.
    void P_Enter() { fEdit->setFocus(Qt::MouseFocusReason); }
    void P_Leave() { fOther->setFocus(Qt::TabFocusReason); }

    TFake_Balloon_Hint fBalloon_Hint;
    // Declared before the form, so the form and its children are destroyed while the sound player
    // is still installed.
    vntest::TFake_Sound_Player fSound_Player;
    QWidget fForm;
    TvnEdit* fEdit = nullptr;
    QPushButton* fOther = nullptr;
};

}  // namespace

TEST_F(Edit, Each_Edit_Type_Accepts_Only_Its_Keys)
{
    struct TCase
    {
        TEnum_Edit_Type _Type;
        QString _Keys;
        QString _Text;
    };
    // One character of each kind: small and capital letter, digit, point, hyphen, underscore,
    // blank and a Hangul syllable.
    const QString all_Kinds = QStringLiteral("aZ5.-_ \uAC00");
    // Besides the plain filter, the number types must still let editing keys through. "123" and
    // Backspace gives "12"; "12", Left and "3" gives "132". A second point is refused, so "1.5.2"
    // ends as "1.52". In "901010-1a2." the letter and the point are dropped, and Backspace then
    // removes the 2. The literal "12\x1c" "3" is split because the hex escape would otherwise take
    // in the 3.
    const TCase cases[] = {
        {TEnum_Edit_Type::et_Normal, all_Kinds, all_Kinds},
        {TEnum_Edit_Type::et_Password, all_Kinds, all_Kinds},
        {TEnum_Edit_Type::et_Email, all_Kinds, all_Kinds},
        {TEnum_Edit_Type::et_Homepage, all_Kinds, all_Kinds},
        {TEnum_Edit_Type::et_HTTPS, all_Kinds, all_Kinds},
        {TEnum_Edit_Type::et_Number, all_Kinds, QStringLiteral("5")},
        {TEnum_Edit_Type::et_Number, QStringLiteral("123\b"), QStringLiteral("12")},
        {TEnum_Edit_Type::et_Number, QStringLiteral("12\x1c" "3"), QStringLiteral("132")},
        {TEnum_Edit_Type::et_Number, QStringLiteral("1\x16"), QStringLiteral("1")},
        {TEnum_Edit_Type::et_Number_n_Point, all_Kinds, QStringLiteral("5.")},
        {TEnum_Edit_Type::et_Number_n_Point, QStringLiteral("1.5.2"), QStringLiteral("1.52")},
        {TEnum_Edit_Type::et_Number_n_Hyphone, all_Kinds, QStringLiteral("5-")},
        {TEnum_Edit_Type::et_Korean_SSN, QStringLiteral("901010-1a2.\b"), QStringLiteral("901010-1")},
        {TEnum_Edit_Type::et_English_n_Number_n_UnderBar, all_Kinds, QStringLiteral("aZ5_")},
        {TEnum_Edit_Type::et_English_n_Number_n_UnderBar, QStringLiteral("ab\b"), QStringLiteral("a")},
    };
    // If Ctrl+V passed the number filter, the case "1\x16" would end as "199" and not "1".
    QApplication::clipboard()->setText(QStringLiteral("99"));
    for (const TCase& c : cases) {
        // A new edit for each case, so no text or type carries over. It is not shown, as the key
        // events are sent straight to it.
        TvnEdit edit;
        edit.P_Set_Edit_Type(c._Type);
        P_Type(&edit, c._Keys);
        EXPECT_EQ(edit.text(), c._Text) << F_Enum_Name(c._Type).toStdString() << " " << c._Keys.toStdString();
    }
}

TEST_F(Edit, Ctrl_V_Pastes_In_An_Edit_That_Does_Not_Filter)
{
    QApplication::clipboard()->setText(QStringLiteral("99"));
    // The counterpart of the number case above: the default type lets Ctrl+V through, so 99 lands
    // behind the 1.
    P_Type(fEdit, QStringLiteral("1\x16"));
    EXPECT_EQ(fEdit->text(), QStringLiteral("199"));
}

TEST_F(Edit, A_Later_Type_Undoes_The_Former_One)
{
    fEdit->P_Set_Edit_Type(TEnum_Edit_Type::et_Password);
    EXPECT_EQ(fEdit->echoMode(), QLineEdit::Password);
    // The number type has to take back the password echo, and the normal type below has to lift
    // the digit filter, or "ab" would not go in.
    fEdit->P_Set_Edit_Type(TEnum_Edit_Type::et_Number);
    EXPECT_EQ(fEdit->echoMode(), QLineEdit::Normal);
    fEdit->P_Set_Edit_Type(TEnum_Edit_Type::et_Normal);
    P_Type(fEdit, QStringLiteral("ab"));
    EXPECT_EQ(fEdit->text(), QStringLiteral("ab"));
}

TEST_F(Edit, Leaving_Normalises_Addresses_By_Edit_Type)
{
    struct TCase
    {
        TEnum_Edit_Type _Type;
        QString _Text;
        QString _Left;
    };
    const TCase cases[] = {
        {TEnum_Edit_Type::et_Normal, QStringLiteral(" www.velnor.com "), QStringLiteral(" www.velnor.com ")},
        {TEnum_Edit_Type::et_Homepage, QStringLiteral(" www.velnor.com "), QStringLiteral("http://www.velnor.com")},
        {TEnum_Edit_Type::et_Homepage, QStringLiteral("https://velnor.com"), QStringLiteral("https://velnor.com")},
        {TEnum_Edit_Type::et_Homepage, QStringLiteral("http://"), QString()},
        {TEnum_Edit_Type::et_FTP_n_FTPS, QStringLiteral("files.velnor.com"), QStringLiteral("ftp://files.velnor.com")},
        {TEnum_Edit_Type::et_FTP_n_FTPS, QStringLiteral("ftps://files.velnor.com"),
         QStringLiteral("ftps://files.velnor.com")},
        {TEnum_Edit_Type::et_FTP, QStringLiteral("http://files.velnor.com"), QStringLiteral("ftp://files.velnor.com")},
        {TEnum_Edit_Type::et_FTPS, QStringLiteral("files.velnor.com"), QStringLiteral("ftps://files.velnor.com")},
        {TEnum_Edit_Type::et_HTTP, QStringLiteral("https://velnor.com"), QStringLiteral("http://velnor.com")},
        {TEnum_Edit_Type::et_HTTPS, QStringLiteral("velnor.com"), QStringLiteral("https://velnor.com")},
        {TEnum_Edit_Type::et_HTTPS, QStringLiteral("https://"), QString()},
    };
    for (const TCase& c : cases) {
        fEdit->P_Set_Edit_Type(c._Type);
        P_Enter();
        // Set between entering and leaving, because it is the loss of focus that normalises the
        // text. Leaving also prepares the next pass, which could not enter an edit that still had
        // the focus.
        fEdit->setText(c._Text);
        P_Leave();
        EXPECT_EQ(fEdit->text(), c._Left) << F_Enum_Name(c._Type).toStdString() << " " << c._Text.toStdString();
    }
    // Correcting or emptying an address is silent; none of these types brings up a balloon.
    EXPECT_TRUE(fBalloon_Hint.aShown.isEmpty());
}

TEST_F(Edit, Leaving_An_Address_Field_That_Fails_The_Email_Check_Shows_A_Balloon)
{
    struct TCase
    {
        TEnum_Edit_Type _Type;
        QString _Text;
        QString _Balloon;  // empty: none
        int _Milliseconds;
    };
    // An empty e-mail field fails as well. Blanks around a valid address do not count against it.
    // The SIP balloon adds a sample address on a second line and stays for 4000 ms, not 2000.
    const TCase cases[] = {
        {TEnum_Edit_Type::et_Email, QString(), QStringLiteral("Not an e-mail address"), 2000},
        {TEnum_Edit_Type::et_Email, QStringLiteral("someone@"), QStringLiteral("Not an e-mail address"), 2000},
        {TEnum_Edit_Type::et_Email, QStringLiteral(" someone@velnor.com "), QString(), 0},
        {TEnum_Edit_Type::et_SIP, QStringLiteral("1004"),
         QStringLiteral("Not a SIP address\r\nuser@sip.example.com"), 4000},
        {TEnum_Edit_Type::et_SIP, QStringLiteral("1004@sip.velnor.com"), QString(), 0},
    };
    for (const TCase& c : cases) {
        // The same fake serves all cases, and a size of exactly 1 is expected for each failing
        // one.
        fBalloon_Hint.aShown.clear();
        // Switched off first, so that finding it on after the balloon shows that the edit turned
        // it on.
        P_Set_Form_Show_Hint(&fForm, false);
        fEdit->P_Set_Edit_Type(c._Type);
        P_Enter();
        fEdit->setText(c._Text);
        P_Leave();
        if (c._Balloon.isEmpty()) {
            EXPECT_TRUE(fBalloon_Hint.aShown.isEmpty()) << c._Text.toStdString();
            continue;
        }
        ASSERT_EQ(fBalloon_Hint.aShown.size(), 1) << c._Text.toStdString();
        EXPECT_EQ(fBalloon_Hint.aShown[0]._Edit, fEdit);
        EXPECT_EQ(fBalloon_Hint.aShown[0]._Text, c._Balloon);
        EXPECT_EQ(fBalloon_Hint.aShown[0]._Milliseconds, c._Milliseconds);
        EXPECT_TRUE(F_Form_Show_Hint(&fForm));
        // A text that fails the check is left as it was typed, so the user can correct it.
        EXPECT_EQ(fEdit->text(), c._Text);
    }
}

TEST_F(Edit, Text_Reads_Trimmed_With_Hyphens_Tidied_For_Number_Types)
{
    struct TCase
    {
        TEnum_Edit_Type _Type;
        QString _Text;
        QString _Read;
    };
    // The results fit one pass that turns "--" into "-" and then drops one hyphen at each end.
    // "--12--3-" becomes "-12-3-" and then "12-3", while "----5" becomes "--5" and then "-5", so a
    // long run of hyphens is not removed entirely. et_Normal only trims.
    const TCase cases[] = {
        {TEnum_Edit_Type::et_Number, QStringLiteral("--12--3-"), QStringLiteral("12-3")},
        {TEnum_Edit_Type::et_Number_n_Hyphone, QStringLiteral(" -010-1234- "), QStringLiteral("010-1234")},
        {TEnum_Edit_Type::et_Korean_SSN, QStringLiteral("----5"), QStringLiteral("-5")},
        {TEnum_Edit_Type::et_Normal, QStringLiteral(" --12--3- "), QStringLiteral("--12--3-")},
    };
    for (const TCase& c : cases) {
        fEdit->P_Set_Edit_Type(c._Type);
        // setText does not go through the key filter, which is how hyphens get into an et_Number
        // edit here.
        fEdit->setText(c._Text);
        EXPECT_EQ(fEdit->aText(), c._Read) << c._Text.toStdString();
    }
    // P_Set_Text trims when it writes: text() gives the raw content, and the blanks are already
    // gone.
    fEdit->P_Set_Text(QStringLiteral("  x  "));
    EXPECT_EQ(fEdit->text(), QStringLiteral("x"));
}

TEST_F(Edit, A_Maximum_Length_Of_0_Means_No_Limit)
{
    fEdit->P_Set_Max_Length(3);
    P_Type(fEdit, QStringLiteral("12345"));
    EXPECT_EQ(fEdit->text(), QStringLiteral("123"));
    // QLineEdit itself would take a maximum of 0 as room for no characters, so the edit has to
    // translate it, yet aMax_Length() still gives back 0.
    fEdit->P_Set_Max_Length(0);
    EXPECT_EQ(fEdit->aMax_Length(), 0);
    P_Type(fEdit, QStringLiteral("45"));
    EXPECT_EQ(fEdit->text(), QStringLiteral("12345"));
    fEdit->setText(QString(1000, QLatin1Char('x')));
    EXPECT_EQ(fEdit->text().size(), 1000);
}

TEST_F(Edit, The_Name_Rule_Names_The_Edit_Clears_Its_Text_And_Labels_It)
{
    fEdit->setText(QStringLiteral("old"));
    // The name is trimmed first; the object name gets the prefix vnEdit_ and an underscore for the
    // inner blank, while the label keeps the blank. The old text is dropped.
    fEdit->P_Set_Name(QStringLiteral(" Domain Name "));
    EXPECT_EQ(fEdit->objectName(), QStringLiteral("vnEdit_Domain_Name"));
    EXPECT_EQ(fEdit->aName(), QStringLiteral("Domain Name"));
    EXPECT_EQ(fEdit->aLabel(), QStringLiteral("Domain Name"));
    EXPECT_EQ(fEdit->text(), QString());

    fEdit->setText(QStringLiteral("kept"));
    // A name of blanks only is ignored as a whole: neither the object name nor the text changes.
    fEdit->P_Set_Name(QStringLiteral("  "));
    EXPECT_EQ(fEdit->objectName(), QStringLiteral("vnEdit_Domain_Name"));
    EXPECT_EQ(fEdit->text(), QStringLiteral("kept"));
}

TEST_F(Edit, The_Label_Follows_The_Edit)
{
    fEdit->P_Set_Title(QStringLiteral("Domain"));
    TvnLabel* label = fEdit->avnLabel();
    ASSERT_NE(label, nullptr);
    fEdit->setGeometry(30, 80, 200, 21);
    // The label stands 2 pixels right of the edit's left side, 30 + 2 = 32, with a gap of 3 above
    // its top. It has to follow a plain setGeometry, not only the edit's own setters.
    EXPECT_EQ(label->pos(), QPoint(32, 80 - label->height() - 3));
    fEdit->P_Set_Is_Visible(false);
    EXPECT_FALSE(fEdit->aIs_Visible());
    EXPECT_TRUE(label->isHidden());
    fEdit->P_Set_Is_Visible(true);
    EXPECT_FALSE(label->isHidden());
    // Passing true disables the edit and its label at once; P_Set_Enabled then brings the label
    // back.
    fEdit->P_Set_Is_Not_Affect_Enable(true);
    EXPECT_FALSE(fEdit->isEnabled());
    EXPECT_FALSE(label->isEnabled());
    fEdit->P_Set_Enabled(true);
    EXPECT_TRUE(label->isEnabled());
}

TEST_F(Edit, The_Comment_Text_Shows_In_Grey_While_The_Edit_Is_Empty)
{
    int changes = 0;
    fEdit->setOnChange([&changes](QObject*) { ++changes; });
    fEdit->setText(QStringLiteral("typed"));
    EXPECT_EQ(changes, 1);

    // Replaces the typed text without calling the change handler, so the counter stays at 1. The
    // comment is really in text(); aText() gives an empty string for it, so callers should read
    // through aText() to avoid taking the comment for input.
    fEdit->P_Set_Comment_Text(QStringLiteral("Domain, e.g. velnor.com"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(fEdit->text(), QStringLiteral("Domain, e.g. velnor.com"));
    EXPECT_EQ(fEdit->palette().color(QPalette::Text), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(fEdit->toolTip(), QStringLiteral("Domain, e.g. velnor.com"));
    EXPECT_EQ(fEdit->aText(), QString());
    EXPECT_FALSE(fEdit->aIs_Modified());

    P_Enter();
    EXPECT_EQ(fEdit->text(), QString());
    EXPECT_EQ(fEdit->palette().color(QPalette::Text), QColor(Qt::black));
    // Becomes true on entering, before anything is typed, because the comment has been taken out.
    EXPECT_TRUE(fEdit->aIs_Modified());
    P_Leave();
    EXPECT_EQ(fEdit->text(), QStringLiteral("Domain, e.g. velnor.com"));

    fEdit->setText(QStringLiteral("velnor.com"));
    // The edit does not have the focus, so clearing it brings the comment back at once.
    fEdit->P_Clear();
    EXPECT_EQ(fEdit->text(), QStringLiteral("Domain, e.g. velnor.com"));
}

TEST_F(Edit, Leaving_A_Homepage_Edit_Never_Turns_Its_Comment_Into_An_Address)
{
    fEdit->P_Set_Edit_Type(TEnum_Edit_Type::et_Homepage);
    fEdit->P_Set_Comment_Text(QStringLiteral("Homepage"));
    P_Enter();
    // Leaving first empties the bare scheme, and only then may the comment appear. In the other
    // order the comment itself would be taken for an address and given a scheme.
    fEdit->setText(QStringLiteral("http://"));
    P_Leave();
    EXPECT_EQ(fEdit->text(), QStringLiteral("Homepage"));
    // Entering and leaving without typing must not turn the comment into an address either.
    P_Enter();
    P_Leave();
    EXPECT_EQ(fEdit->text(), QStringLiteral("Homepage"));
}

TEST_F(Edit, Enter_Clicks_The_Bound_Button_And_Does_Not_Reach_The_Form)
{
    auto* button = new vntest::TFake_Enter_Target(&fForm);
    vntest::TEnter_Counter counter;
    // Qt passes a key event that a widget ignores on to its parent, so a count of 0 shows that the
    // edit kept Enter to itself.
    fForm.installEventFilter(&counter);
    fEdit->P_Assign_Enter_Event(button);
    // Binding a target also sets the tool tip, from the word WD1025.
    EXPECT_EQ(fEdit->toolTip(), QStringLiteral("Enter runs it"));

    P_Enter();
    // With a target bound, the form's key preview is off as long as the edit has the focus;
    // leaving restores it.
    EXPECT_FALSE(F_Form_Key_Preview(&fForm));
    QTest::keyClick(fEdit, Qt::Key_Return);
    ASSERT_EQ(button->aSenders.size(), 1);
    EXPECT_EQ(button->aSenders[0], fEdit);
    EXPECT_EQ(counter.aCount, 0);
    P_Leave();
    EXPECT_TRUE(F_Form_Key_Preview(&fForm));
}

TEST_F(Edit, Without_An_Enter_Target_Enter_Reaches_The_Form)
{
    vntest::TEnter_Counter counter;
    fForm.installEventFilter(&counter);
    P_Enter();
    QTest::keyClick(fEdit, Qt::Key_Return);
    EXPECT_EQ(counter.aCount, 1);
    // With no target and no key list the edit leaves the preview alone.
    EXPECT_TRUE(F_Form_Key_Preview(&fForm));
}

TEST_F(Edit, Ctrl_S_Clicks_The_Bound_Button_And_Arrows_Move_The_List)
{
    auto* button = new vntest::TFake_Enter_Target(&fForm);
    TFake_List list;
    fEdit->P_Assign_Enter_Event(button);
    fEdit->P_Set_Is_Use_Control_Save_Key(true);
    // Up counts as a step back and Page Down as a step forward; the edit only gets a pointer to
    // the list.
    fEdit->P_Set_vnListView_For_Move(&list);
    P_Enter();
    QTest::keyClick(fEdit, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(button->aSenders.size(), 1);
    QTest::keyClick(fEdit, Qt::Key_Up);
    QTest::keyClick(fEdit, Qt::Key_PageDown);
    EXPECT_EQ(list.aMoves, QStringList({QStringLiteral("before"), QStringLiteral("next")}));
    P_Leave();
    // The key is sent straight to the edit although it has lost the focus, so the edit itself has
    // to turn it down; the count stays at 1.
    QTest::keyClick(fEdit, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(button->aSenders.size(), 1);
}

TEST_F(Edit, The_Key_Lists_Act_While_The_Edit_Has_The_Focus)
{
    // The accessor gives access to the edit's own list, so assigning to it changes the filter
    // directly.
    fEdit->asList_For_UnPermit_Key() = QStringList({QStringLiteral("a")});
    P_Enter();
    // A filled key list switches the preview off just as an Enter target does.
    EXPECT_FALSE(F_Form_Key_Preview(&fForm));
    P_Type(fEdit, QStringLiteral("abca"));
    EXPECT_EQ(fEdit->text(), QStringLiteral("bc"));
    P_Leave();
    EXPECT_TRUE(F_Form_Key_Preview(&fForm));

    fEdit->clear();
    fEdit->asList_For_UnPermit_Key().clear();
    // The permit list and the edit type both have to agree. "1" passes both, "x" is on the list
    // but is no digit, and "2" is a digit but not on the list, so "1x2" leaves "1".
    fEdit->asList_For_Permit_Key() = QStringList({QStringLiteral("1"), QStringLiteral("x")});
    fEdit->P_Set_Edit_Type(TEnum_Edit_Type::et_Number);
    P_Enter();
    P_Type(fEdit, QStringLiteral("1x2"));
    EXPECT_EQ(fEdit->text(), QStringLiteral("1"));
}

TEST_F(Edit, Ctrl_Click_Pastes_And_Ctrl_Shift_Click_Copies)
{
    QStringList copied;
    QStringList pasted;
    fEdit->P_Set_On_Copy_To_Clipboard([&copied](const QString& xcText) { copied.append(xcText); });
    fEdit->P_Set_On_Paste_From_Clipboard([&pasted](const QString& xcText) { pasted.append(xcText); });
    fEdit->P_Set_Is_Copy_To_ClipBoard_on_MouseDown(true);
    fEdit->P_Set_Is_Paste_From_ClipBoard_on_MouseDown(true);

    fEdit->setText(QStringLiteral("velnor.com"));
    // Emptied first, so that the text found there afterwards can only come from the click.
    QApplication::clipboard()->clear();
    QTest::mouseClick(fEdit, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("velnor.com"));
    EXPECT_EQ(copied, QStringList({QStringLiteral("velnor.com")}));

    QApplication::clipboard()->setText(QStringLiteral("pasted.com"));
    // Pasting replaces the whole text; it does not insert at the cursor.
    QTest::mouseClick(fEdit, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(fEdit->text(), QStringLiteral("pasted.com"));
    EXPECT_EQ(pasted, QStringList({QStringLiteral("pasted.com")}));
    // One sound for the copy and one for the paste.
    EXPECT_EQ(fSound_Player.aPlayed.size(), 2);
    EXPECT_EQ(fSound_Player.aPlayed.value(0), TEnum_Sound_Type::st_Copy_To_Clipboard);

    QApplication::clipboard()->setText(QStringLiteral("other.com"));
    // Without Ctrl the click leaves the text alone, although both flags are on.
    QTest::mouseClick(fEdit, Qt::LeftButton);
    EXPECT_EQ(fEdit->text(), QStringLiteral("pasted.com"));

    // An empty clipboard pastes nothing and plays nothing.
    QApplication::clipboard()->clear();
    QTest::mouseClick(fEdit, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(fEdit->text(), QStringLiteral("pasted.com"));
    EXPECT_EQ(fSound_Player.aPlayed.size(), 2);
}

TEST_F(Edit, Switching_Off_Either_Clipboard_Flag_Stops_Both)
{
    fEdit->P_Set_Is_Copy_To_ClipBoard_on_MouseDown(true);
    fEdit->P_Set_Is_Paste_From_ClipBoard_on_MouseDown(true);
    // Only the paste flag is switched off, yet copying stops as well: the clipboard keeps "before"
    // and no sound is played.
    fEdit->P_Set_Is_Paste_From_ClipBoard_on_MouseDown(false);
    fEdit->setText(QStringLiteral("velnor.com"));
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mouseClick(fEdit, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_TRUE(fSound_Player.aPlayed.isEmpty());
}

TEST_F(Edit, Read_Only_Turns_The_Field_Grey)
{
    // Takes a pixel near the right edge, inside the border and away from where text starts, so it
    // shows the fill colour. Each call paints the edit anew.
    const auto background = [this] { return fEdit->grab().toImage().pixelColor(fEdit->width() - 4, 4); };
    EXPECT_EQ(background(), QColor(Qt::white));
    fEdit->setReadOnly(true);
    EXPECT_EQ(background(), QColor(0xF3, 0xF3, 0xF3));
    fEdit->setReadOnly(false);
    EXPECT_EQ(background(), QColor(Qt::white));
}

TEST_F(Edit, Checks_Of_The_Text)
{
    fEdit->setText(QStringLiteral(" 010-1234 5678 "));
    // The phone number loses hyphens and blanks, also inner ones; F_Verify_Text only trims.
    EXPECT_EQ(fEdit->F_Phone(), QStringLiteral("01012345678"));
    EXPECT_EQ(fEdit->F_Verify_Text(), QStringLiteral("010-1234 5678"));
    EXPECT_EQ(F_Get_Trimmed_Text(fEdit), QStringLiteral("010-1234 5678"));

    fEdit->setText(QStringLiteral("/some/folder/Report.final.txt"));
    // Drops the folder and only the last extension, so the inner point stays.
    EXPECT_EQ(fEdit->aPure_File_Name(), QStringLiteral("Report.final"));

    fEdit->setText(QStringLiteral("velnor.com"));
    EXPECT_EQ(fEdit->aHomepage(), QStringLiteral("http://velnor.com"));
}

TEST_F(Edit, Verify_Value_Checks_The_Path_By_Browse_Type)
{
    const QString folder = QDir::tempPath();
    fEdit->setText(folder);
    // Without a browse type even an existing folder fails; as a file to open it fails too, since
    // the path is a folder.
    EXPECT_FALSE(fEdit->F_Verify_Value());
    fEdit->P_Set_Browse_Type(TEnum_Browse_Type::bt_Folder_Open);
    EXPECT_TRUE(fEdit->F_Verify_Value());
    fEdit->P_Set_Browse_Type(TEnum_Browse_Type::bt_File_Open);
    EXPECT_FALSE(fEdit->F_Verify_Value());
}

TEST_F(Edit, A_Second_Init_Sets_The_Type_Field_Back_Without_The_Setter)
{
    fEdit->P_Set_Edit_Type(TEnum_Edit_Type::et_Password);
    fEdit->P_Set_IME_Mode(TEnum_IME_Mode::ime_English);
    // Resets the fields only. The edit then reports et_Normal while it still echoes as a password
    // field, so a second P_Init is no way to undo a type.
    fEdit->P_Init();
    EXPECT_EQ(fEdit->aEdit_Type(), TEnum_Edit_Type::et_Normal);
    EXPECT_EQ(fEdit->aIME_Mode(), TEnum_IME_Mode::ime_None);
    EXPECT_EQ(fEdit->echoMode(), QLineEdit::Password);
    EXPECT_NE(fEdit->avnLabel(), nullptr);
}
