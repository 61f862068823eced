/*
 * Checks the conversion of "description|pattern" strings into Qt name filters and the transfer of
 * a TRecord_File_Dialog to a QFileDialog. The last argument of P_Prepare_File_Dialog selects
 * saving when true and opening when false. The dialogs are only prepared and inspected, never run.
 */
#include "controls/file_dialogs.h"

#include <QFileDialog>
#include <gtest/gtest.h>

TEST(File_Dialogs, Filters_Become_Name_Filters)
{
    struct TCase
    {
        QString _Filter;
        QStringList _Name_Filters;
    };
    // Patterns already in the description are replaced, not doubled: "Excel files (*.xls;*.xlsx)"
    // ends as "Excel files (*.xls *.xlsx)", and *.* becomes *. A description without a pattern
    // part gives no filter.
    const TCase cases[] = {
        {"All files (*.*)|*.*|All Files (*.*)|*.*", {"All files (*)", "All Files (*)"}},
        {"Excel files (*.xls;*.xlsx)|*.xls;*.xlsx|All Files (*.*)|*.*",
         {"Excel files (*.xls *.xlsx)", "All Files (*)"}},
        {"MP3 file|*.mp3|Wave files|*.wav", {"MP3 file (*.mp3)", "Wave files (*.wav)"}},
        {"", {}},
        {"Lonely description", {}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(F_Name_Filters(c._Filter), c._Name_Filters) << c._Filter.toStdString();
    }
}

TEST(File_Dialogs, An_Open_Dialog_Is_Prepared_As_The_Record_Says)
{
    for (const QString& extension : {QStringLiteral("*"), QStringLiteral("txt")}) {
        QFileDialog dialog;
        // Keeps the dialog to Qt's own widgets, so the result does not depend on the platform's
        // dialog.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        TRecord_File_Dialog record;
        record._Title = QStringLiteral("Pick");
        record._Filter = QStringLiteral("Text files (*.txt)|*.txt|All Files (*.*)|*.*");
        record._Default_Extension = extension;
        record._Initial_Folder = QDir::tempPath();
        record._Is_Path_Must_Exist = true;
        P_Prepare_File_Dialog(dialog, record, false);
        // An extension of "*" means no default suffix, while "txt" is passed on unchanged.
        EXPECT_EQ(dialog.defaultSuffix(), extension == QStringLiteral("*") ? QString() : extension);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pick"));
        EXPECT_EQ(dialog.nameFilters(),
                  (QStringList{QStringLiteral("Text files (*.txt)"), QStringLiteral("All Files (*)")}));
        EXPECT_EQ(dialog.directory().absolutePath(), QDir(QDir::tempPath()).absolutePath());
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    }
}

TEST(File_Dialogs, A_Save_Dialog_Asks_Before_Overwriting_Only_When_Told)
{
    for (const bool is_Prompt : {true, false}) {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        TRecord_File_Dialog record;
        record._Is_Overwrite_Prompt = is_Prompt;
        P_Prepare_File_Dialog(dialog, record, true);
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        // Qt's option is phrased the other way round, so a wanted prompt means the option is off.
        EXPECT_EQ(dialog.testOption(QFileDialog::DontConfirmOverwrite), !is_Prompt);
    }
}
