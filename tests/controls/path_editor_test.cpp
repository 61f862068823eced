/*
 * Checks a path field whose button opens a file or folder dialog and writes the answer back.
 * Scripted dialogs record the requests and return aAnswer, so a test sets the browse type and the
 * answer, clicks the button and then looks at the recorded request, the field and the paths
 * collected in fFilled. The start folder comes from the field's text if that exists and from the
 * default folder otherwise, and an accepted answer moves the default folder along.
 */
#include "controls/basic_action.h"
#include "controls/button.h"
#include "controls/component_identity.h"
#include "controls/path_editor.h"
#include "controls/popup_menu.h"
#include "core/globals.h"
#include "tests/controls/control_fakes.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A path editor on a form, with scripted dialogs and a temporary folder holding one file and one sub-folder.
class Path_Editor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fFolder = vntest::F_Temp_Folder() + QStringLiteral("work");
        QDir().mkpath(fFolder + QStringLiteral("/sub"));
        fFile = fFolder + QStringLiteral("/a.txt");
        // Opening for writing creates the empty file, and the temporary QFile closes it again at
        // the end of the statement. Tests need it to exist, because an existing path and a missing
        // one are treated differently.
        QFile(fFile).open(QIODevice::WriteOnly);
        fForm.resize(400, 200);
        fEditor = new TvnBrowse(&fForm);
        fEditor->P_Set_On_After_Fill([this](const QString& xcPath) { fFilled.append(xcPath); });
    }

    // The entries of the button's right-click menu, built as when it opens.
    QList<TvnMenuItem*> F_Menu_Items()
    {
        TvnPopUpMenu* menu = fEditor->avnButton()->avnPopUpMenu();
        // Raising the signal by hand makes the menu fill itself without opening on screen. Take
        // the list anew after a change of text or browse type, since the entries depend on both.
        emit menu->aboutToShow();
        return menu->F_Items();
    }

    vntest::TFake_File_Dialogs fDialogs;
    QWidget fForm;
    TvnBrowse* fEditor = nullptr;
    QString fFolder;
    QString fFile;
    QStringList fFilled;
};

}  // namespace

TEST_F(Path_Editor, The_Button_Sits_Right_Of_The_Field_And_Follows_It)
{
    TvnButton* button = fEditor->avnButton();
    EXPECT_EQ(button->objectName(), QStringLiteral("vnButton"));
    EXPECT_EQ(button->text(), QStringLiteral("..."));
    EXPECT_EQ(F_Tag(button), 99);
    // The button is the form's child, a sibling of the field. Position, visibility, enabled state
    // and parent therefore do not pass down from the field by themselves and are checked one by
    // one.
    EXPECT_EQ(button->parentWidget(), &fForm);
    fForm.show();
    EXPECT_TRUE(button->isVisible());
    fEditor->setGeometry(10, 30, 174, 21);
    // The field ends at 10 + 174 = 184; a gap of 5 puts the button at 189, with the field's top
    // and its height of 21 as both width and height.
    EXPECT_EQ(button->geometry(), QRect(189, 30, 21, 21));
    fEditor->P_Set_Is_Visible(false);
    EXPECT_FALSE(button->isVisible());
    fEditor->P_Set_Is_Visible(true);
    EXPECT_TRUE(button->isVisible());
    fEditor->P_Set_Enabled(false);
    EXPECT_FALSE(button->isEnabled());
    fEditor->P_Set_Enabled(true);
    EXPECT_TRUE(button->isEnabled());

    QWidget other_Form;
    // The field and its button now belong to other_Form, which deletes them at the end of the
    // test.
    fEditor->setParent(&other_Form);
    EXPECT_EQ(button->parentWidget(), &other_Form);
}

TEST_F(Path_Editor, Each_Filter_Type_Sets_Filter_And_Default_Extension)
{
    struct TCase
    {
        TEnum_Filter_Type _Type;
        QString _Filter;
        QString _Extension;
    };
    // A filter is a row of description and pattern pairs split by |. The texts are compared as a
    // whole, so a change of spelling or order in the control has to be made here too.
    const TCase cases[] = {
        {TEnum_Filter_Type::ft_Text,
         "Text files (*.txt;*.doc;*.docx;*.smi;*.srt;*.ppt;*.rtf;*.rtf)|*.txt;*.doc;*.docx;*.smi;*.srt;*.ppt;*.rtf;"
         "*.rtf|All Files (*.*)|*.*",
         "txt"},
        {TEnum_Filter_Type::ft_Sound, "Audion files (*.mp3;*.wav;*.wma)|*.mp3;*.wav;*.wma|All Files (*.*)|*.*", "mp3"},
        {TEnum_Filter_Type::ft_MP3_Converter,
         "MP3 file|*.mp3|WavPack files|*.wv|Monkey Audio files|*.ape|FLAC files|*.flac|Wave files|*.wav|"
         "All Files (*.*)|*.*",
         "mp3"},
        {TEnum_Filter_Type::ft_Image, "Image files (*.jpg)|*.jpg|All Files (*.*)|*.*", "jpg"},
        {TEnum_Filter_Type::ft_All, "All files (*.*)|*.*|All Files (*.*)|*.*", "*"},
        {TEnum_Filter_Type::ft_Zip, "zip files (*.zip)|*.zip|All Files (*.*)|*.*", "zip"},
        {TEnum_Filter_Type::ft_XML, "xml files (*.xml)|*.xml|All Files (*.*)|*.*", "xml"},
        {TEnum_Filter_Type::ft_Excel, "Excel files (*.xls;*.xlsx)|*.xls;*.xlsx|All Files (*.*)|*.*", "xls"},
        {TEnum_Filter_Type::ft_Web_File,
         "Web files (*.php;*.html;*.htm;*.jsp;*.asp)|*.php;*.html;*.htm;*.jsp;*.asp|All Files (*.*)|*.*", "*"},
    };
    for (const TCase& c : cases) {
        fEditor->P_Set_Filter_Type(c._Type);
        EXPECT_EQ(fEditor->aFilter_Type(), c._Type);
        EXPECT_EQ(fEditor->aFilter(), c._Filter) << F_Enum_Name(c._Type).toStdString();
        EXPECT_EQ(fEditor->aDefault_Extension(), c._Extension) << F_Enum_Name(c._Type).toStdString();
    }
}

TEST_F(Path_Editor, Sound_Filters_Open_In_The_Sound_Folder)
{
    // The core folder is set before the filter type, because the default folder is built from it;
    // the folder need not exist.
    gd_Core_Folder = QStringLiteral("/opt/velnor/");
    fEditor->P_Set_Filter_Type(TEnum_Filter_Type::ft_MP3_Converter);
    EXPECT_EQ(fEditor->aDefault_Folder(), QStringLiteral("/opt/velnor/Sound"));
}

TEST_F(Path_Editor, A_Chosen_File_Fills_The_Field_And_Becomes_The_Next_Folder)
{
    fEditor->P_Set_Browse_Type(TEnum_Browse_Type::bt_File_Open);
    fEditor->P_Set_Filter_Type(TEnum_Filter_Type::ft_Text);
    // The field names an existing file, so the dialog opens in that file's folder. The answer
    // below is taken over without a check that the file exists.
    fEditor->P_Set_Text(fFile);
    fDialogs.aAnswer = QStringLiteral("/elsewhere/b.txt");
    fEditor->avnButton()->click();

    ASSERT_EQ(fDialogs.aFile_Dialogs.size(), 1);
    const TRecord_File_Dialog& dialog = fDialogs.aFile_Dialogs.constFirst();
    EXPECT_EQ(dialog._Initial_Folder, fFolder + QLatin1Char('/'));
    EXPECT_EQ(dialog._Default_Extension, QStringLiteral("txt"));
    EXPECT_EQ(dialog._Filter, fEditor->aFilter());
    EXPECT_TRUE(dialog._Is_Path_Must_Exist);
    EXPECT_EQ(fEditor->aText(), fDialogs.aAnswer);
    EXPECT_EQ(fEditor->toolTip(), fDialogs.aAnswer);
    EXPECT_EQ(fEditor->aFile_Name(), fDialogs.aAnswer);
    EXPECT_EQ(fEditor->aDefault_Folder(), QStringLiteral("/elsewhere/"));
    EXPECT_EQ(fFilled, QStringList{fDialogs.aAnswer});
}

TEST_F(Path_Editor, Without_An_Existing_File_The_Dialog_Opens_In_The_Default_Folder)
{
    fEditor->P_Set_Browse_Type(TEnum_Browse_Type::bt_File_Open);
    fEditor->P_Set_Default_Folder(fFolder);
    // An empty text and a missing file both fall back to the default folder, which gets its
    // closing slash on the way to the dialog.
    for (const QString& text : {QString(), fFolder + QStringLiteral("/missing.txt")}) {
        fEditor->P_Set_Text(text);
        fEditor->avnButton()->click();
        EXPECT_EQ(fDialogs.aFile_Dialogs.constLast()._Initial_Folder, fFolder + QLatin1Char('/'))
            << text.toStdString();
    }
}

TEST_F(Path_Editor, A_Cancelled_Dialog_Changes_Nothing)
{
    fEditor->P_Set_Browse_Type(TEnum_Browse_Type::bt_File_Open);
    fEditor->P_Set_Text(fFile);
    fEditor->P_Set_Default_Folder(QStringLiteral("/kept/"));
    // No answer has been scripted, which stands for cancelling; the count below proves that a
    // dialog did open.
    fEditor->avnButton()->click();
    EXPECT_EQ(fDialogs.aFile_Dialogs.size(), 1);
    EXPECT_EQ(fEditor->aText(), fFile);
    EXPECT_EQ(fEditor->aDefault_Folder(), QStringLiteral("/kept/"));
    EXPECT_TRUE(fFilled.isEmpty());
}

TEST_F(Path_Editor, The_Dialog_Never_Gets_A_Wildcard_Default_Extension)
{
    fEditor->P_Set_Browse_Type(TEnum_Browse_Type::bt_File_Open);
    for (const TEnum_Filter_Type type : {TEnum_Filter_Type::ft_All, TEnum_Filter_Type::ft_Web_File}) {
        fEditor->P_Set_Filter_Type(type);
        fEditor->avnButton()->click();
        EXPECT_TRUE(fDialogs.aFile_Dialogs.constLast()._Default_Extension.isEmpty());
        EXPECT_EQ(fEditor->aDefault_Extension(), QStringLiteral("*"));
    }
}

TEST_F(Path_Editor, Only_The_File_Name_Or_Only_The_Extension_Can_Be_Filled)
{
    fEditor->P_Set_Browse_Type(TEnum_Browse_Type::bt_File_Open);
    fDialogs.aAnswer = QStringLiteral("/data/report.xlsx");
    fEditor->P_Set_Is_Just_Extension(true);
    fEditor->avnButton()->click();
    EXPECT_EQ(fEditor->aText(), QStringLiteral(".xlsx"));
    // The test does not take the extension switch back, so the file name must prevail once it is
    // asked for. The handler gets the full path in both cases.
    fEditor->P_Set_Is_Just_Program_Name(true);
    fEditor->avnButton()->click();
    EXPECT_EQ(fEditor->aText(), QStringLiteral("report.xlsx"));
    EXPECT_EQ(fFilled, (QStringList{fDialogs.aAnswer, fDialogs.aAnswer}));
}

TEST_F(Path_Editor, A_Chosen_Folder_Fills_The_Field_Only_When_It_Exists)
{
    fEditor->P_Set_Browse_Type(TEnum_Browse_Type::bt_Folder_Open);
    fEditor->P_Set_Label(QStringLiteral(" Backup folder "));
    fEditor->P_Set_Text(fFolder);
    fDialogs.aAnswer = fFolder + QStringLiteral("/sub");
    fEditor->avnButton()->click();
    ASSERT_EQ(fDialogs.aFolder_Dialogs.size(), 1);
    EXPECT_EQ(fDialogs.aFolder_Dialogs.constFirst()._Folder, fFolder + QLatin1Char('/'));
    EXPECT_EQ(fDialogs.aFolder_Dialogs.constFirst()._Title, QStringLiteral("Backup folder"));
    EXPECT_EQ(fEditor->aText(), fDialogs.aAnswer);
    EXPECT_EQ(fEditor->aDefault_Folder(), fDialogs.aAnswer);
    EXPECT_EQ(fFilled, QStringList{fDialogs.aAnswer});

    // This folder is never created. The refused answer leaves the text and does not call the
    // handler, yet the tool tip already shows it.
    const QString gone = fFolder + QStringLiteral("/gone");
    fDialogs.aAnswer = gone;
    fEditor->avnButton()->click();
    EXPECT_EQ(fDialogs.aFolder_Dialogs.constLast()._Folder, fFolder + QStringLiteral("/sub/"));
    EXPECT_EQ(fEditor->aText(), fFolder + QStringLiteral("/sub"));
    EXPECT_EQ(fEditor->toolTip(), gone);
    EXPECT_EQ(fFilled.size(), 1);
}

TEST_F(Path_Editor, Other_Browse_Types_Open_No_Dialog)
{
    for (const TEnum_Browse_Type type : {TEnum_Browse_Type::bt_None, TEnum_Browse_Type::bt_File_Save}) {
        fEditor->P_Set_Browse_Type(type);
        fEditor->avnButton()->click();
    }
    EXPECT_TRUE(fDialogs.aFile_Dialogs.isEmpty());
    EXPECT_TRUE(fDialogs.aFolder_Dialogs.isEmpty());
}

TEST_F(Path_Editor, The_Main_Window_Leaves_The_Top_While_The_Dialog_Is_Open)
{
    vntest::TFake_Stay_On_Top band;
    QWidget main_Window;
    gForm_Mother_Main = &main_Window;
    band.P_Set_Stay_on_The_Top(&main_Window, true);
    // Starts as true, so the test also fails if the dialog never opens and the lambda does not
    // run.
    bool was_On_Top = true;
    fDialogs.aWhile_Open = [&] { was_On_Top = band.F_Is_Stay_on_The_Top(&main_Window); };
    fEditor->P_Set_Browse_Type(TEnum_Browse_Type::bt_File_Open);
    fEditor->avnButton()->click();
    // Cleared before main_Window goes out of scope, or the global would point to a destroyed
    // widget in later tests.
    gForm_Mother_Main = nullptr;
    EXPECT_FALSE(was_On_Top);
    EXPECT_TRUE(band.F_Is_Stay_on_The_Top(&main_Window));
}

TEST_F(Path_Editor, Paths_And_Quoted_Texts)
{
    // P_Set_Path adds the closing slash to the text itself, while after P_Set_Text it is aPath
    // that supplies it. An empty text gives an empty path and not a lone slash.
    fEditor->P_Set_Path(QStringLiteral("/tmp/Temp"));
    EXPECT_EQ(fEditor->text(), QStringLiteral("/tmp/Temp/"));
    EXPECT_EQ(fEditor->aPath(), QStringLiteral("/tmp/Temp/"));
    fEditor->P_Set_Text(QStringLiteral("/tmp/Temp"));
    EXPECT_EQ(fEditor->aPath(), QStringLiteral("/tmp/Temp/"));
    fEditor->P_Set_Text(QString());
    EXPECT_TRUE(fEditor->aPath().isEmpty());
    EXPECT_TRUE(fEditor->toolTip().isEmpty());
    fEditor->setText(QStringLiteral("\"/data/my file.txt\""));
    EXPECT_EQ(fEditor->aText(), QStringLiteral("/data/my file.txt"));
}

TEST_F(Path_Editor, The_Right_Click_Menu_Offers_To_Show_An_Existing_Path)
{
    fEditor->P_Set_Browse_Type(TEnum_Browse_Type::bt_File_Open);
    EXPECT_TRUE(F_Menu_Items().isEmpty());
    fEditor->P_Set_Text(fFile);
    QList<TvnMenuItem*> items = F_Menu_Items();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.constFirst()->aCaption(), QStringLiteral("파일 선택"));
    EXPECT_EQ(items.constFirst()->aImageIndex(), 13);
    items.constFirst()->F_Execute();
    EXPECT_EQ(vntest::F_Fake_Platform().aShown_In_File_Manager, QList<QStringList>{QStringList{fFile}});

    // The field still holds the file, which is no folder, so in folder mode the menu offers
    // nothing until an existing folder is entered.
    fEditor->P_Set_Browse_Type(TEnum_Browse_Type::bt_Folder_Open);
    EXPECT_TRUE(F_Menu_Items().isEmpty());
    fEditor->P_Set_Text(fFolder);
    items = F_Menu_Items();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.constFirst()->aCaption(), QStringLiteral("폴더 선택"));
    EXPECT_EQ(items.constFirst()->aImageIndex(), 15);
    items.constFirst()->F_Execute();
    EXPECT_EQ(vntest::F_Fake_Platform().aOpened_Urls, QList<QUrl>{QUrl::fromLocalFile(fFolder)});
}

TEST_F(Path_Editor, The_Button_Caption_Property_Reads_The_Button)
{
    // The getter answers the button's own text, so the value given here does not come back and the
    // button keeps its three dots.
    fEditor->P_Set_vnButton_Caption(QStringLiteral("Browse"));
    EXPECT_EQ(fEditor->avnButton_Caption(), QStringLiteral("..."));
}
