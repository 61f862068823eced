#include "tests/support/fake_platform.h"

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

void TFake_Platform::P_Reset()
{
    aLaunches.clear();
    aOpened_Urls.clear();
    aShown_In_File_Manager.clear();
    aPower_Offs.clear();
    aLaunch_Result = true;
    aOpen_Result = true;
}

}  // namespace vntest
