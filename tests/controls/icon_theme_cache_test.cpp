/*
 * Checks when F_Is_Surely_Missing_From_Theme may call an icon name absent, and that the program's
 * look-ups agree with Qt's own. The fixture builds a small theme on disk, writes its
 * icon-theme.cache byte by byte through F_Icon_Cache, and points Qt's process-wide icon settings
 * at it. Tests then replace the cache or the theme index and change the search paths, because a
 * changed setting is what makes the files be read again.
 */
#include "controls/icon_theme_cache.h"
#include "controls/image_list.h"

#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Flags stored with an image entry for the kind of file the folder holds; an icon whose kind is
// not given to F_Icon_Cache counts as PNG.
constexpr quint32 cPng = 4;
constexpr quint32 cSvg = 2;

// An icon cache as the desktop writes one: folders, and for each icon name the indexes of the folders holding it,
// with the kinds of its files there.
QByteArray F_Icon_Cache(const QStringList& xcFolders, const QMap<QString, QList<int>>& xcIcons, quint16 xcMajor = 1,
                        const QMap<QString, quint32>& xcKinds = {})
{
    // The 12 header bytes are filled in as the values become known: the major version at 0, the
    // offset of the hash table at 4 and that of the folder list at 8. The two bytes at 2 stay
    // zero.
    QByteArray data(12, '\0');
    // Overwrites bytes that must already exist, highest byte first: 0x0102 in two bytes becomes 01
    // 02.
    const auto put = [&data](qsizetype xcAt, quint32 xcValue, int xcBytes) {
        for (int i = 0; i < xcBytes; ++i) {
            data[xcAt + i] = static_cast<char>((xcValue >> (8 * (xcBytes - 1 - i))) & 0xFF);
        }
    };
    // Adds a number at the end and returns the offset where it starts, so that an earlier field
    // can be pointed at it with put.
    const auto append = [&](quint32 xcValue, int xcBytes) {
        const qsizetype at = data.size();
        data.append(xcBytes, '\0');
        put(at, xcValue, xcBytes);
        return at;
    };
    // Fills up with zero bytes to a multiple of four: a size of 13 becomes 16, and 16 stays.
    const auto align = [&data] {
        while (data.size() % 4 != 0) {
            data.append('\0');
        }
    };
    // The text starts aligned and ends with a zero byte, but what follows it may be unaligned, so
    // align has to run again before numbers are appended.
    const auto append_Text = [&](const QString& xcText) {
        align();
        const qsizetype at = data.size();
        data.append(xcText.toUtf8());
        data.append('\0');
        return static_cast<quint32>(at);
    };
    put(0, xcMajor, 2);
    const quint32 bucket_Count = 7;
    // The count stands before its buckets: with the table at 12, bucket i lies at 16 + 4 * i and
    // the folder list begins at 44.
    const qsizetype hash_Table = append(bucket_Count, 4);
    put(4, static_cast<quint32>(hash_Table), 4);
    // An empty bucket, as the end of a chain, is 0xFFFFFFFF.
    for (quint32 i = 0; i < bucket_Count; ++i) {
        append(0xFFFFFFFF, 4);
    }
    const qsizetype folder_List = append(static_cast<quint32>(xcFolders.size()), 4);
    put(8, static_cast<quint32>(folder_List), 4);
    // The slots are reserved first, because the offsets of the texts are known only once those are
    // appended behind the list. With two folders the slots lie at 48 and 52 and the first text at
    // 56.
    for (qsizetype i = 0; i < xcFolders.size(); ++i) {
        append(0, 4);
    }
    for (qsizetype i = 0; i < xcFolders.size(); ++i) {
        put(folder_List + 4 + 4 * i, append_Text(xcFolders.at(i)), 4);
    }
    for (auto icon = xcIcons.cbegin(); icon != xcIcons.cend(); ++icon) {
        const quint32 name = append_Text(icon.key());
        align();
        const qsizetype images = append(static_cast<quint32>(icon.value().size()), 4);
        // An image entry takes eight bytes: folder index, kind flags, and an offset that is left
        // at zero.
        for (const int folder : icon.value()) {
            append(static_cast<quint32>(folder), 2);
            append(xcKinds.value(icon.key(), cPng), 2);
            append(0, 4);
        }
        // The hash wraps at 32 bits, and bytes above 0x7F count as negative whatever the sign of
        // the platform's char. For "ab" it is 97 * 31 + 98 = 3105, and 3105 % 7 picks bucket 4, at
        // offset 32.
        quint32 hash = 0;
        for (const char c : icon.key().toUtf8()) {
            hash = hash * 31 + static_cast<quint32>(static_cast<qint32>(static_cast<signed char>(c)));
        }
        const qsizetype bucket = hash_Table + 4 + 4 * (hash % bucket_Count);
        // Reads back the present head of the chain, 0xFFFFFFFF when the bucket is empty. The casts
        // to quint8 keep a byte such as 0xFF from being widened as a negative number.
        const quint32 chain = (quint32(quint8(data[bucket])) << 24) | (quint32(quint8(data[bucket + 1])) << 16) |
                              (quint32(quint8(data[bucket + 2])) << 8) | quint8(data[bucket + 3]);
        align();
        // The new entry goes to the front of its chain: it stores the former head as its
        // successor, and the bucket is then pointed at it. Names sharing a bucket therefore stay
        // reachable.
        const qsizetype entry = append(chain, 4);
        append(name, 4);
        append(static_cast<quint32>(images), 4);
        put(bucket, static_cast<quint32>(entry), 4);
    }
    return data;
}

void P_Set_Modified(const QString& xcd_File, const QDateTime& xcWhen)
{
    // Setting the time needs an open file, and ReadWrite opens it without cutting its content,
    // which WriteOnly alone would do.
    QFile file(xcd_File);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(xcWhen, QFileDevice::FileModificationTime));
}

// A theme folder of its own search path (and a fallback folder of loose pictures), the icon settings of the
// program put back afterwards.
class IconThemeCache : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program's image list prepares the icon theme at its first look-up; that is done before the test's own.
        F_vnImageList_Mother()->F_Pixmap(3);
        // Saved after that first look-up, so TearDown brings back the settings as the image list
        // left them.
        fSearch_Paths = QIcon::themeSearchPaths();
        fFallback_Paths = QIcon::fallbackSearchPaths();
        fTheme = QIcon::themeName();
        fd_Root = vntest::F_Temp_Folder() + QStringLiteral("icon-cache");
        fd_Theme = fd_Root + QStringLiteral("/themes/Velnor-Cache");
        ASSERT_TRUE(QDir().mkpath(fd_Theme + QStringLiteral("/16x16/actions")));
        ASSERT_TRUE(QDir().mkpath(fd_Theme + QStringLiteral("/scalable/actions")));
        ASSERT_TRUE(QDir().mkpath(fd_Root + QStringLiteral("/pixmaps")));
        P_Write_Theme(QString());
        // The colours tell which file was picked: red for a plain picture, blue or green for a
        // symbolic one.
        P_Add_Picture(QStringLiteral("velnor-both"), Qt::red);
        P_Add_Picture(QStringLiteral("velnor-both-symbolic"), Qt::blue);
        P_Add_Picture(QStringLiteral("velnor-only-symbolic"), Qt::green);
        QImage loose(16, 16, QImage::Format_ARGB32);
        loose.fill(Qt::black);
        ASSERT_TRUE(loose.save(fd_Root + QStringLiteral("/pixmaps/velnor-loose.png")));
        ASSERT_TRUE(vntest::F_Write_File(fd_Theme + QStringLiteral("/scalable/actions/velnor-drawing.svg"),
                                         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                                         "<rect width=\"16\" height=\"16\" fill=\"red\"/></svg>"));
        // The numbers are positions in the folder list, 0 for 16x16/actions and 1 for
        // scalable/actions. The loose picture is not listed, since it lies outside the theme.
        P_Write_Cache(F_Icon_Cache({QStringLiteral("16x16/actions"), QStringLiteral("scalable/actions")},
                                   {{QStringLiteral("velnor-both"), {0}},
                                    {QStringLiteral("velnor-both-symbolic"), {0}},
                                    {QStringLiteral("velnor-only-symbolic"), {0}},
                                    {QStringLiteral("velnor-drawing"), {1}}},
                                   1, {{QStringLiteral("velnor-drawing"), cSvg}}));
        QIcon::setThemeSearchPaths({fd_Root + QStringLiteral("/themes")});
        QIcon::setFallbackSearchPaths({fd_Root + QStringLiteral("/pixmaps")});
        QIcon::setThemeName(QStringLiteral("Velnor-Cache"));
        P_Note_Icon_Theme_Named();
    }

    void TearDown() override
    {
        // Qt keeps these settings for the whole process, so without this later tests would look
        // for icons in this theme.
        QIcon::setThemeName(fTheme);
        QIcon::setThemeSearchPaths(fSearch_Paths);
        QIcon::setFallbackSearchPaths(fFallback_Paths);
    }

    void P_Write_Theme(const QString& xcParent)
    {
        // Without a parent the Inherits line is left out altogether.
        const QByteArray inherits = xcParent.isEmpty() ? QByteArray() : "Inherits=" + xcParent.toUtf8() + "\n";
        ASSERT_TRUE(vntest::F_Write_File(fd_Theme + QStringLiteral("/index.theme"),
                                         "[Icon Theme]\nName=Velnor-Cache\n" + inherits +
                                             "Directories=16x16/actions,scalable/actions\n\n"
                                             "[16x16/actions]\nSize=16\nType=Fixed\n\n"
                                             "[scalable/actions]\nSize=16\nType=Scalable\n"));
    }

    void P_Add_Picture(const QString& xcName, const QColor& xcColor)
    {
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(xcColor);
        // PNG keeps colours exactly, so a test can compare a pixel with the colour given here.
        ASSERT_TRUE(picture.save(fd_Theme + QStringLiteral("/16x16/actions/") + xcName + QStringLiteral(".png")));
    }

    void P_Write_Cache(const QByteArray& xcCache)
    {
        ASSERT_TRUE(vntest::F_Write_File(fd_Theme + QStringLiteral("/icon-theme.cache"), xcCache));
        // Written after its folders, as the desktop's tool writes it.
        P_Set_Modified(fd_Theme + QStringLiteral("/icon-theme.cache"), QDateTime::currentDateTime().addSecs(60));
    }

    QStringList fSearch_Paths;
    QStringList fFallback_Paths;
    QString fTheme;
    QString fd_Root;
    QString fd_Theme;
};

TEST_F(IconThemeCache, Tells_A_Name_Missing_Only_Where_Every_Folder_Of_The_Look_Up_Says_So)
{
    struct TCase
    {
        const char* fName;
        bool fIs_Missing;
    } const cases[] = {
        {"velnor-absent", true},
        {"velnor-both-symbolic", false},
        {"velnor-only-symbolic", false},
        {"velnor-only", true},
        // A look-up falls back to the name cut at its last dash.
        {"velnor-both-extra", false},
        // A loose picture in a fallback folder.
        {"velnor-loose", false},
        {"", false},
    };
    // The name "velnor-only" counts as missing although "velnor-only-symbolic" exists: a look-up
    // cuts names at a dash but does not lengthen them. An empty name is not told missing.
    for (const TCase& item : cases) {
        EXPECT_EQ(F_Is_Surely_Missing_From_Theme(QString::fromUtf8(item.fName)), item.fIs_Missing) << item.fName;
    }
}

TEST_F(IconThemeCache, A_Name_Told_Missing_Is_One_The_Theme_Look_Up_Does_Not_Find)
{
    // A picture kept only as an SVG file is read only where Qt has an SVG icon engine.
    for (const char* name : {"velnor-absent", "velnor-both", "velnor-both-symbolic", "velnor-only",
                             "velnor-only-symbolic", "velnor-both-extra", "velnor-loose", "velnor-drawing"}) {
        const QString text = QString::fromUtf8(name);
        // The check goes one way: a name told missing must be unknown to Qt, while an answer of
        // false promises nothing.
        if (F_Is_Surely_Missing_From_Theme(text)) {
            EXPECT_TRUE(QIcon::fromTheme(text).isNull()) << name;
        }
        EXPECT_EQ(F_Icon_From_Theme(text).isNull(), QIcon::fromTheme(text).isNull()) << name;
        if (!QIcon::fromTheme(text).isNull()) {
            EXPECT_EQ(F_Icon_From_Theme(text).name(), QIcon::fromTheme(text).name()) << name;
        }
    }
    // The drawing is in the cache as SVG only, so the expected answer depends on the machine: told
    // missing exactly where Qt itself finds no icon for it.
    EXPECT_EQ(F_Is_Surely_Missing_From_Theme(QStringLiteral("velnor-drawing")),
              QIcon::fromTheme(QStringLiteral("velnor-drawing")).isNull());
}

TEST_F(IconThemeCache, Cannot_Tell_Without_A_Current_Sound_Cache_In_Every_Folder)
{
    const QString d_Parent = fd_Root + QStringLiteral("/themes/Velnor-Parent");
    const QString d_Cache = fd_Theme + QStringLiteral("/icon-theme.cache");
    const QByteArray sound = vntest::F_Read_File(d_Cache);
    // Each state spoils one thing: the cache is an hour old, cut off at 40 bytes, of major version
    // 2, empty, or joined by a parent theme. The cut falls inside the bucket table, which ends at
    // 44, so the folder list that the header points to is gone.
    const std::function<void()> states[] = {
        [&] { P_Set_Modified(d_Cache, QDateTime::currentDateTime().addSecs(-3600)); },
        [&] { P_Write_Cache(sound.left(40)); },
        [&] { P_Write_Cache(F_Icon_Cache({QStringLiteral("16x16/actions")}, {}, 2)); },
        [&] { P_Write_Cache(QByteArray()); },
        [&] {
            // The parent gets a folder but no cache, so nothing can vouch for its names. A state
            // placed after this one would still inherit from the parent, since the index is not
            // written back.
            ASSERT_TRUE(QDir().mkpath(d_Parent + QStringLiteral("/16x16/actions")));
            P_Write_Theme(QStringLiteral("Velnor-Parent"));
            P_Write_Cache(sound);
        },
    };
    int state = 0;
    for (const auto& P_Make : states) {
        // Starting from the sound cache and a positive answer shows that the later false comes
        // from the state just made.
        P_Write_Cache(sound);
        ASSERT_TRUE(F_Is_Surely_Missing_From_Theme(QStringLiteral("velnor-absent"))) << state;
        P_Make();
        // The settings are read again once they change.
        QIcon::setThemeSearchPaths({fd_Root + QStringLiteral("/themes"), fd_Root + QString::number(state)});
        EXPECT_FALSE(F_Is_Surely_Missing_From_Theme(QStringLiteral("velnor-absent"))) << state;
        // Going back to one path is again a change, so the next round sees the restored cache.
        QIcon::setThemeSearchPaths({fd_Root + QStringLiteral("/themes")});
        ++state;
    }
}

TEST_F(IconThemeCache, The_Image_List_Shows_The_Plain_Picture_Then_The_Symbolic_Then_Its_Own_Drawing)
{
    const TvnImageList list({QStringLiteral("velnor-both"), QStringLiteral("velnor-only"),
                             QStringLiteral("velnor-absent")});
    const auto colour = [&list](int xcIndex) {
        // Pixel (8, 8) lies in the middle of the 16 x 16 picture, away from its edges.
        return list.F_Icon(xcIndex).pixmap(16).toImage().pixelColor(8, 8);
    };
    EXPECT_EQ(list.F_Icon(0).name(), QStringLiteral("velnor-both"));
    EXPECT_EQ(colour(0), QColor(Qt::red));
    EXPECT_EQ(list.F_Icon(1).name(), QStringLiteral("velnor-only-symbolic"));
    EXPECT_EQ(colour(1), QColor(Qt::green));
    // An empty icon name shows that the picture did not come from the theme.
    EXPECT_EQ(list.F_Icon(2).name(), QString());
    EXPECT_EQ(colour(2), QColor(0xD7, 0xD5, 0xD5));
}

TEST_F(IconThemeCache, Reads_The_Cache_The_Desktops_Tool_Writes)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("gtk-update-icon-cache"));
    if (tool.isEmpty()) {
        GTEST_SKIP() << "no icon cache tool on this machine";
    }
    // The handmade cache goes first, so the answers below can rest only on the one the tool
    // writes.
    QFile::remove(fd_Theme + QStringLiteral("/icon-theme.cache"));
    ASSERT_EQ(QProcess::execute(tool, {QStringLiteral("--force"), QStringLiteral("--quiet"), fd_Theme}), 0);
    QIcon::setThemeSearchPaths({fd_Root + QStringLiteral("/themes"), fd_Root + QStringLiteral("/again")});
    for (const char* name : {"velnor-both", "velnor-both-symbolic", "velnor-only-symbolic"}) {
        EXPECT_FALSE(F_Is_Surely_Missing_From_Theme(QString::fromUtf8(name))) << name;
    }
    // Cut at its last dash, "velnor-only-symbolic.symbolic" gives "velnor-only", which has no
    // picture either.
    for (const char* name : {"velnor-absent", "velnor-only", "velnor-only-symbolic.symbolic"}) {
        EXPECT_TRUE(F_Is_Surely_Missing_From_Theme(QString::fromUtf8(name))) << name;
    }
}

}  // namespace
