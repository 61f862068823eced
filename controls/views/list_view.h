#pragma once
// TvnListView: the framework's report-style list view. Its visible columns are built from a list of declared
// columns (TData_Column) whose widths and visibility are remembered per form and view; every row (TvnListItem)
// owns one data object that ties it to its record through _Unique_ID. Bulk fills park the events; serial numbers
// can be written into the row captions; a check-box count is shown as a total in a caption. Rows may stand for
// files (list_view_files.cpp); a row menu and an empty-area menu open on a right click (list_view_actions.cpp);
// rows are dragged within and between views and files dropped from the desktop (list_view_drag_drop.cpp); the
// rows are saved to and loaded from an XML file (list_view_xml.cpp).
//
// After a header click the rows keep that order: a row added later, or whose sorted text changes, takes its place,
// until serial numbers are written into the captions.
//
// Settings (component section: the form's name, "-" and the view's component name):
//   "_W" + declared index        column width            "_Is_Show" + declared index   "1"/"0"
//   "_Last_SelectedIndex"        index of the selected row at the last save
//   "Last_Selected_Item_Name"    _Name of that row
//   "_sList_For_Checked"         indexes of the checked rows joined by "[]"
//
// The check event (aOn_Item_Checked) is raised only when the user switches a row's check box (mouse or space
// bar); filling, inserting, renaming or renumbering rows and checking them from the program raise nothing.

#include "controls/control_events.h"
#include "controls/edit.h"
#include "controls/views/list_item.h"
#include "core/data_classes.h"
#include "core/enums.h"
#include "core/records.h"

#include <QAction>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QStyle>
#include "controls/views/row_model.h"
#include "controls/views/row_view.h"
#include "controls/views/sort_key.h"
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <vector>

// The tag of a column sorted by number.
constexpr int cNumber_Column_Tag = 10;

class QMimeData;
class QPainter;
class TvnBasic_Action;
class TvnImageList;
class TvnPopUpMenu;

using TEvent_For_Object_n_ListItem = std::function<void(QObject* xcSender, TvnListItem* xcListItem)>;
using TEvent_For_Object_n_ListItem_n_Boolean =
    std::function<void(QObject* xcSender, TvnListItem* xcListItem, bool xcIs)>;
// The rows a drag carries.
using TEvent_on_Drag_In_n_Outside = std::function<void(QList<TvnListItem*>& xvList)>;
using TEvent_on_Drag_In = std::function<void(QObject* Source, QList<TvnListItem*>& xvList)>;
using TEvent_on_ListItem_n_ListItem =
    std::function<void(TvnListItem* xcListItem_Drag, TvnListItem* xcListItem_Over)>;
using TvnSave_XML_Event = std::function<void(QObject* Sender, const QString& xcd_File)>;
// Which of the view's own actions P_Assign_Action makes.
using TSet_of_Action = std::set<TEnum_Action>;

// How the rows are laid out, as the family's list views name it; only vsList means anything here (see
// P_Set_ViewStyle).
enum class TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };

// A visible column of the view, as the flag-toggling column sort takes it.
struct TvnListColumn
{
    int _Index = 0;
};

class TvnListView : public TvnRow_View, public IRow_Mover
{
    Q_OBJECT

public:
    explicit TvnListView(QWidget* xcParent = nullptr);
    ~TvnListView() override;

    // Gesture slots: the action triggered by the gesture; nothing when not set. The Ctrl and Ctrl+Shift mouse
    // gestures act on the clicked row, which becomes the only selected row first.
    QPointer<QAction> aAction_Left_with_Ctrl_on_MouseDown;
    QPointer<QAction> aAction_Right_with_Ctrl_on_MouseDown;
    QPointer<QAction> aAction_Left_with_Ctrl_n_Shift_on_MouseDown;
    QPointer<QAction> aAction_Right_with_Ctrl_n_Shift_on_MouseDown;
    // Not run while the clock stands at most one second past a Ctrl+left-click action.
    QPointer<QAction> aAction_DoubleClick;
    QPointer<QAction> aAction_Return_with_Ctrl_on_KeyUp;
    QPointer<QAction> aAction_Delete_on_KeyUp;
    QPointer<QAction> aAction_F2_on_KeyUp_For_Edit;
    QPointer<QAction> aAction_Return_on_KeyUp;
    // A click on a row that was already selected (a click that selects another row runs nothing).
    QPointer<QAction> aAction_Click;
    QPointer<QAction> aAction_F5;
    // Triggered by Ctrl+S on the view.
    QPointer<QAction> aAction_Save;
    QPointer<QAction> aAction_Insert_on_KeyUp;
    // Run after a header click has sorted the rows.
    std::function<void(QObject* xcSender, int xcColumn)> On_Column_Click_After;

    // Naming (the rule of component_identity.h) and the first half of the settings section: the name given, or
    // else the name of the form the view sits on (then kept).
    QString aName() const;
    void P_Set_Name(const QString& xcValue);
    QString aForm_Name();
    void P_Set_Form_Name(const QString& xcValue) { fForm_Name = xcValue; }

    // ---- Declared columns ----
    // Appends a declared column (ct_Number when xcIs_Number, else ct_String) and returns its declared index.
    int F_Add_Column(const QString& xcCaption, quint16 xcWidth, Qt::Alignment xcAlignment, bool xcIs_Show,
                     bool xcIs_Number);
    int F_Add_Column(std::unique_ptr<TData_Column> xcColumn);
    int F_Add_Column_For_Last(const QString& xcCaption, quint16 xcWidth, Qt::Alignment xcAlignment, bool xcIs_Show,
                              bool xcIs_Number);
    int F_Add_Column_For_Number(quint16 xcWidth);
    // Never narrower than a full dotted address ("255.255.255.255") in the view's font.
    int F_Add_Column_For_IP(quint16 xcWidth);
    int F_Add_Column_For_URL(quint16 xcWidth);
    const std::vector<std::unique_ptr<TData_Column>>& aoList_for_Column() const { return foList_for_Column; }

    // Builds the visible columns from the declared ones with the stored widths and visibility (missing keys are
    // inserted with the declared values), header images for the number, IP and URL columns when the header
    // images are the shared image list, the last column stretched; switches the column sort on.
    void P_Create_Column();
    // Shows or hides the first declared column with the caption; nothing is stored.
    void P_Set_Is_Show_Column(const QString& xcCaption, bool xcIs_Show);
    // Fits the second-to-last column into the view's width.
    void P_Width_Resize();
    // Frees the declared columns and removes the visible ones.
    void P_Free_Column_with_No_Warning();
    // The declared index of a visible column; -1 when there is no such column.
    int F_Declared_Index(int xcVisible_Column) const;
    // The tag of a visible column: 10 marks a number column (sorted by number), else 0.
    int F_Column_Tag(int xcVisible_Column) const;
    // The header image index of a visible column; -1 for none.
    int F_Header_ImageIndex(int xcVisible_Column) const;

    int aLast_Column_Index() const { return columnCount() - 1; }
    bool aIs_Show_Column_Headers() const { return !isHeaderHidden(); }
    // Also switches the column sort to the same value.
    void P_Set_Is_Show_Column_Headers(bool xcValue);
    bool aIs_Column_Sort() const { return fIs_Column_Sort; }
    // True installs the header-click sort, with no order kept yet.
    void P_Set_Is_Column_Sort(bool xcValue);
    TvnImageList* aHeader_ImageList() const { return fHeader_ImageList; }
    void P_Set_Header_ImageList(TvnImageList* xcImageList) { fHeader_ImageList = xcImageList; }
    void P_Assign_DM_Mother_vnImageList_For_Header();
    // The small images of the rows.
    TvnImageList* aSmall_Images() const { return fSmall_Images; }
    void P_Set_Small_Images(TvnImageList* xcImageList) { fSmall_Images = xcImageList; }
    void P_Assign_DM_Mother_vnImageList();
    QIcon F_Small_Image(int xcImageIndex) const;
    bool aIs_Auto_Save_Column_Info() const { return fIs_Auto_Save_Column_Info; }
    void P_Set_Is_Auto_Save_Column_Info(bool xcValue) { fIs_Auto_Save_Column_Info = xcValue; }
    // Single selection, or many rows with Ctrl and Shift.
    void P_Set_Is_Multi_Select(bool xcValue);

    // ---- Look (list_view_look.cpp) ----
    // vsList hides the column headers (the rows stay in their columns); any other style changes nothing.
    void P_Set_ViewStyle(TViewStyle xcViewStyle);
    // A flat header: each section a plain face with a line at its right and bottom, no raised bevel and no
    // highlight under the mouse. Off at the start.
    bool aIs_Header_Flat_Style() const { return fIs_Header_Flat_Style; }
    void P_Set_Is_Header_Flat_Style(bool xcValue);
    // Draws a row in the painter, for a view that draws its rows itself (the view attaches it to nothing): the
    // caption at the rectangle's left and top on a clear background, each sub-item i (0 the first) at the
    // rectangle's left plus the widths of columns 0 to i, the second sub-item on a yellow background.
    void P_On_DrawItem(QPainter& Canvas, const TvnListItem* Item, const QRect& Rect, QStyle::State State) const;

    // ---- File rows: the data name holds the full path ----
    bool aIs_Just_Extension() const { return fIs_Just_Extension; }
    void P_Set_Is_Just_Extension(bool xcValue) { fIs_Just_Extension = xcValue; }
    bool aIs_Omit_Path() const { return fIs_Omit_Path; }
    void P_Set_Is_Omit_Path(bool xcValue) { fIs_Omit_Path = xcValue; }
    bool aIs_Show_File_Size() const { return fIs_Show_File_Size; }
    void P_Set_Is_Show_File_Size(bool xcValue) { fIs_Show_File_Size = xcValue; }
    bool aIs_Check_Missing_File() const { return fIs_Check_Missing_File; }
    void P_Set_Is_Check_Missing_File(bool xcValue) { fIs_Check_Missing_File = xcValue; }
    // The small image of a missing file.
    int aImageIndex_for_Missing() const { return fImageIndex_for_Missing; }
    void P_Set_ImageIndex_for_Missing(int xcValue) { fImageIndex_for_Missing = xcValue; }
    // The accepted extensions, each with its dot (".mp3"); empty accepts every file.
    const QStringList& asList_For_Filter() const { return fsList_For_Filter; }
    void P_Set_sList_For_Filter(const QStringList& xcsList) { fsList_For_Filter = xcsList; }
    // A new file row, or nullptr for a filtered extension or a path already listed. Its caption is the path, the
    // file name or the extension as the options say; its image the desktop's icon of the path (the generic folder
    // icon for a folder), or the missing image for a missing file when that is checked; one sub-item with the
    // size, or one empty sub-item per visible column.
    TvnListItem* F_Insert_File(const QString& xcFile, int xcIndex, bool xcIs_Message);
    // Hands the paths to the installed file inserter (control_hooks.h), which fills the view and reports what it
    // skipped.
    void P_Insert_Files(const QStringList& xcsList, bool xcIs_Clear, bool xcIs_Message);
    // A row for each line that no row's data name has (case ignored), appended: the image given when 0 or more,
    // else with xcIs_File the desktop's icon of the line.
    void P_Insert_By_StringList(const QStringList& xcList, bool xcIs_File, int xcImageIndex);
    // True when the captions differ from the lines: another count, or another text in sorted order (the texts
    // compared exactly).
    bool F_Is_Change_By_Compare_With_sList(const QStringList& xcsList) const;
    // The upper-case extension of every row's data name, in row order.
    QStringList F_sList_of_File_Extension() const;
    // The selected row's data name; empty when nothing is selected.
    QString aCurrent_d_File() const;

    // ---- Context menus: rebuilt by their handler at each opening ----
    TvnPopUpMenu* aItem_PopUp() const { return fItem_PopUp; }
    TvnPopUpMenu* aOther_PopUp() const { return fOther_PopUp; }
    // Creates the row menu / the empty-area menu with the handler as its opening handler.
    void P_Init_Item_PopUp(const TNotifyEvent& xcEvent);
    void P_Init_Other_PopUp(const TNotifyEvent& xcEvent);
    // Parks the menu's opening handler / gives it back.
    void P_Null_Item_PopUp();
    void P_Null_Other_PopUp();
    void P_ReAssign_Item_PopUp();
    void P_ReAssign_Other_PopUp();
    // Both menus with PP_on_Popup as their opening handler.
    void P_Assign_PopUp();
    // The view's own entries: with rows, a separator, the delete action when a row is selected and the
    // delete-all action (those P_Assign_Action made).
    void PP_on_Popup(QObject* Sender);
    // A right click: on a row, the row becomes the selection, the row menu opens and the row is returned;
    // elsewhere the empty-area menu opens and nullptr is returned. A menu that was not created does not open.
    TvnListItem* F_PopupMenu(Qt::MouseButton Button, int X, int Y);
    // The Menu key and Shift+F10: the row menu below the current row (scrolled into view), or the empty-area menu
    // at the top of the list when there is no current row.
    static bool F_Is_Menu_Key(const QKeyEvent& xcEvent);
    void P_Popup_Menu_At_Current_Row();

    // ---- Hint of a row ----
    bool aIs_Use_Hint() const { return fIs_Use_Hint; }
    void P_Set_Is_Use_Hint(bool xcValue) { fIs_Use_Hint = xcValue; }
    // The data hint of the row at the point, when it has one, shown at the cursor.
    void P_Hint(int X, int Y);

    // ---- Drag and drop (rows dragged with Alt and the left button; files from the desktop) ----
    bool aIs_DragDrop_Itself() const { return fIs_DragDrop_Itself; }
    void P_Set_Is_DragDrop_Itself(bool xcValue) { fIs_DragDrop_Itself = xcValue; }
    // The controls whose drags are accepted.
    QList<QPointer<QWidget>>& aList_For_DragDrop() { return fList_For_DragDrop; }
    bool aIs_Use_Drag_In() const { return fIs_Use_Drag_In; }
    // True makes the view accept drops.
    void P_Set_Is_Use_Drag_In(bool xcValue);
    bool aIs_Use_Drag_Out() const { return fIs_Use_Drag_Out; }
    // True makes the end of a drag from the view raise aOn_Drag_Inside or aOn_Drag_Outside.
    void P_Set_Is_Use_Drag_Out(bool xcValue) { fIs_Use_Drag_Out = xcValue; }
    TEvent_on_Drag_In_n_Outside aOn_Drag_Outside;
    TEvent_on_Drag_In_n_Outside aOn_Drag_Inside;
    TEvent_on_Drag_In aOn_Drag_In;
    TEvent_on_ListItem_n_ListItem aOn_Swap_ListItem;
    // Whether a drag from the source may drop here: the view itself when aIs_DragDrop_Itself, a control of
    // aList_For_DragDrop that is no tree view, or local files.
    bool F_Is_Drop_Accepted(QObject* Source, const QMimeData* xcMimeData) const;
    // A drop at the point of the view's viewport: the view's own rows move before the row there (or to the end);
    // another list view's selected rows go to aOn_Drag_In; local files to P_Insert_Files.
    void P_Drop(QObject* Source, const QMimeData* xcMimeData, const QPoint& xcPoint);
    // The end of a drag from the view, the cursor given in the view's coordinates: the selected rows to
    // aOn_Drag_Inside when the cursor lies on the view (edges included), else to aOn_Drag_Outside.
    void P_End_Drag(const QPoint& xcCursor);

    // ---- XML: under the root "A" of the program's XML layout the element "Rows" holds one "Row" per row ----
    const QString& ad_XML_File() const { return fd_XML_File; }
    void P_Set_d_XML_File(const QString& xcd_File) { fd_XML_File = xcd_File; }
    TvnSave_XML_Event aOn_Save_XML;
    // aOn_Save_XML when assigned, else F_Save_To_XML_File with the view's own file.
    void P_on_Save_XML(QObject* Sender, const QString& xcd_File);
    // Writes every row (caption, sub-items, images, check state, data fields) to the file (ad_XML_File when
    // empty). Raises EFile_Error when it cannot be written.
    bool F_Save_To_XML_File(const QString& xcd_File);
    // Replaces the rows by those of the file (ad_XML_File when empty). A missing file answers false and leaves
    // the rows; a file that fails the open check answers false with the view emptied.
    bool F_Load_From_XML_File(const QString& xcd_File);

    // ---- Rows ----
    static TData_ListItem* F_Data(const TvnListItem* xcListItem);
    TvnListItem* F_Item(int xcIndex) const;
    int F_Count() const { return topLevelItemCount(); }

    // A new row appended (xcIndex -1) or inserted at xcIndex (appended when beyond the rows), with the unselected
    // image and a data object holding the id.
    TvnListItem* F_Add(const QString& xcUnique_ID, int xcIndex);
    // As above, with the caption and the data fields of the parameter; the row takes over its extra data.
    TvnListItem* F_Add(const TParameter_ListItem& xcParameter, int xcIndex);
    // A row for the record of the id, checked or not, at the index as F_Add places it: within a gathering fill a
    // row not made until it is asked for (row_model.h), else a row made at once.
    void P_Add_Record_Row(const TvnCompact_Text& xcUnique_ID, bool xcIs_Checked, int xcIndex);
    TvnListItem* F_Add_Title(const QString& xcTitle, int xcImageIndex, int xcIndex);
    TvnListItem* F_Add_Title_n_Value(const QString& xcTitle, const QString& xcValue, int xcImageIndex,
                                     int xcIndex);
    // An empty caption, the title as the first sub-item and, with more than two columns, the value as the second.
    TvnListItem* F_Add_No_n_Title_n_Value(const QString& xcTitle, const QString& xcValue, int xcImageIndex,
                                          int xcIndex);
    // Every line as a title row, appended; returns false.
    bool F_Fill_By_sList(const QStringList& xcsList, int xcImageIndex);

    // Bracket a bulk fill: events parked; ct_Clear and ct_Free remove the rows first and suspend updates until
    // P_Finish, while ct_None keeps the rows and paints only what the fill changes where it shows.
    void P_Init(TEnum_Clear_Type xcClear_Type);
    // The rows gathered since P_Gather_New_Rows enter the view first (after the rows it holds).
    void P_Finish(bool xcIs_Show_Total, TEnum_Serial_Type xcShow_Serial);
    bool aIs_On_Init() const { return fIs_On_Init; }
    // Within a bulk fill: from now on until P_Finish, new rows are made outside the view and enter it together, so
    // that a fill of many rows is one insertion. Meanwhile they are neither counted nor found; an index given to
    // F_Add counts among them.
    // xcExpected: how many rows are coming, when known.
    void P_Gather_New_Rows(int xcExpected = 0);
    // The rows gathered so far are freed and never enter the view; gathering ends (a fill that failed part way).
    void P_Drop_Gathered_Rows();
    // Frees every row's data and removes all rows.
    void P_Free_Data_with_No_Warning();

    // ---- Rows announced before they come (a fill in slices) ----
    // The rows a fill has still to insert, and how many of them are checked: the serial numbers and the totals
    // count them already, so neither moves while they come below the first. Each gathered insertion takes its
    // rows off.
    void P_Set_Rows_To_Come(int xcCount, int xcChecked);
    int aRows_To_Come() const { return aRow_Model().aRows_To_Come(); }
    // Run before what needs every row (a header sort, select all, a search by id, an XML save), so that a fill in
    // slices ends first. It must not raise.
    std::function<void()> aOn_Need_Every_Row;

    // Serial numbers in the captions, with thousands separators: 1 on top (st_Ascending) or the row count on top.
    // The caption column then grows, when it must, to show the widest number whole beside the check box.
    void P_Show_Serial_on_Caption(TEnum_Serial_Type xcSerial_Type);
    // Plain decimal numbers, 1 or the row count on top.
    void P_Re_Serial(bool xcIs_Ascending);
    // 1 on top, with thousands separators.
    void P_Sort_Number();

    // Replaces all rows by copies of the source's rows.
    void P_Clone_From_ListView(const TvnListView& xcSource_ListView);
    void P_Assign_All_ImageIndex(int xcImageIndex);
    // Every row's state image; -1 gives aDefault_StateIndex.
    void P_Change_All_StateIndex(int xcStateIndex);
    int aDefault_StateIndex() const { return fDefault_StateIndex; }
    void P_Set_Default_StateIndex(int xcValue) { fDefault_StateIndex = xcValue; }
    // Sets and returns the height 18 x rows + 30, rows limited to xcLimit_Item and at least 1.
    int F_Height(int xcLimit_Item);
    // Kept for the family's other programs: neither changes the view.
    void P_Height_Resize(QWidget* xcWinControl, bool xcIs_Always_View, int xcMax_Row);
    void P_Set_Parent_Is_vnGroupBox() {}

    // Stored only.
    const QString& aTitle() const { return fTitle; }
    void P_Set_Title(const QString& xcValue) { fTitle = xcValue; }
    bool aIs_Detail() const { return fIs_Detail; }
    void P_Set_Is_Detail(bool xcValue) { fIs_Detail = xcValue; }
    int aRow_of_DetailView() const { return fRow_of_DetailView; }
    void P_Set_Row_of_DetailView(int xcValue) { fRow_of_DetailView = xcValue; }

    // ---- Selection image and change event ----
    int aImageIndex_for_Select() const { return fImageIndex_for_Select; }
    void P_Set_ImageIndex_for_Select(int xcValue) { fImageIndex_for_Select = xcValue; }
    int aImageIndex_for_UnSelect() const { return fImageIndex_for_UnSelect; }
    void P_Set_ImageIndex_for_UnSelect(int xcValue) { fImageIndex_for_UnSelect = xcValue; }
    TvnListItem* aLast_ListItem() const { return fLast_ListItem; }
    const TEvent_For_Object_n_ListItem& aOn_Change() const { return fOn_Change; }
    void P_Set_On_Change(TEvent_For_Object_n_ListItem xcEvent) { fOn_Change = std::move(xcEvent); }
    void P_Null_on_Change();
    void P_Assign_on_Change();

    // ---- Check boxes and totals ----
    bool aIs_Checkboxes() const { return fIs_Checkboxes; }
    void P_Set_Is_Checkboxes(bool xcValue);
    bool F_Is_Checked(int xcIndex) const;
    // From the program: raises no check event.
    void P_Set_Checked(TvnListItem* xcListItem, bool xcIs_Checked);
    // Also switches the checked-amount handling on.
    void P_Set_On_Item_Checked(TEvent_For_Object_n_ListItem_n_Boolean xcEvent);
    bool aIs_Assign_Checked_Amount_Event() const { return fIs_Assign_Checked_Amount_Event; }
    void P_Set_Is_Assign_Checked_Amount_Event(bool xcValue) { fIs_Assign_Checked_Amount_Event = xcValue; }
    int aTotal_of_Checked() const;
    int aTotal_of_Selected() const;
    QWidget* aControl_For_Show_Total() const { return fControl_For_Show_Total; }
    void P_Set_Control_For_Show_Total(QWidget* xcControl) { fControl_For_Show_Total = xcControl; }
    // The total into the control's caption: the row count when xcTotal < 0; the checked count (with check boxes)
    // or none when xcItem_Total < 0.
    void P_Show_Total(QWidget* xcControl, const QString& xcTitle, int xcTotal, int xcItem_Total);

    // ---- Saved state ----
    bool aIs_Use_Last_Select() const { return fIs_Use_Last_Select; }
    void P_Set_Is_Use_Last_Select(bool xcValue) { fIs_Use_Last_Select = xcValue; }
    const QString& aLast_Selected_Item_Name() const { return fLast_Selected_Item_Name; }
    int aLast_SelectedIndex() const { return fLast_SelectedIndex; }
    TvnListItem* aLast_Selected_ListItem() const { return fLast_Selected_ListItem; }
    void P_Save_Last_Select();
    TvnListItem* F_Last_Selected();
    TvnListItem* F_Select_Last_Selected(bool xcIs_Last_Item);
    void P_Save_Checked();
    void P_Load_Checked();

    // ---- Selection and scrolling ----
    // Makes the row the selection (nullptr clears it) and raises the change event.
    void P_Selected(TvnListItem* xcListItem);
    // Scrolls the row into view and makes it the only selected row; nothing for nullptr.
    void P_Select_n_Scroll(TvnListItem* xcListItem);
    // The row at the index, else the one before it.
    void P_Select(int xIndex);
    void P_Select_First_Item();
    void P_Select_Last_Item();
    void P_Next() override;
    void P_Before() override;
    // The row after the given one, else the one before it, else nullptr.
    TvnListItem* F_Next_ListItem(const TvnListItem* xcListItem) const;
    void P_Unselect_All();
    // Makes visible the row whose index is the distance between the top row's index and the index.
    void P_Scroll_Item_to_Top(int xcIndex);
    // Selects the row (with the focus mark) and brings it to the top of the view; nothing on an empty view.
    void P_Scroll(TvnListItem* Value);

    // ---- Search: column 0 the caption, n > 0 sub-item n - 1, -1 any sub-item ----
    // Equal texts, case ignored.
    TvnListItem* F_Search(const QString& xcKey, int xColumn) const;
    // The text contains the key (case-sensitive).
    TvnListItem* F_Search_Include(const QString& xcKey, int xColumn) const;
    TvnListItem* F_Search_n_Select(const QString& xcKey, int xColumn, bool xcIs_Message);
    TvnListItem* F_Search_on_Data(const QString& xcKey, bool xcIs_Select = false);
    // The row at the likely index, else the current row, when its record has the id; else the first row whose
    // record has it.
    TvnListItem* F_Search_By_Unique_ID(const QString& xcUnique_ID, bool xcIs_Select, int xcLikely_Index = -1);
    TvnListItem* F_Search_By_ID(const QString& xcID, bool xcIs_Select);
    TvnListItem* F_Search_on_Other_Text(const QString& xcKey) const;
    // -1: any sub-item; n >= 0: sub-item n itself.
    void P_Search_on_vnListView(const QString& S, int Index);
    // The name followed by the first number that no row's data name has.
    QString F_Unigue_Alias_Name(const QString& aName_);

    // ---- Editing ----
    bool aIs_Item_Multi_Exist() const { return fIs_Item_Multi_Exist; }
    void P_Set_Is_Item_Multi_Exist(bool xcValue) { fIs_Item_Multi_Exist = xcValue; }
    bool F_Rename(const QString& Target_Name, const QString& Alias_Name);
    void P_Change_Text(const QString& Before, const QString& After, int Column);
    void P_Change_Icon(TvnListItem* /*ListItem*/) {}

    // ---- Checks ----
    void P_Check_All();
    void P_UnCheck_All();
    void P_UnCheked_All() { P_UnCheck_All(); }
    void P_Select_By_sList(const QStringList& xcsList);

    // ---- Sorting ----
    // A header click: the first click on a column sorts it descending, each further click reverses the order.
    void P_on_Column_Click(QObject* Sender, int Column);
    // Sorts once by the column, ascending, text compared without case.
    void P_Column_Sort(int Index);
    // Sorts by the column (0 to 2), ascending when its order flag is set, else descending, then inverts the flag;
    // other columns are left alone.
    void P_Column_Sort(TvnListColumn Column);
    // The order flag of the flag-toggling sort of a column (0 to 2); false for any other.
    bool F_Is_Sort_Order(int xcColumn) const;
    // Whether rows are kept in the order of the last header click (until serial numbers are written).
    bool aIs_Text_Sort() const { return fIs_Text_Sort; }

    // ---- The view's own actions ----
    // Makes the actions of the set, each owned by the view; insert, delete and modify are bound to their key
    // slots.
    void P_Assign_Action(const TSet_of_Action& xcSet_of_Action);
    TvnBasic_Action* Action_Delete_ListItem = nullptr;
    TvnBasic_Action* Action_Delete_All_ListItem = nullptr;
    TvnBasic_Action* Action_Modify_ListItem = nullptr;
    TvnBasic_Action* Action_Insert_ListItem = nullptr;
    int aSorted_Column() const { return fSorted_Column; }
    bool aIs_Descending() const { return fIs_Descending; }

    // ---- Deleting (with the question when xcIs_Message) ----
    // Deletes the given row, or the selected rows when the given row is one of them; false on No, for nullptr,
    // or when a row could not be removed.
    bool F_Delete_Common(TvnListItem* xcListItem, bool xcIs_Message);
    // nullptr: the selected rows.
    bool F_Delete(TvnListItem* xcListItem, bool xcIs_Message);
    bool F_Delete(int xcListItem_Index, bool xcIs_Message);
    // The row whose data name is the name.
    bool F_Delete(const QString& xcListItem_Name, bool xcIs_Message);
    bool F_Delete_Selected(bool xcIs_Message);
    // True when the rows were removed.
    bool F_Delete_All(bool xcIs_Message);
    // Removes all rows.
    void P_Update_ListView();

    // ---- Lists of rows, in row order ----
    QStringList F_Checked_Index_sList() const;
    QStringList F_SelectedIndex_sList() const;
    QList<TvnListItem*> F_List_Of_Selected_ListItem() const;
    QStringList F_sList_of_Checked_Item_Name() const;
    QStringList F_sList_of_Checked_Unique_ID() const;
    QStringList F_sList_of_Item_Name() const;
    QStringList F_sList_of_Unique_ID() const;

    // ---- Moving: the row with its contents and check state; returns it at its new place, nullptr when it
    // cannot move ----
    TvnListItem* F_Move_Up(TvnListItem* xcListItem, bool xcIs_Select);
    TvnListItem* F_Move_Down(TvnListItem* xcListItem, bool xcIs_Select);
    // To the top; returns the first row.
    TvnListItem* F_Move_Upper(TvnListItem* xcListItem, bool xcIs_Select);

protected:
    void mouseMoveEvent(QMouseEvent* xcEvent) override;
    void dragEnterEvent(QDragEnterEvent* xcEvent) override;
    void dragMoveEvent(QDragMoveEvent* xcEvent) override;
    void dropEvent(QDropEvent* xcEvent) override;
    void keyReleaseEvent(QKeyEvent* xcEvent) override;
    void leaveEvent(QEvent* xcEvent) override;
    void mousePressEvent(QMouseEvent* xcEvent) override;
    void mouseReleaseEvent(QMouseEvent* xcEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* xcEvent) override;
    void keyPressEvent(QKeyEvent* xcEvent) override;
    bool eventFilter(QObject* xcWatched, QEvent* xcEvent) override;

private:
    // aOn_Need_Every_Row, when set.
    void P_Need_Every_Row();
    QString F_Settings_Section();
    // The rows in their present order.
    QList<TvnListItem*> F_Rows() const;
    TvnListItem* F_New_Row(int xcIndex, const QString& xcUnique_ID = QString());
    // A gathered row at the index among the gathered ones, as F_Add places it.
    void P_Gather(TvnRow_Place xvPlace, int xcIndex);
    void P_Insert_Gathered_Rows(TEnum_Serial_Type xcShow_Serial);
    // Widens the caption column to its widest serial number, never narrows it.
    void P_Fit_Caption_Column_To_Serials(TEnum_Serial_Type xcSerial_Type);
    // The checked-row count follows the model: it is corrected by the rows that changed (made anew when lost).
    void P_Follow_Row_Changes();
    // Corrects the count by the rows (added: +1, about to go: -1, changed: 0); rows below a row lose the count.
    void P_Recount_Rows(const QModelIndex& xcParent, int xcFirst, int xcLast, int xcSign);
    // The row's part of that correction.
    int F_Count_Row(int xcIndex, int xcSign) const;
    void P_Copy_Column(int xcFrom, int xcTo);
    void P_Add_Visible_Column(int xcVisible_Index, const TData_Column& xcColumn, int xcDeclared_Index, int xcWidth);
    void P_Save_Column_Info();
    void P_On_Selection_Changed();
    void P_On_Item_Changed(TvnListItem* xcItem, int xcColumn);
    TvnListItem* F_Move_To(TvnListItem* xcListItem, int xcIndex, bool xcIs_Select);
    // Orders the rows by their texts in the column.
    void P_Sort_Rows(int xcColumn, const std::function<bool(const QString&, const QString&)>& xcIs_Less);
    // The kind of key of the column of the last header click.
    TvnSort_Keys::TKind F_Header_Key_Kind() const;
    // The rows in the order of the last header click: each row's key made once.
    void P_Sort_Rows_By_Header();
    // A row whose sorted text changed (or that was added) moves to its place while the header sort holds.
    void P_Place_By_Sort(TvnListItem* xcListItem);
    void P_Move_Rows_Before(const QList<TvnListItem*>& xcRows, TvnListItem* xcTarget);
    TvnPopUpMenu* F_New_PopUp(const TNotifyEvent& xcEvent);
    TvnBasic_Action* F_New_Action(const QString& xcWord_ID, int xcImageIndex, const TNotifyEvent& xcEvent);
    void P_Start_Drag();
    bool F_Ctrl_Gesture(QMouseEvent* xcEvent);
    void P_Run_Click(QMouseEvent* xcEvent);

    QString fForm_Name;
    bool fIs_Item_Multi_Exist = false;
    int fSorted_Column = 0;
    bool fIs_Descending = false;
    qint64 fUnixTime_For_Left_Click = 0;
    bool fIs_Ready_To_Execute_Click = true;
    QPointer<QWidget> fControl_For_Show_Total;
    std::vector<std::unique_ptr<TData_Column>> foList_for_Column;
    TvnImageList* fHeader_ImageList = nullptr;
    TvnImageList* fSmall_Images = nullptr;
    bool fIs_Column_Sort = false;
    bool fIs_Resize = false;
    bool fIs_Auto_Save_Column_Info = false;
    bool fIs_Header_Pressed = false;
    bool fIs_Header_Resized_While_Pressed = false;
    bool fIs_Header_Flat_Style = false;
    // The header's style while it is flat (owned by the view).
    QPointer<QStyle> fFlat_Header_Style;

    bool fIs_On_Init = false;
    // P_Init suspended the view's updates, which P_Finish gives back.
    bool fIs_Paint_Parked = false;
    bool fIs_Gathering = false;
    // The count of checked rows; -1 when it must be made anew.
    mutable int fTotal_of_Checked = -1;
    // Of the rows to come (the model counts them), those checked.
    int fChecked_To_Come = 0;
    // Gathered rows enter counted and numbered already.
    bool fIs_Inserting_Ready_Rows = false;
    // The gathered rows, the last of them first: a row gathered on top (as a fill of records gathers) is added at
    // the end.
    std::vector<TvnRow_Place> fGathered_Rows;
    bool fIs_Checkboxes = false;
    bool fIs_Assign_Checked_Amount_Event = false;
    // User input (mouse or keys) is being handled: a check switch now is the user's.
    int fUser_Input_Depth = 0;
    int fDefault_StateIndex = -1;
    int fImageIndex_for_Select = -1;
    int fImageIndex_for_UnSelect = -1;
    TvnListItem* fLast_ListItem = nullptr;
    TEvent_For_Object_n_ListItem fOn_Change;
    TEvent_For_Object_n_ListItem fOn_Change_Temp;
    TEvent_For_Object_n_ListItem_n_Boolean fOn_Item_Checked;

    QString fTitle;
    bool fIs_Detail = false;
    int fRow_of_DetailView = 1;

    bool fIs_Use_Last_Select = false;
    QString fLast_Selected_Item_Name;
    int fLast_SelectedIndex = -1;
    TvnListItem* fLast_Selected_ListItem = nullptr;

    bool fIs_Text_Sort = false;
    bool fIs_Placing = false;
    std::array<bool, 3> fIs_Sort_Order{};

    bool fIs_Just_Extension = false;
    bool fIs_Omit_Path = false;
    bool fIs_Show_File_Size = false;
    bool fIs_Check_Missing_File = false;
    int fImageIndex_for_Missing = -1;
    QStringList fsList_For_Filter;
    bool fIs_Use_Hint = false;

    TvnPopUpMenu* fItem_PopUp = nullptr;
    TvnPopUpMenu* fOther_PopUp = nullptr;
    TNotifyEvent fOnPopup_For_Item;
    TNotifyEvent fOnPopup_For_Other;

    bool fIs_DragDrop_Itself = false;
    QList<QPointer<QWidget>> fList_For_DragDrop;
    bool fIs_Use_Drag_In = false;
    bool fIs_Use_Drag_Out = false;
    // An Alt+left press on a row arms a drag that starts once the mouse has moved 10 pixels from the point.
    bool fIs_Drag_Armed = false;
    QPoint fDrag_Start_Point;

    QString fd_XML_File;
};

// Runs the action with the view's change event parked, unless a bulk fill has parked it already.
template <typename TAction>
void P_With_Change_Parked(TvnListView& xvView, TAction xcAction)
{
    const bool is_parking = !xvView.aIs_On_Init();
    if (is_parking) {
        xvView.P_Null_on_Change();
    }
    try {
        xcAction();
    } catch (...) {
        if (is_parking) {
            xvView.P_Assign_on_Change();
        }
        throw;
    }
    if (is_parking) {
        xvView.P_Assign_on_Change();
    }
}
