/*
 * Joins a menu tree to a page control through a menu builder, in stages that depend on each other.
 * The constructor lays out the panels, FormCreate makes and wires the builder, and PP_Prepare
 * stores what to show first. PP_Delay_Execute then fills and reveals the form. Closing saves the
 * tree's selection and drops the builder, so methods that reach the tree test for null.
 */
#include "windows/form_mother_menu_n_page_control.h"

#include "controls/control_align.h"
#include "controls/control_focus.h"
#include "controls/image_list.h"
#include "controls/page_control.h"
#include "controls/panel.h"
#include "controls/splitter.h"
#include "controls/views/tree_view.h"
#include "windows/menu_by_tree_view_n_page_control.h"

#include <QCoreApplication>

TForm_Mother_Menu_n_PageControl::TForm_Mother_Menu_n_PageControl(QWidget* xcParent) : TForm_Mother(xcParent)
{
    vnSplitter_Vertical = new TvnSplitter(vnPanel_Main_Over);
    vnSplitter_Vertical->P_Set_Name(QStringLiteral("Vertical"));
    vnSplitter_Vertical->setHandleWidth(5);
    P_Set_Align(vnSplitter_Vertical, TAlign::alClient);
    vnPanel_Menu = new TvnPanel(vnSplitter_Vertical);
    vnPanel_Menu->P_Set_Name(QStringLiteral("Menu"));
    vnPanel_Menu->resize(cMenu_Width, vnPanel_Menu->height());
    vnPageControl_Main = new TvnPageControl(vnSplitter_Vertical);
    vnPageControl_Main->setObjectName(QStringLiteral("vnPageControl_Main"));
    // A splitter 900 wide, for example, is divided into 200 for the menu and 700 for the pages.
    vnSplitter_Vertical->setSizes({cMenu_Width, vnSplitter_Vertical->width() - cMenu_Width});
}

TForm_Mother_Menu_n_PageControl::~TForm_Mother_Menu_n_PageControl() = default;

void TForm_Mother_Menu_n_PageControl::FormCreate()
{
    TForm_Mother::FormCreate();
    vnPanel_Main_Over->hide();
    fMenu_Builder = new TvnMenu_By_TreeView_n_PageControl(this);
    fMenu_Builder->P_Set_Form(this);
    fMenu_Builder->P_Set_vnPanel_Menu(vnPanel_Menu);
    fMenu_Builder->P_Set_vnPageControl(vnPageControl_Main);
    fMenu_Builder->P_Set_vnSplitter_Vertical(vnSplitter_Vertical);
}

void TForm_Mother_Menu_n_PageControl::PP_Prepare(TvnImageList* xcImageList, const QString& xcsTabSheet_Name,
                                                 const QString& xcsComponent_Name)
{
    mComponent_Name_For_Focus = xcsComponent_Name;
    mTabSheet_Name_For_Focus = xcsTabSheet_Name;
    // The builder exists only after FormCreate; called earlier, this method keeps the two names
    // but drops the image list.
    if (fMenu_Builder) {
        fMenu_Builder->P_Set_vnImageList(xcImageList ? xcImageList : F_vnImageList_Mother());
    }
}

TvnTreeView* TForm_Mother_Menu_n_PageControl::avnTreeView_Menu() const
{
    return fMenu_Builder ? fMenu_Builder->avnTreeView() : nullptr;
}

void TForm_Mother_Menu_n_PageControl::PP_Delay_Execute()
{
    TForm_Mother::PP_Delay_Execute();
    QCoreApplication::processEvents();
    PP_Prepare_Pages();
    vnPageControl_Main->P_Set_Is_Hide_Tabs(true);
    // The processEvents call above can deliver a close, and FormClose clears the builder.
    if (fMenu_Builder) {
        fMenu_Builder->P_Init();
    }
    vnPanel_Main_Over->show();
    QCoreApplication::processEvents();
    if (TvnTreeView* tree = avnTreeView_Menu()) {
        // The tree takes the focus before the first page is chosen, so that a control named to
        // PP_Prepare can still take it over.
        tree->setFocus();
    }
    P_Show_First_Page();
    fIs_Pages_Shown = true;
}

// The first name that is set decides alone: a component name that matches nothing still returns,
// without trying the tab sheet name or the last selection.
void TForm_Mother_Menu_n_PageControl::P_Show_First_Page()
{
    if (!mComponent_Name_For_Focus.isEmpty()) {
        P_Focus_Control_By_Name(this, mComponent_Name_For_Focus);
        // The tree follows the page the control sits on, keeping the control's focus.
        if (QWidget* page = vnPageControl_Main->currentWidget(); page && avnTreeView_Menu()) {
            // Read before the page call, which may move the focus; focusWidget gives this window's
            // focus child even while the window is inactive.
            QWidget* focused = focusWidget();
            vnPageControl_Main->F_Set_ActivePage_By_TabSheet_Name(page->objectName());
            if (focused) {
                focused->setFocus();
            }
        }
        return;
    }
    if (!mTabSheet_Name_For_Focus.isEmpty()) {
        vnPageControl_Main->F_Set_ActivePage_By_TabSheet_Name(mTabSheet_Name_For_Focus);
        return;
    }
    if (TvnTreeView* tree = avnTreeView_Menu()) {
        tree->F_Select_Last_Selected();
    }
}

void TForm_Mother_Menu_n_PageControl::FormClose()
{
    // The selection must be saved first, because the tree is reached through the builder deleted
    // below. A repeated call finds no tree, and deleting the null pointer does nothing.
    if (TvnTreeView* tree = avnTreeView_Menu()) {
        tree->P_Save_Last_Select();
    }
    delete fMenu_Builder;
    fMenu_Builder = nullptr;
    TForm_Mother::FormClose();
}
