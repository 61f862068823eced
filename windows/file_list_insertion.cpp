// Inserting dropped or added files into a file list or a file tree, and reporting what was left out.

#include "windows/file_list_insertion.h"

#include "controls/control_hooks.h"
#include "controls/progress_bar.h"
#include "controls/views/list_view.h"
#include "controls/views/tree_view.h"
#include "core/message_functions.h"
#include "core/number_functions.h"
#include "core/path_functions.h"
#include "core/text_functions.h"
#include "core/words.h"
#include "windows/statusbar/main_status_bar.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

namespace {

// What one insertion leaves to report.
struct TInsertion_Report
{
    // Lines for the main status bar's hint, in the order they arose.
    QStringList _Lines;
    // Paths turned away by the sound-files-only option.
    QStringList _Skipped;
    // Keys the view already held: full paths, or extensions in extension mode.
    QStringList _Existing;
    // Keys whose insertion the view refused.
    QStringList _Failed;
};

// "word : count", the count with thousands separators.
QString F_Count_Line(const char* xcWord_ID, qsizetype xcCount)
{
    return F_Word(QLatin1String(xcWord_ID)) + QStringLiteral(" : ")
           + F_Number_With_Comma(static_cast<qint32>(xcCount), true);
}

// Does nothing while there is no main status bar.
void P_Show_Main_Hint(const QString& xcHint)
{
    if (gvnStatusBar_Main) {
        gvnStatusBar_Main->P_Set_Hint(xcHint);
    }
}

// Whether the path lies below the folder (a folder is not inside itself; "/a" does not hold "/ab/c").
bool F_Is_Inside_Folder(const QString& xcd_File, const QString& xcd_Folder)
{
    // The closing separator makes the prefix test stop at a folder boundary: "/a" becomes "/a/",
    // which "/ab/c" does not start with. The size test then rules out the folder itself when it is
    // written with its separator.
    const QString folder = F_Arrange_Last_Backslash(xcd_Folder, true);
    return xcd_File.startsWith(folder) && xcd_File.size() > folder.size();
}

// Compares both sides without their last separator, so "/a/" and "/a" count as the same entry.
bool F_Is_Listed(const QString& xcd_File, const QStringList& xcsList_Folder)
{
    const QString path = F_Arrange_Last_Backslash(xcd_File, false);
    return std::any_of(xcsList_Folder.cbegin(), xcsList_Folder.cend(), [&](const QString& xcd_Folder) {
        return F_Arrange_Last_Backslash(xcd_Folder, false) == path;
    });
}

// The input becomes a copy ordered by length; the paths inside the listed folders (and not listed themselves)
// leave it and are returned.
QStringList F_Take_Files_In_Listed_Folders(QStringList& xvsList, const QStringList& xcsList_Folder)
{
    // The new order stays in the caller's list even when nothing is removed, and the insertion
    // loops then follow it.
    xvsList = F_Sort_By_Length(xvsList);
    QStringList removed;
    // Runs backwards so that removeAt does not shift entries still to be visited; the removed
    // paths therefore come out in reverse order.
    for (qsizetype index = xvsList.size() - 1; index >= 0; --index) {
        const QString& path = xvsList[index];
        const auto is_inside = [&](const QString& xcd_Folder) { return F_Is_Inside_Folder(path, xcd_Folder); };
        // With "/a" and "/a/b" listed, the input "/a/c" is taken out but "/a/b" stays, because it
        // is listed itself. It is left for the insertion loop, which has its own check for
        // existing entries.
        if (std::any_of(xcsList_Folder.cbegin(), xcsList_Folder.cend(), is_inside)
            && !F_Is_Listed(path, xcsList_Folder)) {
            // Copied before removeAt, since path refers to the entry about to go.
            removed << path;
            xvsList.removeAt(index);
        }
    }
    return removed;
}

void P_Show_Removed_Page(const QStringList& xcsRemoved, const TParameter_Message& xcParameter_Message)
{
    TRecord_Message record;
    record._Mother_Form = xcParameter_Message._Mother_Form;
    record._Message_Component_Type = xcParameter_Message._Message_Component_Type;
    record._vnProgressBar = xcParameter_Message._vnProgressBar;
    record._vnTreeView = xcParameter_Message._vnTreeView;
    record._vnListView = xcParameter_Message._vnListView;
    record._sList = xcsRemoved;
    record._Text = F_Word(QStringLiteral("WD0936"));
    F_Show_Message_Record(record);
}

// A list page of the entries with the text and the column title.
void P_Show_Entries_Page(const QStringList& xcsEntries, const char* xcText_Word_ID, const char* xcTitle_Word_ID,
                         const TParameter_Message& xcParameter_Message)
{
    TRecord_Message record;
    record._Mother_Form = xcParameter_Message._Mother_Form;
    record._Message_Component_Type = xcParameter_Message._Message_Component_Type;
    record._sList = xcsEntries;
    record._Text = F_Word(QLatin1String(xcText_Word_ID));
    record._Column_Title = F_Word(QLatin1String(xcTitle_Word_ID));
    F_Show_Message_Record(record);
}

// Drops the inputs inside the listed folders; with the status bar they become the first report line (so that the
// final hint does not hide them), else, with messages, a page of their own.
void P_Drop_Files_In_Listed_Folders(QStringList& xvsInput, const QStringList& xcsList_Folder,
                                    const TParameter_Message& xcParameter_Message, TInsertion_Report& xvReport)
{
    // The removal happens in either case; the flags below only decide how it is reported, and with
    // both off the paths go silently.
    const QStringList removed = F_Take_Files_In_Listed_Folders(xvsInput, xcsList_Folder);
    if (removed.isEmpty()) {
        return;
    }
    if (xcParameter_Message._Is_Show_on_StatusBar_Main) {
        xvReport._Lines << F_Count_Line("WD0937", removed.size());
    } else if (xcParameter_Message._Is_Message) {
        P_Show_Removed_Page(removed, xcParameter_Message);
    }
}

// Collects the path held in each row's data, skipping rows without data. The caller treats the
// result as folders; a row that holds a file does no harm there, as no ordinary path lies below a
// file.
QStringList F_Row_Paths(const TvnListView& xcListView)
{
    QStringList paths;
    for (int index = 0; index < xcListView.F_Count(); ++index) {
        if (const TData_ListItem* row_data = xcListView.F_Item(index)->aData()) {
            paths << row_data->_Name;
        }
    }
    return paths;
}

// Returns the number of rows added. The rows already present are read before P_Init may clear
// them, and each path then ends as inserted, reported or passed over. The input list is changed in
// place.
int F_Insert_Into_List(const TParameter_Message& xcParameter_Message, QStringList& xvsInput,
                       TInsertion_Report& xvReport)
{
    TvnListView* list = xcParameter_Message._vnListView;
    const bool is_extension = xcParameter_Message._Is_Just_Extension;
    // Rows about to be cleared hold back nothing.
    if (!is_extension && !xcParameter_Message._Is_Clear) {
        P_Drop_Files_In_Listed_Folders(xvsInput, F_Row_Paths(*list), xcParameter_Message, xvReport);
    }
    // Leaves the view as it is, even when clearing was asked for: an empty input does not wipe the
    // list.
    if (xvsInput.isEmpty()) {
        return 0;
    }
    TvnProgressBar* progress = xcParameter_Message._vnProgressBar;
    if (progress) {
        progress->P_Set(TEnum_Progress_Design_Style::pds_Lime, static_cast<int>(xvsInput.size()), 1);
    }
    list->P_Init(xcParameter_Message._Is_Clear ? TEnum_Clear_Type::ct_Clear : TEnum_Clear_Type::ct_None);
    int count = 0;
    for (qsizetype index = 0; index < xvsInput.size(); ++index) {
        const QString& path = xvsInput[index];
        // Tested before the progress and event handling, so skipped files cost neither.
        if (xcParameter_Message._Is_Juse_Music && !F_Is_Sound_File(path)) {
            xvReport._Skipped << path;
            continue;
        }
        if (progress) {
            progress->P_Set_Position(static_cast<int>(index));
        }
        // Repaints only: another drop or click must not start a second insertion midway.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Folders and missing paths are passed over without a line in the report.
        if (xcParameter_Message._Is_Just_File && !QFileInfo(path).isFile()) {
            continue;
        }
        // In extension mode the search and the report use the extension, while F_Insert_File still
        // gets the whole path. A file without an extension gives an empty key and is passed over.
        const QString key = is_extension ? F_File_Extension(path) : path;
        if (key.isEmpty()) {
            continue;
        }
        // Searching first keeps entries already there apart from real failures, which are reported
        // separately.
        if (is_extension ? list->F_Search(key, 0) : list->F_Search_on_Data(key)) {
            xvReport._Existing << key;
        } else if (list->F_Insert_File(path, -1, xcParameter_Message._Is_Message)) {
            ++count;
        } else {
            xvReport._Failed << key;
        }
    }
    // The loop leaves a path only through continue, so this closing step runs for each P_Init
    // above, also when no row was added.
    list->P_Finish(true, TEnum_Serial_Type::st_None);
    list->P_Select_First_Item();
    return count;
}

// Works like the list version but without the sound, file-only and progress handling. Folder
// contents are held back only when _Is_No_Permit_Sub_Folder is set, and the last node found or
// inserted is selected at the end.
int F_Insert_Into_Tree(const TParameter_Message& xcParameter_Message, QStringList& xvsInput,
                       TInsertion_Report& xvReport)
{
    TvnTreeView* tree = xcParameter_Message._vnTreeView;
    const bool is_extension = xcParameter_Message._Is_Just_Extension;
    if (!is_extension && xcParameter_Message._Is_No_Permit_Sub_Folder && !xcParameter_Message._Is_Clear) {
        P_Drop_Files_In_Listed_Folders(xvsInput, tree->F_sList_Upper_Folder(), xcParameter_Message, xvReport);
    }
    if (xvsInput.isEmpty()) {
        return 0;
    }
    // Painting stays off while nodes are added one by one. There is no return between here and the
    // matching call, which keeps the tree from staying frozen.
    tree->setUpdatesEnabled(false);
    if (xcParameter_Message._Is_Clear) {
        tree->P_Free_Data_with_No_Warning(true);
    }
    int count = 0;
    TvnTreeNode* last_node = nullptr;
    for (const QString& path : std::as_const(xvsInput)) {
        const QString key = is_extension ? F_File_Extension(path) : path;
        if (key.isEmpty()) {
            continue;
        }
        TvnTreeNode* node = tree->F_Search_Folder_o_File(key);
        // A found node counts as existing only when its data is marked _Is_Added; otherwise the
        // path still goes to F_Insert_File.
        if (const TData_File_n_Folder* file = F_File_Data(node); file && file->_Is_Added) {
            xvReport._Existing << key;
            // Lets a drop made up only of existing entries still scroll to the last of them.
            last_node = node;
            continue;
        }
        TRecord_File_n_Folder entry;
        entry._File_Type = TEnum_File_o_Folder_Type::fft_Link;
        entry._d_File = path;
        node = tree->F_Insert_File(entry, false);
        if (node) {
            ++count;
            last_node = node;
        } else {
            xvReport._Failed << key;
        }
    }
    tree->setUpdatesEnabled(true);
    tree->P_Show_Total(TEnum_Show_Option::so_File_o_Folder, nullptr);
    // The node is null when no path was found or inserted.
    tree->P_Select_n_Scroll(last_node);
    return count;
}

// Turns the collected lists into one hint or into message pages. On the status bar the parts
// follow the order dropped, skipped, failed, existing, joined by " / ". Without the status bar,
// failed and existing entries get a page each if messages are on.
void P_Report(const TParameter_Message& xcParameter_Message, TInsertion_Report& xvReport)
{
    const bool is_status_bar = xcParameter_Message._Is_Show_on_StatusBar_Main;
    if (!xvReport._Skipped.isEmpty()) {
        // This line reaches the user only through the status bar; there is no page for skipped
        // files.
        xvReport._Lines << F_Count_Line("WD0935", xvReport._Skipped.size());
    }
    if (!xvReport._Failed.isEmpty()) {
        if (is_status_bar) {
            xvReport._Lines << F_Count_Line("WD0931", xvReport._Failed.size());
        } else if (xcParameter_Message._Is_Message) {
            P_Show_Entries_Page(xvReport._Failed, "WD0934", "WD0931", xcParameter_Message);
        }
    }
    if (!xvReport._Existing.isEmpty()) {
        if (is_status_bar) {
            xvReport._Lines << F_Count_Line("WD0932", xvReport._Existing.size());
        } else if (xcParameter_Message._Is_Message) {
            P_Show_Entries_Page(xvReport._Existing, "WD0933", "WD0932", xcParameter_Message);
        }
    }
    if (is_status_bar) {
        // Set even when nothing was left out, in which case the hint text is empty.
        P_Show_Main_Hint(xvReport._Lines.join(QStringLiteral(" / ")));
    }
}

// The views' seam: a list view or a tree view hands its dropped or added paths on.
class TFile_List_Inserter : public IFile_Inserter
{
public:
    int F_Insert_Files_With_Report(const TRecord_Insert_Files& xcRecord) override
    {
        // A local parameter is needed because the function called below writes the component type
        // into it. Options not copied here keep their defaults.
        TParameter_Message parameter;
        parameter._sList = xcRecord._sList;
        parameter._Is_Just_Extension = xcRecord._Is_Just_Extension;
        parameter._Is_Clear = xcRecord._Is_Clear;
        parameter._Is_Message = xcRecord._Is_Message;
        // At most one of the two casts succeeds, so only one view is filled; for another kind of
        // view both are null and the count is 0.
        parameter._vnListView = qobject_cast<TvnListView*>(xcRecord._View);
        parameter._vnTreeView = qobject_cast<TvnTreeView*>(xcRecord._View);
        // The leading :: picks the free function rather than this method of the same name.
        return ::F_Insert_Files_With_Report(parameter);
    }
};

}  // namespace

bool F_Is_Sound_File(const QString& xcd_File)
{
    static const QStringList sound_extensions = {QStringLiteral(".WAV"), QStringLiteral(".MP3"),
                                                 QStringLiteral(".WAVE")};
    // The extension is compared in upper case, so "song.mp3" matches ".MP3".
    return sound_extensions.contains(F_File_Extension(xcd_File).toUpper());
}

// Inserts into whichever views are set and returns the sum of what they added. Both views work on
// one input list and one report, so paths the list view's folder check drops do not reach the
// tree, and the user gets a single closing report.
int F_Insert_Files_With_Report(TParameter_Message& xvParameter_Message)
{
    // The single path counts only when the list is empty.
    QStringList input = xvParameter_Message._sList.isEmpty() ? QStringList{xvParameter_Message._d_File}
                                                             : xvParameter_Message._sList;
    // Removes blank entries, so a call with neither a list nor a path ends with no input and a
    // count of 0.
    input.removeAll(QString());
    TInsertion_Report report;
    int count = 0;
    if (xvParameter_Message._vnListView) {
        // Set before the insertion because the message pages opened during it copy this type.
        xvParameter_Message._Message_Component_Type = TEnum_Message_Component_Type::mct_ListView;
        count += F_Insert_Into_List(xvParameter_Message, input, report);
    }
    if (xvParameter_Message._vnTreeView) {
        xvParameter_Message._Message_Component_Type = TEnum_Message_Component_Type::mct_TreeView;
        count += F_Insert_Into_Tree(xvParameter_Message, input, report);
    }
    P_Report(xvParameter_Message, report);
    return count;
}

// The folder check on its own, for callers that do not go through F_Insert_Files_With_Report. The
// list is reordered and shortened in place, and the count is shown as a hint at once because no
// closing report follows.
void P_Remove_Files_In_Listed_Folders(QStringList& xvsList, const QStringList& xcsList_Folder,
                                      const TParameter_Message& xcParameter_Message)
{
    const QStringList removed = F_Take_Files_In_Listed_Folders(xvsList, xcsList_Folder);
    if (removed.isEmpty()) {
        return;
    }
    if (xcParameter_Message._Is_Show_on_StatusBar_Main) {
        P_Show_Main_Hint(F_Count_Line("WD0937", removed.size()));
    } else if (xcParameter_Message._Is_Message) {
        P_Show_Removed_Page(removed, xcParameter_Message);
    }
}

void P_Install_File_List_Insertion()
{
    // Static so that the installed pointer stays valid after this function returns.
    static TFile_List_Inserter inserter;
    P_Install_File_Inserter(&inserter);
}
