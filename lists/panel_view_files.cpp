// The panel view's data files: where an object list that keeps its records as files keeps them.

#include "lists/panel_view.h"

#include "controls/views/list_view.h"
#include "controls/views/tree_view.h"
#include "core/file_deletion.h"
#include "core/file_functions.h"
#include "core/globals.h"
#include "core/url_functions.h"

#include <QFile>
#include <QFileInfo>

// An empty name clears only fData_Name and leaves the paths from an earlier call in place;
// F_Delete_Record tests that name before it touches any file. fMother_Path_Name must be set before
// this call, since the folder is worked out here once.
void TvnPanel_View::P_Set_Data_Name(const QString& xcData_Name)
{
    fData_Name = xcData_Name;
    if (xcData_Name.isEmpty()) {
        return;
    }
    // For the name "My Notes" and no mother path, the folder is "My Notes/", the suffix "-My
    // Notes.xml" and the list file "My Notes/My Notes.xml". A mother path replaces only the folder
    // part. No separator is added after gd_Data_Folder, so it must end with one.
    fData_Path = gd_Data_Folder + (fMother_Path_Name.isEmpty() ? xcData_Name : fMother_Path_Name) + QLatin1Char('/');
    fData_Name_With_No_Space = QString(xcData_Name).replace(QLatin1Char(' '), QLatin1Char('_'));
    fSuffix_XML_File_Name = QLatin1Char('-') + xcData_Name + QStringLiteral(".xml");
    fd_XML_File = fData_Path + xcData_Name + QStringLiteral(".xml");
}

// Record 17 of "My Notes" gives "My Notes 17" under the data path, with no closing slash; callers
// add their own.
QString TvnPanel_View::F_Record_Folder(const QString& xcUnique_ID) const
{
    return fData_Path + fData_Name + QLatin1Char(' ') + xcUnique_ID;
}

// Record 17 is "My Notes 17/17-My Notes.xml" when each record has a folder, otherwise "17-My
// Notes.xml" directly in the data path.
QString TvnPanel_View::F_d_XML_File(const QString& xcUnique_ID) const
{
    if (fData_Save_Type == TEnum_Data_Save_Type::vt_Folder) {
        return F_Record_Folder(xcUnique_ID) + QLatin1Char('/') + xcUnique_ID + fSuffix_XML_File_Name;
    }
    return fData_Path + xcUnique_ID + fSuffix_XML_File_Name;
}

// A record folder goes to the recycle bin with all it holds, while a single file is removed for
// good. A missing target gives false, which F_Delete_Record does not treat as a reason to stop.
bool TvnPanel_View::F_Delete_File_By_Unique_ID(const QString& xcUnique_ID)
{
    if (fData_Save_Type == TEnum_Data_Save_Type::vt_Folder) {
        const QString folder = F_Record_Folder(xcUnique_ID);
        return QFileInfo(folder).isDir() && F_Delete_To_Recycle_Bin(folder);
    }
    const QString file = F_d_XML_File(xcUnique_ID);
    return QFileInfo(file).isFile() && QFile::remove(file);
}

// Type 0 is the only one with a path; other types give an empty string, which F_d_File passes on.
QString TvnPanel_View::F_d_File_Not_With_Extension(const QString& xcUnique_ID, int xcType) const
{
    if (xcType != 0) {
        return QString();
    }
    return F_Record_Folder(xcUnique_ID) + QLatin1Char('/') + xcUnique_ID + QStringLiteral("-Photo");
}

QString TvnPanel_View::F_d_File(const QString& xcUnique_ID, int xcType) const
{
    const QString file = F_d_File_Not_With_Extension(xcUnique_ID, xcType);
    if (file.isEmpty()) {
        return file;
    }
    const QString jpeg = file + QStringLiteral(".jpg");
    // Without a .jpg on disk the path comes back with no extension and unchecked, so callers must
    // test that it exists.
    return QFileInfo(jpeg).isFile() ? jpeg : file;
}

QStringList TvnPanel_View::F_sList_Of_XML_Files(const QString& xcPath) const
{
    return F_sList_For_Files_In_Sub_Folders(xcPath.isEmpty() ? fData_Path : xcPath, QString(), fSuffix_XML_File_Name);
}

// The list view is asked before the tree; no selection, or an entry without data, gives an empty
// ID.
QString TvnPanel_View::F_Selected_Unique_ID() const
{
    if (fvnListView) {
        const TvnListItem* row = F_Selected_ListItem();
        return row && row->aData() ? row->aData()->_Unique_ID : QString();
    }
    const TvnTreeNode* node = fvnTreeView ? fvnTreeView->F_Selected() : nullptr;
    return node && node->aData() ? node->aData()->_Unique_ID : QString();
}

void TvnPanel_View::P_on_Action_Show_Content_By_XML(QObject* /*xcSender*/)
{
    const QString unique_ID = F_Selected_Unique_ID();
    if (!unique_ID.isEmpty()) {
        P_Shell_Open(fData_Path + unique_ID + fSuffix_XML_File_Name);
    }
}
