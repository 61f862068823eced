#include "controls/basic_action.h"
#include "controls/button.h"
#include "controls/enumeration_chooser.h"
#include "controls/image_list.h"
#include "controls/popup_menu.h"
#include "core/configuration_records.h"
#include "core/timer.h"
#include "core/words.h"
#include "tests/controls/control_fakes.h"
#include "tests/support/test_environment.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using enum TEnum_Button_Type;

// Opens the button's right-click menu far enough to build it, and gives its entries' captions.
QStringList F_Value_Menu_Captions(TvnButton& xvButton)
{
    TvnPopUpMenu* menu = xvButton.avnPopUpMenu();
    if (!menu) {
        return {};
    }
    emit menu->aboutToShow();
    QStringList captions;
    for (const TvnMenuItem* item : menu->F_Items()) {
        captions.append(item->aCaption());
    }
    return captions;
}

class TFake_DateTime_Picker : public IDateTime_Picker
{
public:
    TFake_DateTime_Picker() { P_Install_DateTime_Picker(this); }
    ~TFake_DateTime_Picker() override { P_Install_DateTime_Picker(nullptr); }
    TFake_DateTime_Picker(const TFake_DateTime_Picker&) = delete;
    TFake_DateTime_Picker& operator=(const TFake_DateTime_Picker&) = delete;

    bool F_ShowModal(QWidget* xcMother_Form, const QString& xcTitle, TvnButton* xcvnButton,
                     TEnum_Type_of_Select_DateTime xcType, qint64 xcLimit_UnixTime) override
    {
        aMother_Form = xcMother_Form;
        aTitle = xcTitle;
        aButton = xcvnButton;
        aType = xcType;
        aLimit = xcLimit_UnixTime;
        ++aCalls;
        xcvnButton->P_Set_Unix_DateTime(aChosen);
        return true;
    }

    qint64 aChosen = 0;
    int aCalls = 0;
    QWidget* aMother_Form = nullptr;
    QString aTitle;
    TvnButton* aButton = nullptr;
    TEnum_Type_of_Select_DateTime aType = TEnum_Type_of_Select_DateTime::tosd_DateTime;
    qint64 aLimit = -1;
};

class Button : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fSaved_Country_Code = gCommon_Configuration._Default_Country_Phone_Code;
        gCommon_Configuration._Default_Country_Phone_Code = QStringLiteral("South Korea +82");
        P_Set_Word_Table({{QStringLiteral("WD0069"), QStringLiteral("Delete")},
                          {QStringLiteral("WD0600"), QStringLiteral("Copy")},
                          {QStringLiteral("WD0739"), QStringLiteral("No such file")},
                          {QStringLiteral("WD0828"), QStringLiteral("Right-click")}});
    }
    void TearDown() override { gCommon_Configuration._Default_Country_Phone_Code = fSaved_Country_Code; }

    // A button whose form handler counts the clicks that reach it.
    void P_Give_Form_Handler(TvnButton& xvButton)
    {
        xvButton.setOnClick([this](QObject*) { ++fForm_Clicks; });
    }

    int fForm_Clicks = 0;
    vntest::TFake_Sound_Player fSounds;

private:
    QString fSaved_Country_Code;
};

}  // namespace

TEST_F(Button, Each_Type_Sets_Its_Image_Click_And_Value_Menu)
{
    constexpr int cKept = 999;
    struct TCase
    {
        TEnum_Button_Type _Type;
        int _ImageIndex;
        bool _Is_Typed_Click;
        bool _Is_Value_Menu;
    };
    const TCase cases[] = {
        {bt_Save, 17, false, false},           {bt_Search, 21, false, false},
        {bt_DateTime, 74, true, false},        {bt_Add, 3, false, false},
        {bt_Delete, 7, false, false},          {bt_File_Open, 13, true, false},
        {bt_Form_WebCam, cKept, false, false}, {bt_Cancel, 24, false, false},
        {bt_Close, 152, true, false},          {bt_Check, 5, false, false},
        {bt_Google, 137, true, true},          {bt_Yahoo, 136, true, true},
        {bt_Homepage, 10, true, true},         {bt_ID, 47, true, true},
        {bt_MSN, 156, true, true},             {bt_Skype_ID, cKept, true, true},
        {bt_Password_With_Popup, cKept, true, false},
        {bt_Password_Without_Popup, cKept, true, false},
        {bt_Password_Change_Without_Popup, cKept, true, false},
        {bt_Email, 47, true, true},            {bt_Office_Phone, cKept, true, true},
        {bt_Fax, 155, true, true},             {bt_Office_Fax, 155, true, true},
        {bt_SIP, cKept, true, true},           {bt_Phone, cKept, true, true},
        {bt_Address, 111, true, true},         {bt_Select, 13, false, false},
        {bt_File_Browse, cKept, true, false},  {bt_Cellular, cKept, true, true},
        {bt_sDate, cKept, true, true},         {bt_Copy_To_Clipboard, 58, true, false},
    };
    for (const TCase& c : cases) {
        const std::string name = F_Enum_Name(c._Type).toStdString();
        TvnButton button;
        button.P_Set_ImageIndex(cKept);
        fForm_Clicks = 0;
        P_Give_Form_Handler(button);
        button.P_Set_Button_Type(c._Type);
        EXPECT_EQ(button.aButton_Type(), c._Type) << name;
        EXPECT_EQ(button.aImageIndex(), c._ImageIndex) << name;
        EXPECT_EQ(button.aImages(), F_vnImageList_Mother()) << name;
        button.click();
        EXPECT_EQ(fForm_Clicks, c._Is_Typed_Click ? 0 : 1) << name;
        EXPECT_EQ(button.avnPopUpMenu() != nullptr, c._Is_Value_Menu) << name;
        EXPECT_EQ(button.Action_Delete != nullptr, c._Is_Value_Menu) << name;
        EXPECT_EQ(button.Action_Copy_Name_To_Clipboard != nullptr,
                  c._Is_Value_Menu || c._Type == bt_Copy_To_Clipboard)
            << name;
    }
}

TEST_F(Button, A_Type_Without_Image_Leaves_A_Button_Without_Picture_Alone)
{
    TvnButton button;
    button.P_Set_Button_Type(bt_Phone);
    EXPECT_EQ(button.aImageIndex(), -1);
    EXPECT_EQ(button.aImages(), nullptr);
}

TEST_F(Button, Setting_The_Current_Type_Again_Does_Nothing)
{
    TvnButton button;
    P_Give_Form_Handler(button);
    button.P_Set_Button_Type(bt_None);
    button.click();
    EXPECT_EQ(fForm_Clicks, 1);
    EXPECT_EQ(button.aImages(), nullptr);

    button.P_Set_Button_Type(bt_Google);
    TvnPopUpMenu* menu = button.avnPopUpMenu();
    button.P_Set_ImageIndex(3);
    P_Give_Form_Handler(button);
    button.P_Set_Button_Type(bt_Google);
    EXPECT_EQ(button.aImageIndex(), 3);
    EXPECT_EQ(button.avnPopUpMenu(), menu);
    button.click();
    EXPECT_EQ(fForm_Clicks, 2);
}

TEST_F(Button, Values_Show_And_Copy_By_Type)
{
    struct TCase
    {
        TEnum_Button_Type _Type;
        QString _Value;
        QString _Caption;
        QString _Copied;
    };
    const TCase cases[] = {
        {bt_Phone, "+82 10-1234-5678", "10-1234-5678", "10-1234-5678"},
        {bt_Office_Phone, "+82 2-555-1234", "2-555-1234", "2-555-1234"},
        {bt_Fax, "+82 2-555-1235", "2-555-1235", "2-555-1235"},
        {bt_Office_Fax, "+82 2-555-1236", "2-555-1236", "2-555-1236"},
        {bt_Cellular, "+82 1012345678", "101-234-5678", "1012345678"},
        {bt_Phone, "+1 555 0100", "+1 555 0100", "+1 555 0100"},
        {bt_ID, "+82 someone", "+82 someone", "+82 someone"},
        {bt_Email, "someone@velnor.example", "someone@velnor.example", "someone@velnor.example"},
    };
    for (const TCase& c : cases) {
        const std::string name = c._Value.toStdString();
        TvnButton button;
        button.P_Set_Button_Type(c._Type);
        button.P_Set_Value(c._Value);
        EXPECT_EQ(button.aValue(), c._Value) << name;
        EXPECT_EQ(button.text(), c._Caption) << name;
        EXPECT_EQ(button.toolTip(), QStringLiteral("Right-click")) << name;
        fSounds.aPlayed.clear();
        EXPECT_TRUE(button.Action_Copy_Name_To_Clipboard->F_Execute()) << name;
        EXPECT_EQ(QApplication::clipboard()->text(), c._Copied) << name;
        EXPECT_EQ(fSounds.aPlayed, QList<TEnum_Sound_Type>{TEnum_Sound_Type::st_Copy_To_Clipboard}) << name;
    }
}

TEST_F(Button, An_Empty_Value_Empties_The_Caption_And_The_Hint)
{
    TvnButton button;
    button.P_Set_Button_Type(bt_Phone);
    button.P_Set_Value(QStringLiteral("+82 10-1234-5678"));
    button.P_Set_Value(QString());
    EXPECT_TRUE(button.text().isEmpty());
    EXPECT_TRUE(button.toolTip().isEmpty());
}

TEST_F(Button, An_Address_Button_Copies_Its_Trimmed_Address)
{
    TvnButton button;
    button.P_Set_Button_Type(bt_Address);
    button.P_Set_Value(QStringLiteral("Office"));
    button.P_Set_Address(QStringLiteral("  12 Main Street  "));
    button.Action_Copy_Name_To_Clipboard->F_Execute();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12 Main Street"));
}

TEST_F(Button, A_Hidden_Text_Shows_Masked)
{
    TvnButton button;
    button.P_Set_Hidden_Text(QStringLiteral("secret"));
    EXPECT_EQ(button.text(), QStringLiteral("******"));
    EXPECT_EQ(button.aValue(), QStringLiteral("secret"));
    EXPECT_EQ(button.aHidden_Text(), QStringLiteral("secret"));
    button.P_Set_Hidden_Text_Amount(3);
    EXPECT_EQ(button.text(), QStringLiteral("***"));
    EXPECT_EQ(button.aHidden_Text(), QStringLiteral("secret"));
}

TEST_F(Button, The_Value_Menu_Offers_Delete_Only_When_Not_Read_Only_And_Only_With_A_Value)
{
    TvnButton button;
    button.P_Set_Button_Type(bt_Address);
    EXPECT_TRUE(button.aIs_ReadOnly());
    EXPECT_TRUE(F_Value_Menu_Captions(button).isEmpty());

    button.P_Set_Address(QStringLiteral("12 Main Street"));
    EXPECT_EQ(F_Value_Menu_Captions(button), QStringList{QStringLiteral("Copy")});

    button.P_Set_Is_ReadOnly(false);
    EXPECT_EQ(F_Value_Menu_Captions(button), (QStringList{QStringLiteral("Delete"), QStringLiteral("Copy")}));

    TvnButton date_Button;
    date_Button.P_Set_Button_Type(bt_sDate);
    date_Button.P_Set_sDateTime(QStringLiteral("+1387403400"));
    EXPECT_EQ(F_Value_Menu_Captions(date_Button), QStringList{QStringLiteral("Copy")});
}

TEST_F(Button, Delete_Clears_The_Value_And_An_Address_Leaves_Its_Position_At_Minus_1000)
{
    TvnButton button;
    button.P_Set_Button_Type(bt_Address);
    button.P_Set_Value(QStringLiteral("Office"));
    button.P_Set_Address(QStringLiteral("12 Main Street"));
    button.P_Set_Default_Country_Code(QStringLiteral("82"));
    button.P_Set_Latitude(QStringLiteral("37.5"));
    button.P_Set_Longitude(QStringLiteral("127.0"));
    button.P_Set_sDateTime(QStringLiteral("+1387403400"));
    button.Action_Delete->F_Execute();
    EXPECT_TRUE(button.aValue().isEmpty());
    EXPECT_TRUE(button.text().isEmpty());
    EXPECT_TRUE(button.aAddress().isEmpty());
    EXPECT_TRUE(button.aDefault_Country_Code().isEmpty());
    EXPECT_TRUE(button.asDateTime().isEmpty());
    EXPECT_EQ(button.aUnix_DateTime(), 0);
    EXPECT_EQ(button.aLatitude(), QStringLiteral("-1000"));
    EXPECT_EQ(button.aLongitude(), QStringLiteral("-1000"));
}

TEST_F(Button, Delete_Of_A_Password_Button_Ends_Its_Left_Click_Menu)
{
    TvnButton button;
    button.P_Set_Button_Type(bt_Password_With_Popup);
    button.P_Set_Hidden_Text(QStringLiteral("secret"));
    int popups = 0;
    button.P_Set_On_Popup([&popups](QObject*) { ++popups; });
    button.P_Set_Is_On_Click_PopUpMenu(true);
    TvnPopUpMenu* former_Menu = button.avnPopUpMenu();

    button.P_on_Action_Delete_Value(nullptr);
    EXPECT_TRUE(button.aHidden_Text().isEmpty());
    EXPECT_FALSE(button.aIs_On_Click_PopUpMenu());
    EXPECT_NE(button.avnPopUpMenu(), former_Menu);
    emit button.avnPopUpMenu()->aboutToShow();
    EXPECT_EQ(popups, 0);
}

TEST_F(Button, A_Left_Click_Can_Open_The_Menu)
{
    TvnButton button;
    int popups = 0;
    button.P_Set_On_Popup([&popups](QObject*) { ++popups; });
    button.P_Set_Is_On_Click_PopUpMenu(true);
    button.click();
    EXPECT_EQ(popups, 1);
    button.avnPopUpMenu()->close();

    button.P_Set_Is_On_Click_PopUpMenu(false);
    button.click();
    EXPECT_EQ(popups, 1);
}

TEST_F(Button, A_Check_Button_Follows_Each_Click)
{
    TvnButton button;
    button.P_Set_Button_Style(TEnum_Button_Style::bs_Check);
    EXPECT_TRUE(button.isCheckable());
    EXPECT_EQ(button.aImages(), F_vnImageList_Mother());
    button.click();
    EXPECT_TRUE(button.aIs_Checked());
    EXPECT_EQ(button.aImageIndex(), 5);
    button.click();
    EXPECT_FALSE(button.aIs_Checked());
    EXPECT_EQ(button.aImageIndex(), 133);
    button.P_Set_Is_Checked(true);
    EXPECT_TRUE(button.isChecked());
    EXPECT_EQ(button.aImageIndex(), 5);
}

TEST_F(Button, The_Email_Button_Writes_An_Email_And_Waits_Five_Seconds)
{
    TvnButton button;
    button.P_Set_Button_Type(bt_Email);
    button.click();
    EXPECT_TRUE(vntest::F_Fake_Platform().aOpened_Urls.isEmpty());
    EXPECT_TRUE(button.isEnabled());

    button.P_Set_Value(QStringLiteral("someone@velnor.example"));
    button.click();
    ASSERT_EQ(vntest::F_Fake_Platform().aOpened_Urls.size(), 1);
    EXPECT_EQ(vntest::F_Fake_Platform().aOpened_Urls.constFirst(),
              QUrl(QStringLiteral("mailto:someone@velnor.example")));
    EXPECT_FALSE(button.isEnabled());
    TvnTimerHandler::F_Instance()->F_Elapse(4999);
    EXPECT_FALSE(button.isEnabled());
    TvnTimerHandler::F_Instance()->F_Elapse(5000);
    EXPECT_TRUE(button.isEnabled());
}

TEST_F(Button, The_Homepage_Button_Opens_Its_Value)
{
    TvnButton button;
    button.P_Set_Button_Type(bt_Homepage);
    button.click();
    EXPECT_TRUE(vntest::F_Fake_Platform().aOpened_Urls.isEmpty());
    button.P_Set_Value(QStringLiteral("https://www.velnor.example/"));
    button.click();
    EXPECT_EQ(vntest::F_Fake_Platform().aOpened_Urls, QList<QUrl>{QUrl(QStringLiteral("https://www.velnor.example/"))});
}

TEST_F(Button, The_File_Open_Button_Shows_An_Existing_File_And_Names_A_Missing_One)
{
    const QString file = vntest::F_Temp_Folder() + QStringLiteral("report.txt");
    QFile(file).open(QIODevice::WriteOnly);
    TvnButton button;
    button.P_Set_Button_Type(bt_File_Open);
    button.P_Set_Value(file);
    EXPECT_EQ(button.toolTip(), file);
    button.click();
    EXPECT_EQ(vntest::F_Fake_Platform().aShown_In_File_Manager, QList<QStringList>{QStringList{file}});
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());

    button.P_Set_Value(file + QStringLiteral(".gone"));
    button.click();
    EXPECT_EQ(vntest::F_Fake_Platform().aShown_In_File_Manager.size(), 1);
    EXPECT_EQ(vntest::F_Messages().F_Texts(), QStringList{QStringLiteral("No such file")});
}

TEST_F(Button, The_Close_Button_Closes_Its_Form)
{
    QWidget form;
    auto* button = new TvnButton(&form);
    button->P_Set_Button_Type(bt_Close);
    form.show();
    button->click();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(Button, The_Date_Button_Opens_The_Picker_Which_Writes_Back)
{
    TFake_DateTime_Picker picker;
    picker.aChosen = 43200;
    QWidget form;
    auto* button = new TvnButton(&form);
    button->P_Set_Button_Type(bt_DateTime);
    button->P_Set_Type_of_Select_DateTime(TEnum_Type_of_Select_DateTime::tosd_Time);
    button->P_Set_vnDEFINE_Form_Select_DateTime_Title(QStringLiteral("Start time"));
    button->click();
    EXPECT_EQ(picker.aCalls, 1);
    EXPECT_EQ(picker.aMother_Form, &form);
    EXPECT_EQ(picker.aTitle, QStringLiteral("Start time"));
    EXPECT_EQ(picker.aButton, button);
    EXPECT_EQ(picker.aType, TEnum_Type_of_Select_DateTime::tosd_Time);
    EXPECT_EQ(picker.aLimit, 0);
    EXPECT_EQ(button->aUnix_DateTime(), 43200);
    EXPECT_EQ(button->text(), QStringLiteral("정오"));
}

TEST_F(Button, The_File_Browse_Button_Takes_The_Chosen_File)
{
    vntest::TFake_File_Dialogs dialogs;
    TvnButton button;
    QStringList selected;
    button.P_Set_On_File_Selected([&selected](QObject*, const QString& xcd_File) { selected.append(xcd_File); });
    button.P_Set_Button_Type(bt_File_Browse);
    EXPECT_EQ(button.text(), QStringLiteral("..."));

    button.click();
    ASSERT_EQ(dialogs.aFile_Dialogs.size(), 1);
    EXPECT_TRUE(dialogs.aFile_Dialogs.constFirst()._Default_Extension.isEmpty());
    EXPECT_EQ(dialogs.aFile_Dialogs.constFirst()._Filter, cAll_Files_Filter);
    EXPECT_EQ(button.text(), QStringLiteral("..."));
    EXPECT_TRUE(selected.isEmpty());

    dialogs.aAnswer = QStringLiteral("/data/notes.txt");
    button.click();
    EXPECT_EQ(button.aValue(), dialogs.aAnswer);
    EXPECT_EQ(button.toolTip(), dialogs.aAnswer);
    EXPECT_EQ(selected, QStringList{dialogs.aAnswer});
}

TEST_F(Button, The_Copy_Button_Copies_Its_Value)
{
    TvnButton button;
    button.P_Set_Button_Type(bt_Copy_To_Clipboard);
    button.P_Set_Value(QStringLiteral("192.168.0.10"));
    button.click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("192.168.0.10"));
    EXPECT_EQ(fSounds.aPlayed, QList<TEnum_Sound_Type>{TEnum_Sound_Type::st_Copy_To_Clipboard});
}

TEST_F(Button, Another_Control_Clicks_It_With_Itself_As_Sender)
{
    TvnButton button;
    QObject edit;
    QObject* sender = nullptr;
    button.setOnClick([&sender](QObject* xcSender) { sender = xcSender; });
    IEnter_Target& target = button;
    target.P_Click_From(&edit);
    EXPECT_EQ(sender, &edit);
}

TEST_F(Button, The_Name_Becomes_Its_Caption_Label_And_Component_Name)
{
    TvnButton button;
    button.P_Set_Name(QStringLiteral(" Save Now "));
    EXPECT_EQ(button.objectName(), QStringLiteral("vnButton_Save_Now"));
    EXPECT_EQ(button.aName(), QStringLiteral("Save Now"));
    EXPECT_EQ(button.text(), QStringLiteral("Save Now"));
    EXPECT_EQ(button.aLabel(), QStringLiteral("Save Now"));
    button.P_Set_Name(QStringLiteral("  "));
    EXPECT_EQ(button.text(), QStringLiteral("Save Now"));

    button.P_Set_Title(QStringLiteral(" Title "));
    EXPECT_EQ(button.text(), QStringLiteral(" Title "));
    EXPECT_EQ(button.aLabel(), QStringLiteral(" Title "));
}

TEST_F(Button, A_Chooser_Is_Made_Once_And_Freed_With_The_Left_Click_Given_Back)
{
    TvnButton button;
    button.P_Set_Is_Use_vnEnum(true);
    TvnEnum* chooser = button.avnEnum();
    ASSERT_NE(chooser, nullptr);
    button.P_Set_Is_Use_vnEnum(true);
    EXPECT_EQ(button.avnEnum(), chooser);
    button.P_Set_Is_Assign_DM_Mother_vnImageList(true);
    EXPECT_EQ(chooser->aImageList(), F_vnImageList_Mother());
    chooser->P_Set_Count(1);

    button.P_Set_Is_Use_vnEnum(false);
    EXPECT_EQ(button.avnEnum(), nullptr);
    EXPECT_FALSE(button.aIs_On_Click_PopUpMenu());
    // The left click is the typed handler again, which does nothing for bt_None.
    EXPECT_TRUE(static_cast<bool>(button.OnClick()));
    button.click();
}

TEST_F(Button, Styles_Set_Their_Sizes)
{
    TvnButton button;
    EXPECT_EQ(button.size(), QSize(100, 21));
    EXPECT_EQ(button.font().pointSize(), 9);
    button.P_Set_Glyphs();
    EXPECT_EQ(button.height(), 45);
    EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    button.P_Set_Style_For_Image();
    EXPECT_EQ(button.size(), QSize(21, 21));
    button.P_Set_Day(3);
    button.P_Set_Style();
    EXPECT_EQ(button.aDay(), 0);
    EXPECT_EQ(button.height(), 21);
}
