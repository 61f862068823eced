#pragma once
// TvnData_Backup (gvnData_Backup): the backup service. It keeps the list of this program's data files and folders
// (gsList_For_Data_Backup), offers the backup actions of the main menu, and runs the scheduled backup that the
// one-second tick asks for. Archives are only written (there is no restore), by a TvnSimple_Zip, each database
// through a consistent copy of it; the copies and the archive are made on a thread of their own, so the window goes
// on answering, and the backup's end is taken on the window's thread. One backup runs at a time. The data module
// creates it and installs it behind the backup seam; freeing it stops a running backup (no archive is left of it).

#include "services/shell_service_seams.h"
#include "core/enums.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>

class TvnBasic_Action;

// One backup request; every field starts zero or empty.
struct TRecord_Simple_Zip
{
    // The whole family data (the database folder) instead of this program's data.
    bool _Is_All_Velnor = false;
    // The folder of the archive.
    QString _Path;
    bool _Is_Use_SaveDialog = false;
    bool _Is_Zip_Password = false;
    QString _Zip_Password;
    bool _Is_Open_Folder_After_Work = false;
};

class TvnData_Backup : public IData_Backup_Service
{
public:
    // The actions with their captions, images and handlers; what a backup killed in the middle left behind is
    // removed (services/backup_leftovers.h).
    TvnData_Backup();
    ~TvnData_Backup() override;
    TvnData_Backup(const TvnData_Backup&) = delete;
    TvnData_Backup& operator=(const TvnData_Backup&) = delete;

    // Backs up the whole family data after a Save dialog (WD0454, image 14).
    std::unique_ptr<TvnBasic_Action> Action_Compress_All_Data_Fodler;
    // Backs up this program's data after a Save dialog (WD0523, image 14).
    std::unique_ptr<TvnBasic_Action> Action_Compress_Just_This_Data;
    // Opens the database folder in the file manager (WD0570, image 15).
    std::unique_ptr<TvnBasic_Action> Action_Open_This_Program_Data_Folder;
    // Hidden and without a handler: executing it does nothing (WD0451, image 7).
    std::unique_ptr<TvnBasic_Action> Action_Delete_All_Velnor_Data;

    // Adds the path to the data list unless it is there (exact text) and then creates its folder.
    void P_Add_Data_File_o_Folder(const QString& xcFile_o_Folder) override;
    // The scheduled check of a tick: when a second after the last tick up to this one is the schedule's target
    // (services/backup_schedule.h) and the file style is not bfs_Several_Files, one backup starts into the backup
    // folder (the default folder when none is set). A failure, at its start or at its end, is logged and shown in
    // the user's words (services/backup_failure.h), and the tick goes on.
    void P_Data_Backup_In_Each_Second(qint64 xcLast_Tick_UnixTime, qint64 xcUnixTime) override;
    // What a backup does with an error that ended it, on the window's thread.
    using TOn_Failure = std::function<void(std::exception_ptr xcError)>;
    // Starts one request; a request that comes while another runs (its Save dialog included) is passed over. What
    // a killed backup left behind is removed first (services/backup_leftovers.h); the Save dialog proposes the
    // request's folder; this program's own backup archives among the data are not packed. An error before the
    // work starts rises; one that ends the work goes to xcOn_Failure, after the backup cleaned up.
    void P_Make_Backup(const TRecord_Simple_Zip& xcRequest, TOn_Failure xcOn_Failure);
    // Whether a backup started and has not ended yet.
    bool aIs_Working() const { return fRunning != nullptr; }
    // The archive a request writes when no Save dialog names another.
    static QString F_Request_Archive_Name(const TRecord_Simple_Zip& xcRequest);
    // Whether an entry of the data list exists; when none does, the message WD0819 lists them all.
    bool F_Is_Exist_Data();
    // Moves one record's data folder to the trash without asking: dft_Buddy the folder "Buddy <id>" in
    // gd_Buddy_Folder, dft_Database "Database <id>" in gd_Database_Database_Folder; dft_File_Backup names none.
    // Nothing when there is no such folder, or when the id is empty or holds a "/" (it would name another folder).
    void P_Delete_XML_File_By_sUnique_ID(TEnum_Data_File_Type xcData_File_Type, const QString& xcsUnique_ID);

private:
    // The manual backup of the main menu: into the core folder after a Save dialog, no password, no file manager.
    // Its failure is shown as the action's own error.
    void P_Compress_On_Demand(const TvnBasic_Action& xcAction, bool xcIs_All_Velnor);

    struct TRunning;
    std::unique_ptr<TRunning> fRunning;
};

// The backup service while the data module holds it; nullptr otherwise.
inline TvnData_Backup* gvnData_Backup = nullptr;
// The data files and folders of the automatic backup.
inline QStringList gsList_For_Data_Backup;
