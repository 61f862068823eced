// velnor-hosts-writer: writes the program's section of the system hosts file for a user whose rights do not reach
// it. Started by the program through pkexec under its own polkit action, it takes no path, option or program name
// and reads nothing from its environment but the caller that pkexec names (PKEXEC_UID). The request on its
// standard input holds the entries alone (hosts_write_request.h); the file and its folder are fixed here. Every
// outcome goes to the system log with the caller, and the exit code tells it (hosts_folder_write.h); a refusal or
// failure also writes its reason as one line to the standard error.

#include "hosts_writer/hosts_folder_write.h"
#include "hosts_writer/hosts_write_request.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

namespace {

const QByteArray cd_Folder = "/etc";
const QByteArray cFile_Name = "hosts";

int F_Finish(const char* xcCaller, const THosts_Folder_Write_Result& xcResult, std::size_t xcCount)
{
    if (xcResult._Exit == TEnum_Hosts_Writer_Exit::hwe_Written) {
        ::syslog(LOG_NOTICE, "user %s wrote %zu entries to /etc/hosts", xcCaller, xcCount);
    } else {
        const QByteArray reason = xcResult._Reason.toUtf8();
        ::syslog(LOG_WARNING, "user %s: /etc/hosts not written: %s", xcCaller, reason.constData());
        std::fprintf(stderr, "%s\n", reason.constData());
    }
    return static_cast<int>(xcResult._Exit);
}

// Standard input, up to one byte more than the largest allowed request.
QByteArray F_Read_Standard_Input()
{
    const qsizetype limit = F_Max_Hosts_Request_Size() + 1;
    QByteArray bytes;
    char piece[65536];
    while (bytes.size() < limit) {
        const ssize_t count = ::read(STDIN_FILENO, piece, sizeof piece);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        const qsizetype taken = std::min<qsizetype>(count, limit - bytes.size());
        if (bytes.size() + taken > bytes.capacity()) {
            bytes.reserve(2 * (bytes.size() + taken));  // grows by doubling, not by each piece
        }
        bytes.append(piece, taken);
    }
    return bytes;
}

bool F_Is_User_Id(const char* xcText)
{
    if (xcText == nullptr || *xcText == '\0') {
        return false;
    }
    unsigned long value = 0;
    const char* const end = xcText + std::strlen(xcText);
    const auto [at, error] = std::from_chars(xcText, end, value);
    return error == std::errc() && at == end;
}

}  // namespace

int main(int argc, char** /*argv*/)
{
    using enum TEnum_Hosts_Writer_Exit;
    ::openlog("velnor-hosts-writer", LOG_PID, LOG_AUTHPRIV);
    const char* const caller = ::getenv("PKEXEC_UID");
    if (::getuid() != 0 || ::geteuid() != 0 || !F_Is_User_Id(caller)) {
        return F_Finish(F_Is_User_Id(caller) ? caller : "?",
                        {hwe_Not_Allowed_Caller, QStringLiteral("runs only as root through pkexec")}, 0);
    }
    if (argc != 1) {
        return F_Finish(caller, {hwe_Not_Allowed_Caller, QStringLiteral("takes no arguments")}, 0);
    }
    ::umask(022);
    const THosts_Request_Reading reading = F_Read_Hosts_Request(F_Read_Standard_Input());
    if (!reading._Request) {
        return F_Finish(caller, {hwe_Refused_Request, reading._Refusal}, 0);
    }
    return F_Finish(caller, F_Write_Hosts_In_Folder(cd_Folder, cFile_Name, 0, *reading._Request),
                    reading._Request->_Entries.size());
}
