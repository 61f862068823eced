#include "services/program_info.h"

#include "core/private_data.h"
#include "core/globals.h"
#include "core/program_executable.h"
#include "core/program_functions.h"
#include "core/registry_functions.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {
// The core sub-folders, in the order in which they are ensured.
const char* const cCore_Sub_Folders[] = {"Image", "Backup", "Data", "Download", "Database", "Language",
                                         "Help",  "Icon",   "Sound", "Capture", "Upgrade"};
const QString cVersion = QStringLiteral("Version");
const QString cd_File = QStringLiteral("d_File");
// There are no drive letters here: every absolute path lies on the one root.
const QString cRoot_Drive = QStringLiteral("/");
}  // namespace

QString F_Running_Program_File()
{
    return QCoreApplication::applicationFilePath();
}

bool F_Is_Same_File(const QString& xcd_File_1, const QString& xcd_File_2)
{
    if (xcd_File_1 == xcd_File_2) {
        return true;
    }
    const QString canonical = QFileInfo(xcd_File_1).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(xcd_File_2).canonicalFilePath();
}

TvnProgram_Info::TvnProgram_Info(const QString& xcd_Running_File)
    : fVelnor_Admin_Email(QStringLiteral("admin@velnor.example")),
      fVelnor_Web_Site(QStringLiteral("https://forum.velnor.example/")),
      fIs_New_Install(!gd_Core_Folder.startsWith(cRoot_Drive)),
      fProgram_Data_Path(gd_Database_Folder + gProgram_Name + QLatin1Char('/')),
      fd_Running_File(xcd_Running_File)
{
    gd_Core_Drive = cRoot_Drive;
}

void TvnProgram_Info::P_Set_Program_Name(const QString& xcProgram_Name)
{
    if (!fProgram_Name.isEmpty() && fProgram_Name == xcProgram_Name) {
        return;
    }
    fProgram_Name = xcProgram_Name;
    fProgram_Data_Path = gd_Database_Folder + xcProgram_Name + QLatin1Char('/');
    fProgram_Exe_Name = F_Executable_Name(xcProgram_Name);
    fd_Upgrade_Program = gd_Upgrade_Folder + fProgram_Exe_Name;
    const TRecord_Program record = F_Record_Program_From_Registry(xcProgram_Name);
    fUnixTime_Version = static_cast<qint32>(record._Version);
    fd_File = record._d_File;
}

TRecord_Program TvnProgram_Info::F_Record_Program_From_Registry(const QString& xcProgram_Name)
{
    const std::unique_ptr<TvnRegistry> registry = F_Create_vnRegistry(TEnum_Reg_Type::rt_Progrms);
    return {xcProgram_Name, registry->F_Read(cVersion, 0), registry->F_Read(cd_File, QString())};
}

void TvnProgram_Info::P_Write_Record_Program(const TRecord_Program& xcRecord_Program)
{
    const std::unique_ptr<TvnRegistry> registry = F_Create_vnRegistry(TEnum_Reg_Type::rt_Progrms);
    if (xcRecord_Program._Version > 0) {
        registry->P_Write(cVersion, static_cast<int>(xcRecord_Program._Version));
    }
    if (!xcRecord_Program._d_File.isEmpty()) {
        registry->P_Write(cd_File, xcRecord_Program._d_File);
    }
}

void TvnProgram_Info::P_Check_n_Create_Core_Folder()
{
    for (const char* sub_folder : cCore_Sub_Folders) {
        F_Check_n_Create_Folder(gd_Core_Folder + QLatin1String(sub_folder));
    }
    const QString upgrade_folder = gd_Core_Folder + QStringLiteral("Upgrade");
    QFile::setPermissions(upgrade_folder, QFile::permissions(upgrade_folder) | QFile::ReadOwner | QFile::WriteOwner
                                              | QFile::ExeOwner);
    P_Keep_Data_Private();
}

bool TvnProgram_Info::F_Is_Being_Execute() const
{
    return F_Is_Running_By_Mutex(fProgram_Name, true);
}

QString TvnProgram_Info::F_d_Own_Executable() const
{
    // The "Programs" record is shared by the whole family, so it may name another program's executable.
    if (!fd_File.isEmpty() && QFileInfo(fd_File).fileName() == fProgram_Exe_Name) {
        return fd_File;
    }
    return F_d_Executable(fProgram_Name);
}

void TvnProgram_Info::P_Copy_To_Velnor_n_Execute() const
{
    const QString target = F_d_Own_Executable();
    if (F_Is_Same_File(fd_Running_File, target)) {
        return;
    }
    // Copied beside the target and renamed over it, so that a failed copy leaves the installed file as it was.
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    if (!QFile::copy(fd_Running_File, part)) {
        return;
    }
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(part);
        return;
    }
    F_Execute_Program(target, QStringLiteral("DF[$]") + fd_Running_File);
}

void TvnProgram_Info::P_Kill_d_Velnoro_Program() const
{
    if (fd_File.isEmpty()) {
        return;
    }
    P_Kill_n_Replace_Program(fd_File);
}

void TvnProgram_Info::P_Delete_Reg(TEnum_Reg_Type) const
{
}
