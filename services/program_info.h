#pragma once
// What the program knows of itself: its name, its registry record (the installed executable and its build stamp,
// read from the family key's "Programs" sub-key), its executable's name, the upgrade file and the core
// sub-folders. The start-up gate has one; the data module keeps another for the rest of the run.

#include "core/enums.h"
#include "core/records.h"

#include <QString>

// The program's build stamp (Unix seconds).
constexpr qint32 cBuild_UnixTime_Version = 1387403400;

// The path of this running program's executable.
QString F_Running_Program_File();

class TvnProgram_Info
{
public:
    // Sets the maker's contact texts, gd_Core_Drive and whether this is a new install. The running file is the
    // executable the upgrade hand-over copies.
    explicit TvnProgram_Info(const QString& xcd_Running_File = F_Running_Program_File());

    const QString& aVelnor_Email() const { return fVelnor_Admin_Email; }
    const QString& aVelnor_Site() const { return fVelnor_Web_Site; }
    // True when the core folder has no root ("/"): a relative path.
    bool aIs_New_Install() const { return fIs_New_Install; }
    // The installed executable, from the registry record.
    const QString& ad_File() const { return fd_File; }
    const QString& aProgram_Data_Path() const { return fProgram_Data_Path; }
    const QString& aProgram_Name() const { return fProgram_Name; }
    // Sets the name, the paths that follow from it, and the registry record of it; the same name again changes
    // nothing.
    void P_Set_Program_Name(const QString& xcProgram_Name);
    const QString& ad_Upgrade_Program() const { return fd_Upgrade_Program; }
    const QString& aProgram_Exe_Name() const { return fProgram_Exe_Name; }
    // The registered build stamp; 0 when none is registered.
    qint32 aUnixTime_Version() const { return fUnixTime_Version; }
    const QString& ad_Running_File() const { return fd_Running_File; }

    // The registry record: "Version" (0 when missing) and "d_File" (empty when missing) of the "Programs" sub-key.
    static TRecord_Program F_Record_Program_From_Registry(const QString& xcProgram_Name);
    // Writes "Version" when above 0 and "d_File" when not empty into the "Programs" sub-key.
    static void P_Write_Record_Program(const TRecord_Program& xcRecord_Program);
    // Creates the core folder for the user alone (core/private_data.h) and each missing core sub-folder; the upgrade
    // folder is made writable for the user.
    static void P_Check_n_Create_Core_Folder();
    // The single-instance test on the program name, bringing the running copy's window to the front.
    bool F_Is_Being_Execute() const;
    // Copies the running executable onto this program's installed executable and starts that with "DF[$]" and
    // the running file's path. The target is the registered file when it bears this program's executable name,
    // else this program's executable in the core folder; nothing is started when the copy fails.
    void P_Copy_To_Velnor_n_Execute() const;
    // Stops every running process of the installed executable.
    void P_Kill_d_Velnoro_Program() const;
    // Does nothing.
    void P_Delete_Reg(TEnum_Reg_Type xcReg_Type) const;

private:
    // The installed executable that an upgrade replaces.
    QString F_d_Own_Executable() const;

    QString fVelnor_Admin_Email;
    QString fVelnor_Web_Site;
    bool fIs_New_Install = false;
    QString fd_File;
    QString fProgram_Data_Path;
    QString fProgram_Name;
    QString fd_Upgrade_Program;
    QString fProgram_Exe_Name;
    qint32 fUnixTime_Version = 0;
    QString fd_Running_File;
};

// The data module's program info (nullptr outside its life).
inline TvnProgram_Info* gvnProgram_Info = nullptr;

// Whether the two paths name the same file: equal texts, or the same existing file reached through links.
bool F_Is_Same_File(const QString& xcd_File_1, const QString& xcd_File_2);
