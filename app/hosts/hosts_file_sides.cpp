#include "app/hosts/hosts_file_sides.h"

#include "app/hosts/hosts_file_text.h"
#include "core/file_descriptor_device.h"
#include "core/text_file.h"

#include <QFile>
#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The bytes compared at each end of the file.
constexpr qint64 cEnd_Bytes = 4096;

bool F_Is_Same_Status(const struct stat& xcA, const struct stat& xcB)
{
    return xcA.st_dev == xcB.st_dev && xcA.st_ino == xcB.st_ino && xcA.st_size == xcB.st_size &&
           xcA.st_mtim.tv_sec == xcB.st_mtim.tv_sec && xcA.st_mtim.tv_nsec == xcB.st_mtim.tv_nsec &&
           xcA.st_ctim.tv_sec == xcB.st_ctim.tv_sec && xcA.st_ctim.tv_nsec == xcB.st_ctim.tv_nsec;
}

// The bytes of the open file from the offset on, at most the count; empty when they cannot be read whole.
QByteArray F_Read_At(int xcDescriptor, qint64 xcOffset, qint64 xcCount)
{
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
        const qint64 end = std::min(size, cEnd_Bytes);
        look._Head = F_Read_At(descriptor, 0, end);
        look._Tail = F_Read_At(descriptor, size - end, end);
    }
    ::close(descriptor);
    if (!is_Read || look._Head.size() != std::min<qint64>(look._Status.st_size, cEnd_Bytes)) {
        return std::nullopt;
    }
    return look;
}

}  // namespace

std::optional<TvnHosts_File_Sides::TSides> TvnHosts_File_Sides::F_Unchanged_Sides(const QString& xcd_File) const
{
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
    fWritten.reset();
    std::optional<TLook> look = F_Look_At(xcd_File);
    if (!look) {
        return;
    }
    fWritten = TWritten{xcd_File, look->_Status, std::move(look->_Head), std::move(look->_Tail), {xcAbove, xcBelow}};
}

void TvnHosts_File_Sides::P_Note_Read(const QString& xcd_File)
{
    fWritten.reset();
    const std::optional<TLook> before = F_Look_At(xcd_File);
    const std::optional<QByteArray> bytes = F_Read_File_If_Exists(xcd_File);
    std::optional<TLook> after = F_Look_At(xcd_File);
    if (!before || !after || !bytes || !F_Is_Same_Status(before->_Status, after->_Status) ||
        before->_Head != after->_Head || before->_Tail != after->_Tail || bytes->size() != after->_Status.st_size ||
        !bytes->startsWith(after->_Head) || !bytes->endsWith(after->_Tail)) {
        return;
    }
    fWritten = TWritten{xcd_File, after->_Status, std::move(after->_Head), std::move(after->_Tail),
                        {F_Hosts_Bytes_Above_Section(*bytes), F_Hosts_Bytes_Below_Section(*bytes)}};
}

bool TvnHosts_File_Sides::F_Note_Sides_Of_Size(const QString& xcd_File, qint64 xcAbove_Size, qint64 xcBelow_Size)
{
    fWritten.reset();
    const std::optional<TLook> before = F_Look_At(xcd_File);
    if (!before || xcAbove_Size + xcBelow_Size > before->_Status.st_size) {
        return false;
    }
    const int descriptor = ::open(QFile::encodeName(xcd_File).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    TSides sides{F_Read_At(descriptor, 0, xcAbove_Size),
                 F_Read_At(descriptor, before->_Status.st_size - xcBelow_Size, xcBelow_Size)};
    ::close(descriptor);
    std::optional<TLook> after = F_Look_At(xcd_File);
    if (!after || !F_Is_Same_Status(before->_Status, after->_Status) || before->_Head != after->_Head ||
        before->_Tail != after->_Tail || sides._Above.size() != xcAbove_Size || sides._Below.size() != xcBelow_Size) {
        return false;
    }
    fWritten = TWritten{xcd_File, after->_Status, std::move(after->_Head), std::move(after->_Tail), std::move(sides)};
    return true;
}
