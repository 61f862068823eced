#include "services/backup_archive_name.h"

#include "core/path_functions.h"

#include <QRegularExpression>

QString F_File_Name_Safe_Text(const QString& xcText)
{
    static const QString cNot_In_File_Names = QStringLiteral("\\/:*?\"<>|");
    QString text = xcText;
    for (QChar& character : text) {
        if (character.unicode() < 0x20 || character.unicode() == 0x7F || cNot_In_File_Names.contains(character)) {
            character = QLatin1Char('-');
        }
    }
    return text;
}

QString F_Backup_Archive_Name(const QString& xcd_Folder, const QString& xcName_Word, const QString& xcNow_Text)
{
    return F_Arrange_Last_Backslash(xcd_Folder, true) + xcName_Word + QStringLiteral("-Backup ")
           + F_File_Name_Safe_Text(xcNow_Text) + QStringLiteral(".zip");
}

bool F_Is_Backup_Archive_Name(const QString& xcFile_Name, const QStringList& xcName_Words)
{
    static const QRegularExpression cRest(
        QRegularExpression::anchoredPattern(QStringLiteral("-Backup .+\\.zip(\\.[A-Za-z0-9]{6})?")),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& word : xcName_Words) {
        if (xcFile_Name.startsWith(word) && cRest.match(xcFile_Name.mid(word.size())).hasMatch()) {
            return true;
        }
    }
    return false;
}
