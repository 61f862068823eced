#pragma once
// Handing a write of the system hosts file to the privileged hosts writer (velnor-hosts-writer), which pkexec starts
// as root under the program's polkit action once the user has authenticated. The request holds the entries alone
// (hosts_writer/hosts_write_request.h); the writer reads the file and splices them in itself. The run goes on beside
// the event loop: the authentication dialog may stand for as long as the user takes, and the window meanwhile
// paints and answers.

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

// What became of the write. pkexec ends with 126 when the user dismissed the authentication dialog and with 127
// when the user is not authorised, the password was not accepted, or no authentication agent could ask; the
// writer's own refusals end otherwise and give their reason.
enum class TEnum_Hosts_Write_Result {
    hwr_Written,
    hwr_Not_Available,  // the file is not the system hosts file, or pkexec or the writer is missing
    hwr_Cancelled,
    hwr_Not_Authorised,  // not allowed, or the password not accepted: pkexec tells these apart to no one
    hwr_No_Agent,
    hwr_Refused,
    hwr_Busy,       // another writer held the file past the writer's wait
    hwr_Read_Only,  // the file is immutable or its file system is read-only
    hwr_Disk_Full,
};

struct TRecord_Hosts_Write
{
    TEnum_Hosts_Write_Result _Result = TEnum_Hosts_Write_Result::hwr_Not_Available;
    QString _Reason;  // the writer's reason for a refusal, or why it is not available
};

// Told once when a run ended, from the event loop (never from within the call that started the run).
using TOn_Hosts_Write_End = std::function<void(const TRecord_Hosts_Write& xcWrite)>;

// A run of the privileged writer that has started. Dropping it before its end stops pkexec where this user still
// may (while the password is asked), waits a bounded time for a writer that already runs as root, and tells
// nothing of its end.
class IHosts_Write_Run
{
public:
    virtual ~IHosts_Write_Run() = default;
};

// The system's hosts file, the writer's one target, and where pkexec lies.
inline const QString cd_System_Hosts_File = QStringLiteral("/etc/hosts");
inline const QString cd_Pkexec = QStringLiteral("/usr/bin/pkexec");
// The writer's file name, beside the program's executable.
inline const QString cHosts_Writer_Name = QStringLiteral("velnor-hosts-writer");

// Starts pkexec with the writer's absolute path alone (pkexec clears the environment) and hands it the request on
// its standard input; the end is told through xcOn_End. Nothing starts when pkexec or the writer is missing: the
// answer is then nullptr, with xvNot_Started saying why.
std::unique_ptr<IHosts_Write_Run> F_Start_Privileged_Hosts_Writer(const QString& xcd_Pkexec, const QString& xcd_Writer,
                                                                  const QByteArray& xcRequest,
                                                                  TOn_Hosts_Write_End xcOn_End,
                                                                  TRecord_Hosts_Write& xvNot_Started);

// What pkexec's exit code (the writer's own when pkexec ran it) and the error output mean.
TRecord_Hosts_Write F_Hosts_Write_Result(int xcExit_Code, const QByteArray& xcError_Output);
