// The file rows of TvnListView: a row per file or folder, its caption, icon and size, and the comparisons of the
// rows with lists of names.

#include "controls/views/list_view.h"

#include "controls/control_hooks.h"
#include "core/number_functions.h"
#include "core/path_functions.h"
#include "core/shell_functions.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <algorithm>

namespace {

// The desktop's icon of the path, as an index of the shared system image list and its picture; a folder shows the
// generic folder icon.
void P_Set_System_Image(TvnListItem& xvRow, const QString& xcPath)
{
    // The index is looked up before the folder test, since both branches hand it to P_Set_Image
    // beside the picture.
    const int index = F_System_ImageIndex(xcPath, true);
    const QFileIconProvider icons;
    if (QFileInfo(xcPath).isDir()) {
        xvRow.P_Set_Image(index, icons.icon(QFileIconProvider::Folder));
        return;
    }
    // The index also gives the theme icon's name. When the desktop theme has no icon of that name,
    // the generic file icon stands in.
    xvRow.P_Set_Image(index, QIcon::fromTheme(F_System_Image_Icon_Name(index), icons.icon(QFileIconProvider::File)));
}

// Takes the list by value, so the sort works on a copy of its own and the caller's list keeps its
// order.
QStringList F_Sorted(QStringList xvsList)
{
    // Letter case aside first, so that texts equal but for it stand side by side in the same order.
    std::sort(xvsList.begin(), xvsList.end(), [](const QString& xcA, const QString& xcB) {
        const int order = xcA.compare(xcB, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : xcA < xcB;
    });
    return xvsList;
}

}  // namespace

// Adds the row for one path and answers it, or nullptr when the filter leaves the path out or a
// row already holds it. A caller must expect the null.
TvnListItem* TvnListView::F_Insert_File(const QString& xcFile, int xcIndex, bool /*xcIs_Message*/)
{
    const QString extension = F_File_Extension(xcFile);
    // An empty filter lets every extension through.
    if (!fsList_For_Filter.isEmpty() && !fsList_For_Filter.contains(extension, Qt::CaseInsensitive)) {
        return nullptr;
    }
    // Duplicates are looked for by the stored path, not the caption, since the caption may be cut
    // down to the name or the extension below. "/a/x.txt" and "/b/x.txt" both get a row,
    // "/A/X.TXT" after "/a/x.txt" does not.
    for (int index = 0; index < F_Count(); ++index) {
        const TData_ListItem* row_data = F_Item(index)->aData();
        if (row_data && row_data->_Name.compare(xcFile, Qt::CaseInsensitive) == 0) {
            return nullptr;
        }
    }
    TParameter_ListItem parameter;
    parameter._Name = xcFile;
    TvnListItem* row = F_Add(parameter, xcIndex);
    if (fIs_Just_Extension) {
        row->setText(0, extension);
    } else if (fIs_Omit_Path) {
        // "/home/a.txt" gives "a.txt". Without a slash lastIndexOf is -1, so the cut starts at 0
        // and keeps the whole text. A path that ends in a slash gives an empty name and is shown
        // in full.
        const QString name = xcFile.mid(xcFile.lastIndexOf(QLatin1Char('/')) + 1);
        row->setText(0, name.isEmpty() ? xcFile : name);
    }
    const QFileInfo file(xcFile);
    if (file.isDir() || fIs_Just_Extension || !fIs_Check_Missing_File || file.exists()) {
        P_Set_System_Image(*row, xcFile);
    } else {
        row->P_Set_ImageIndex(fImageIndex_for_Missing);
    }
    if (fIs_Show_File_Size) {
        row->setText(1, F_File_Size_Text(xcFile));
    } else {
        for (int column = 1; column <= columnCount(); ++column) {
            row->setText(column, QString());
        }
    }
    if (fDefault_StateIndex >= 0) {
        row->P_Set_StateIndex(fDefault_StateIndex);
    }
    return row;
}

void TvnListView::P_Insert_Files(const QStringList& xcsList, bool xcIs_Clear, bool xcIs_Message)
{
    TRecord_Insert_Files record;
    record._sList = xcsList;
    record._Is_Just_Extension = fIs_Just_Extension;
    record._Is_Clear = xcIs_Clear;
    record._Is_Message = xcIs_Message;
    record._View = this;
    F_Insert_Files_With_Report(record);
}

void TvnListView::P_Insert_By_StringList(const QStringList& xcList, bool xcIs_File, int xcImageIndex)
{
    for (const QString& line : xcList) {
        // The names are read again for each line, so a line also meets the rows added earlier in
        // this loop: "a" followed by "A" adds one row.
        const QStringList names = F_sList_of_Item_Name();
        if (names.contains(line, Qt::CaseInsensitive)) {
            continue;
        }
        TParameter_ListItem parameter;
        parameter._Name = line;
        TvnListItem* row = F_Add(parameter, -1);
        if (xcImageIndex >= 0) {
            row->P_Set_ImageIndex(xcImageIndex);
        } else if (xcIs_File) {
            P_Set_System_Image(*row, line);
        }
    }
}

// Compares as sets with repeats: the order of the rows does not count, but letter case does. The
// names "b", "A" against the captions "A", "b" are no change, "a", "b" against them are one.
bool TvnListView::F_Is_Change_By_Compare_With_sList(const QStringList& xcsList) const
{
    if (xcsList.size() != F_Count()) {
        return true;
    }
    QStringList captions;
    for (int index = 0; index < F_Count(); ++index) {
        captions << topLevelItem(index)->text(0);
    }
    return F_Sorted(xcsList) != F_Sorted(captions);
}

QStringList TvnListView::F_sList_of_File_Extension() const
{
    QStringList extensions;
    for (const QString& name : F_sList_of_Item_Name()) {
        extensions << F_File_Extension(name).toUpper();
    }
    return extensions;
}

// The stored name of the first selected row, not its caption; empty when no row is selected or the
// row has no data.
QString TvnListView::aCurrent_d_File() const
{
    const QList<TvnListItem*> selected = F_List_Of_Selected_ListItem();
    const TData_ListItem* row_data = selected.isEmpty() ? nullptr : selected.first()->aData();
    return row_data ? row_data->_Name : QString();
}
