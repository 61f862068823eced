#include "windows/menu_by_tree_view_n_page_control.h"

#include "controls/control_align.h"
#include "controls/control_focus.h"
#include "controls/image_list.h"
#include "controls/page_control.h"
#include "controls/splitter.h"
#include "controls/views/tree_node.h"
#include "controls/views/tree_view.h"
#include "core/words.h"

TvnMenu_By_TreeView_n_PageControl::TvnMenu_By_TreeView_n_PageControl(QObject* xcOwner) : QObject(xcOwner) {}

void TvnMenu_By_TreeView_n_PageControl::P_Set_vnSplitter_Vertical(TvnSplitter* xcSplitter)
{
    fvnSplitter_Vertical = xcSplitter;
    if (!xcSplitter) {
        return;
    }
    xcSplitter->P_Set_WinControl_For_Client(fvnPageControl);
    xcSplitter->P_Set_WinControl_For_Opposite_Client(fvnPanel_Menu);
    // The splitter saves the kept width itself after every drag.
    xcSplitter->F_Load_Position();
}

TvnTreeView* TvnMenu_By_TreeView_n_PageControl::F_Create_vnTreeView_Menu()
{
    auto* tree = new TvnTreeView(fvnPanel_Menu ? fvnPanel_Menu.data() : fForm.data());
    tree->setAccessibleName(F_Word(QStringLiteral("WD1069")));
    tree->P_Set_Name(QStringLiteral("Menu"));
    if (fForm) {
        tree->P_Set_Form_Name(fForm->objectName());
    }
    tree->P_Set_Images(fImageList);
    tree->P_Set_StateImages(fImageList);
    P_Set_Align(tree, TAlign::alClient);
    tree->show();
    return tree;
}

void TvnMenu_By_TreeView_n_PageControl::P_Focus_Control(QWidget* xcControl)
{
    if (!xcControl || xcControl->isHidden() || !fvnPageControl || !fvnTreeView) {
        return;
    }
    constexpr int cLevels = 4;
    QWidget* sheet = xcControl->parentWidget();
    for (int level = 1; sheet && fvnPageControl->indexOf(sheet) < 0; ++level) {
        sheet = level < cLevels ? sheet->parentWidget() : nullptr;
    }
    if (!sheet) {
        return;
    }
    // The sheet's own node: the tree holds root and group nodes too, so it is found by the sheet's name (the last
    // node of that name, since the sheets come after the roots and groups).
    const QList<TvnTreeNode*> nodes = fvnTreeView->F_Search_Multi(sheet->objectName());
    if (!nodes.isEmpty()) {
        fvnTreeView->P_Select_n_Scroll(nodes.last());
    }
    F_Focus_Control_On_Page(xcControl);
}

void TvnMenu_By_TreeView_n_PageControl::P_Init()
{
    if (!fvnPageControl) {
        return;
    }
    delete fvnTreeView;
    fvnTreeView = F_Create_vnTreeView_Menu();
    fvnPageControl->P_Set_Target_vnTreeView(fvnTreeView);
    fvnPageControl->P_Fill_For_vnTreeView();
}
