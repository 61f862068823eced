#include "app/hosts/main_window.h"

#include "app/hosts/dm_main.h"
#include "app/hosts/host_manager_object_list.h"
#include "app/hosts/hosts_table.h"
#include "controls/control_align.h"
#include "controls/image_list.h"
#include "controls/memo.h"
#include "controls/page_control.h"
#include "controls/panel.h"
#include "controls/tab_order.h"
#include "controls/tool_bar.h"
#include "core/words.h"
#include "controls/views/list_view.h"
#include "core/error_boundary.h"
#include "core/globals.h"
#include "lists/object_list_panel_view.h"

#include <QTabBar>
#include <QAbstractButton>
#include <QKeyEvent>

namespace {
constexpr int cClient_Width = 638;
constexpr int cClient_Height = 491;
constexpr int cPage_Control_Margin = 5;
constexpr int cImage_List_Tab = 71;
constexpr int cImage_Document_Tab = 99;
}  // namespace

TForm_Main_Host_Manager::TForm_Main_Host_Manager(QWidget* xcParent)
    : TForm_Mother_Main(xcParent)
{
    setObjectName(QStringLiteral("Form_Main_Host_Manager"));
    mClient_Size = QSize(cClient_Width, cClient_Height);

    vnPanel_Main_Over->setContentsMargins(cPage_Control_Margin, cPage_Control_Margin, cPage_Control_Margin,
                                          cPage_Control_Margin);
    vnPageControl_Main = new TvnPageControl(vnPanel_Main_Over);
    vnPageControl_Main->setObjectName(QStringLiteral("vnPageControl_Main"));
    TabSheet_List = new QWidget;
    TabSheet_List->setObjectName(QStringLiteral("TabSheet_List"));
    TabSheet_Document = new QWidget;
    TabSheet_Document->setObjectName(QStringLiteral("TabSheet_Document"));
    vnPageControl_Main->addTab(TabSheet_List, QStringLiteral("List"));
    vnPageControl_Main->addTab(TabSheet_Document, QStringLiteral("File"));
    P_Set_Align(vnPageControl_Main, TAlign::alClient);
    connect(vnPageControl_Main, &QTabWidget::currentChanged, this, [this] { P_Guard([this] { P_on_Page_Changed(); }); });

    FormCreate();
}

void TForm_Main_Host_Manager::FormCreate()
{
    PP_Set_Size(TEnum_Window_Size::ws_300x300);
    if (gDM_Main != nullptr) {
        vnToolBar_Menu->P_Set_ToolBarStyler(gDM_Main->vnToolbarOfficeStyler_Main);
        vnToolBar_SpeedButton->P_Set_ToolBarStyler(gDM_Main->vnToolbarOfficeStyler_Main);
    }
    TForm_Mother_Main::FormCreate();
    vnPageControl_Main->setTabText(0, QString());
    vnPageControl_Main->setTabText(1, QString());
    // The tabs show pictures only: a screen reader names them by the words of their pages.
    vnPageControl_Main->tabBar()->setAccessibleTabName(0, F_Word(QStringLiteral("WD0096")));
    vnPageControl_Main->tabBar()->setAccessibleTabName(1, F_Word(QStringLiteral("WD0018")));
}

void TForm_Main_Host_Manager::P_Make_Document_Memo()
{
    if (vnMemo_Document != nullptr) {
        return;
    }
    vnMemo_Document = new TvnMemo(TabSheet_Document);
    vnMemo_Document->setObjectName(QStringLiteral("vnMemo_Document"));
    // The hosts file's text, read out under its tab's word.
    vnMemo_Document->setAccessibleName(F_Word(QStringLiteral("WD0018")));
    vnMemo_Document->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    P_Set_Align(vnMemo_Document, TAlign::alClient);
    // Shown with its page, as a control made before the window was shown is, and reached by the Tab key where it
    // would be had it been made with its page.
    vnMemo_Document->show();
    P_Follow_In_Tab_Order(TabSheet_Document, vnMemo_Document);
}

void TForm_Main_Host_Manager::PP_Delay_Execute()
{
    // The file's text stands on a page that is hidden until the first load; an editor (with its own font) is
    // made once the window has been painted.
    P_Make_Document_Memo();
    // The tabs stand hidden until the first load: their icons are looked up after the window's first paint, since
    // a theme may need long to find out that it lacks one.
    TvnImageList* images = F_vnImageList_Mother();
    vnPageControl_Main->setTabIcon(0, images->F_Icon(cImage_List_Tab));
    vnPageControl_Main->setTabIcon(1, images->F_Icon(cImage_Document_Tab));

    TvnHost_Manager_ObjectList* hosts = gvnHost_Manager_ObjectList;
    if (hosts == nullptr) {
        return;
    }
    hosts->P_Set_Form(this);
    hosts->P_Set_WinControl_For_Parent(TabSheet_List);
    hosts->P_Set_d_Database(gd_Program_Database);
    hosts->P_Set_Table_Name(cHost_Manager_Table);
    hosts->P_Set_TabSheet_Document(TabSheet_Document);
    hosts->P_Set_vnMemo_Document(vnMemo_Document);
    hosts->PP_Prepare();
}

void TForm_Main_Host_Manager::PP_on_Timer_Delay_Execute()
{
    TForm_Mother_Main::PP_on_Timer_Delay_Execute();
    P_Focus_Page(vnPageControl_Main->currentWidget());
}

void TForm_Main_Host_Manager::P_Focus_Page(QWidget* xcPage)
{
    if (xcPage == nullptr || !xcPage->isVisible()) {
        return;
    }
    // The page's content (the list, its empty-list text, the file's text) rather than a button of its strip.
    QWidget* first_Button = nullptr;
    for (QWidget* control = xcPage->nextInFocusChain(); control != xcPage; control = control->nextInFocusChain()) {
        if (!xcPage->isAncestorOf(control) || !control->isVisible() || !control->isEnabled() ||
            !(control->focusPolicy() & Qt::TabFocus)) {
            continue;
        }
        if (!qobject_cast<QAbstractButton*>(control)) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (first_Button == nullptr) {
            first_Button = control;
        }
    }
    if (first_Button != nullptr) {
        first_Button->setFocus(Qt::OtherFocusReason);
    }
}

void TForm_Main_Host_Manager::P_on_Page_Changed()
{
    // Hiding the former page may already have passed the keyboard on to a button of the new one.
    QWidget* page = vnPageControl_Main->currentWidget();
    QWidget* focus = focusWidget();
    if (page != nullptr && (focus == nullptr || !page->isAncestorOf(focus) || qobject_cast<QAbstractButton*>(focus))) {
        P_Focus_Page(page);
    }
}

bool TForm_Main_Host_Manager::F_Is_List_Tab_Key(QObject* xcWatched, QEvent* xcEvent) const
{
    if (xcEvent->type() != QEvent::KeyPress && xcEvent->type() != QEvent::KeyRelease) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(xcEvent);
    if (key->key() != Qt::Key_Insert || key->modifiers() != Qt::NoModifier ||
        vnPageControl_Main->currentWidget() != TabSheet_List || gvnHost_Manager_ObjectList == nullptr) {
        return false;
    }
    // Each key reaches the control with the focus (or the window when none has it) once.
    QWidget* focus = focusWidget();
    const QObject* receiver = focus != nullptr ? static_cast<QObject*>(focus) : this;
    return xcWatched == receiver;
}

bool TForm_Main_Host_Manager::eventFilter(QObject* xcWatched, QEvent* xcEvent)
{
    if (!F_Is_List_Tab_Key(xcWatched, xcEvent)) {
        return TForm_Mother_Main::eventFilter(xcWatched, xcEvent);
    }
    // The list acts when the key comes up, as its own Insert does; the press is taken so nothing else acts on it.
    const auto* key = static_cast<QKeyEvent*>(xcEvent);
    if (xcEvent->type() == QEvent::KeyRelease && !key->isAutoRepeat()) {
        IObjectList_Panel_View* panel_View = gvnHost_Manager_ObjectList->avnPV();
        TvnListView* list_View = panel_View != nullptr ? panel_View->avnListView() : nullptr;
        if (list_View != nullptr && list_View->aAction_Insert_on_KeyUp) {
            P_Guard([list_View] { list_View->aAction_Insert_on_KeyUp->trigger(); });
        }
    }
    return true;
}
