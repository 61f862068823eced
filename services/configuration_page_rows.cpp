// The program's configuration pages: the dialog knows them only through these rows.

#include "services/auto_backup_page.h"
#include "services/auto_terminate_page.h"
#include "services/configuration_dialog.h"
#include "services/data_backup_page.h"
#include "services/escape_key_page.h"
#include "services/language_page.h"
#include "services/sound_page.h"

namespace {

template <class TPage>
TConfiguration_Page_Row F_Row(const char* xcTabSheet_Name, int xcApply_Order)
{
    return {QLatin1String(xcTabSheet_Name), [] { return new TPage; }, xcApply_Order};
}

}  // namespace

std::vector<TConfiguration_Page_Row> F_Configuration_Page_Rows()
{
    return {F_Row<TFrame_Language_For_Conf>("TabSheet_Language", 5),
            F_Row<TFrame_System_Key_For_Conf>("TabSheet_System_Key", 6),
            F_Row<TFrame_Sound_For_Conf>("TabSheet_Sound", 2),
            F_Row<TFrame_Auto_Terminate_For_Conf>("TabSheet_Auto_Terminate", 1),
            F_Row<TFrame_Data_Backup_For_Conf>("TabSheet_Backup", 3),
            F_Row<TFrame_Auto_Execute>("TabSheet_Auto_Backup", 4)};
}
