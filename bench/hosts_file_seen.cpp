/*
 * Times a change to a file by watching its stat stamp while events run. The bytes and stamp last
 * read are kept as the state before the next change, and the caller's check compares them with
 * each rewrite.
 */
#include "bench/hosts_file_seen.h"

#include "bench/bench_child.h"

#include <QFile>
#include <algorithm>
#include <sys/stat.h>

THosts_File_Seen::THosts_File_Seen(const QString& xcd_File) : fd_File(xcd_File), fd_Name(QFile::encodeName(xcd_File))
{
    P_Read(F_Stamp());
}

THosts_File_Seen::TStamp THosts_File_Seen::F_Stamp() const
{
    struct stat status{};
    if (stat(fd_Name.constData(), &status) != 0) {
        // The default stamp's size of -1 matches no existing file.
        return {};
    }
    return {status.st_ino, static_cast<qint64>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec,
            static_cast<qint64>(status.st_size)};
}

void THosts_File_Seen::P_Read(const TStamp& xcStamp)
{
    QFile file(fd_File);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(fd_File));
    }
    fBytes = file.readAll();
    // The stamp was taken before the read, so a rewrite in between leaves an older stamp here and
    // the next comparison reads again.
    fStamp = xcStamp;
}

double THosts_File_Seen::F_Change_To_File_ms(const std::function<void()>& xcChange, const TIs_Shown& xcIs_Shown)
{
    // The bytes before the change: the file as it stands now, read again only if it was rewritten since.
    if (const TStamp now = F_Stamp(); now != fStamp) {
        P_Read(now);
    }
    const QByteArray before = fBytes;
    const qint64 start = F_Monotonic_ns();
    xcChange();
    qint64 shown = 0;
    const auto check = [&] {
        const TStamp now = F_Stamp();
        if (now == fStamp) {
            return false;
        }
        const qint64 seen = F_Monotonic_ns();
        P_Read(now);
        // A rewrite without the change has already moved fStamp on, so the wait goes on for
        // another, still against the same earlier bytes.
        if (!xcIs_Shown(before, fBytes)) {
            return false;
        }
        shown = seen;
        return true;
    };
    P_Process_Events_Until(check);
    return static_cast<double>(shown - start) / 1e6;
}

THosts_File_Seen::TIs_Shown THosts_File_Seen::F_Lines_Counted(const QList<TLine_Count>& xcLines)
{
    return [xcLines](const QByteArray& xcBefore, const QByteArray& xcAfter) {
        // Counted where they overlap too: two lines alike one under the other share the line end between them.
        return std::all_of(xcLines.cbegin(), xcLines.cend(), [&](const TLine_Count& xcLine) {
            // With a change of -1, a line found twice before must be found once after.
            return xcAfter.count(xcLine._Line) == xcBefore.count(xcLine._Line) + xcLine._Change;
        });
    };
}
