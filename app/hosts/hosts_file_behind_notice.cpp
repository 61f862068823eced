/*
 * Keeps a flag and a status bar panel in step: the panel is built by the first call that reports
 * the file behind, and afterwards only shown or hidden.
 */
#include "app/hosts/hosts_file_behind_notice.h"

#include "windows/statusbar/main_status_bar.h"

namespace {
const QString cBehind_Text = QStringLiteral("hosts 파일이 목록보다 뒤처져 있습니다");
constexpr quint16 cPanel_Width = 230;
constexpr int cNotice_No_Image = -1;
}  // namespace

void TvnHosts_File_Behind_Notice::P_Set_Is_Behind(bool xcIs_Behind)
{
    fIs_Behind = xcIs_Behind;
    // Without a main bar only the flag is kept, and a later call tries again to build the panel.
    if (!fvnPanel && xcIs_Behind && gvnStatusBar_Main != nullptr) {
        fvnPanel = gvnStatusBar_Main->F_Add_Text_Panel(cPanel_Width, TAlignment::taCenter, cNotice_No_Image);
        fvnPanel->setText(cBehind_Text);
    }
    if (fvnPanel) {
        fvnPanel->setVisible(xcIs_Behind);
    }
}
