/*
 * Opens files and folders through the platform layer, and gives files icon numbers by their MIME
 * type. The numbers are places in one list shared by the whole process: F_Icon_Index adds to it
 * and the icon name functions read it back.
 */
#include "core/shell_functions.h"

#include "core/file_functions.h"
#include "core/message_functions.h"
#include "core/path_functions.h"
#include "core/words.h"
#include "platform/platform.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QMimeDatabase>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace {
// The shared image list: index -> icon name, grown as new types are met. Index 0 is the unknown type's icon.
class TSystem_Image_List
{
public:
    int F_Index(const QString& xcIcon_Name)
    {
        // One lock covers the search and the append, or two threads could add the same name twice.
        // Names are only appended, so an index once given keeps its meaning.
        const QMutexLocker lock(&fMutex);
        qsizetype index = fIcon_Names.indexOf(xcIcon_Name);
        if (index < 0) {
            index = fIcon_Names.size();
            fIcon_Names.append(xcIcon_Name);
        }
        return static_cast<int>(index);
    }

    QString F_Icon_Name(int xcIndex)
    {
        const QMutexLocker lock(&fMutex);
        // An index outside the list, negative included, gives an empty name.
        return fIcon_Names.value(xcIndex);
    }

    QStringList F_Icon_Names()
    {
        const QMutexLocker lock(&fMutex);
        return fIcon_Names;
    }

private:
    QMutex fMutex;
    QStringList fIcon_Names{QMimeDatabase().mimeTypeForName(QStringLiteral("application/octet-stream")).iconName()};
};

TSystem_Image_List& F_System_Image_List()
{
    static TSystem_Image_List list;
    return list;
}

int F_Icon_Index(const QString& xcd_File, QMimeDatabase::MatchMode xcMode)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(xcd_File, xcMode);
    return type.isDefault() ? 0 : F_System_Image_List().F_Index(type.iconName());
}
}  // namespace

void P_Execute_File(const QString& xcd_File)
{
    // A folder or a missing file is passed over without a message.
    if (QFileInfo(xcd_File).isFile()) {
        F_Platform().F_Open_Url(QUrl::fromLocalFile(xcd_File));
    }
}

bool P_Open_Explorer_n_Select(const QString& xcPath, const QString& xcSecond_Path)
{
    QString path = xcPath;
    // A lone "/" is left as it is, since without its slash no path would remain.
    if (path.size() > 1) {
        P_Arrange_Last_Backslash(path, false);
    }
    const QFileInfo info(path);
    bool is_Shown = false;
    // The second path counts only beside a file; for a folder it is ignored.
    if (info.isFile()) {
        QStringList paths{path};
        if (!xcSecond_Path.isEmpty()) {
            paths.append(xcSecond_Path);
        }
        is_Shown = F_Platform().F_Show_In_File_Manager(paths);
    } else if (info.isDir()) {
        is_Shown = F_Platform().F_Open_Url(QUrl::fromLocalFile(path));
    } else {
        F_Show_Message(F_Word(QStringLiteral("WD0819")) + cLine_Break + path);
        return false;
    }
    if (!is_Shown) {
        // No file manager (or handler of folders) answered.
        F_Show_Message(F_Word(QStringLiteral("WD0060")) + QStringLiteral(" : ") + F_Word(QStringLiteral("WD0931")) +
                       cLine_Break + path);
    }
    return is_Shown;
}

int F_System_ImageIndex(const QString& xcd_File, bool xcIs_By_Attributes)
{
    // By attributes, the type comes from the name alone, so the file need not exist; otherwise its
    // content may be looked at too.
    const int index =
        F_Icon_Index(xcd_File, xcIs_By_Attributes ? QMimeDatabase::MatchExtension : QMimeDatabase::MatchDefault);
    // Only a name without extension whose type is unknown goes on to the folder icon below; an
    // unknown extension keeps 0.
    if (index != 0 || F_Has_Extension(xcd_File)) {
        return index;
    }
    return F_Icon_Index(F_System_Folder(), QMimeDatabase::MatchDefault);
}

QString F_System_Image_Icon_Name(int xcIndex)
{
    return F_System_Image_List().F_Icon_Name(xcIndex);
}

QStringList F_System_Image_Icon_Names()
{
    return F_System_Image_List().F_Icon_Names();
}

bool F_Is_Property_Exist(const QObject* xcControl, const QString& xcProperty_Name)
{
    // Finds declared properties, inherited ones included, but not dynamic ones set at run time; a
    // null control gives False.
    return xcControl && xcControl->metaObject()->indexOfProperty(xcProperty_Name.toUtf8().constData()) >= 0;
}
