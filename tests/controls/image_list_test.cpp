/*
 * Builds image lists from icon names and checks what an index gives back as an icon, a pixmap or a
 * drawing on a painter. The cases cover the shared list, indexes without a picture, a name the
 * icon theme lacks, and an icon handed out before its theme exists. The last case changes Qt's
 * process-wide theme settings and puts them back before it ends.
 */
#include "controls/image_list.h"

#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Stops at the first pixel that is not fully transparent. A null pixmap gives an image of zero
// width and height, so the loops do not run and the answer is false.
bool F_Has_Ink(const QPixmap& xcPixmap)
{
    const QImage image = xcPixmap.toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() > 0) {
                return true;
            }
        }
    }
    return false;
}

TEST(ImageList, The_Shared_List_Shows_Every_Index_The_Program_Names)
{
    const TvnImageList* list = F_vnImageList_Mother();
    ASSERT_EQ(list, F_vnImageList_Mother());
    EXPECT_EQ(list->aSize(), QSize(16, 16));
    EXPECT_EQ(list->F_Count(), 191);
    // With 191 entries the valid indexes run from 0 to 190, so 190 checks the last one.
    for (const int index : {3, 5, 7, 12, 13, 17, 24, 39, 58, 67, 80, 133, 152, 179, 190}) {
        const QPixmap pixmap = list->F_Pixmap(index);
        EXPECT_EQ(pixmap.size(), QSize(16, 16)) << index;
        EXPECT_TRUE(F_Has_Ink(pixmap)) << index;
    }
}

TEST(ImageList, Outside_The_List_And_Empty_Entries_Show_Nothing)
{
    const TvnImageList list({QStringLiteral("edit-copy"), QString()});
    // The list has two entries: 1 hits the empty name, 2 is one past the end and -1 lies before
    // the start.
    for (const int index : {-1, 1, 2}) {
        EXPECT_TRUE(list.F_Icon(index).isNull()) << index;
        EXPECT_TRUE(list.F_Pixmap(index).isNull()) << index;
    }
    QPixmap canvas(16, 16);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    list.P_Draw(painter, QPoint(0, 0), 5);
    // The painter has to let go of the pixmap before its pixels are read.
    painter.end();
    // QImage equality also compares the format, so the expected picture takes over the canvas's.
    QImage white(16, 16, canvas.toImage().format());
    white.fill(Qt::white);
    EXPECT_EQ(canvas.toImage(), white);
}

TEST(ImageList, A_Name_The_Theme_Lacks_Is_Drawn)
{
    const TvnImageList list({QStringLiteral("velnor-no-such-icon")}, nullptr, QSize(20, 20));
    const QPixmap pixmap = list.F_Pixmap(0);
    EXPECT_EQ(pixmap.size(), QSize(20, 20));
    EXPECT_TRUE(F_Has_Ink(pixmap));
}

TEST(ImageList, An_Icon_Looks_Its_Picture_Up_At_Its_First_Use)
{
    const TvnImageList list({QStringLiteral("velnor-test-icon")});
    // Handed out before the theme holds the name, as the menu's entries are at start.
    const QIcon icon = list.F_Icon(0);
    EXPECT_FALSE(icon.isNull());

    const QString d_Themes = vntest::F_Temp_Folder() + QStringLiteral("icons");
    QDir().mkpath(d_Themes + QStringLiteral("/Velnor-Test/16x16/apps"));
    ASSERT_TRUE(vntest::F_Write_File(d_Themes + QStringLiteral("/Velnor-Test/index.theme"),
                                     "[Icon Theme]\nName=Velnor-Test\nDirectories=16x16/apps\n\n"
                                     "[16x16/apps]\nSize=16\nType=Fixed\n"));
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(d_Themes + QStringLiteral("/Velnor-Test/16x16/apps/velnor-test-icon.png")));
    const QStringList d_Search_Paths = QIcon::themeSearchPaths();
    const QString theme = QIcon::themeName();
    // The folder is added to the existing paths, so themes found there stay reachable.
    QIcon::setThemeSearchPaths(d_Search_Paths + QStringList{d_Themes});
    QIcon::setThemeName(QStringLiteral("Velnor-Test"));

    // The pixmap comes from the icon taken before the theme was written. An icon that had fixed
    // its picture at creation would not show red here.
    const QImage shown = icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
    QIcon::setThemeName(theme);
    QIcon::setThemeSearchPaths(d_Search_Paths);
    EXPECT_EQ(shown.pixelColor(8, 8), QColor(Qt::red));
}

}  // namespace
