// velnor-hosts-writer: writes the program's section of the system hosts file for a user whose rights do not reach
// it. Started by the program through pkexec under its own polkit action, it takes no path, option or program name
// and reads nothing from its environment but the caller that pkexec names (PKEXEC_UID). The request on its
// standard input holds the entries alone (hosts_write_request.h) and must arrive whole within a few seconds, so a
// caller that never ends it cannot keep the writer; the file, its folder and the writers' lock are fixed here.
// Every outcome goes to the system log with the caller, and the exit code tells it (hosts_folder_write.h); a
// refusal or failure also writes its reason as one line to the standard error.

#include "hosts_writer/hosts_folder_write.h"
#include "hosts_writer/hosts_request_reader.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

namespace {

int F_Finish(const char* xcCaller, const THosts_Folder_Write_Result& xcResult, qint64 xcCount)
{
    if (xcResult._Exit == TEnum_Hosts_Writer_Exit::hwe_Written) {
        ::syslog(LOG_NOTICE, "user %s wrote %lld entries to /etc/hosts", xcCaller, static_cast<long long>(xcCount));
    } else {
        const QByteArray reason = xcResult._Reason.toUtf8();
        ::syslog(LOG_WARNING, "user %s: /etc/hosts not written: %s", xcCaller, reason.constData());
        std::fprintf(stderr, "%s\n", reason.constData());
    }
    return static_cast<int>(xcResult._Exit);
}

// How long the whole request may take to arrive, from the writer's start: the largest allowed one, read from a
// caller that has it ready, takes a few seconds on a busy machine.
constexpr std::chrono::seconds cRequest_Deadline{8};

// Reads the request from standard input into the reader until its end, its refusal or the deadline: why it is
// refused, empty when it arrived whole and is allowed.
QString F_Read_Standard_Input(TvnHosts_Request_Reader& xvReader)
{
    using namespace std::chrono;
    const steady_clock::time_point deadline = steady_clock::now() + cRequest_Deadline;
    char piece[65536];
    for (;;) {
        const milliseconds left = duration_cast<milliseconds>(deadline - steady_clock::now());
        if (left <= milliseconds::zero()) {
            return QStringLiteral("the request did not arrive whole within %1 seconds").arg(cRequest_Deadline.count());
        }
        pollfd input{STDIN_FILENO, POLLIN, 0};
        const int ready = ::poll(&input, 1, static_cast<int>(left.count()) + 1);
        if (ready == 0 || (ready < 0 && errno == EINTR)) {
            continue;
        }
        const ssize_t count = ready < 0 ? -1 : ::read(STDIN_FILENO, piece, sizeof piece);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            const int code = errno;
            return QStringLiteral("the request cannot be read: ") + QString::fromLocal8Bit(std::strerror(code));
        }
        if (count == 0 || !xvReader.F_Take(QByteArrayView(piece, count))) {
            return xvReader.F_Finish();
        }
    }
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
    TvnHosts_Request_Reader reader;
    if (const QString refusal = F_Read_Standard_Input(reader); !refusal.isEmpty()) {
        return F_Finish(caller, {hwe_Refused_Request, refusal}, 0);
    }
    return F_Finish(
        caller, F_Write_Hosts_In_Folder({._d_Folder = "/etc", ._File_Name = "hosts", ._Owner = 0}, reader.aSection()),
        reader.aCount());
}
