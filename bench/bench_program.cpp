#include "bench/bench_program.h"

#include "app/data_module.h"
#include "app/hosts/host_manager_object_list.h"
#include "app/hosts/hosts_table.h"
#include "app/program_entry.h"
#include "app/start_up_gate.h"
#include "bench/bench_support.h"
#include "core/globals.h"
#include "core/language_files.h"
#include "core/shipped_files.h"
#include "core/storage/create_table.h"
#include "core/storage/settings_functions.h"
#include "platform/program_module.h"
#include "lists/object_list_panel_view.h"
#include "lists/panel_view.h"
#include "services/messenger.h"
#include "windows/blink_animator.h"
#include "windows/file_list_insertion.h"
#include "windows/form_census_of_widgets.h"
#include "windows/message_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <memory>
#include <utility>

int TFailing_Message_Service::F_ShowModal(const TRecord_Message& xcRecord)
{
    qFatal("message during the bench: %s", qPrintable(xcRecord._Text));
}

void P_Set_Temporary_Environment(const QString& xcRoot)
{
    for (const char* folder : {"config", "data", "cache", "runtime", "Windows/system32/drivers/etc"}) {
        QDir().mkpath(xcRoot + QLatin1Char('/') + QLatin1String(folder));
    }
    QFile::setPermissions(xcRoot + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", xcRoot.toUtf8());
    qputenv("XDG_CONFIG_HOME", (xcRoot + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (xcRoot + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (xcRoot + QStringLiteral("/cache")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (xcRoot + QStringLiteral("/runtime")).toUtf8());
    qputenv("COMSPEC", (xcRoot + QStringLiteral("/Windows/system32/cmd.exe")).toUtf8());
}

QString F_Hosts_File(const QString& xcRoot)
{
    return xcRoot + QStringLiteral("/Windows/system32/drivers/etc/hosts");
}

void P_Prepare_Program(TFailing_Message_Service& xvMessages)
{
    // The program's modules (the archiver's among them) lie in the build folder, above the benchmarks.
    const QString d_bench = QCoreApplication::applicationDirPath();
    P_Set_Program_Module_Folders({d_bench, QDir(d_bench + QStringLiteral("/..")).absolutePath()});
    // Every font the program creates starts from this family, as the program's entry sets it.
    QFont font = QGuiApplication::font();
    font.setFamily(QStringLiteral("Tahoma"));
    QGuiApplication::setFont(font);
    P_Install_Message_Service(&xvMessages);
    P_Install_Widget_Form_Census();
    P_Install_vnBlink();
    auto gate = std::make_unique<TvnJustOneExecute>(cProgram_Name, cUnixTime_Version);
    if (gate->aIs_Need_Terminate()) {
        qFatal("the start-up gate ended the bench");
    }
    gate.reset();
    P_Install_Language_Files();
    P_Install_Image_Files();
    P_Install_Sound_Files();
    P_Install_Message_Window();
    P_Install_Message_Service(&xvMessages);
    P_Install_Panel_View_Factory(&F_New_Panel_View);
    P_Install_File_List_Insertion();
}

void P_Free_Program()
{
    delete std::exchange(gvnCommunicate_Application, nullptr);
    P_Install_Panel_View_Factory(nullptr);
    P_Install_Message_Service(nullptr);
}

namespace {
// The tables as an earlier start of this build left them, with the entries in the hosts table.
void P_Seed_Tables(int xcCount)
{
    gIs_Need_Table_Update = true;
    TvnCreate_Table().P_Create_Core_Tables();
    P_Prepare_Host_Manager_Table(gd_Program_Database);
    P_Insert_Bench_Entries(gd_Program_Database, cHost_Manager_Table, xcCount);
    P_Write_Configuration_Integer(cLast_Modified_Version_Key, cBuild_UnixTime_Version);
    gIs_Need_Table_Update = false;
}
}  // namespace

int F_Seed(const QString& xcRoot, int xcCount)
{
    TFailing_Message_Service messages;
    P_Prepare_Program(messages);
    P_Seed_Tables(xcCount);
    P_Plain_Write(F_Hosts_File(xcRoot), "127.0.0.1 localhost\n::1 localhost\n");
    P_Free_Program();
    return 0;
}

void P_Add_Entry(TvnHost_Manager_ObjectList& xvHosts, int xcIndex)
{
    const TData_Host_Manager values = F_Bench_Entry(xcIndex);
    if (!xvHosts.F_Add_Entry({values._IP, values._Domain})) {
        qFatal("the add was refused");
    }
}
