#include "services/backup_service.h"

#include "controls/basic_action.h"
#include "core/configuration_records.h"
#include "core/error_boundary.h"
#include "core/folder_globals.h"
#include "core/file_deletion.h"
#include "core/globals.h"
#include "core/message_functions.h"
#include "core/shell_functions.h"
#include "core/words.h"
#include "services/backup_archive_name.h"
#include "services/backup_database_copies.h"
#include "services/backup_failure.h"
#include "services/backup_leftovers.h"
#include "services/backup_schedule.h"
#include "services/zip_archiver.h"
#include "services/zip_names.h"
#include "services/zip_simple_job.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace {
// The name word of an archive of the whole family data.
const QString cFamily_Word = QStringLiteral("Velnor");

std::unique_ptr<TvnBasic_Action> F_New_Action(const QString& xcWord_ID, int xcImageIndex)
{
    auto action = std::make_unique<TvnBasic_Action>();
    action->P_Set_Caption(F_Word(xcWord_ID));
    action->P_Set_ImageIndex(xcImageIndex);
    return action;
}

// The folder of the backups: the one set, else the default one; with "/" at its end.
QString F_Backup_Folder(const TRecord_Basic_Configuration& xcConfiguration)
{
    const QString folder = xcConfiguration._Backup_Folder.trimmed();
    return (folder.isEmpty() ? F_Default_Backup_Folder() : folder) + QLatin1Char('/');
}

// Where the ledgers of running backups are kept (services/backup_leftovers.h).
QString F_Ledger_Folder()
{
    return gd_Core_Folder + QStringLiteral("Backup/");
}

// The files that the items stand for, without this program's own backup archives: an archive saved among the
// data is not packed again into the next one.
QStringList F_Files_To_Pack(const QStringList& xcItems)
{
    const QStringList own_Words{gProgram_Name, cFamily_Word};
    QStringList files;
    for (const QString& mask : F_Zip_Masks(xcItems)) {
        for (const QString& file : F_Files_Of_Mask(mask)) {
            if (!F_Is_Backup_Archive_Name(QFileInfo(file).fileName(), own_Words) && !files.contains(file)) {
                files.append(file);
            }
        }
    }
    return files;
}

// Logs a scheduled backup's failure and shows it in the user's words.
void P_Report_Scheduled_Failure(const TRecord_Simple_Zip& xcRequest, std::exception_ptr xcError)
{
    const QString d_Zip = TvnData_Backup::F_Request_Archive_Name(xcRequest);
    const QString place = QStringLiteral("TvnData_Backup.P_Data_Backup_In_Each_Second");
    try {
        std::rethrow_exception(xcError);
    } catch (const std::exception& error) {
        P_Report_Backup_Failure(xcRequest._Is_All_Velnor, d_Zip, error, place);
    } catch (...) {
        P_Report_Backup_Failure(xcRequest._Is_All_Velnor, d_Zip, std::runtime_error("unknown error"), place);
    }
}

// The request of a scheduled backup, from the basic configuration.
TRecord_Simple_Zip F_Scheduled_Request(const TRecord_Basic_Configuration& xcConfiguration)
{
    TRecord_Simple_Zip request;
    request._Path = F_Backup_Folder(xcConfiguration);
    request._Is_All_Velnor = xcConfiguration._Auto_Backup_Target == TEnum_Auto_Backup_Target::abt_All_Velnor;
    request._Is_Zip_Password =
        xcConfiguration._Backup_File_Style == TEnum_Backup_File_Style::bfs_One_Zip_File_With_Password;
    request._Zip_Password = xcConfiguration._Zip_Password;
    request._Is_Open_Folder_After_Work = xcConfiguration._Is_Open_Folder_After_Backup;
    return request;
}
}  // namespace

// The backup that runs: its ledger, the copies of its databases (made on the job's thread) and its job.
struct TvnData_Backup::TRunning
{
    explicit TRunning(const QString& xcd_Ledger_Folder) : _Ledger(xcd_Ledger_Folder) {}

    TvnBackup_Ledger _Ledger;
    std::unique_ptr<TvnBackup_Database_Copies> _Copies;
    // Declared last: freed first, which stops its work before the copies and the ledger go.
    TvnSimple_Zip _Job;
};

TvnData_Backup::TvnData_Backup()
    : Action_Compress_All_Data_Fodler(F_New_Action(QStringLiteral("WD0454"), 14)),
      Action_Compress_Just_This_Data(F_New_Action(QStringLiteral("WD0523"), 14)),
      Action_Open_This_Program_Data_Folder(F_New_Action(QStringLiteral("WD0570"), 15)),
      Action_Delete_All_Velnor_Data(F_New_Action(QStringLiteral("WD0451"), 7))
{
    Action_Compress_All_Data_Fodler->P_Set_On_Execute(
        [this](QObject*) { P_Compress_On_Demand(*Action_Compress_All_Data_Fodler, true); });
    Action_Compress_Just_This_Data->P_Set_On_Execute(
        [this](QObject*) { P_Compress_On_Demand(*Action_Compress_Just_This_Data, false); });
    Action_Open_This_Program_Data_Folder->P_Set_On_Execute(
        [](QObject*) { P_Open_Explorer_n_Select(gd_Database_Folder); });
    Action_Delete_All_Velnor_Data->setVisible(false);
    F_Remove_Backup_Leftovers(F_Ledger_Folder());
}

TvnData_Backup::~TvnData_Backup()
{
    fRunning.reset();
}

void TvnData_Backup::P_Add_Data_File_o_Folder(const QString& xcFile_o_Folder)
{
    if (gsList_For_Data_Backup.contains(xcFile_o_Folder)) {
        return;
    }
    gsList_For_Data_Backup.append(xcFile_o_Folder);
    const qsizetype slash = xcFile_o_Folder.lastIndexOf(QLatin1Char('/'));
    if (slash > 0) {
        QDir().mkpath(xcFile_o_Folder.left(slash + 1));
    }
}

void TvnData_Backup::P_Data_Backup_In_Each_Second(qint64 xcLast_Tick_UnixTime, qint64 xcUnixTime)
{
    const TRecord_Basic_Configuration& configuration = gBasic_Configuration;
    if (configuration._Backup_File_Style == TEnum_Backup_File_Style::bfs_Several_Files
        || !F_Due_Backup_UnixTime(configuration, xcLast_Tick_UnixTime, xcUnixTime)) {
        return;
    }
    const TRecord_Simple_Zip request = F_Scheduled_Request(configuration);
    const auto report = [request](std::exception_ptr xcError) { P_Report_Scheduled_Failure(request, xcError); };
    try {
        P_Make_Backup(request, report);
    } catch (...) {
        report(std::current_exception());
    }
}

void TvnData_Backup::P_Compress_On_Demand(const TvnBasic_Action& xcAction, bool xcIs_All_Velnor)
{
    TRecord_Simple_Zip request;
    request._Path = F_Backup_Folder(gBasic_Configuration);
    request._Is_All_Velnor = xcIs_All_Velnor;
    request._Is_Use_SaveDialog = true;
    P_Make_Backup(request, [caption = xcAction.text()](std::exception_ptr xcError) {
        P_Guard([&] { std::rethrow_exception(xcError); }, caption);
    });
}

bool TvnData_Backup::F_Is_Exist_Data()
{
    for (const QString& item : gsList_For_Data_Backup) {
        if (QFileInfo::exists(item)) {
            return true;
        }
    }
    F_Show_Message(F_Word(QStringLiteral("WD0819")) + QStringLiteral("\r\n")
                   + gsList_For_Data_Backup.join(QStringLiteral("\r\n")));
    return false;
}

QString TvnData_Backup::F_Request_Archive_Name(const TRecord_Simple_Zip& xcRequest)
{
    return F_Backup_Archive_Name(xcRequest._Path, xcRequest._Is_All_Velnor ? cFamily_Word : gProgram_Name, gNow_Text);
}

void TvnData_Backup::P_Make_Backup(const TRecord_Simple_Zip& xcRequest, TOn_Failure xcOn_Failure)
{
    if (fRunning) {
        return;
    }
    if (!xcRequest._Is_All_Velnor && !F_Is_Exist_Data()) {
        return;
    }
    // What an earlier backup left when it was killed goes first; this one keeps its own ledger.
    F_Remove_Backup_Leftovers(F_Ledger_Folder());
    fRunning = std::make_unique<TRunning>(F_Ledger_Folder());
    // Until the work has started, the backup ends here, with what rises.
    struct TStart_Guard
    {
        std::unique_ptr<TRunning>& _Running;
        bool _Is_Started = false;
        ~TStart_Guard()
        {
            if (!_Is_Started) {
                _Running.reset();
            }
        }
    } start_Guard{fRunning};

    TRunning& running = *fRunning;
    const QString d_Zip = F_Request_Archive_Name(xcRequest);
    TvnSimple_Zip& job = running._Job;
    job.P_Set_Form(gForm_Mother_Main);
    job.P_Set_Reg_Key(QStringLiteral("Backup_InitialDir"));
    job.P_Set_Default_Folder(gd_Database_Folder);
    job.P_Set_Proposed_Folder(xcRequest._Path);
    job.P_Set_Default_FileName(QFileInfo(d_Zip).fileName());
    job.P_Set_On_Archive([&running](const QString& xcd_Zip) { running._Ledger.P_Note_Archive(xcd_Zip); });
    job.P_Set_Is_Zip_Password(xcRequest._Is_Zip_Password);
    job.P_Set_Zip_Password(xcRequest._Zip_Password);
    job.P_Set_Is_Open_Folder_After_Work(xcRequest._Is_Open_Folder_After_Work);
    job.P_Set_Is_Data_Backup(true);
    const QStringList content = xcRequest._Is_All_Velnor ? QStringList{gd_Database_Folder} : gsList_For_Data_Backup;
    for (const QString& file : F_Files_To_Pack(content)) {
        job.P_Add(file);
    }
    // The databases are copied on the job's thread, just before they are packed.
    job.P_Set_Before_Work([&running, files = job.asList_For_File_o_Folder()](TvnZip& xvZip) {
        running._Copies = std::make_unique<TvnBackup_Database_Copies>(files, &running._Ledger);
        xvZip.P_Set_Read_From(running._Copies->aCopies());
    });
    // Removing large copies takes time too: it is done there once they are packed.
    job.P_Set_After_Work([&running] { running._Copies.reset(); });
    const auto on_End = [this, on_Failure = std::move(xcOn_Failure)](TEnum_Work_Result, std::exception_ptr xcError) {
        // The copies and the ledger go before the failure is told.
        fRunning.reset();
        if (xcError && on_Failure) {
            on_Failure(xcError);
        }
    };
    if (xcRequest._Is_Use_SaveDialog) {
        start_Guard._Is_Started = job.F_Start_Save_File_To_Zip_By_SaveDialog(on_End);
    } else {
        job.P_Start_Save_File_To_Zip(d_Zip, on_End);
        start_Guard._Is_Started = true;
    }
}

void TvnData_Backup::P_Delete_XML_File_By_sUnique_ID(TEnum_Data_File_Type xcData_File_Type,
                                                     const QString& xcsUnique_ID)
{
    QString d_Folder;
    switch (xcData_File_Type) {
    case TEnum_Data_File_Type::dft_Buddy:
        d_Folder = gd_Buddy_Folder + QStringLiteral("Buddy ") + xcsUnique_ID;
        break;
    case TEnum_Data_File_Type::dft_Database:
        d_Folder = gd_Database_Database_Folder + QStringLiteral("Database ") + xcsUnique_ID;
        break;
    case TEnum_Data_File_Type::dft_File_Backup: return;
    }
    // An empty id names the folder of no record, and one with a "/" a folder elsewhere.
    if (xcsUnique_ID.trimmed().isEmpty() || xcsUnique_ID.contains(QLatin1Char('/')) || !QFileInfo(d_Folder).isDir()) {
        return;
    }
    F_Delete_To_Recycle_Bin(d_Folder);
}
