/*
 * Answers file and folder requests by running a modal QFileDialog. Open and save share one path:
 * the record configures the dialog, the dialog runs, and the chosen name goes back into the same
 * record. A cancelled dialog returns false and leaves the record as it was. The folder request
 * needs no filters or suffix; its record's folder is both the start and the result.
 */
#include "controls/file_dialogs.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace {

bool F_Execute_File_Dialog(TRecord_File_Dialog& xvDialog, bool xcIs_Save)
{
    QFileDialog dialog(xvDialog._Owner);
    P_Prepare_File_Dialog(dialog, xvDialog, xcIs_Save);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    xvDialog._File_Name = dialog.selectedFiles().constFirst();
    return true;
}

}  // namespace

bool TvnFile_Dialogs::F_Execute_Open_Dialog(TRecord_File_Dialog& xvDialog)
{
    return F_Execute_File_Dialog(xvDialog, false);
}

bool TvnFile_Dialogs::F_Execute_Save_Dialog(TRecord_File_Dialog& xvDialog)
{
    return F_Execute_File_Dialog(xvDialog, true);
}

bool TvnFile_Dialogs::F_Execute_Folder_Dialog(TRecord_Folder_Dialog& xvDialog)
{
    QFileDialog dialog(xvDialog._Owner, xvDialog._Title, xvDialog._Folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    xvDialog._Folder = dialog.selectedFiles().constFirst();
    return true;
}

QStringList F_Name_Filters(const QString& xcFilter)
{
    // Anchored to the end, so just the last group in parentheses goes: "Text (old) (*.txt)"
    // becomes "Text (old)".
    static const QRegularExpression cOwn_Masks(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList parts = xcFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Walks whole pairs: a last description without masks is dropped, and an empty filter, which
    // splits into one empty part, gives no filters.
    for (qsizetype index = 0; index + 1 < parts.size(); index += 2) {
        QStringList masks = parts.at(index + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        masks.replaceInStrings(QRegularExpression(QStringLiteral("^\\*\\.\\*$")), QStringLiteral("*"));
        const QString description = QString(parts.at(index)).remove(cOwn_Masks).trimmed();
        filters.append(description + QStringLiteral(" (") + masks.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return filters;
}

void P_Prepare_File_Dialog(QFileDialog& xvDialog, const TRecord_File_Dialog& xcRecord, bool xcIs_Save)
{
    if (!xcRecord._Title.isEmpty()) {
        xvDialog.setWindowTitle(xcRecord._Title);
    }
    const QStringList filters = F_Name_Filters(xcRecord._Filter);
    if (!filters.isEmpty()) {
        xvDialog.setNameFilters(filters);
    }
    xvDialog.setDefaultSuffix(F_Dialog_Default_Extension(xcRecord._Default_Extension));
    if (!xcRecord._Initial_Folder.isEmpty()) {
        xvDialog.setDirectory(xcRecord._Initial_Folder);
    }
    // Comes after the folder, because a bare file name is taken relative to the dialog's current
    // folder.
    if (!xcRecord._File_Name.isEmpty()) {
        xvDialog.selectFile(xcRecord._File_Name);
    }
    if (xcIs_Save) {
        xvDialog.setAcceptMode(QFileDialog::AcceptSave);
        xvDialog.setFileMode(QFileDialog::AnyFile);
        // Qt's option is the negative of the record's flag, hence the inversion.
        xvDialog.setOption(QFileDialog::DontConfirmOverwrite, !xcRecord._Is_Overwrite_Prompt);
    } else {
        xvDialog.setAcceptMode(QFileDialog::AcceptOpen);
        // AnyFile also accepts a typed name that does not exist.
        xvDialog.setFileMode(xcRecord._Is_Path_Must_Exist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
}
