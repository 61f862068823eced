#include "app/program_entry.h"

#include "core/globals.h"
#include "core/language_files.h"
#include "core/registry_functions.h"
#include "core/program_functions.h"
#include "windows/form_census_of_widgets.h"

#include <QTextStream>

namespace {
// The family's core sub-folders, in the order in which they are ensured.
const char* const cCore_Sub_Folders[] = {"Image", "Backup", "Data", "Download", "Database", "Language",
                                         "Help",  "Icon",   "Sound", "Capture", "Upgrade"};
}  // namespace

int F_Run_Program()
{
    P_Install_Widget_Form_Census();
    gProgram_Name = QStringLiteral("Velnor Host Manager");
    QString core = F_Read_Registry(TEnum_Reg_Type::rt_Common, QStringLiteral("Velnor_Folder"), QString());
    if (core.isEmpty()) {
        core = F_Program_Files_Folder() + QStringLiteral("/Velnor");
    }
    gd_Core_Folder = core + QLatin1Char('/');
    for (const char* sub_folder : cCore_Sub_Folders) {
        F_Check_n_Create_Folder(gd_Core_Folder + QLatin1String(sub_folder));
    }
    gd_Language_Folder = gd_Core_Folder + QStringLiteral("Language/");
    P_Install_Language_Files();
    QTextStream(stdout) << gProgram_Name << ": core folders ready in " << gd_Core_Folder << '\n';
    return 0;
}
