#pragma once
// The desktop's file and folder dialogs behind the dialog seams of the controls (control_hooks.h). The program
// installs one TvnFile_Dialogs at start-up; tests install scripted fakes instead.

#include "controls/control_hooks.h"

#include <QStringList>

class QFileDialog;

class TvnFile_Dialogs : public IFile_Dialogs, public IFolder_Dialog
{
public:
    bool F_Execute_Open_Dialog(TRecord_File_Dialog& xvDialog) override;
    bool F_Execute_Save_Dialog(TRecord_File_Dialog& xvDialog) override;
    bool F_Execute_Folder_Dialog(TRecord_Folder_Dialog& xvDialog) override;
};

// The dialog's name filters of a filter text "Description|masks|Description|masks": each description without
// its own mask list in parentheses, then the masks in parentheses, separated by blanks; "*.*" becomes "*" (a name
// without a dot is a file too). "Text files (*.txt;*.doc)|*.txt;*.doc" gives "Text files (*.txt *.doc)".
QStringList F_Name_Filters(const QString& xcFilter);

// Sets the dialog up as the record says: title, name filters, default suffix, start folder and proposed file,
// open (an existing file) or save (asking before overwriting when the record says so).
void P_Prepare_File_Dialog(QFileDialog& xvDialog, const TRecord_File_Dialog& xcRecord, bool xcIs_Save);
