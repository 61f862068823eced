#include "core/file_functions.h"

#include "core/path_functions.h"
#include "core/string_lists.h"
#include "core/unix_time.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace {
constexpr QDir::Filters cAll_Entries = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

// The folder's entries matching a name pattern in which only "*" and "?" are wildcards.
QFileInfoList F_Entries(const QString& xcd_Folder, const QString& xcPattern, QDir::Filters xcFilters)
{
    QString pattern = xcPattern;
    pattern.replace(QLatin1Char('['), QStringLiteral("[[]"));
    return QDir(xcd_Folder, pattern, QDir::Unsorted, xcFilters).entryInfoList();
}

QString F_Environment_Value(const QString& xcName)
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& key : environment.keys()) {
        if (key.compare(xcName, Qt::CaseInsensitive) == 0) {
            return environment.value(key);
        }
    }
    return QString();
}
}  // namespace

qint64 F_File_Size(const QString& xcd_File)
{
    const QFileInfo info(xcd_File);
    return info.isFile() ? info.size() : 0;
}

bool F_Is_Existing_File(const QString& xcd_File)
{
    return !xcd_File.isEmpty() && QFileInfo(xcd_File).isFile();
}

bool F_Is_Existing_Folder(const QString& xcd_Folder)
{
    return !xcd_Folder.isEmpty() && QFileInfo(xcd_Folder).isDir();
}

void P_Ensure_Folder(const QString& xcd_Folder)
{
    if (!xcd_Folder.isEmpty()) {
        QDir().mkpath(xcd_Folder);
    }
}

qint64 F_File_UnixTime(const QString& xcd_File)
{
    const QFileInfo info(xcd_File);
    return info.exists() ? F_UnixTime_From_DateTime(info.lastModified().toLocalTime()) : 0;
}

bool F_Is_Name_Like(QStringView xcName, QStringView xcPrefix, QStringView xcSuffix)
{
    return xcName.size() >= xcPrefix.size() + xcSuffix.size() && xcName.startsWith(xcPrefix, Qt::CaseInsensitive) &&
           xcName.endsWith(xcSuffix, Qt::CaseInsensitive);
}

QStringList F_sList_For_Files(const QString& xcd_Folder, const QString& xcPrefix, const QString& xcSuffix)
{
    QStringList files;
    const QString d_folder = F_Arrange_Last_Backslash(xcd_Folder, true);
    for (const QFileInfo& entry : F_Entries(d_folder, xcPrefix + QLatin1Char('*') + xcSuffix, cAll_Entries)) {
        const QString d_file = d_folder + entry.fileName();
        if (F_File_Size(d_file) != 0) {
            files.append(d_file);
        }
    }
    return files;
}

QStringList F_sList_For_Files_In_Sub_Folders(const QString& xcd_Folder, const QString& xcPrefix,
                                             const QString& xcSuffix)
{
    QStringList files;
    const QString d_folder = F_Arrange_Last_Backslash(xcd_Folder, true);
    for (const QFileInfo& entry : F_Entries(d_folder, QStringLiteral("*"), cAll_Entries)) {
        const QString d_entry = d_folder + entry.fileName();
        QStringList candidates = F_sList_For_Files(d_entry, xcPrefix, xcSuffix);
        if (candidates.isEmpty()) {
            candidates.append(d_entry);
        }
        for (const QString& d_file : std::as_const(candidates)) {
            if (d_file.endsWith(xcSuffix) && F_File_Size(d_file) != 0) {
                files.append(d_file);
            }
        }
    }
    return files;
}

void P_Latest_File_In_Folder(const QString& xcd_Folder, QString& xvd_File, qint64& xvAge)
{
    const QString d_folder = F_Arrange_Last_Backslash(xcd_Folder, true);
    for (const QFileInfo& entry : F_Entries(d_folder, QStringLiteral("*"), QDir::Files | QDir::Hidden | QDir::System)) {
        const QString d_file = d_folder + entry.fileName();
        const qint64 written = F_File_UnixTime(d_file);
        if (written > xvAge) {
            xvAge = written;
            xvd_File = d_file;
        }
    }
}

bool F_Is_Included_Folder(const QStringList& xcList, const QString& xcPath)
{
    const QString d_folder = F_Has_Extension(xcPath) ? xcPath.left(xcPath.lastIndexOf(QLatin1Char('/')) + 1)
                                                     : F_Arrange_Last_Backslash(xcPath, false);
    QStringList parts = F_Split_To_sList(d_folder, QStringLiteral("/"));
    while (parts.size() > 1) {
        if (xcList.contains(F_Join_sList(parts, QStringLiteral("/")), Qt::CaseInsensitive)) {
            return true;
        }
        parts.removeLast();
    }
    return false;
}

QString F_Documents_Folder(bool xcIs_Common)
{
    const QString d_folder = QStandardPaths::writableLocation(
        xcIs_Common ? QStandardPaths::PublicShareLocation : QStandardPaths::DocumentsLocation);
    return d_folder.isEmpty() ? QString() : F_Arrange_Last_Backslash(d_folder, true);
}

QString F_System_Folder()
{
    const QString d_command = F_Environment_Value(QStringLiteral("Comspec"));
    if (d_command.startsWith(QLatin1Char('/'))) {
        return QFileInfo(d_command).path();
    }
    return QStringLiteral("/etc");
}
