#include "services/about_box.h"

#include "core/program_version.h"

#include "app/data_module.h"
#include "services/data_module_services.h"
#include "services/program_info.h"
#include "controls/button.h"
#include "controls/memo.h"
#include "controls/progress_bar.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "core/words.h"
#include "services/program_catalog.h"
#include "tests/controls/accessible_names.h"
#include "tests/services/catalog_test_support.h"
#include "tests/support/test_environment.h"
#include "windows/form_button_n_statusbar.h"
#include "windows/form_frame.h"

#include <QTimer>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The version people read, the one --version prints and the title shows.
const QString cVersion_Line = QStringLiteral("Version : ") + F_Program_Version();

using vntest::F_Fake_Platform;

// The about box over a mother window, with the program's information and English words for its lines.
class About_Box : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The box reads its saved placement from the settings tables.
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        P_Set_Word_Table({{"WD0020", "E-mail"}, {"WD0022", "Program name"}, {"WD0023", "Version"},
                          {"WD0063", "Code name"}, {"WD0064", "Distribution"}, {"WD0065", "Free for everyone"},
                          {"WD0066", "Free for non-commercial use"}, {"WD0067", "Category"}, {"WD0106", "About"},
                          {"WD0722", "Home page"}});
        fProgram_Info = std::make_unique<TvnProgram_Info>();
        gvnProgram_Info = fProgram_Info.get();
        P_Install_Stay_On_Top(&fStay_On_Top);
        fMother.resize(640, 480);
        fMother.show();
    }
    void TearDown() override
    {
        P_Install_Stay_On_Top(nullptr);
        gvnProgram_Info = nullptr;
    }

    // Runs the step in the open box once its delayed set-up is done, then shows it modally.
    bool F_Show_With(std::function<void(TForm_About&)> xcStep)
    {
        auto* poll = new QTimer();
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, xcStep] {
            if (gForm_About && gForm_About->isVisible() && gForm_About->mIs_Finished_Load &&
                !gForm_About->aIs_Delay_Execute_Pending()) {
                poll->stop();
                poll->deleteLater();
                xcStep(*gForm_About);
            }
        });
        poll->start();
        return TForm_About::F_ShowModal(&fMother);
    }

    static TData_Velnor F_Entry(TEnum_License_Type xcLicense)
    {
        TData_Velnor entry;
        entry._Program_Name = QStringLiteral("Velnor Host Manager");
        entry._Code_Name = QStringLiteral("Lighthouse");
        entry._Program_Category = TEnum_Velnor_Program_Category::vpt_Network;
        entry._License_Type = xcLicense;
        return entry;
    }

    std::unique_ptr<TvnProgram_Info> fProgram_Info;
    TvnStay_On_Top fStay_On_Top;
    QWidget fMother;
};

TEST_F(About_Box, Lines_Name_The_Program_Its_Version_Date_And_Free_Terms_Only)
{
    const QString notice_1 = QStringLiteral("Copyright (C) 2013 Velnor. All rights reserved.");
    const QString notice_2 = QStringLiteral("This program is given as it is, without any warranty.");
    const struct
    {
        TEnum_License_Type _License;
        const char* _Terms_Line;
    } cases[] = {
        {TEnum_License_Type::lt_All_Free, "Distribution : Free for everyone"},
        {TEnum_License_Type::lt_Non_Commercial_Free, "Distribution : Free for non-commercial use"},
        {TEnum_License_Type::lt_Commercial, nullptr},
        {TEnum_License_Type::lt_Partnership_Commercial, nullptr},
    };
    for (const auto& c : cases) {
        const TData_Velnor entry = F_Entry(c._License);
        QStringList expected = {"Program name : Velnor Host Manager", cVersion_Line, "Code name : Lighthouse"};
        if (c._Terms_Line) {
            expected << QString::fromUtf8(c._Terms_Line);
        }
        expected << "Category : Network" << notice_1 << notice_2;
        EXPECT_EQ(TForm_About::F_Lines_For_Message(&entry), expected) << F_Enum_Name(c._License).toStdString();
    }
    EXPECT_EQ(TForm_About::F_Lines_For_Message(nullptr),
              (QStringList{"", cVersion_Line, "", "", "", notice_1, notice_2}))
        << "without a catalog entry its lines stay empty";
}

TEST_F(About_Box, Opens_Over_The_Mother_With_The_Catalog_Entry_And_Counts_Down_20_Seconds)
{
    vntest::P_Write_Catalog({{"Velnor Host Manager", "vpt_Utility", "Harbour", "lt_All_Free", "", "0", "1"}});
    QString title;
    QString text;
    TvnProgressBar* countdown = nullptr;
    bool is_Stay_On_Top = false;
    const bool is_ok = F_Show_With([&](TForm_About& xvBox) {
        title = xvBox.vnForm_Main->aTitle();
        text = xvBox.vnMemo_Main->toPlainText();
        countdown = xvBox.vnForm_Main->avnProgressBar();
        if (countdown) {
            EXPECT_EQ(countdown->aMaximum(), 20);
            EXPECT_EQ(countdown->aShow_Type(), TEnum_Progress_Show_Type::pst_Count_Down);
        }
        is_Stay_On_Top = xvBox.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        xvBox.close();
    });
    EXPECT_FALSE(is_ok);
    EXPECT_EQ(title, QStringLiteral("About"));
    EXPECT_TRUE(text.startsWith("Program name : Velnor Host Manager\n" + cVersion_Line + "\nCode name : Harbour\n"
                                "Distribution : Free for everyone\nCategory : Utility\n"))
        << text.toStdString();
    EXPECT_NE(countdown, nullptr) << "the title bar counts down to the automatic close";
    EXPECT_TRUE(is_Stay_On_Top);
    EXPECT_EQ(gForm_About, nullptr);
}

TEST_F(About_Box, A_Screen_Reader_Finds_A_Name_On_Every_Control)
{
    vntest::P_Load_Program_Words();
    vntest::P_Write_Catalog({{"Velnor Host Manager", "vpt_Utility", "Harbour", "lt_All_Free", "", "0", "1"}});
    vntest::TAccessible_Walk walk;
    F_Show_With([&walk](TForm_About& xvBox) {
        walk = vntest::F_Walk_Accessible(&xvBox);
        xvBox.close();
    });
    EXPECT_GE(walk._Interactive, 2);
    EXPECT_EQ(walk._Unnamed, QStringList());
}

TEST_F(About_Box, Opens_Without_A_Catalog_Showing_Empty_Entry_Lines)
{
    QString text;
    F_Show_With([&text](TForm_About& xvBox) {
        text = xvBox.vnMemo_Main->toPlainText();
        xvBox.close();
    });
    EXPECT_TRUE(text.startsWith("\n" + cVersion_Line + "\n\n\n\n")) << text.toStdString();
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
}

TEST_F(About_Box, The_Home_Page_And_E_Mail_Buttons_Open_The_Makers_Addresses_And_Leave_The_Box_Open)
{
    QStringList captions;
    bool is_Still_Open = false;
    F_Show_With([&](TForm_About& xvBox) {
        TvnForm_Button_n_StatusBar* row = xvBox.mvnForm_Button_n_StatusBar.get();
        captions << row->avnButton_Save()->text() << row->avnButton_Cancel()->text();
        row->avnButton_Save()->click();
        row->avnButton_Cancel()->click();
        EXPECT_FALSE(row->avnButton_Cancel()->isEnabled()) << "the e-mail button rests for 5 s";
        is_Still_Open = xvBox.isVisible() && xvBox.aModalResult() == 0;
        xvBox.close();
    });
    EXPECT_EQ(captions, (QStringList{"Home page", "E-mail"}));
    EXPECT_TRUE(is_Still_Open);
    ASSERT_EQ(F_Fake_Platform().aOpened_Urls.size(), 2);
    EXPECT_EQ(F_Fake_Platform().aOpened_Urls.at(0), QUrl(fProgram_Info->aVelnor_Site()));
    EXPECT_EQ(F_Fake_Platform().aOpened_Urls.at(1).toString(),
              QStringLiteral("mailto:") + fProgram_Info->aVelnor_Email());
}

}  // namespace
