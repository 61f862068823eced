/*
 * Checks that a TvnButton_Font_Size remembers its size in the stored configuration and reports it
 * in points. P_Prepare comes first because it derives the storage key from the given name;
 * P_Read_n_Set_Size then reads the stored entry, applies it, calls the select callback and writes
 * the result back. Storage holds enumerator names such as fs_14, while the callback receives the
 * number 14. The fixture gives the tests core tables in a temporary folder.
 */
#include "controls/font_size_button.h"
#include "controls/image_list.h"
#include "controls/menu_item.h"
#include "controls/popup_menu.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "core/storage/settings_functions.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

namespace {

// The key is "_Font_Size_of_" followed by the name that SetUp passes to P_Prepare.
const QString cFont_Size_Key = QStringLiteral("_Font_Size_of_vnMemo_Document");

class Font_Size_Button : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The temporary folder is chosen before the tables are created, so that they are created
        // there.
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        fButton.P_Prepare(QStringLiteral("vnMemo_Document"));
        fButton.P_Set_On_Select([this](int xcPoints) { fPoints.append(xcPoints); });
    }

    // The flag is global and would otherwise stay raised for later tests.
    void TearDown() override { gIs_Need_Table_Update = false; }

    QList<TvnMenuItem*> F_Menu_Items()
    {
        emit fButton.avnPopUpMenu()->aboutToShow();
        return fButton.avnPopUpMenu()->F_Items();
    }

    TvnButton_Font_Size fButton;
    QList<int> fPoints;
};

TEST_F(Font_Size_Button, Prepare_Sets_Key_Title_Images_And_The_Five_Sizes)
{
    EXPECT_EQ(fButton.aConf_Key(), cFont_Size_Key);
    EXPECT_EQ(fButton.aTitle(), QStringLiteral("폰트 크기"));
    EXPECT_TRUE(fButton.text().isEmpty());
    EXPECT_EQ(fButton.width(), 45);
    EXPECT_EQ(fButton.aImages(), F_vnImageList_Mother());
    EXPECT_EQ(fButton.avnEnum()->aImageList(), F_vnImageList_Mother());
    EXPECT_EQ(fButton.aImageIndex(), 30);
    QStringList captions;
    for (const TvnMenuItem* item : F_Menu_Items()) {
        captions.append(item->aCaption());
    }
    EXPECT_EQ(captions, (QStringList{"9", "10", "12", "14", "16"}));
    // Preparing the button and building its menu must not count as a choice.
    EXPECT_TRUE(fPoints.isEmpty());
}

TEST_F(Font_Size_Button, Without_A_Stored_Size_Applies_9_And_Writes_It)
{
    fButton.P_Read_n_Set_Size();
    EXPECT_EQ(fButton.aFont_Size(), TEnum_Font_Size::fs_9);
    EXPECT_EQ(fPoints, QList<int>{9});
    // The fallback "none" tells a missing entry apart from a written one.
    EXPECT_EQ(F_Read_Configuration_String(cFont_Size_Key, QStringLiteral("none")), QStringLiteral("fs_9"));
    EXPECT_EQ(fButton.text(), QStringLiteral("9"));
}

TEST_F(Font_Size_Button, A_Stored_Name_Is_Applied_And_A_Foreign_One_Counts_As_9)
{
    // "14" counts as foreign although 14 is an offered size, because the stored form needs the fs_
    // prefix. The last check in the loop shows that a foreign entry is also overwritten with fs_9.
    const struct
    {
        QString fStored;
        TEnum_Font_Size fSize;
        int fPoints;
    } cases[] = {
        {QStringLiteral("fs_16"), TEnum_Font_Size::fs_16, 16},
        {QStringLiteral("fs_10"), TEnum_Font_Size::fs_10, 10},
        {QStringLiteral("fs_11"), TEnum_Font_Size::fs_9, 9},
        {QStringLiteral("14"), TEnum_Font_Size::fs_9, 9},
    };
    for (const auto& test_Case : cases) {
        P_Write_Configuration_String(cFont_Size_Key, test_Case.fStored);
        fPoints.clear();
        fButton.P_Read_n_Set_Size();
        EXPECT_EQ(fButton.aFont_Size(), test_Case.fSize) << test_Case.fStored.toStdString();
        EXPECT_EQ(fPoints, QList<int>{test_Case.fPoints}) << test_Case.fStored.toStdString();
        EXPECT_EQ(F_Read_Configuration_String(cFont_Size_Key, QString()), F_Enum_Name(test_Case.fSize));
    }
}

TEST_F(Font_Size_Button, Choosing_14_Stores_It_Reports_It_And_Comes_Back_Next_Time)
{
    fButton.P_Read_n_Set_Size();
    fPoints.clear();
    const QList<TvnMenuItem*> items = F_Menu_Items();
    ASSERT_EQ(items.size(), 5);
    EXPECT_TRUE(items.at(0)->aIs_Checked());
    // Index 3 is the fourth of the sizes 9, 10, 12, 14 and 16.
    EXPECT_TRUE(items.at(3)->F_Execute());
    EXPECT_EQ(fPoints, QList<int>{14});
    EXPECT_EQ(fButton.aFont_Size(), TEnum_Font_Size::fs_14);
    EXPECT_EQ(F_Read_Configuration_String(cFont_Size_Key, QString()), QStringLiteral("fs_14"));

    // A second button prepared with the same name shares nothing with the first but the stored
    // entry, so it shows what a later start would find.
    TvnButton_Font_Size next_Start;
    next_Start.P_Prepare(QStringLiteral("vnMemo_Document"));
    int applied = 0;
    next_Start.P_Set_On_Select([&applied](int xcPoints) { applied = xcPoints; });
    next_Start.P_Read_n_Set_Size();
    EXPECT_EQ(applied, 14);
    EXPECT_EQ(next_Start.aFont_Size(), TEnum_Font_Size::fs_14);
}

TEST_F(Font_Size_Button, Keys_Of_Different_Buttons_Are_Apart)
{
    P_Write_Configuration_String(cFont_Size_Key, QStringLiteral("fs_12"));
    TvnButton_Font_Size other;
    other.P_Prepare(QStringLiteral("vnMemo_Other"));
    // Reading writes the default 9 back, but under the other button's own key; the fs_12 stored
    // for the first must survive.
    other.P_Read_n_Set_Size();
    EXPECT_EQ(other.aFont_Size(), TEnum_Font_Size::fs_9);
    EXPECT_EQ(F_Read_Configuration_String(cFont_Size_Key, QString()), QStringLiteral("fs_12"));
}

} // namespace
