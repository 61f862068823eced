#include "app/hosts/main_window.h"

#include "app/hosts/dm_main.h"
#include "app/hosts/host_manager_object_list.h"
#include "app/hosts/hosts_table.h"
#include "controls/control_align.h"
#include "controls/image_list.h"
#include "controls/memo.h"
#include "controls/page_control.h"
#include "controls/panel.h"
#include "controls/tool_bar.h"
#include "core/globals.h"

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
    resize(cClient_Width, cClient_Height);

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

    vnMemo_Document = new TvnMemo(TabSheet_Document);
    vnMemo_Document->setObjectName(QStringLiteral("vnMemo_Document"));
    vnMemo_Document->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    P_Set_Align(vnMemo_Document, TAlign::alClient);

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
    TvnImageList* images = F_vnImageList_Mother();
    vnPageControl_Main->setTabText(0, QString());
    vnPageControl_Main->setTabIcon(0, images->F_Icon(cImage_List_Tab));
    vnPageControl_Main->setTabText(1, QString());
    vnPageControl_Main->setTabIcon(1, images->F_Icon(cImage_Document_Tab));
}

void TForm_Main_Host_Manager::PP_Delay_Execute()
{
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
