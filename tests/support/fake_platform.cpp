#include "tests/support/fake_platform.h"

#include "core/text_file.h"
#include "hosts_writer/hosts_write_request.h"
#include "tests/support/without_root_rights.h"

#include <QFile>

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

// A waiting write: dropping it takes it out of the waiting ones.
class TFake_Platform::THosts_Write_Run final : public IHosts_Write_Run
{
public:
    THosts_Write_Run(TFake_Platform& xvPlatform, quint64 xcNumber) : fPlatform(xvPlatform), fNumber(xcNumber) {}
    THosts_Write_Run(const THosts_Write_Run&) = delete;
    THosts_Write_Run& operator=(const THosts_Write_Run&) = delete;
    ~THosts_Write_Run() override
    {
        fPlatform.fWaiting_Hosts_Writes.remove_if(
            [this](const TWaiting_Hosts_Write& xcWrite) { return xcWrite._Number == fNumber; });
    }

private:
    TFake_Platform& fPlatform;
    quint64 fNumber;
};

std::unique_ptr<IHosts_Write_Run> TFake_Platform::F_Start_Write_Hosts_As_Administrator(
    const QString& xcd_File, const QByteArray& xcRequest, TOn_Hosts_Write_End xcOn_End,
    TRecord_Hosts_Write& xvNot_Started)
{
    aHosts_Requests.append(xcRequest);
    if (!aIs_Hosts_Writer_There) {
        xvNot_Started = {TEnum_Hosts_Write_Result::hwr_Not_Available, QString()};
        return nullptr;
    }
    fWaiting_Hosts_Writes.push_back({++fLast_Hosts_Write_Number, xcd_File, xcRequest, std::move(xcOn_End)});
    return std::make_unique<THosts_Write_Run>(*this, fLast_Hosts_Write_Number);
}

bool TFake_Platform::F_End_Hosts_Write(const TRecord_Hosts_Write& xcAnswer)
{
    if (fWaiting_Hosts_Writes.empty()) {
        return false;
    }
    const TWaiting_Hosts_Write write = std::move(fWaiting_Hosts_Writes.front());
    fWaiting_Hosts_Writes.pop_front();
    TRecord_Hosts_Write answer = xcAnswer;
    if (answer._Result == TEnum_Hosts_Write_Result::hwr_Written) {
        // The writer runs as root: its write keeps root's file rights even on a test's thread that gave them up
        // (tests/support/without_root_rights.h).
        vntest::P_Run_With_Full_File_Rights([&] {
            const THosts_Request_Reading reading = F_Read_Hosts_Request(write._Request);
            const std::optional<QByteArray> old_file = F_Read_File_If_Exists(write._d_File);
            QFile file(write._d_File);
            if (!reading._Request || !file.open(QIODevice::WriteOnly)
                || file.write(F_Spliced_Hosts_File(old_file, F_Hosts_Request_Section(*reading._Request))) < 0) {
                answer = {TEnum_Hosts_Write_Result::hwr_Refused, QStringLiteral("the fake writer could not write")};
            }
        });
    }
    write._On_End(answer);
    return true;
}

bool TFake_Platform::F_Move_To_Trash(const QString& xcPath)
{
    aMoved_To_Trash.append(xcPath);
    return TSystem_Platform::F_Move_To_Trash(xcPath);
}

void TFake_Platform::P_Reset()
{
    aHosts_Requests.clear();
    aIs_Hosts_Writer_There = false;
    fWaiting_Hosts_Writes.clear();
    aLaunches.clear();
    aOpened_Urls.clear();
    aShown_In_File_Manager.clear();
    aPower_Offs.clear();
    aMoved_To_Trash.clear();
    aLaunch_Result = true;
    aOpen_Result = true;
}

}  // namespace vntest
