#include "controls/check_box.h"
#include "controls/edit.h"
#include "controls/radio_button_basic.h"
#include "core/configuration_records.h"
#include "core/errors.h"
#include "core/skin_bitmaps.h"
#include "core/skin_drawing.h"
#include "tests/controls/active_form.h"
#include "tests/support/test_environment.h"

#include <QPainter>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>

namespace {

// An edit that records the calls of its own enabled setter.
class TvnRecording_Edit : public TvnEdit
{
    Q_OBJECT

public:
    using TvnEdit::TvnEdit;
    void P_Set_Enabled(bool xcValue) override
    {
        fCalls.append(xcValue);
        TvnEdit::P_Set_Enabled(xcValue);
    }
    QList<bool> fCalls;
};

// A shown, active form with a check box and another control to take the focus.
class Check_Box_Input : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fForm.resize(300, 200);
        fBox = new TvnCheckBox_Basic(&fForm);
        fBox->move(10, 10);
        fBox->setOnClick([this](QObject* xcSender) {
            ++fClicks;
            fSender = xcSender;
        });
        fOther = new QWidget(&fForm);
        fOther->setFocusPolicy(Qt::StrongFocus);
        fOther->setGeometry(10, 100, 50, 20);
        ASSERT_TRUE(F_Show_Active(fForm));
        fOther->setFocus();
    }

    QWidget fForm;
    TvnCheckBox_Basic* fBox = nullptr;
    QWidget* fOther = nullptr;
    int fClicks = 0;
    QObject* fSender = nullptr;
};

// The glyph that the control shows over its colour, cut from the control's picture.
QImage F_Shown_Glyph(QWidget& xvControl, const QPoint& xcTop_Left, const QSize& xcSize)
{
    return xvControl.grab().toImage().copy(QRect(xcTop_Left, xcSize)).convertToFormat(QImage::Format_RGB32);
}

// Part xcPart of the strip drawn over the colour, as the control should show it.
QImage F_Expected_Glyph(const QString& xcStrip, int xcPart, const QColor& xcBackground)
{
    const QImage strip = F_Resource_Bitmap(xcStrip);
    const QRect part = F_Bitmap_Part_Rect(strip.size(), 4, xcPart);
    QImage expected(part.size(), QImage::Format_RGB32);
    expected.fill(xcBackground);
    QPainter painter(&expected);
    painter.drawImage(QPoint(0, 0), strip, part);
    return expected;
}

}  // namespace

TEST(Check_Box_Basic, A_New_Box_Is_An_Unchecked_Tab_Stop_Of_93_By_17_In_The_Family_Skin)
{
    const TEnum_Program_Skin saved = gCommon_Configuration._Program_Skin;
    gCommon_Configuration._Program_Skin = TEnum_Program_Skin::ps_Dark_Night;
    TvnCheckBox_Basic box;
    gCommon_Configuration._Program_Skin = saved;
    EXPECT_EQ(box.size(), QSize(93, 17));
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(box.State(), Qt::Unchecked);
    EXPECT_TRUE(box.Transparent());
    EXPECT_FALSE(box.AutoSize());
    EXPECT_EQ(box.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(box.Program_Skin(), TEnum_Program_Skin::ps_Dark_Night);
    EXPECT_EQ(box.F_Glyph_Kind(), 1);
    EXPECT_FALSE(box.F_Is_Radio());
}

TEST(Check_Box_Basic, Only_A_Change_Of_The_State_In_Code_Fires_OnClick)
{
    TvnCheckBox_Basic box;
    int clicks = 0;
    box.setOnClick([&clicks](QObject*) { ++clicks; });
    box.setChecked(false);
    box.setState(Qt::Unchecked);
    EXPECT_EQ(clicks, 0);
    box.setChecked(true);
    EXPECT_EQ(clicks, 1);
    box.setState(Qt::Checked);
    box.setState(Qt::PartiallyChecked);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(box.Checked());
    box.Click();
    EXPECT_TRUE(box.Checked());
    EXPECT_EQ(clicks, 3);
}

TEST_F(Check_Box_Input, A_Left_Click_Takes_The_Focus_And_Toggles_Once)
{
    QTest::mouseClick(fBox, Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
    EXPECT_TRUE(fBox->hasFocus());
    EXPECT_TRUE(fBox->Checked());
    EXPECT_EQ(fClicks, 1);
    EXPECT_EQ(fSender, fBox);
    QTest::mouseClick(fBox, Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
    EXPECT_FALSE(fBox->Checked());
    EXPECT_EQ(fClicks, 2);
}

TEST_F(Check_Box_Input, An_Error_Of_The_Handler_Is_Shown_And_Stops_At_The_Click)
{
    fBox->setOnClick([](QObject*) { throw EvnError(QStringLiteral("The folder is gone")); });
    QTest::mouseClick(fBox, Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
    EXPECT_TRUE(fBox->Checked());
    EXPECT_TRUE(vntest::F_Messages().F_Texts().join(QLatin1Char('\n')).contains(QStringLiteral("The folder is gone")));
}

TEST_F(Check_Box_Input, A_Right_Click_Or_A_Release_Outside_Does_Not_Toggle)
{
    QTest::mouseClick(fBox, Qt::RightButton, Qt::NoModifier, QPoint(5, 8));
    QTest::mousePress(fBox, Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
    QTest::mouseRelease(fBox, Qt::LeftButton, Qt::NoModifier, QPoint(5, 40));
    EXPECT_FALSE(fBox->Checked());
    EXPECT_EQ(fClicks, 0);
}

TEST_F(Check_Box_Input, Releasing_Space_Or_Enter_Toggles_The_Focused_Box)
{
    const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
    fBox->setFocus();
    int expected_Clicks = 0;
    for (const Qt::Key key : keys) {
        const bool was_Checked = fBox->Checked();
        QTest::keyClick(fBox, key);
        EXPECT_NE(fBox->Checked(), was_Checked) << key;
        EXPECT_EQ(fClicks, ++expected_Clicks) << key;
    }
    QTest::keyClick(fBox, Qt::Key_A);
    EXPECT_EQ(fClicks, expected_Clicks);
}

TEST_F(Check_Box_Input, A_Disabled_Box_Ignores_The_Mouse_And_Its_Accelerator)
{
    fBox->setCaption(QStringLiteral("&Wrap"));
    fBox->setEnabled(false);
    QTest::mouseClick(fBox, Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
    QTest::keyClick(&fForm, Qt::Key_W, Qt::AltModifier);
    EXPECT_FALSE(fBox->Checked());
    EXPECT_EQ(fClicks, 0);
}

TEST_F(Check_Box_Input, The_Accelerator_Of_The_Caption_Focuses_And_Clicks_The_Box)
{
    fBox->setCaption(QStringLiteral("&Wrap"));
    QTest::keyClick(&fForm, Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(fBox->hasFocus());
    EXPECT_TRUE(fBox->Checked());
    EXPECT_EQ(fClicks, 1);
    // A new caption takes its own accelerator; the old one no longer acts.
    fBox->setCaption(QStringLiteral("&Keep"));
    QTest::keyClick(&fForm, Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(fClicks, 1);
    QTest::keyClick(&fForm, Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(fClicks, 2);
}

TEST(Check_Box_Basic, The_Glyph_Is_The_Part_Of_The_Strip_For_The_State)
{
    struct TCase
    {
        bool _Is_Radio;
        bool _Is_Checked;
        bool _Is_Enabled;
        int _Part;
    };
    const TCase cases[] = {
        {false, true, true, 1},  {false, false, true, 2},  {false, true, false, 3},  {false, false, false, 4},
        {true, true, true, 1},   {true, false, true, 2},   {true, true, false, 3},   {true, false, false, 4},
    };
    for (const TCase& c : cases) {
        QWidget form;
        TvnCheckBox_Basic* box = c._Is_Radio ? new TvnRadioButton_Basic(&form) : new TvnCheckBox_Basic(&form);
        box->setProgram_Skin(TEnum_Program_Skin::ps_White_Snow);
        box->resize(60, 20);
        box->setChecked(c._Is_Checked);
        box->setEnabled(c._Is_Enabled);
        const QString strip = c._Is_Radio ? QStringLiteral("RS_WHITE_SNOW_FOR_RADIOBUTTON")
                                          : QStringLiteral("RS_WHITE_SNOW_FOR_CHECKBOX");
        const QImage expected = F_Expected_Glyph(strip, c._Part, box->palette().color(QPalette::Window));
        const QPoint top_Left(1, (box->height() - expected.height()) / 2);
        EXPECT_EQ(F_Shown_Glyph(*box, top_Left, expected.size()), expected)
            << "radio " << c._Is_Radio << ", part " << c._Part;
    }
}

TEST(Check_Box_Basic, Right_To_Left_The_Glyph_Sits_At_The_Right_Edge_In_Either_Skin)
{
    for (const TEnum_Program_Skin skin : {TEnum_Program_Skin::ps_White_Snow, TEnum_Program_Skin::ps_Dark_Night}) {
        QWidget form;
        auto* box = new TvnCheckBox_Basic(&form);
        box->setProgram_Skin(skin);
        box->setLayoutDirection(Qt::RightToLeft);
        box->resize(60, 20);
        const QImage expected =
            F_Expected_Glyph(QStringLiteral("RS_WHITE_SNOW_FOR_CHECKBOX"), 2, box->palette().color(QPalette::Window));
        const QPoint top_Left(60 - expected.width() - 1, (20 - expected.height()) / 2);
        EXPECT_EQ(F_Shown_Glyph(*box, top_Left, expected.size()), expected) << F_Enum_Name(skin).toStdString();
    }
}

TEST(Check_Box_Basic, Auto_Size_Fits_The_Glyph_And_The_Caption_Line)
{
    QFont font;
    font.setPixelSize(12);
    TvnCheckBox_Basic box;
    box.setFont(font);
    box.setCaption(QStringLiteral("Open the folder"));
    EXPECT_EQ(box.size(), QSize(93, 17)) << "without auto size the size stays";
    box.setAutoSize(true);
    const QFontMetrics metrics(font);
    const int glyph_Width = 12;
    const int glyph_Height = 14;
    const int caption_Width = metrics.horizontalAdvance(QStringLiteral("Open the folder"));
    EXPECT_EQ(box.height(), qMax(glyph_Height, metrics.height() + 2) + 4);
    EXPECT_EQ(box.width(), glyph_Width + caption_Width + 8);
    // The accelerator mark takes no room, and a longer caption widens the box.
    box.setCaption(QStringLiteral("&Open the folder"));
    EXPECT_EQ(box.width(), glyph_Width + caption_Width + 8);
    box.setCaption(QStringLiteral("Open the folder again"));
    EXPECT_GT(box.width(), glyph_Width + caption_Width + 8);
}

TEST(Radio_Button_Basic, Clicking_Checks_The_Button_And_Unchecks_Its_Group_Only)
{
    QWidget form;
    auto* first = new TvnRadioButton_Basic(&form);
    auto* second = new TvnRadioButton_Basic(&form);
    auto* other_Group = new TvnRadioButton_Basic(&form);
    other_Group->setGroupIndex(1);
    QStringList fired;
    for (auto* button : {first, second, other_Group}) {
        button->setOnClick([&fired](QObject* xcSender) { fired.append(xcSender->objectName()); });
    }
    first->setObjectName(QStringLiteral("first"));
    second->setObjectName(QStringLiteral("second"));
    other_Group->setObjectName(QStringLiteral("other"));
    EXPECT_TRUE(first->F_Is_Radio());
    EXPECT_EQ(first->F_Glyph_Kind(), 2);

    first->Click();
    other_Group->Click();
    EXPECT_EQ(fired, QStringList({"first", "other"}));
    second->Click();
    EXPECT_FALSE(first->Checked());
    EXPECT_TRUE(second->Checked());
    EXPECT_TRUE(other_Group->Checked()) << "another group index keeps its state";
    EXPECT_EQ(fired, QStringList({"first", "other", "second"})) << "becoming unchecked fires nothing";

    second->Click();
    EXPECT_TRUE(second->Checked());
    EXPECT_EQ(fired.size(), 3) << "clicking a checked button fires nothing";
    second->setChecked(false);
    EXPECT_EQ(fired.size(), 3);
}

TEST(Radio_Button_Basic, Space_And_Enter_Do_Not_Click_A_Radio_Button)
{
    QWidget form;
    auto* button = new TvnRadioButton_Basic(&form);
    ASSERT_TRUE(F_Show_Active(form));
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_FALSE(button->Checked());
}

namespace {

// A form with a check box, a panel and an edit to switch on and off.
class Check_Box_Targets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fForm.resize(400, 300);
        fBox = new TvnCheckBox(&fForm);
        fBox->move(10, 10);
        fPanel = new QWidget(&fForm);
        fPanel->setGeometry(10, 40, 200, 100);
        fOn_Panel = new QWidget(fPanel);
        fOn_Inner = new QWidget(fOn_Panel);
        fEdit = new TvnRecording_Edit(&fForm);
        fEdit->move(10, 200);
        ASSERT_TRUE(F_Show_Active(fForm));
    }

    QWidget fForm;
    TvnCheckBox* fBox = nullptr;
    QWidget* fPanel = nullptr;
    QWidget* fOn_Panel = nullptr;
    QWidget* fOn_Inner = nullptr;
    TvnRecording_Edit* fEdit = nullptr;
};

}  // namespace

TEST(Check_Box, A_New_Form_Box_Is_200_Wide_With_A_Hand_And_A_Font_Of_Its_Own)
{
    QWidget form;
    auto* box = new TvnCheckBox(&form);
    EXPECT_EQ(box->size(), QSize(200, 17));
    EXPECT_EQ(box->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(box->aCheck_Type(), TEnum_Check_Type::ct_Normal);
    const QFont before = box->font();
    QFont large = form.font();
    large.setPointSize(before.pointSize() + 10);
    form.setFont(large);
    EXPECT_EQ(box->font(), before);
}

TEST(Check_Box, The_Name_Follows_The_Naming_Rule_And_Becomes_The_Caption)
{
    TvnCheckBox box;
    box.P_Set_Name(QStringLiteral("  Open Folder After Backup "));
    EXPECT_EQ(box.objectName(), QStringLiteral("vnCheckBox_Open_Folder_After_Backup"));
    EXPECT_EQ(box.aName(), QStringLiteral("Open Folder After Backup"));
    EXPECT_EQ(box.Caption(), QStringLiteral("Open Folder After Backup"));
    box.P_Set_Name(QStringLiteral("   "));
    EXPECT_EQ(box.Caption(), QStringLiteral("Open Folder After Backup"));
}

TEST_F(Check_Box_Targets, Setting_The_Target_Applies_The_State_At_Once_To_The_Panel_And_Its_Own_Controls)
{
    fBox->P_Set_WinControl_For(fPanel);
    EXPECT_FALSE(fPanel->isEnabled());
    EXPECT_FALSE(fOn_Panel->isEnabledTo(fPanel)) << "a control directly on the panel is disabled itself";
    EXPECT_TRUE(fOn_Inner->isEnabledTo(fOn_Panel)) << "deeper controls are left to their parent";
    fOn_Panel->setEnabled(false);
    fBox->setChecked(true);
    EXPECT_TRUE(fPanel->isEnabled());
    EXPECT_TRUE(fOn_Panel->isEnabled());
}

TEST_F(Check_Box_Targets, Both_Targets_Follow_Every_Change_Of_The_State)
{
    struct TWay
    {
        const char* _Name;
        std::function<void(TvnCheckBox*)> _Change;
    };
    const TWay ways[] = {
        {"mouse", [](TvnCheckBox* xcBox) { QTest::mouseClick(xcBox, Qt::LeftButton, Qt::NoModifier, QPoint(5, 8)); }},
        {"space", [](TvnCheckBox* xcBox) {
             xcBox->setFocus();
             QTest::keyClick(xcBox, Qt::Key_Space);
         }},
        {"enter", [](TvnCheckBox* xcBox) {
             xcBox->setFocus();
             QTest::keyClick(xcBox, Qt::Key_Return);
         }},
        {"code", [](TvnCheckBox* xcBox) { xcBox->setChecked(!xcBox->Checked()); }},
    };
    fBox->P_Set_WinControl_For(fPanel);
    fBox->P_Set_WinControl_For_Opposite(fEdit);
    int clicks = 0;
    fBox->P_Set_On_Click([&](QObject* xcSender) {
        ++clicks;
        EXPECT_EQ(xcSender, fBox);
        EXPECT_EQ(fPanel->isEnabled(), fBox->Checked()) << "the targets are updated before aOn_Click";
    });
    for (const TWay& way : ways) {
        for (int round = 0; round < 2; ++round) {
            const int clicks_Before = clicks;
            way._Change(fBox);
            EXPECT_EQ(clicks, clicks_Before + 1) << way._Name;
            EXPECT_EQ(fPanel->isEnabled(), fBox->Checked()) << way._Name;
            EXPECT_EQ(fOn_Panel->isEnabledTo(fPanel), fBox->Checked()) << way._Name;
            EXPECT_EQ(fEdit->isEnabled(), !fBox->Checked()) << way._Name;
        }
    }
}

TEST_F(Check_Box_Targets, An_Edit_Target_Goes_Through_Its_Own_Setter)
{
    fBox->P_Set_WinControl_For(fEdit);
    fBox->setChecked(true);
    EXPECT_EQ(fEdit->fCalls, QList<bool>({false, true}));
    EXPECT_TRUE(fEdit->avnLabel()->isEnabled());
}

TEST_F(Check_Box_Targets, The_Opposite_Target_Waits_For_The_First_Change)
{
    fBox->P_Set_WinControl_For_Opposite(fPanel);
    EXPECT_TRUE(fPanel->isEnabled());
    fBox->setChecked(true);
    EXPECT_FALSE(fPanel->isEnabled());
    fBox->setChecked(false);
    EXPECT_TRUE(fPanel->isEnabled());
}

TEST_F(Check_Box_Targets, Setting_No_Target_Removes_The_Handler)
{
    for (const bool is_Opposite : {false, true}) {
        fBox->P_Set_WinControl_For(fPanel);
        fBox->setChecked(true);
        if (is_Opposite) {
            fBox->P_Set_WinControl_For_Opposite(nullptr);
        } else {
            fBox->P_Set_WinControl_For(nullptr);
        }
        EXPECT_FALSE(fBox->OnClick()) << is_Opposite;
        fBox->setChecked(false);
        EXPECT_TRUE(fPanel->isEnabled()) << is_Opposite;
    }
}

TEST_F(Check_Box_Targets, A_Deleted_Target_Is_Forgotten)
{
    fBox->P_Set_WinControl_For(fPanel);
    delete fPanel;
    EXPECT_EQ(fBox->aWinControl_For(), nullptr);
    fBox->setChecked(true);
    EXPECT_TRUE(fBox->Checked());
}

TEST_F(Check_Box_Targets, Enabling_The_Box_Carries_Its_Target)
{
    fBox->P_Set_WinControl_For(fPanel);
    fBox->setChecked(true);
    fBox->P_Set_Enabled(false);
    EXPECT_FALSE(fBox->isEnabled());
    EXPECT_FALSE(fPanel->isEnabled());
    EXPECT_FALSE(fOn_Panel->isEnabledTo(fPanel));
    fBox->P_Set_Enabled(true);
    EXPECT_TRUE(fPanel->isEnabled());
    fBox->P_Set_WinControl_For_Opposite(fEdit);
    fBox->P_Set_Enabled(false);
    EXPECT_TRUE(fEdit->isEnabled()) << "only aWinControl_For follows the box";
}

TEST_F(Check_Box_Targets, The_Check_Type_Holds_The_State_Until_A_Target_Replaces_It)
{
    struct TCase
    {
        TEnum_Check_Type _Type;
        bool _Start;
        bool _After_Click;
    };
    const TCase cases[] = {
        {TEnum_Check_Type::ct_Always_Check, true, true},
        {TEnum_Check_Type::ct_Always_UnCheck, false, false},
        {TEnum_Check_Type::ct_Normal, false, true},
    };
    for (const TCase& c : cases) {
        TvnCheckBox box;
        box.setChecked(c._Start);
        box.P_Set_Check_Type(c._Type);
        box.Click();
        EXPECT_EQ(box.Checked(), c._After_Click) << F_Enum_Name(c._Type).toStdString();
    }
    fBox->P_Set_Check_Type(TEnum_Check_Type::ct_Always_UnCheck);
    fBox->P_Set_WinControl_For(fPanel);
    fBox->Click();
    EXPECT_TRUE(fBox->Checked());
    EXPECT_TRUE(fPanel->isEnabled());
}

#include "check_box_test.moc"
