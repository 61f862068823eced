#include "services/configuration_page.h"

#include "controls/control_align.h"
#include "controls/group_box.h"
#include "controls/page_control.h"
#include "controls/panel.h"
#include "controls/tab_sheets.h"
#include "core/words.h"

namespace {

constexpr int cPanel_Margin = 5;
constexpr int cGroupBox_Top_Margin = 5;
constexpr qint32 cCommon_ImageIndex = 85;
constexpr qint32 cDownload_ImageIndex = 41;

}  // namespace

TFrame_Mother_For_Conf::TFrame_Mother_For_Conf(QWidget* xcParent) : QWidget(xcParent)
{
    vnPanel_Main = new TvnPanel(this);
    vnPanel_Main->P_Set_Name(QStringLiteral("Main"));
    vnPanel_Main->setAutoFillBackground(true);
    QPalette white = vnPanel_Main->palette();
    white.setColor(QPalette::Window, Qt::white);
    vnPanel_Main->setPalette(white);
    P_Set_Align(vnPanel_Main, TAlign::alClient);
    vnPanel_Main->setContentsMargins(cPanel_Margin, cPanel_Margin, cPanel_Margin, cPanel_Margin);
    vnGroupBox_Main = new TvnGroupBox(vnPanel_Main);
    vnGroupBox_Main->P_Set_Name(QStringLiteral("Main"));
    vnGroupBox_Main->P_Set_Border_Type(TEnum_Border_Type::bt_RunTime_Show_Top_Border);
    vnGroupBox_Main->setAlignment(Qt::AlignHCenter);
    QMargins margins = vnGroupBox_Main->contentsMargins();
    margins.setTop(margins.top() + cGroupBox_Top_Margin);
    vnGroupBox_Main->setContentsMargins(margins);
    P_Set_Align(vnGroupBox_Main, TAlign::alClient);
}

void TFrame_Mother_For_Conf::P_Prepare(bool xcIs_For_Configuration)
{
    P_Set_Align(this, TAlign::alClient);
    QWidget* sheet = parentWidget();
    QTabWidget* page_control = F_Tab_Widget_Of_Sheet(sheet);
    if (page_control) {
        page_control->setTabText(page_control->indexOf(sheet), fTitle);
        sheet->setProperty("ImageIndex", fImageIndex);
        if (xcIs_For_Configuration) {
            if (fFrame_Type == TEnum_Frame_Type::ft_Common) {
                fGroup_Title = F_Word(QStringLiteral("WD0778"));
                fGroup_ImageIndex = cCommon_ImageIndex;
            } else if (fFrame_Type == TEnum_Frame_Type::ft_Download) {
                fGroup_Title = QStringLiteral("다운로드 (공통)");
                fGroup_ImageIndex = cDownload_ImageIndex;
            }
            if (!fGroup_Title.isEmpty()) {
                TvnPageControl::P_Root_From_TabSheet(sheet, fGroup_Title);
                TvnPageControl::P_ImageIndex_for_Root_From_TabSheet(sheet, fGroup_ImageIndex);
            } else if (!fSub_Title.isEmpty()) {
                TvnPageControl::P_Group_From_TabSheet(sheet, fSub_Title);
                TvnPageControl::P_ImageIndex_for_Group_From_TabSheet(
                    sheet, fSub_ImageIndex == 0 ? cCommon_ImageIndex : fSub_ImageIndex);
            }
        }
    }
    vnGroupBox_Main->P_Set_Title(fCaption_For_GroupBox);
    if (xcIs_For_Configuration) {
        PP_Prepare_Controls();
    }
}
