#pragma once
// TvnListView: the framework's report-style list view. Its visible columns are built from a list of declared
// columns (TData_Column) whose widths and visibility are remembered per form and view; every row (TvnListItem)
// owns one data object that ties it to its record through _Unique_ID. Bulk fills park the events; serial numbers
// can be written into the row captions; a check-box count is shown as a total in a caption.
//
// Settings (component section: the form's name, "-" and the view's component name):
//   "_W" + declared index        column width            "_Is_Show" + declared index   "1"/"0"
//   "_Last_SelectedIndex"        index of the selected row at the last save
//   "Last_Selected_Item_Name"    _Name of that row
//   "_sList_For_Checked"         indexes of the checked rows joined by "[]"
//
// The check event (aOn_Item_Checked) is raised only when the user switches a row's check box (mouse or space
// bar); filling, inserting, renaming or renumbering rows and checking them from the program raise nothing.

#include "controls/edit.h"
#include "controls/views/list_item.h"
#include "core/data_classes.h"
#include "core/enums.h"
#include "core/records.h"

#include <QAction>
#include <QPointer>
#include <QStringList>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <vector>

class TvnImageList;

using TEvent_For_Object_n_ListItem = std::function<void(QObject* xcSender, TvnListItem* xcListItem)>;
using TEvent_For_Object_n_ListItem_n_Boolean =
    std::function<void(QObject* xcSender, TvnListItem* xcListItem, bool xcIs)>;

class TvnListView : public QTreeWidget, public IRow_Mover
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
    void P_Set_Is_Column_Sort(bool xcValue) { fIs_Column_Sort = xcValue; }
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

    // ---- Rows ----
    static TData_ListItem* F_Data(const QTreeWidgetItem* xcListItem);
    TvnListItem* F_Item(int xcIndex) const;
    int F_Count() const { return topLevelItemCount(); }

    // A new row appended (xcIndex -1) or inserted at xcIndex (appended when beyond the rows), with the unselected
    // image and a data object holding the id.
    TvnListItem* F_Add(const QString& xcUnique_ID, int xcIndex);
    // As above, with the caption and the data fields of the parameter; the row takes over its extra data.
    TvnListItem* F_Add(const TParameter_ListItem& xcParameter, int xcIndex);
    TvnListItem* F_Add_Title(const QString& xcTitle, int xcImageIndex, int xcIndex);
    TvnListItem* F_Add_Title_n_Value(const QString& xcTitle, const QString& xcValue, int xcImageIndex,
                                     int xcIndex);
    // An empty caption, the title as the first sub-item and, with more than two columns, the value as the second.
    TvnListItem* F_Add_No_n_Title_n_Value(const QString& xcTitle, const QString& xcValue, int xcImageIndex,
                                          int xcIndex);
    // Every line as a title row, appended; returns false.
    bool F_Fill_By_sList(const QStringList& xcsList, int xcImageIndex);

    // Bracket a bulk fill: events parked, updates suspended; ct_Clear and ct_Free remove the rows first.
    void P_Init(TEnum_Clear_Type xcClear_Type);
    void P_Finish(bool xcIs_Show_Total, TEnum_Serial_Type xcShow_Serial);
    bool aIs_On_Init() const { return fIs_On_Init; }
    // Frees every row's data and removes all rows.
    void P_Free_Data_with_No_Warning();

    // Serial numbers in the captions, with thousands separators: 1 on top (st_Ascending) or the row count on top.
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
    TvnListItem* F_Search_By_Unique_ID(const QString& xcUnique_ID, bool xcIs_Select);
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
    void keyReleaseEvent(QKeyEvent* xcEvent) override;
    void leaveEvent(QEvent* xcEvent) override;
    void mousePressEvent(QMouseEvent* xcEvent) override;
    void mouseReleaseEvent(QMouseEvent* xcEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* xcEvent) override;
    void keyPressEvent(QKeyEvent* xcEvent) override;
    bool eventFilter(QObject* xcWatched, QEvent* xcEvent) override;

private:
    QString F_Settings_Section();
    TvnListItem* F_New_Row(int xcIndex);
    void P_Copy_Column(int xcFrom, int xcTo);
    void P_Add_Visible_Column(int xcVisible_Index, const TData_Column& xcColumn, int xcDeclared_Index, int xcWidth);
    void P_Save_Column_Info();
    void P_On_Selection_Changed();
    void P_On_Item_Changed(QTreeWidgetItem* xcItem, int xcColumn);
    TvnListItem* F_Move_To(TvnListItem* xcListItem, int xcIndex, bool xcIs_Select);
    void P_Sort_Rows(const std::function<bool(const QTreeWidgetItem*, const QTreeWidgetItem*)>& xcIs_Less);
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

    bool fIs_On_Init = false;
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
