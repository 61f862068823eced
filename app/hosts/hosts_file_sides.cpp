/*
 * Remembers the text around one file's section with a snapshot of the file's status and both ends,
 * and hands that text back only while a fresh snapshot equals the stored one. The memory is filled
 * with text the caller has just written, from a read of the whole file in pieces, or from a read
 * of two ends of known size. The two ways that read take a snapshot before and after, and give up
 * when these differ.
 */
#include "app/hosts/hosts_file_sides.h"

#include "core/file_descriptor_device.h"
#include "hosts_writer/hosts_section_text.h"

#include <QFile>
#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The bytes compared at each end of the file.
constexpr qint64 cEnd_Bytes = 4096;
// The bytes of a file read at once when its lines around the section are looked for.
constexpr qint64 cRead_Piece_Bytes = qint64{256} * 1024;

// The change time is compared too because it moves even when a program sets the modification time
// back. The access time is left out, since reading alone may move it.
bool F_Is_Same_Status(const struct stat& xcA, const struct stat& xcB)
{
    return xcA.st_dev == xcB.st_dev && xcA.st_ino == xcB.st_ino && xcA.st_size == xcB.st_size &&
           xcA.st_mtim.tv_sec == xcB.st_mtim.tv_sec && xcA.st_mtim.tv_nsec == xcB.st_mtim.tv_nsec &&
           xcA.st_ctim.tv_sec == xcB.st_ctim.tv_sec && xcA.st_ctim.tv_nsec == xcB.st_ctim.tv_nsec;
}

// The bytes of the open file from the offset on, at most the count; empty when they cannot be read whole.
QByteArray F_Read_At(int xcDescriptor, qint64 xcOffset, qint64 xcCount)
{
    // The buffer starts uninitialized, so after a failed read none of it may be handed on.
    QByteArray bytes(xcCount, Qt::Uninitialized);
    return F_Read_Whole_At(xcDescriptor, bytes.data(), xcCount, xcOffset) == 0 ? bytes : QByteArray();
}

// The file's status and its first and last bytes, read through one descriptor; nothing when it cannot be opened.
struct TLook
{
    struct stat _Status{};
    QByteArray _Head;
    QByteArray _Tail;
};

std::optional<TLook> F_Look_At(const QString& xcd_File)
{
    const int descriptor = ::open(QFile::encodeName(xcd_File).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    TLook look;
    const bool is_Read = ::fstat(descriptor, &look._Status) == 0 && S_ISREG(look._Status.st_mode);
    if (is_Read) {
        const qint64 size = look._Status.st_size;
        // In a file of 10000 bytes the head is bytes 0 to 4095 and the tail 5904 to 9999; in one
        // of 100 bytes both hold the whole file.
        const qint64 end = std::min(size, cEnd_Bytes);
        look._Head = F_Read_At(descriptor, 0, end);
        look._Tail = F_Read_At(descriptor, size - end, end);
    }
    ::close(descriptor);
    // A head shorter than asked for means that its read failed. An empty file passes, as both
    // sizes are 0.
    if (!is_Read || look._Head.size() != std::min<qint64>(look._Status.st_size, cEnd_Bytes)) {
        return std::nullopt;
    }
    return look;
}

}  // namespace

std::optional<TvnHosts_File_Sides::TSides> TvnHosts_File_Sides::F_Unchanged_Sides(const QString& xcd_File) const
{
    // One file is remembered at a time, and its path is compared as text, so another spelling of
    // the same path finds nothing.
    if (!fWritten || fWritten->_d_File != xcd_File) {
        return std::nullopt;
    }
    const std::optional<TLook> look = F_Look_At(xcd_File);
    if (!look || !F_Is_Same_Status(look->_Status, fWritten->_Status) || look->_Head != fWritten->_Head ||
        look->_Tail != fWritten->_Tail) {
        return std::nullopt;
    }
    return fWritten->_Sides;
}

void TvnHosts_File_Sides::P_Note_Written(const QString& xcd_File, const QByteArray& xcAbove, const QByteArray& xcBelow)
{
    // Forgetting first means that a failed look leaves no old lines behind. When something was
    // noted, a successful call raises the change count by two.
    P_Forget();
    std::optional<TLook> look = F_Look_At(xcd_File);
    if (!look) {
        return;
    }
    P_Note({xcd_File, look->_Status, std::move(look->_Head), std::move(look->_Tail), {xcAbove, xcBelow}});
}

void TvnHosts_File_Sides::P_Note_Read(const QString& xcd_File)
{
    P_Forget();
    // The read runs to its end on the calling thread, since nothing can set this flag.
    const std::atomic<bool> never_Stop{false};
    if (std::optional<TWritten> read = F_Read(xcd_File, never_Stop)) {
        P_Note(std::move(*read));
    }
}

std::optional<TvnHosts_File_Sides::TWritten> TvnHosts_File_Sides::F_Read(const QString& xcd_File,
                                                                        const std::atomic<bool>& xcStop)
{
    const std::optional<TLook> before = F_Look_At(xcd_File);
    if (!before) {
        return std::nullopt;
    }
    const int descriptor = ::open(QFile::encodeName(xcd_File).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    // The file's first and last bytes as read here, to be those looked at before and after.
    const qint64 size = before->_Status.st_size;
    const qint64 end_Bytes = std::min(size, cEnd_Bytes);
    QByteArray head;
    QByteArray tail;
    TvnHosts_Sides_Finder finder;
    // For an empty file the piece is empty as well, but then the loop below does not run, so it
    // cannot step by 0 forever.
    QByteArray piece(static_cast<qsizetype>(std::min(size, cRead_Piece_Bytes)), Qt::Uninitialized);
    bool is_Read = true;
    for (qint64 at = 0; is_Read && at < size; at += piece.size()) {
        const qint64 count = std::min<qint64>(piece.size(), size - at);
        // The flag is looked at once for each piece, so a stop takes effect after one piece at the
        // latest. Relaxed order is enough because no other data is handed over through it.
        is_Read = !xcStop.load(std::memory_order_relaxed) && F_Read_Whole_At(descriptor, piece.data(), count, at) == 0;
        if (!is_Read) {
            break;
        }
        const QByteArrayView bytes(piece.constData(), count);
        if (at < end_Bytes) {
            head.append(bytes.first(std::min(count, end_Bytes - at)));
        }
        // The tail may span two pieces. With 263000 bytes it starts at 258904: the first piece of
        // 262144 gives its last 3240 bytes, the second all of its 856, together 4096.
        if (at + count > size - end_Bytes) {
            tail.append(bytes.sliced(std::max<qint64>(0, size - end_Bytes - at)));
        }
        finder.P_Add(bytes);
    }
    ::close(descriptor);
    std::optional<TLook> after = F_Look_At(xcd_File);
    // Each look opens the path on its own, so a file swapped in for a moment could be the one read
    // in between. Comparing the ends gathered from this descriptor as well ties the lines found to
    // the file looked at.
    if (!is_Read || !after || !F_Is_Same_Status(before->_Status, after->_Status) || before->_Head != after->_Head ||
        before->_Tail != after->_Tail || head != after->_Head || tail != after->_Tail) {
        return std::nullopt;
    }
    TvnHosts_Sides_Finder::TSides sides = finder.F_End();
    return TWritten{xcd_File, after->_Status, std::move(after->_Head), std::move(after->_Tail),
                    {std::move(sides._Above), std::move(sides._Below)}};
}

bool TvnHosts_File_Sides::F_Note_Sides_Of_Size(const QString& xcd_File, qint64 xcAbove_Size, qint64 xcBelow_Size)
{
    P_Forget();
    const std::optional<TLook> before = F_Look_At(xcd_File);
    // Sizes that add up to more than the file would make the two sides overlap, so they cannot
    // belong to it.
    if (!before || xcAbove_Size + xcBelow_Size > before->_Status.st_size) {
        return false;
    }
    const int descriptor = ::open(QFile::encodeName(xcd_File).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    // With sizes 120 and 30 in a file of 1000 bytes, this reads bytes 0 to 119 and 970 to 999; the
    // section between them is not read.
    TSides sides{F_Read_At(descriptor, 0, xcAbove_Size),
                 F_Read_At(descriptor, before->_Status.st_size - xcBelow_Size, xcBelow_Size)};
    ::close(descriptor);
    std::optional<TLook> after = F_Look_At(xcd_File);
    // A failed read comes back empty and so misses its size, while a side of size 0 is rightly
    // empty and passes.
    if (!after || !F_Is_Same_Status(before->_Status, after->_Status) || before->_Head != after->_Head ||
        before->_Tail != after->_Tail || sides._Above.size() != xcAbove_Size || sides._Below.size() != xcBelow_Size) {
        return false;
    }
    P_Note({xcd_File, after->_Status, std::move(after->_Head), std::move(after->_Tail), std::move(sides)});
    return true;
}
