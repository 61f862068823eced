#include "tests/support/fake_platform.h"

#include "core/text_file.h"
#include "hosts_writer/hosts_write_request.h"

#include <QFile>
#include <QScopeGuard>
#include <sys/fsuid.h>
#include <unistd.h>

namespace vntest {

bool TFake_Platform::F_Start_Program(const QString& xcd_File, const QStringList& xcArguments)
{
    aLaunches.append({xcd_File, xcArguments});
    return aLaunch_Result;
}

bool TFake_Platform::F_Open_Url(const QUrl& xcUrl)
{
    aOpened_Urls.append(xcUrl);
    return aOpen_Result;
}

bool TFake_Platform::F_Show_In_File_Manager(const QStringList& xcPaths)
{
    aShown_In_File_Manager.append(xcPaths);
    return aOpen_Result;
}

bool TFake_Platform::F_Power_Off(bool xcIs_Restart)
{
    aPower_Offs.append(xcIs_Restart);
    return true;
}

TRecord_Hosts_Write TFake_Platform::F_Write_Hosts_As_Administrator(const QString& xcd_File,
                                                                   const QByteArray& xcRequest)
{
    aHosts_Requests.append(xcRequest);
    const TRecord_Hosts_Write answer =
        aHosts_Write_Answers.isEmpty() ? TRecord_Hosts_Write{} : aHosts_Write_Answers.takeFirst();
    if (answer._Result == TEnum_Hosts_Write_Result::hwr_Written) {
        // The writer runs as root: its write keeps root's file-system rights even on a test's thread that gave
        // them up (tests/support/without_root_rights.h).
        const int former_User = ::setfsuid(::geteuid());
        const int former_Group = ::setfsgid(::getegid());
        const auto restore = qScopeGuard([&] {
            ::setfsgid(static_cast<gid_t>(former_Group));
            ::setfsuid(static_cast<uid_t>(former_User));
        });
        const THosts_Request_Reading reading = F_Read_Hosts_Request(xcRequest);
        const std::optional<QByteArray> old_file = F_Read_File_If_Exists(xcd_File);
        QFile file(xcd_File);
        if (!reading._Request || !file.open(QIODevice::WriteOnly)
            || file.write(F_Spliced_Hosts_File(old_file, F_Hosts_Request_Section(*reading._Request))) < 0) {
            return {TEnum_Hosts_Write_Result::hwr_Refused, QStringLiteral("the fake writer could not write")};
        }
    }
    return answer;
}

bool TFake_Platform::F_Move_To_Trash(const QString& xcPath)
{
    aMoved_To_Trash.append(xcPath);
    return TSystem_Platform::F_Move_To_Trash(xcPath);
}

void TFake_Platform::P_Reset()
{
    aHosts_Requests.clear();
    aHosts_Write_Answers.clear();
    aLaunches.clear();
    aOpened_Urls.clear();
    aShown_In_File_Manager.clear();
    aPower_Offs.clear();
    aMoved_To_Trash.clear();
    aLaunch_Result = true;
    aOpen_Result = true;
}

}  // namespace vntest
