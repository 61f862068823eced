#include "services/zip_names.h"

#include "core/path_functions.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {
bool F_Is_Wildcard(const QString& xcPattern)
{
    return xcPattern.contains(QLatin1Char('*')) || xcPattern.contains(QLatin1Char('?'));
}

// "*.*" means every file, as it always has on the desktop this program comes from.
QRegularExpression F_Name_Expression(const QString& xcPattern)
{
    const QString pattern = xcPattern == QStringLiteral("*.*") ? QStringLiteral("*") : xcPattern;
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                              QRegularExpression::CaseInsensitiveOption);
}
}  // namespace

QStringList F_Zip_Masks(const QStringList& xcList_For_File_n_Folder)
{
    QStringList masks;
    for (const QString& item : xcList_For_File_n_Folder) {
        const QFileInfo file(item);
        if (file.isFile()) {
            masks << item;
            continue;
        }
        const QString folder = F_Arrange_Last_Backslash(item, false);
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            masks << folder + QStringLiteral("/*.*");
        }
    }
    return masks;
}

QStringList F_Files_Of_Mask(const QString& xcMask)
{
    const qsizetype slash = xcMask.lastIndexOf(QLatin1Char('/'));
    const QString pattern = xcMask.mid(slash + 1);
    if (!F_Is_Wildcard(pattern)) {
        return QFileInfo(xcMask).isFile() ? QStringList{xcMask} : QStringList{};
    }
    const QString folder = slash < 0 ? QStringLiteral(".") : (slash == 0 ? QStringLiteral("/") : xcMask.left(slash));
    const QRegularExpression expression = F_Name_Expression(pattern);
    QStringList files;
    QDirIterator walker(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (walker.hasNext()) {
        walker.next();
        if (expression.match(walker.fileName()).hasMatch()) {
            files << walker.filePath();
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

QString F_Zip_Entry_Name(const QString& xcd_File, const QString& xcd_Base_Folder,
                         TEnum_Store_Path_Type xcStore_Path_Type)
{
    const QString file = QDir::cleanPath(QFileInfo(xcd_File).absoluteFilePath());
    QString name;
    switch (xcStore_Path_Type) {
    case TEnum_Store_Path_Type::spt_No_Path:
        name = QFileInfo(file).fileName();
        break;
    case TEnum_Store_Path_Type::spt_Relative_Path: {
        const QString base = F_Arrange_Last_Backslash(QDir::cleanPath(xcd_Base_Folder), true);
        name = !xcd_Base_Folder.isEmpty() && file.startsWith(base) ? file.mid(base.size()) : file;
        break;
    }
    case TEnum_Store_Path_Type::spt_Full_Path:
    case TEnum_Store_Path_Type::spt_Full_Path_With_Drive:
        name = file;
        break;
    }
    while (name.startsWith(QLatin1Char('/'))) {
        name.remove(0, 1);
    }
    return name;
}

QString F_Extraction_Path(const QString& xcEntry_Name, const QString& xcd_Folder, bool xcIs_Create_Folder)
{
    QString name = xcEntry_Name;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool is_Drive = name.size() >= 2 && name.at(1) == QLatin1Char(':');
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || is_Drive || name.endsWith(QLatin1Char('/'))) {
        return {};
    }
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.contains(QStringLiteral(".."))) {
        return {};
    }
    const QString folder = F_Arrange_Last_Backslash(xcd_Folder, true);
    return xcIs_Create_Folder ? folder + parts.join(QLatin1Char('/')) : folder + parts.constLast();
}
