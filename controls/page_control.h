#pragma once
// TvnPageControl: the framework's tabbed page control. Its pages (tab sheets) are plain widgets added with
// addTab/insertTab; a sheet's Name is its objectName, its caption the tab's text, and two Qt properties of the
// sheet stand for what the forms set on it:
//   "HelpKeyword"  the sheet's attributes: pairs "Key=Value" joined by ";" (keys below)
//   "ImageIndex"   the sheet's image in the shared image list (-1 when not set)
//
// Attribute keys: "Is_Hide" ("True" leaves the sheet out of the tree menu and of the page count), "Root" and
// "ImageIndex_for_Root" (the root node the sheet is listed under), "Group" and "ImageIndex_for_Group" (a group
// node for the sheet).
//
// Page changes. The control's change handling (P_Resize for pt_Window_Resize, the optional auto focus, then
// aOn_Change) runs when the user changes the page (a click on a tab, the tab bar's keys, Ctrl+Tab) and through
// F_Next_Page / F_Before_Page; a page activated by the program (setCurrentIndex, the search functions, the saved
// order) raises nothing. Ctrl+Tab and Ctrl+Shift+Tab pass over pages whose tab is hidden.
//
// Settings (component section: the form's name directly followed by the control's name):
//   "_Page_Orders"   the sheets' names in the user's tab order, joined by "[::]" (kept while aIs_DragDrop)
//
// With aIs_DragDrop the user moves the active tab by dragging it with Alt held onto another tab.

#include "controls/control_events.h"
#include "core/enum_names.h"
#include "core/enums.h"

#include <QPointer>
#include <QTabWidget>
#include <functional>

VN_ENUM(TEnum_PageControl_Type, pt_Normal, pt_Window_Resize)

class TvnPage_Tab_Bar;
class TvnPopUpMenu;
class TvnTreeView;

using TEvent_For_DragDrop_TabSheet = std::function<void(QObject* xcIs_Changed_TabSheet)>;

class TvnPageControl : public QTabWidget
{
    Q_OBJECT
    Q_PROPERTY(TEnum_Program_Skin Program_Skin READ aProgram_Skin WRITE P_Set_Program_Skin)

public:
    // 200 x 200, tabs on top, the ps_White_Snow look, no auto focus, and an empty context menu of its own.
    explicit TvnPageControl(QWidget* xcParent = nullptr);
    ~TvnPageControl() override;

    // The form the control sits on (see form_access.h).
    QWidget* aForm() const;
    QString aName() const;
    // The naming rule of component_identity.h.
    void P_Set_Name(const QString& xcValue);

    // Hidden tabs: the tab row goes (height 0, shown 26) and every tab is hidden, the sheets stay pages; the first
    // page becomes active.
    bool aIs_Hide_Tabs() const { return fIs_Hide_Tabs; }
    void P_Set_Is_Hide_Tabs(bool xcValue);
    // True also takes the tab row away.
    bool aIs_Hide_Tab_n_Border() const { return fIs_Hide_Tab_n_Border; }
    void P_Set_Is_Hide_Tab_n_Border(bool xcValue);
    // pt_Window_Resize anchors the control left, top and right; pt_Normal to all four sides.
    TEnum_PageControl_Type aPageControl_Type() const { return fPageControl_Type; }
    void P_Set_PageControl_Type(TEnum_PageControl_Type xcValue);
    // Sets the control's height.
    int aNew_Height() const { return fNew_Height; }
    void P_Set_New_Height(int xcValue);
    // The page that becomes active when set.
    QWidget* aDefault_ActivePage() const { return fDefault_ActivePage; }
    void P_Set_Default_ActivePage(QWidget* xcTabSheet);
    TEnum_Program_Skin aProgram_Skin() const { return fProgram_Skin; }
    // Stores the skin and applies its colours (P_Set_Style).
    void P_Set_Program_Skin(TEnum_Program_Skin xcValue);

    // The tree that serves as the menu of the pages (P_Fill_For_vnTreeView).
    TvnTreeView* aTarget_vnTreeView() const;
    void P_Set_Target_vnTreeView(TvnTreeView* xcTreeView);
    // Where the tree menu's number of pages is shown when the fill names no control.
    QWidget* aControl_For_Show_Total() const { return fControl_For_Show_Total; }
    void P_Set_Control_For_Show_Total(QWidget* xcControl) { fControl_For_Show_Total = xcControl; }
    // On a page change: the first TvnGroupBox among the page's direct children gets its tab order by position
    // and its first control the focus.
    bool aIs_Auto_Focus() const { return fIs_Auto_Focus; }
    void P_Set_Is_Auto_Focus(bool xcValue) { fIs_Auto_Focus = xcValue; }
    // Nothing reads these.
    bool aIs_Hotkey_Horizontal_Move = false;
    bool aIs_Hotkey_Vertical_Move = false;

    const TNotifyEvent& aOn_Change() const { return fOn_Change; }
    void P_Set_On_Change(TNotifyEvent xcEvent) { fOn_Change = std::move(xcEvent); }

    // True applies the saved tab order, lets the user drag tabs (Alt + left button) and makes the first page
    // active; False only stores the flag.
    bool aIs_DragDrop() const { return fIs_DragDrop; }
    void P_Set_Is_DragDrop(bool xcValue);
    // Raised with the active sheet after a drop on a tab.
    const TEvent_For_DragDrop_TabSheet& aOn_DragDrop() const { return fOn_DragDrop; }
    void P_Set_On_DragDrop(TEvent_For_DragDrop_TabSheet xcEvent) { fOn_DragDrop = std::move(xcEvent); }

    // The menu a right press on a tab opens 30 pixels right of the pointer. The control's own menu is emptied
    // each time it opens; a replacement stays its giver's.
    TvnPopUpMenu* aPopUp() const;
    void P_Set_PopUp(TvnPopUpMenu* xcPopUp);

    // The colours of the skin on the tabs, the control and every sheet; other skins change nothing.
    void P_Set_Style();
    // The hook run on a page change for pt_Window_Resize; does nothing here.
    virtual void P_Resize();

    // The sheets' names, or HelpKeyword texts, in page order.
    QStringList F_sList_Name() const;
    QStringList F_sList_HelpKeyword() const;

    // Activate the next (after the last: the first) or previous (before the first: the last) page whose tab is
    // shown, select the tree node at the new page's absolute index, run the change handling and return the
    // active page. When no tab is shown, or there are no pages, nothing changes and nullptr is returned.
    QWidget* F_Next_Page();
    QWidget* F_Before_Page();

    // Fills aTarget_vnTreeView from the sheets (see page_control_tree_menu.cpp) and links the tree's selection to
    // the pages; the number of listed pages goes to xcControl, or to aControl_For_Show_Total.
    void P_Fill_For_vnTreeView(QWidget* xcControl = nullptr);

    // Activates every sheet whose name (whose whole HelpKeyword) equals the text; the index of the last one, -1
    // for none or an empty text.
    int F_Search_n_Select(const QString& xcTabSheet_Name);
    int F_Search_n_Select_Title(const QString& xcTitle);
    // Frees the first sheet of this control with that name, or that very sheet when it is one of this control's;
    // true when one was freed.
    bool F_Delete(const QString& xcTabSheet_Name);
    bool F_Delete(QWidget* xcTabSheet);
    // Activates the first sheet of that name and selects the tree node of that name; the sheet, or nullptr.
    QWidget* F_Set_ActivePage_By_TabSheet_Name(const QString& xcTabSheet_Name);
    // The last sheet of that name; nullptr for none or an empty name.
    QWidget* F_Search_By_TabSheet_Name(const QString& xcTabSheet_Name) const;

    // ---- The sheets' attributes (HelpKeyword); a missing key reads as empty ----
    static bool F_Is_Hide_From_TabSheet(const QWidget* xcTabSheet);
    static QString F_Root_From_TabSheet(const QWidget* xcTabSheet);
    // -1 when missing or not a number.
    static int F_ImageIndex_for_Root_From_TabSheet(const QWidget* xcTabSheet);
    static QString F_Group_From_TabSheet(const QWidget* xcTabSheet);
    static int F_ImageIndex_for_Group_From_TabSheet(const QWidget* xcTabSheet);
    // Each writes one pair: a new key goes to the end, an empty value removes the pair, the others keep their
    // order.
    static void P_Is_Hide_From_TabSheet(QWidget* xcTabSheet, bool xcIs_Hide);
    static void P_Root_From_TabSheet(QWidget* xcTabSheet, const QString& xcRoot);
    static void P_ImageIndex_for_Root_From_TabSheet(QWidget* xcTabSheet, int xcImageIndex);
    static void P_Group_From_TabSheet(QWidget* xcTabSheet, const QString& xcGroup);
    static void P_ImageIndex_for_Group_From_TabSheet(QWidget* xcTabSheet, int xcImageIndex);

protected:
    void keyPressEvent(QKeyEvent* xcEvent) override;
    void tabInserted(int xcIndex) override;

private:
    friend class TvnPage_Tab_Bar;

    QWidget* F_Step_Page(int xcStep);
    // The first page from the current one in that direction whose tab is shown, within one round
    // (the current page itself last, when xcIs_Current_Too); -1 for none.
    int F_Shown_Index_From(int xcStep, bool xcIs_Current_Too) const;
    // Activates every sheet whose text equals xcText; the index of the last one, -1 for none or an empty text.
    int F_Activate_Every(const QString& xcText, const std::function<QString(const QWidget*)>& xcText_Of);
    // Runs a change of page made by the user: what happens inside raises the change handling.
    void P_Run_As_User_Change(const std::function<void()>& xcChange);
    void P_on_Current_Changed();
    void P_Page_Change();
    void P_Focus_First_Control();
    void P_Select_Tree_Node_At(int xcIndex);
    void P_Set_Tab_Height(int xcHeight);
    void P_Set_Sheet_Style(QWidget* xcTabSheet);
    void P_Apply_Saved_Order();
    void P_Save_Order();
    // A drop at the point of the tab row moves the active sheet onto the tab there.
    void P_Drop_Tab_At(const QPoint& xcPoint);
    void P_Popup_At(const QPoint& xcGlobal_Point);
    QString F_Settings_Section() const;

    TvnPage_Tab_Bar* fTab_Bar = nullptr;
    bool fIs_Hide_Tabs = false;
    // Kept for the family's other programs; nothing here sets or reads it.
    [[maybe_unused]] int fNew_Window_Height = 0;
    TEnum_PageControl_Type fPageControl_Type = TEnum_PageControl_Type::pt_Normal;
    int fNew_Height = 0;
    QPointer<TvnTreeView> fTarget_vnTreeView;
    QPointer<QWidget> fControl_For_Show_Total;
    bool fIs_Hide_Tab_n_Border = false;
    bool fIs_Auto_Focus = false;
    QPointer<QWidget> fDefault_ActivePage;
    TNotifyEvent fOn_Change;
    bool fIs_DragDrop = false;
    TEvent_For_DragDrop_TabSheet fOn_DragDrop;
    QPointer<TvnPopUpMenu> fPopUp;
    TEnum_Program_Skin fProgram_Skin = TEnum_Program_Skin::ps_White_Snow;
    int fUser_Change_Depth = 0;
};

// Makes the sheet the active page of its page control; nullptr and widgets that are no page are ignored.
void P_Set_ActivePage_Of_TabSheet(QWidget* xcTabSheet);
// True when the sheet is not nullptr and is the active page of its page control.
bool F_Is_ActivePage_Of_Parent(const QWidget* xcTabSheet);
