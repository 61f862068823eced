/*
 * Keeps a tab widget's pages, its tree menu and its change handling in step. Qt's currentChanged
 * signal leads to P_Page_Change only for changes made inside P_Run_As_User_Change, while
 * F_Step_Page calls that handling itself. The counter fUser_Change_Depth is the shared state that
 * tells the two kinds apart. Lookups compare the sheets' objectName or HelpKeyword property in
 * page order, and they differ in whether the first or the last match counts.
 */
#include "controls/page_control.h"

#include "controls/component_identity.h"
#include "controls/control_align.h"
#include "controls/form_access.h"
#include "controls/group_box.h"
#include "controls/page_control_tab_bar.h"
#include "controls/popup_menu.h"
#include "controls/tab_order.h"
#include "controls/tab_sheets.h"
#include "controls/views/tree_view.h"

#include <QKeyEvent>
#include <QVariant>

namespace {

constexpr int cTab_Height = 26;

}  // namespace

TvnPageControl::TvnPageControl(QWidget* xcParent)
    : QTabWidget(xcParent)
    , fTab_Bar(new TvnPage_Tab_Bar(this))
{
    setTabBar(fTab_Bar);
    setTabPosition(QTabWidget::North);
    resize(200, 200);
    auto* own_PopUp = new TvnPopUpMenu(this);
    own_PopUp->F_Init_MenuItem();
    own_PopUp->P_Set_On_Popup([own_PopUp](QObject*) { own_PopUp->P_Clear_Items(); });
    fPopUp = own_PopUp;
    connect(this, &QTabWidget::currentChanged, this, &TvnPageControl::P_on_Current_Changed);
    P_Set_Style();
}

TvnPageControl::~TvnPageControl() = default;

QWidget* TvnPageControl::aForm() const
{
    return F_Form_Of(this);
}

QString TvnPageControl::aName() const
{
    return F_Component_Name(this);
}

void TvnPageControl::P_Set_Name(const QString& xcValue)
{
    F_Set_Component_Name(this, xcValue);
}

// ---- Properties ----

TvnTreeView* TvnPageControl::aTarget_vnTreeView() const
{
    return fTarget_vnTreeView;
}

void TvnPageControl::P_Set_Target_vnTreeView(TvnTreeView* xcTreeView)
{
    fTarget_vnTreeView = xcTreeView;
}

TvnPopUpMenu* TvnPageControl::aPopUp() const
{
    return fPopUp;
}

void TvnPageControl::P_Set_PopUp(TvnPopUpMenu* xcPopUp)
{
    fPopUp = xcPopUp;
}

void TvnPageControl::P_Set_Is_Hide_Tabs(bool xcValue)
{
    fIs_Hide_Tabs = xcValue;
    P_Set_Tab_Height(xcValue ? 0 : cTab_Height);
    for (int index = 0; index < count(); ++index) {
        setTabVisible(index, !xcValue);
    }
    // Hiding the current tab makes Qt move to another page, so the first page is chosen only after
    // the loop. Without pages the call does nothing.
    setCurrentIndex(0);
}

void TvnPageControl::P_Set_Is_Hide_Tab_n_Border(bool xcValue)
{
    fIs_Hide_Tab_n_Border = xcValue;
    if (xcValue) {
        P_Set_Tab_Height(0);
    }
}

void TvnPageControl::P_Set_Tab_Height(int xcHeight)
{
    fTab_Bar->P_Set_Tab_Height(xcHeight);
}

void TvnPageControl::P_Set_PageControl_Type(TEnum_PageControl_Type xcValue)
{
    fPageControl_Type = xcValue;
    Qt::Edges anchors = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge;
    if (xcValue != TEnum_PageControl_Type::pt_Window_Resize) {
        anchors |= Qt::BottomEdge;
    }
    P_Set_Anchors(this, anchors);
}

void TvnPageControl::P_Set_New_Height(int xcValue)
{
    fNew_Height = xcValue;
    resize(width(), xcValue);
}

void TvnPageControl::P_Set_Default_ActivePage(QWidget* xcTabSheet)
{
    fDefault_ActivePage = xcTabSheet;
    if (xcTabSheet && indexOf(xcTabSheet) >= 0) {
        setCurrentWidget(xcTabSheet);
    }
}

void TvnPageControl::P_Set_Program_Skin(TEnum_Program_Skin xcValue)
{
    fProgram_Skin = xcValue;
    P_Set_Style();
    update();
}

void TvnPageControl::P_Resize()
{
}

// ---- Pages ----

QStringList TvnPageControl::F_sList_Name() const
{
    QStringList names;
    for (int index = 0; index < count(); ++index) {
        names.append(widget(index)->objectName());
    }
    return names;
}

QStringList TvnPageControl::F_sList_HelpKeyword() const
{
    QStringList texts;
    for (int index = 0; index < count(); ++index) {
        texts.append(widget(index)->property("HelpKeyword").toString());
    }
    return texts;
}

QWidget* TvnPageControl::F_Next_Page()
{
    return F_Step_Page(1);
}

QWidget* TvnPageControl::F_Before_Page()
{
    return F_Step_Page(-1);
}

QWidget* TvnPageControl::F_Step_Page(int xcStep)
{
    const int index = F_Shown_Index_From(xcStep, true);
    if (index < 0) {
        return nullptr;
    }
    // When the program makes this change, the signal raises no handling, so P_Page_Change is
    // called below. That call also runs if the only shown tab is the current one, where
    // setCurrentIndex emits no signal.
    setCurrentIndex(index);
    P_Select_Tree_Node_At(index);
    P_Page_Change();
    return currentWidget();
}

int TvnPageControl::F_Shown_Index_From(int xcStep, bool xcIs_Current_Too) const
{
    const int total = count();
    // Counting the current page allows one more step, which leads back to it. From index 2 of 4
    // pages going forward the order is 3, 0, 1 and, with the flag, 2. Without pages the loop does
    // not start, so the modulo cannot divide by zero.
    const int tries = xcIs_Current_Too ? total : total - 1;
    int index = currentIndex();
    // One round at most: with every tab hidden there is none.
    for (int tried = 0; tried < tries; ++tried) {
        // Adding total keeps the sum from going negative: one step back from index 0 of 5 pages,
        // (0 - 1 + 5) % 5 gives 4.
        index = (index + xcStep + total) % total;
        if (isTabVisible(index)) {
            return index;
        }
    }
    return -1;
}

void TvnPageControl::P_Select_Tree_Node_At(int xcIndex)
{
    if (fTarget_vnTreeView) {
        fTarget_vnTreeView->P_Select_n_Scroll(fTarget_vnTreeView->F_Node_At(xcIndex));
    }
}

int TvnPageControl::F_Search_n_Select(const QString& xcTabSheet_Name)
{
    return F_Activate_Every(xcTabSheet_Name, [](const QWidget* xcSheet) { return xcSheet->objectName(); });
}

int TvnPageControl::F_Search_n_Select_Title(const QString& xcTitle)
{
    return F_Activate_Every(xcTitle,
                            [](const QWidget* xcSheet) { return xcSheet->property("HelpKeyword").toString(); });
}

int TvnPageControl::F_Activate_Every(const QString& xcText, const std::function<QString(const QWidget*)>& xcText_Of)
{
    int found = -1;
    if (xcText.isEmpty()) {
        return found;
    }
    for (int index = 0; index < count(); ++index) {
        if (xcText_Of(widget(index)) == xcText) {
            // The loop goes on after a match, so with matches at 1 and 3 both are activated in
            // turn, and 3 is returned.
            setCurrentIndex(index);
            found = index;
        }
    }
    return found;
}

bool TvnPageControl::F_Delete(const QString& xcTabSheet_Name)
{
    if (xcTabSheet_Name.isEmpty()) {
        return false;
    }
    for (int index = 0; index < count(); ++index) {
        if (widget(index)->objectName() == xcTabSheet_Name) {
            return F_Delete(widget(index));
        }
    }
    return false;
}

bool TvnPageControl::F_Delete(QWidget* xcTabSheet)
{
    if (!xcTabSheet || indexOf(xcTabSheet) < 0) {
        return false;
    }
    // Destroying the widget also takes its page and tab out of the tab widget, so no removeTab is
    // needed. The caller's pointer is dangling afterwards.
    delete xcTabSheet;
    return true;
}

QWidget* TvnPageControl::F_Set_ActivePage_By_TabSheet_Name(const QString& xcTabSheet_Name)
{
    for (int index = 0; index < count(); ++index) {
        QWidget* sheet = widget(index);
        if (sheet->objectName() != xcTabSheet_Name) {
            continue;
        }
        setCurrentIndex(index);
        if (fTarget_vnTreeView) {
            fTarget_vnTreeView->F_Search_n_Select(xcTabSheet_Name, false);
        }
        return sheet;
    }
    return nullptr;
}

QWidget* TvnPageControl::F_Search_By_TabSheet_Name(const QString& xcTabSheet_Name) const
{
    QWidget* found = nullptr;
    if (xcTabSheet_Name.isEmpty()) {
        return found;
    }
    for (int index = 0; index < count(); ++index) {
        if (widget(index)->objectName() == xcTabSheet_Name) {
            // Later matches overwrite earlier ones: for equal names at 1 and 3 this gives sheet 3,
            // while F_Set_ActivePage_By_TabSheet_Name activates and F_Delete frees sheet 1.
            found = widget(index);
        }
    }
    return found;
}

// ---- Page changes ----

void TvnPageControl::P_Run_As_User_Change(const std::function<void()>& xcChange)
{
    // A counter instead of a flag lets user changes nest: the end of an inner one does not end the
    // outer. currentChanged is delivered directly, so it arrives while the counter is still
    // raised.
    ++fUser_Change_Depth;
    try {
        xcChange();
    } catch (...) {
        // A handler may throw through the change. If the counter stayed raised, later changes by
        // the program would count as the user's.
        --fUser_Change_Depth;
        throw;
    }
    --fUser_Change_Depth;
}

void TvnPageControl::P_on_Current_Changed()
{
    // Qt also emits the signal when the program switches pages, or when adding or removing a page
    // changes the current one; at depth 0 these end here.
    if (fUser_Change_Depth > 0) {
        P_Page_Change();
    }
}

void TvnPageControl::P_Page_Change()
{
    if (fPageControl_Type == TEnum_PageControl_Type::pt_Window_Resize) {
        P_Resize();
    }
    if (fIs_Auto_Focus) {
        P_Focus_First_Control();
    }
    if (fOn_Change) {
        fOn_Change(this);
    }
}

void TvnPageControl::P_Focus_First_Control()
{
    QWidget* page = currentWidget();
    if (!page) {
        return;
    }
    // A group box nested in another widget is not found. The first one is that of the page's child
    // list, not the topmost on screen.
    const auto group_Boxes = page->findChildren<TvnGroupBox*>(Qt::FindDirectChildrenOnly);
    if (group_Boxes.isEmpty()) {
        return;
    }
    const QList<QWidget*> order = P_Arrange_Tab_Order(group_Boxes.first());
    if (!order.isEmpty()) {
        // With the tab reason a line edit selects its text, as if the user had tabbed into it.
        order.first()->setFocus(Qt::TabFocusReason);
    }
}

void TvnPageControl::keyPressEvent(QKeyEvent* xcEvent)
{
    const bool is_Page_Key = (xcEvent->key() == Qt::Key_Tab || xcEvent->key() == Qt::Key_Backtab)
                             && (xcEvent->modifiers() & Qt::ControlModifier);
    if (!is_Page_Key) {
        QTabWidget::keyPressEvent(xcEvent);
        return;
    }
    const bool is_Back = xcEvent->key() == Qt::Key_Backtab || (xcEvent->modifiers() & Qt::ShiftModifier);
    const int index = F_Shown_Index_From(is_Back ? -1 : 1, false);
    if (index >= 0) {
        P_Run_As_User_Change([&] { setCurrentIndex(index); });
    }
    // Accepted even when no other tab is shown, so the key does not travel on to a parent widget
    // such as an enclosing page control.
    xcEvent->accept();
}

void TvnPageControl::P_Popup_At(const QPoint& xcGlobal_Point)
{
    if (fPopUp) {
        fPopUp->popup(xcGlobal_Point + QPoint(30, 0));
    }
}

// ---- Free functions ----

void P_Set_ActivePage_Of_TabSheet(QWidget* xcTabSheet)
{
    if (QTabWidget* pages = F_Tab_Widget_Of_Sheet(xcTabSheet)) {
        pages->setCurrentWidget(xcTabSheet);
    }
}

bool F_Is_ActivePage_Of_Parent(const QWidget* xcTabSheet)
{
    const QTabWidget* pages = F_Tab_Widget_Of_Sheet(xcTabSheet);
    // The test of pages comes first because a widget that is no page has no tab widget to ask.
    return pages && pages->currentWidget() == xcTabSheet;
}
