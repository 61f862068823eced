/*
 * Exercises TvnImage, which loads, saves, copies, clears and paints a picture, with file dialogs,
 * sounds, stay-on-top handling and the file manager replaced by fakes that record what they were
 * asked. Pictures are written to a temporary folder in a chosen format and loaded from there, and
 * saved files are judged by their first bytes as well as by their names. The actions of a new
 * image have no handlers, so tests that go through the menu, a double click or an action's own
 * execution first call P_Assing_All_Action, while others call the P_on_Action methods directly.
 */
#include "controls/image_box.h"

#include "controls/basic_action.h"
#include "controls/image_list.h"
#include "controls/popup_menu.h"
#include "core/errors.h"
#include "core/words.h"
#include "tests/controls/control_fakes.h"
#include "tests/support/test_environment.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QByteArray F_File_Head(const QString& xcd_File, int xcLength)
{
    // A file that cannot be opened gives an empty array, which then fails the comparison with a
    // signature.
    QFile file(xcd_File);
    return file.open(QIODevice::ReadOnly) ? file.read(xcLength) : QByteArray();
}

// The first bytes tell the real format of a file whatever its extension says. The explicit lengths
// fix how many bytes are compared.
const QByteArray cPNG_Signature("\x89PNG", 4);
const QByteArray cJPEG_Signature("\xFF\xD8\xFF", 3);
const QByteArray cBMP_Signature("BM", 2);

class ImageBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The words are set before the image is made, since a new image is expected to carry its
        // captions already.
        P_Set_Word_Table({{QStringLiteral("WD0708"), QStringLiteral("Open")},
                          {QStringLiteral("WD0069"), QStringLiteral("Delete")},
                          {QStringLiteral("WD0528"), QStringLiteral("Load")},
                          {QStringLiteral("WD0529"), QStringLiteral("Save as")},
                          {QStringLiteral("WD0600"), QStringLiteral("Copy")},
                          {QStringLiteral("WD0432"), QStringLiteral("Double click")},
                          {QStringLiteral("WD1036"), QStringLiteral("Double-click to load")},
                          {QStringLiteral("WD1037"), QStringLiteral("Double-click to copy")}});
        fFolder = vntest::F_Temp_Folder();
        fImage = new TvnImage(&fForm);
    }

    // The word table is not part of the fixture and would otherwise keep these words for later
    // tests.
    void TearDown() override { P_Set_Word_Table({}); }

    // A 4 x 3 picture of distinct colours written in the format.
    QString F_Picture_File(const QString& xcName, const char* xcFormat)
    {
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::white);
        // The single red pixel is what tests look for after loading, copying and painting. JPEG is
        // lossy, so for saved files only the size is compared.
        picture.setPixel(1, 1, qRgb(255, 0, 0));
        const QString path = fFolder + xcName;
        // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot stand in a
        // function that returns a string.
        EXPECT_TRUE(picture.save(path, xcFormat));
        return path;
    }

    QStringList F_Menu_Captions()
    {
        TvnPopUpMenu* menu = F_Control_PopupMenu(fImage);
        // The items are read after the menu was opened, so the captions follow the state of the
        // image at this call. popup() returns at once, unlike exec(), and the test does not block.
        // A separator shows up as "-".
        menu->popup(QPoint(0, 0));
        menu->hide();
        QStringList captions;
        for (const TvnMenuItem* item : menu->F_Items()) {
            captions.append(item->aCaption());
        }
        return captions;
    }

    // The form is the Qt parent of fImage and deletes it. Members are destroyed in reverse order,
    // so the fakes below are gone before the form and its image are.
    QWidget fForm;
    TvnImage* fImage = nullptr;
    QString fFolder;
    vntest::TFake_File_Dialogs fDialogs;
    vntest::TFake_Stay_On_Top fStay_On_Top;
    vntest::TFake_Sound_Player fSounds;
};

TEST_F(ImageBox, A_New_Image_Is_Empty_With_Its_Actions_Without_Handlers)
{
    EXPECT_EQ(fImage->width(), 200);
    EXPECT_EQ(fImage->aForm(), &fForm);
    EXPECT_EQ(fImage->aFill_Type(), TEnum_Fill_Type::ft_Null);
    EXPECT_FALSE(fImage->aIs_Changed());
    EXPECT_FALSE(fImage->aIs_ReadOnly());
    EXPECT_FALSE(fImage->F_Is_Exist());
    EXPECT_EQ(fImage->avnsImageList_Origin(), F_vnImageList_Mother());
    EXPECT_EQ(fImage->Action_Load->aCaption(), QStringLiteral("Load"));
    EXPECT_EQ(fImage->Action_Load->aHint(), QStringLiteral("Load"));
    // Image indexes are positions in the shared list that avnsImageList_Origin returns.
    EXPECT_EQ(fImage->Action_Load->aImageIndex(), 80);
    EXPECT_EQ(fImage->Action_Open_o_Select->aImageIndex(), 13);
    EXPECT_EQ(fImage->Action_Clear->aImageIndex(), 67);
    EXPECT_EQ(fImage->Action_Save_As->aImageIndex(), 17);
    EXPECT_EQ(fImage->Action_Copy->aImageIndex(), 58);
    EXPECT_FALSE(fImage->Action_Load->F_Has_Execute_Handler());
    // Without handlers the menu lists none of the actions.
    EXPECT_EQ(F_Menu_Captions(), QStringList({QStringLiteral("-")}));
}

TEST_F(ImageBox, Loading_A_Missing_File_Changes_Nothing)
{
    // File and fill type get recognisable values first, so that a failed load that touched them
    // would show.
    fImage->P_Set_d_File(QStringLiteral("/before.png"));
    fImage->P_Set_Fill_Type(TEnum_Fill_Type::ft_Paste);
    EXPECT_FALSE(fImage->F_Load_Image(fFolder + QStringLiteral("missing.png")));
    EXPECT_FALSE(fImage->F_Load_Image_By_sList({}));
    EXPECT_FALSE(fImage->F_Load_Image_By_Drag({fFolder + QStringLiteral("missing.png")}));
    EXPECT_EQ(fImage->ad_File(), QStringLiteral("/before.png"));
    EXPECT_EQ(fImage->aFill_Type(), TEnum_Fill_Type::ft_Paste);
    EXPECT_FALSE(fImage->F_Is_Exist());
}

TEST_F(ImageBox, Loading_Remembers_File_Extension_And_How_It_Came)
{
    const QString png = F_Picture_File(QStringLiteral("Photo.PNG"), "png");
    ASSERT_TRUE(fImage->F_Load_Image(png));
    EXPECT_EQ(fImage->ad_File(), png);
    // The file name keeps its capitals, while the extension is held in lower case.
    EXPECT_EQ(fImage->aExtension(), QStringLiteral(".png"));
    EXPECT_EQ(fImage->aFill_Type(), TEnum_Fill_Type::ft_Load);
    EXPECT_EQ(fImage->aPicture().pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(fImage->aPicture().size(), QSize(4, 3));

    const QString bmp = F_Picture_File(QStringLiteral("b.bmp"), "bmp");
    // Of several dropped files the first one is taken.
    ASSERT_TRUE(fImage->F_Load_Image_By_Drag({bmp, png}));
    EXPECT_EQ(fImage->ad_File(), bmp);
    EXPECT_EQ(fImage->aFill_Type(), TEnum_Fill_Type::ft_Drag);
    EXPECT_TRUE(fImage->F_Load_Image_By_sList({png}));
    // Loading from a list counts as an ordinary load and replaces the ft_Drag left by the call
    // before.
    EXPECT_EQ(fImage->aFill_Type(), TEnum_Fill_Type::ft_Load);
}

TEST_F(ImageBox, A_File_That_Holds_No_Picture_Raises_And_Keeps_The_Picture)
{
    const QString png = F_Picture_File(QStringLiteral("a.png"), "png");
    ASSERT_TRUE(fImage->F_Load_Image(png));
    QFile text(fFolder + QStringLiteral("not a picture.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("plain text");
    text.close();
    // A missing file only returns false, but a file that exists and cannot be read as a picture
    // raises. The former file and picture stay in place.
    EXPECT_THROW(fImage->F_Load_Image(text.fileName()), EFile_Error);
    EXPECT_EQ(fImage->ad_File(), png);
    EXPECT_TRUE(fImage->F_Is_Exist());
}

TEST_F(ImageBox, Saving_Round_Trips_By_Source_Format_And_Name)
{
    struct TCase
    {
        const char* _Source_Name;
        const char* _Source_Format;
        const char* _Save_Name;  // empty: saved without a name
        QString _Expected_File;  // relative to the test folder
        QByteArray _Expected_Signature;
        QString _Expected_Extension;
    };
    const TCase cases[] = {
        // A BMP saved without a name becomes JPEG under the base name.
        {"s1.bmp", "bmp", "", QStringLiteral("out1/photo.jpg"), cJPEG_Signature, QStringLiteral(".jpg")},
        // A BMP saved under a ".jpg" name (any case) becomes JPEG.
        {"s2.bmp", "bmp", "t2.JPG", QStringLiteral("t2.JPG"), cJPEG_Signature, QStringLiteral(".jpg")},
        // A BMP saved under another name stays BMP.
        {"s3.bmp", "bmp", "t3.png", QStringLiteral("t3.png"), cBMP_Signature, QStringLiteral(".bmp")},
        // A PNG saved under a ".jpg" name is still written as PNG.
        {"s4.png", "png", "t4.jpg", QStringLiteral("t4.jpg"), cPNG_Signature, QStringLiteral(".png")},
        // A PNG saved without a name keeps its extension; the missing folder is made.
        {"s5.png", "png", "", QStringLiteral("out5/photo.png"), cPNG_Signature, QStringLiteral(".png")},
        // A JPEG stays JPEG.
        {"s6.jpg", "jpeg", "t6.bmp", QStringLiteral("t6.bmp"), cJPEG_Signature, QStringLiteral(".jpg")},
    };
    // The number gives each case a base name of its own, out1/photo to out6/photo.
    int number = 0;
    for (const TCase& c : cases) {
        ++number;
        TvnImage image;
        ASSERT_TRUE(image.F_Load_Image(F_Picture_File(QLatin1String(c._Source_Name), c._Source_Format)));
        // The base name matters only when no save name is given: case 1 then writes
        // out1/photo.jpg, while case 2 goes to t2.JPG in the test folder.
        image.P_Set_d_File_Without_Extension(fFolder + QStringLiteral("out%1/photo").arg(number));
        // An empty C string begins with the zero byte, so the test on its first character turns it
        // into a null QString, meaning no name.
        const QString save_Name = *c._Save_Name ? fFolder + QLatin1String(c._Save_Name) : QString();
        image.P_Save_To_File(save_Name);
        const QString expected = fFolder + c._Expected_File;
        EXPECT_EQ(image.ad_File(), expected) << c._Source_Name;
        EXPECT_EQ(image.aExtension(), c._Expected_Extension) << c._Source_Name;
        // The signature shows the format really written: t3.png has to begin with "BM", and t4.jpg
        // with the PNG bytes.
        EXPECT_EQ(F_File_Head(expected, c._Expected_Signature.size()), c._Expected_Signature) << c._Source_Name;
        TvnImage reloaded;
        // The file has to load again even where its name and content disagree, as in t3.png and
        // t4.jpg.
        ASSERT_TRUE(reloaded.F_Load_Image(expected)) << c._Source_Name;
        EXPECT_EQ(reloaded.aPicture().size(), QSize(4, 3)) << c._Source_Name;
    }
}

TEST_F(ImageBox, A_Picture_That_Cannot_Be_Written_Raises)
{
    // A GIF picture is written as GIF, which this platform cannot write; so is no picture at all.
    const QString gif = fFolder + QStringLiteral("one.gif");
    QFile file(gif);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is made from fixed bytes, because F_Picture_File would need a GIF writer.
    file.write(QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7"));
    file.close();
    // Loading has to succeed first, so that the exception below can come only from the writing.
    ASSERT_TRUE(fImage->F_Load_Image(gif));
    EXPECT_THROW(fImage->P_Save_To_File(fFolder + QStringLiteral("copy.gif")), EFile_Error);

    TvnImage empty;
    EXPECT_THROW(empty.P_Save_To_File(fFolder + QStringLiteral("empty.png")), EFile_Error);
    // The failed save must not leave an empty file behind.
    EXPECT_FALSE(QFile::exists(fFolder + QStringLiteral("empty.png")));
}

TEST_F(ImageBox, Copying_Puts_The_Picture_On_The_Clipboard_With_The_Copy_Sound)
{
    ASSERT_TRUE(fImage->F_Load_Image(F_Picture_File(QStringLiteral("c.png"), "png")));
    // Emptied first, so a picture left by an earlier copy cannot pass for this one.
    QGuiApplication::clipboard()->clear();
    fImage->P_on_Action_Copy(nullptr);
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(4, 3));
    EXPECT_EQ(copied.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(fSounds.aPlayed, QList<TEnum_Sound_Type>({TEnum_Sound_Type::st_Copy_To_Clipboard}));
}

TEST_F(ImageBox, The_Menu_Offers_What_The_Picture_And_Read_Only_Allow)
{
    // Handlers alone do not fill the menu; what is listed also depends on the picture, its fill
    // type and the read-only flag.
    fImage->P_Assing_All_Action();
    const QString open = QStringLiteral("Open");
    const QString load = QStringLiteral("Load");
    const QString copy = QStringLiteral("Copy");
    const QString save = QStringLiteral("Save as");
    const QString clear = QStringLiteral("Delete");
    const QString line = QStringLiteral("-");

    // Without a picture only loading makes sense. The separator stays at the head even though the
    // group before it is empty.
    EXPECT_EQ(F_Menu_Captions(), QStringList({line, load}));
    ASSERT_TRUE(fImage->F_Load_Image(F_Picture_File(QStringLiteral("m.png"), "png")));
    EXPECT_EQ(F_Menu_Captions(), QStringList({open, line, load, copy, save, line, clear}));
    fImage->P_Set_Is_ReadOnly(true);
    // Read-only takes away what would change the picture, Load and Delete, and the separator
    // before Delete goes too.
    EXPECT_EQ(F_Menu_Captions(), QStringList({open, line, copy, save}));
    fImage->P_Set_Is_ReadOnly(false);
    // A dragged picture gets no Open entry, although the file is still known. The caption of Load
    // now names the double click.
    fImage->P_Set_Fill_Type(TEnum_Fill_Type::ft_Drag);
    fImage->P_Set_Is_Use_Double_Click_Load(true);
    EXPECT_EQ(F_Menu_Captions(), QStringList({line, QStringLiteral("Load (Double click)"), copy, save, line, clear}));
    // The load action itself keeps its caption.
    EXPECT_EQ(fImage->Action_Load->aCaption(), load);
    // The entries carry the actions' pictures from the shared image list.
    TvnPopUpMenu* menu = F_Control_PopupMenu(fImage);
    EXPECT_EQ(menu->aImages(), F_vnImageList_Mother());
    // Entry 1 is Load, as the menu was last opened with a separator at 0.
    EXPECT_FALSE(menu->F_Items().at(1)->icon().isNull());
}

TEST_F(ImageBox, Hotkey_Captions_Name_The_Double_Click_Only_For_Its_Action)
{
    EXPECT_EQ(fImage->F_Hotkey(fImage->Action_Copy), QStringLiteral("Copy"));
    fImage->P_Set_Is_Use_Double_Copy(true);
    EXPECT_EQ(fImage->F_Hotkey(fImage->Action_Copy), QStringLiteral("Copy (Double click)"));
    EXPECT_EQ(fImage->F_Hotkey(fImage->Action_Load), QStringLiteral("Load"));
    EXPECT_EQ(fImage->toolTip(), QStringLiteral("Double-click to copy"));
    // Without an action the caption is empty.
    EXPECT_EQ(fImage->F_Hotkey(nullptr), QString());
}

TEST_F(ImageBox, A_Double_Click_Loads_Or_Else_Copies)
{
    fImage->P_Assing_All_Action();
    ASSERT_TRUE(fImage->F_Load_Image(F_Picture_File(QStringLiteral("d.png"), "png")));
    // The handlers are set but neither double-click option is on, so there is no copy sound and no
    // dialog.
    QTest::mouseDClick(fImage, Qt::LeftButton);
    EXPECT_TRUE(fSounds.aPlayed.isEmpty());
    EXPECT_TRUE(fDialogs.aFile_Dialogs.isEmpty());

    fImage->P_Set_Is_Use_Double_Copy(true);
    QTest::mouseDClick(fImage, Qt::LeftButton);
    EXPECT_EQ(fSounds.aPlayed.size(), 1);
    // With both options on, loading wins: the sound count stays at 1 and one file dialog is
    // recorded.
    fImage->P_Set_Is_Use_Double_Click_Load(true);
    QTest::mouseDClick(fImage, Qt::LeftButton);
    EXPECT_EQ(fSounds.aPlayed.size(), 1);
    EXPECT_EQ(fDialogs.aFile_Dialogs.size(), 1);
}

TEST_F(ImageBox, The_Load_Dialog_Opens_Off_Top_And_The_Form_Gets_Its_Band_Back)
{
    const QString png = F_Picture_File(QStringLiteral("l.png"), "png");
    QList<bool> on_Top_While_Open;
    // Called while the fake dialog is open, so it notes whether the form is on top at that very
    // moment and not before or after.
    fDialogs.aWhile_Open = [&] { on_Top_While_Open.append(fStay_On_Top.aOn_Top.contains(&fForm)); };
    for (const bool is_On_Top : {true, false}) {
        // An empty answer stands for a cancelled dialog. With the two on-top states this makes
        // four dialogs, and the form must get its state back after a cancel as well.
        for (const QString& chosen : {QString(), png}) {
            fStay_On_Top.P_Set_Stay_on_The_Top(&fForm, is_On_Top);
            fDialogs.aAnswer = chosen;
            fImage->P_on_Action_Load(nullptr);
            EXPECT_EQ(fStay_On_Top.aOn_Top.contains(&fForm), is_On_Top);
        }
    }
    // Not on top in any of the four rounds, including the two in which the form was on top
    // beforehand.
    EXPECT_EQ(on_Top_While_Open, QList<bool>({false, false, false, false}));
    // The last round chose the file, so it is the one loaded.
    EXPECT_EQ(fImage->ad_File(), png);
    const TRecord_File_Dialog& dialog = fDialogs.aFile_Dialogs.constLast();
    EXPECT_EQ(dialog._Default_Extension, QStringLiteral("jpg"));
    EXPECT_EQ(dialog._Filter, QStringLiteral("jpg (*.jpg)|*.jpg|png (*.png)|*.png|gif (*.gif)|*.gif|bmp (*.bmp)|*.bmp|"
                                             "All Files (*.*)|*.*"));
    EXPECT_TRUE(dialog._Is_Overwrite_Prompt && dialog._Is_Hide_ReadOnly && dialog._Is_Path_Must_Exist &&
                dialog._Is_Sizable);
}

TEST_F(ImageBox, Save_As_Proposes_The_File_Name_And_Writes_The_Chosen_File)
{
    ASSERT_TRUE(fImage->F_Load_Image(F_Picture_File(QStringLiteral("source.png"), "png")));
    const QString target = fFolder + QStringLiteral("saved.png");
    fDialogs.aAnswer = target;
    fImage->P_on_Action_Save_As(nullptr);
    // The proposal is the bare file name without its folder.
    EXPECT_EQ(fDialogs.aFile_Dialogs.constLast()._File_Name, QStringLiteral("source.png"));
    EXPECT_EQ(F_File_Head(target, 4), cPNG_Signature);
    // After saving, the image refers to the new file and no longer to its source.
    EXPECT_EQ(fImage->ad_File(), target);
}

TEST_F(ImageBox, Open_Or_Select_Shows_An_Existing_File_In_The_File_Manager)
{
    // With no picture loaded there is no file to show, and the call must do nothing.
    fImage->P_on_Action_Open_o_Select(nullptr);
    EXPECT_TRUE(vntest::F_Fake_Platform().aShown_In_File_Manager.isEmpty());
    const QString png = F_Picture_File(QStringLiteral("o.png"), "png");
    ASSERT_TRUE(fImage->F_Load_Image(png));
    fImage->P_on_Action_Open_o_Select(nullptr);
    // ASSERT ends the test here when the list is empty, as at(0) below needs an entry.
    ASSERT_EQ(vntest::F_Fake_Platform().aShown_In_File_Manager.size(), 1);
    EXPECT_EQ(vntest::F_Fake_Platform().aShown_In_File_Manager.at(0), QStringList({png}));
}

TEST_F(ImageBox, Delete_Former_File_Removes_The_Non_Empty_Files_Of_The_Base_Name)
{
    QDir(fFolder).mkpath(QStringLiteral("photos"));
    const QString folder = fFolder + QStringLiteral("photos/");
    // The file is closed when the QFile goes out of scope, so the content is on disk before the
    // deletion looks at it.
    const auto write = [&](const QString& xcName, const QByteArray& xcContent) {
        QFile file(folder + xcName);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xcContent);
    };
    write(QStringLiteral("member.jpg"), "x");
    write(QStringLiteral("Member_old.png"), "x");
    write(QStringLiteral("member.tmp"), "");
    write(QStringLiteral("other.jpg"), "x");
    // The base name works as a prefix without regard to case, so "member" also covers
    // Member_old.png. The empty member.tmp matches too but stays because of its size, and
    // other.jpg does not match.
    fImage->P_Set_d_File_Without_Extension(folder + QStringLiteral("member"));
    fImage->P_Delete_Former_File();
    QStringList left = QDir(folder).entryList(QDir::Files);
    left.sort();
    EXPECT_EQ(left, QStringList({QStringLiteral("member.tmp"), QStringLiteral("other.jpg")}));
}

TEST_F(ImageBox, Clearing_Empties_The_Picture)
{
    ASSERT_TRUE(fImage->F_Load_Image(F_Picture_File(QStringLiteral("e.png"), "png")));
    fImage->P_Assing_All_Action();
    // Runs through the handler that P_Assing_All_Action attached; without that call the action
    // would have none.
    fImage->Action_Clear->F_Execute();
    EXPECT_FALSE(fImage->F_Is_Exist());
    EXPECT_EQ(fImage->aFill_Type(), TEnum_Fill_Type::ft_Null);
}

TEST_F(ImageBox, Image_List_Entries_Become_Bitmaps)
{
    const TvnImageList* list = F_vnImageList_Mother();
    fImage->P_Load_From_ImageList(list, 5);
    EXPECT_EQ(fImage->aPicture().size(), QSize(16, 16));
    EXPECT_EQ(fImage->aPicture_Format(), QByteArray("bmp"));
    // Entry 5 is compared directly with the list's pixmap, while entry 15 below needs a black
    // ground because the bitmap takes the place of its see-through parts.
    EXPECT_EQ(fImage->aPicture(), list->F_Pixmap(5).toImage());

    // The folder entry, drawn on black.
    fImage->P_Assign_ImageIndex_on_vnImageList(list, 15);
    QImage black(16, 16, QImage::Format_ARGB32);
    black.fill(Qt::black);
    // The expected picture is painted here in the same way, entry over black, instead of being
    // kept as a file.
    QImage expected = black;
    QPainter painter(&expected);
    painter.drawPixmap(0, 0, list->F_Pixmap(15));
    painter.end();
    // Makes sure the entry draws something, since otherwise a plain black picture would pass the
    // next check.
    EXPECT_NE(expected, black);
    // Both sides are brought to one format, as QImage compares pixels meaningfully only then.
    EXPECT_EQ(fImage->aPicture().convertToFormat(QImage::Format_ARGB32), expected);
}

TEST_F(ImageBox, The_Large_Photo_Size_Places_The_Image)
{
    fImage->move(7, 3);
    fImage->P_Set_Image_Size(TEnum_Image_Size::is_Photo_150x150);
    // This size leaves the position and the height alone; the width is the 200 of a new image.
    EXPECT_EQ(fImage->geometry(), QRect(7, 3, 200, fImage->height()));
    fImage->P_Set_Image_Size(TEnum_Image_Size::is_Photo_200x150);
    // The large size keeps x at 7 but moves y from 3 to 25 and sets the height to 150.
    EXPECT_EQ(fImage->geometry(), QRect(7, 25, 200, 150));
    EXPECT_EQ(fImage->aImage_Size(), TEnum_Image_Size::is_Photo_200x150);
}

TEST_F(ImageBox, The_Picture_Is_Painted_At_The_Top_Left_Corner)
{
    ASSERT_TRUE(fImage->F_Load_Image(F_Picture_File(QStringLiteral("p.png"), "png")));
    // The widget is larger than the 4 x 3 picture, so red at exactly (1, 1) shows that it is
    // neither stretched nor centred; centred, it would begin near (8, 8).
    fImage->resize(20, 20);
    const QImage shown = fImage->grab().toImage();
    EXPECT_EQ(shown.pixelColor(1, 1), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::white));
}

}  // namespace
