#include "controls/icon_theme_cache.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QSet>
#include <QStringList>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// One theme folder's icon cache: a hash of icon names, each with the folders that hold a picture of it
// (big-endian, version 1). Not valid when missing, of another version, or older than the theme folder or any
// folder it lists (or the folders above those inside the theme).
class TIcon_Cache_File
{
public:
    explicit TIcon_Cache_File(const QString& xcTheme_Folder)
    {
        const QFileInfo info(xcTheme_Folder + QStringLiteral("/icon-theme.cache"));
        if (!info.isFile()) {
            return;
        }
        const QDateTime written = info.lastModified();
        if (written < QFileInfo(xcTheme_Folder).lastModified()) {
            return;
        }
        // Read whole, not mapped: a cache rewritten in place while the program runs cannot fault the reading.
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            return;
        }
        fBytes = file.readAll();
        fData = reinterpret_cast<const uchar*>(fBytes.constData());
        fSize = static_cast<quint64>(fBytes.size());
        quint32 major = 0;
        quint32 folder_List = 0;
        quint32 folder_Count = 0;
        if (!F_Read16(0, major) || major != 1 || !F_Read32(8, folder_List) ||
            !F_Read32(folder_List, folder_Count)) {
            return;
        }
        QSet<QString> checked;
        for (quint64 i = 0; i < folder_Count; ++i) {
            quint32 name_Offset = 0;
            const char* name = nullptr;
            if (!F_Read32(folder_List + 4 + 4 * i, name_Offset) || !F_Text_At(name_Offset, name)) {
                return;
            }
            for (QString folder = QString::fromUtf8(name); !folder.isEmpty() && !checked.contains(folder);
                 folder = folder.section(QLatin1Char('/'), 0, -2)) {
                checked.insert(folder);
                const QFileInfo folder_Info(xcTheme_Folder + QLatin1Char('/') + folder);
                if (folder_Info.exists() && folder_Info.lastModified() > written) {
                    return;
                }
            }
        }
        fIs_Valid = true;
    }

    bool aIs_Valid() const { return fIs_Valid; }

    // Whether the cache lists a picture of the name the theme look-up reads (a PNG file, or an SVG file where SVG
    // icons are read) in any of its folders; true where a damaged cache cannot tell.
    bool F_Holds(const QByteArray& xcName, bool xcIs_Svg_Read) const
    {
        quint32 hash_Table = 0;
        quint32 bucket_Count = 0;
        if (!F_Read32(4, hash_Table) || !F_Read32(hash_Table, bucket_Count) || bucket_Count == 0) {
            return true;
        }
        quint32 entry = 0;
        if (!F_Read32(hash_Table + 4 + 4 * quint64(F_Name_Hash(xcName) % bucket_Count), entry)) {
            return true;
        }
        // A chain ends at the offset 0xFFFFFFFF (an empty bucket too).
        for (quint64 steps = 0; entry != cNo_Entry; ++steps) {
            quint32 name_Offset = 0;
            const char* name = nullptr;
            if (steps > fSize / 12 || !F_Read32(entry + quint64(4), name_Offset) || !F_Text_At(name_Offset, name)) {
                return true;
            }
            if (qstrcmp(name, xcName.constData()) == 0) {
                return F_Has_Readable_Picture(entry, xcIs_Svg_Read);
            }
            if (!F_Read32(entry, entry)) {
                return true;
            }
        }
        return false;
    }

private:
    static constexpr quint32 cNo_Entry = 0xFFFFFFFF;
    // The kinds of file an entry's folder holds under the name.
    static constexpr quint32 cSvg_File = 2;
    static constexpr quint32 cPng_File = 4;

    // Whether one of the entry's pictures is a file the look-up reads; true where a damaged cache cannot tell.
    bool F_Has_Readable_Picture(quint32 xcEntry, bool xcIs_Svg_Read) const
    {
        quint32 pictures = 0;
        quint32 count = 0;
        if (!F_Read32(xcEntry + quint64(8), pictures) || !F_Read32(pictures, count)) {
            return true;
        }
        for (quint64 i = 0; i < count; ++i) {
            quint32 flags = 0;
            if (!F_Read16(pictures + 4 + 8 * i + 2, flags)) {
                return true;
            }
            if ((flags & cPng_File) != 0 || (xcIs_Svg_Read && (flags & cSvg_File) != 0)) {
                return true;
            }
        }
        return false;
    }

    // The caches' hash of a name: its bytes as signed characters, h * 31 + c from the first.
    static quint32 F_Name_Hash(const QByteArray& xcName)
    {
        quint32 hash = 0;
        for (const char c : xcName) {
            hash = (hash << 5) - hash + static_cast<quint32>(static_cast<qint32>(static_cast<signed char>(c)));
        }
        return hash;
    }

    bool F_Read16(quint64 xcOffset, quint32& xvValue) const
    {
        if (xcOffset + 2 > fSize || (xcOffset & 1) != 0) {
            return false;
        }
        xvValue = (quint32(fData[xcOffset]) << 8) | fData[xcOffset + 1];
        return true;
    }

    bool F_Read32(quint64 xcOffset, quint32& xvValue) const
    {
        if (xcOffset + 4 > fSize || (xcOffset & 3) != 0) {
            return false;
        }
        xvValue = (quint32(fData[xcOffset]) << 24) | (quint32(fData[xcOffset + 1]) << 16) |
                  (quint32(fData[xcOffset + 2]) << 8) | fData[xcOffset + 3];
        return true;
    }

    // The text at the offset, which must end inside the file.
    bool F_Text_At(quint64 xcOffset, const char*& xvText) const
    {
        if (xcOffset >= fSize) {
            return false;
        }
        xvText = reinterpret_cast<const char*>(fData + xcOffset);
        return std::memchr(xvText, 0, fSize - xcOffset) != nullptr;
    }

    QByteArray fBytes;
    const uchar* fData = nullptr;
    quint64 fSize = 0;
    bool fIs_Valid = false;
};

// The themes a theme names as its parents, from the index of the first search path that holds one.
QStringList F_Parent_Themes(const QString& xcTheme, const QStringList& xcSearch_Paths)
{
    for (const QString& d_Path : xcSearch_Paths) {
        QFile index(QDir(d_Path).path() + QLatin1Char('/') + xcTheme + QStringLiteral("/index.theme"));
        if (!index.exists()) {
            continue;
        }
        QStringList parents;
        if (!index.open(QIODevice::ReadOnly)) {
            return parents;
        }
        bool is_Theme_Group = false;
        while (!index.atEnd()) {
            const QByteArray line = index.readLine().trimmed();
            if (line.startsWith('[')) {
                if (is_Theme_Group) {
                    break;
                }
                is_Theme_Group = line == "[Icon Theme]";
            } else if (is_Theme_Group && line.startsWith("Inherits")) {
                const qsizetype equals = line.indexOf('=');
                if (equals > 0 && line.left(equals).trimmed() == "Inherits") {
                    for (const QByteArray& parent : line.mid(equals + 1).split(',')) {
                        if (!parent.trimmed().isEmpty()) {
                            parents.append(QString::fromUtf8(parent.trimmed()));
                        }
                    }
                }
            }
        }
        return parents;
    }
    return {};
}

// Whether Qt reads SVG pictures of an icon theme: an icon engine plugin for "svg" is at hand (linked in, or in a
// plugin folder).
bool F_Reads_Svg_Icons()
{
    const auto is_Svg_Engine = [](const QJsonObject& xcMeta_Data) {
        const QString iid = xcMeta_Data.value(QStringLiteral("IID")).toString();
        if (!iid.contains(QLatin1String("QIconEngineFactoryInterface"))) {
            return false;
        }
        const QJsonArray keys =
            xcMeta_Data.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
        for (const QJsonValue& key : keys) {
            if (key.toString().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
                return true;
            }
        }
        return false;
    };
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins()) {
        if (is_Svg_Engine(plugin.metaData())) {
            return true;
        }
    }
    for (const QString& d_Plugins : QCoreApplication::libraryPaths()) {
        const QDir folder(d_Plugins + QStringLiteral("/iconengines"));
        for (const QString& file : folder.entryList(QDir::Files)) {
            if (QLibrary::isLibrary(file) && is_Svg_Engine(QPluginLoader(folder.filePath(file)).metaData())) {
                return true;
            }
        }
    }
    return false;
}

// The caches of every folder of the current theme's look-up, made again when the theme or its paths change.
struct TTheme_Folders
{
    QString _Key;
    bool _Is_Built = false;
    // Every theme folder holds a valid cache.
    bool _Is_Known = false;
    std::vector<std::unique_ptr<TIcon_Cache_File>> _Caches;
    QStringList _Fallback_Folders;
    bool _Is_Svg_Read = false;
};

const TTheme_Folders& F_Current_Folders()
{
    static TTheme_Folders folders;
    const QStringList d_Search_Paths = QIcon::themeSearchPaths();
    const QStringList d_Fallback_Paths = QIcon::fallbackSearchPaths();
    const QChar separator(QLatin1Char('\n'));
    const QString key = QIcon::themeName() + separator + QIcon::fallbackThemeName() + separator +
                        d_Search_Paths.join(separator) + separator + separator + d_Fallback_Paths.join(separator);
    if (folders._Is_Built && folders._Key == key) {
        return folders;
    }
    folders = TTheme_Folders();
    folders._Key = key;
    folders._Is_Built = true;
    folders._Fallback_Folders = d_Fallback_Paths;
    static const bool is_Svg_Read = F_Reads_Svg_Icons();
    folders._Is_Svg_Read = is_Svg_Read;
    QStringList themes;
    for (const QString& theme : {QIcon::themeName(), QIcon::fallbackThemeName(), QStringLiteral("hicolor")}) {
        if (!theme.isEmpty() && !themes.contains(theme)) {
            themes.append(theme);
        }
    }
    for (qsizetype i = 0; i < themes.size(); ++i) {
        for (const QString& parent : F_Parent_Themes(themes.at(i), d_Search_Paths)) {
            if (!themes.contains(parent)) {
                themes.append(parent);
            }
        }
    }
    for (const QString& theme : themes) {
        for (const QString& d_Path : d_Search_Paths) {
            const QString d_Theme = QDir(d_Path).path() + QLatin1Char('/') + theme;
            if (!QFileInfo(d_Theme).isDir()) {
                continue;
            }
            auto cache = std::make_unique<TIcon_Cache_File>(d_Theme);
            if (!cache->aIs_Valid()) {
                return folders;
            }
            folders._Caches.push_back(std::move(cache));
        }
    }
    folders._Is_Known = true;
    return folders;
}

bool gIs_Theme_Named = false;

}  // namespace

void P_Note_Icon_Theme_Named()
{
    gIs_Theme_Named = true;
}

bool F_Is_Surely_Missing_From_Theme(const QString& xcName)
{
    if (!gIs_Theme_Named || xcName.isEmpty()) {
        return false;
    }
    const TTheme_Folders& folders = F_Current_Folders();
    if (!folders._Is_Known) {
        return false;
    }
    // The name and its shorter forms: a look-up may fall back from "a-b-c" to "a-b" and "a".
    for (QString form = xcName; !form.isEmpty();
         form.truncate(qMax<qsizetype>(form.lastIndexOf(QLatin1Char('-')), 0))) {
        const QByteArray name = form.toUtf8();
        for (const auto& cache : folders._Caches) {
            if (cache->F_Holds(name, folders._Is_Svg_Read)) {
                return false;
            }
        }
        for (const QString& d_Folder : folders._Fallback_Folders) {
            for (const char* extension : {".png", ".svg", ".xpm"}) {
                if (QFile::exists(d_Folder + QLatin1Char('/') + form + QLatin1String(extension))) {
                    return false;
                }
            }
        }
    }
    return true;
}

QIcon F_Icon_From_Theme(const QString& xcName)
{
    return F_Is_Surely_Missing_From_Theme(xcName) ? QIcon() : QIcon::fromTheme(xcName);
}
