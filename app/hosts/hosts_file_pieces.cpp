#include "app/hosts/hosts_file_pieces.h"

#include "app/hosts/hosts_file_text.h"
#include "core/errors.h"
#include "core/file_descriptor_device.h"
#include "core/text_file.h"

#include <algorithm>

namespace {
// The bytes gathered before they are written. Pieces of 256 KB let the system keep the file's pages in larger
// groups than pieces of 64 KB did, which its write, sync and later removal of the file take fewer steps over.
constexpr qsizetype cPiece_Bytes = 256 * 1024;
// Room for the line that fills a piece to end in the same buffer.
constexpr qsizetype cLine_Room = 4096;
}  // namespace

TvnHosts_File_Pieces::TvnHosts_File_Pieces(QIODevice& xvFile) : fFile(xvFile)
{
    fPiece.reserve(cPiece_Bytes + cLine_Room);
}

void TvnHosts_File_Pieces::P_Add_Bytes(QByteArrayView xcBytes)
{
    while (!xcBytes.isEmpty()) {
        const qsizetype count = std::min(xcBytes.size(), cPiece_Bytes - fPiece.size());
        fPiece.append(xcBytes.first(count));
        xcBytes = xcBytes.sliced(count);
        P_Write_When_Full();
    }
}

void TvnHosts_File_Pieces::P_Add_File_Bytes(int xcDescriptor, qint64 xcOffset, qint64 xcCount)
{
    if (auto* device = dynamic_cast<TvnFile_Descriptor_Device*>(&fFile)) {
        P_Flush();
        if (!device->F_Copy_From(xcDescriptor, xcOffset, xcCount)) {
            throw EFile_Error(QStringLiteral("The hosts file's lines could not be copied: %1").arg(device->errorString()),
                              device->aError());
        }
        return;
    }
    // Any other device (a rewrite in place gathers its bytes first) takes them through the pieces.
    for (qint64 copied = 0; copied < xcCount;) {
        const qsizetype start = fPiece.size();
        const qint64 count = std::min(xcCount - copied, cPiece_Bytes - start);
        fPiece.resize(start + count);
        if (const int error = F_Read_Whole_At(xcDescriptor, fPiece.data() + start, count, xcOffset + copied)) {
            fPiece.truncate(start);
            throw EFile_Error(QStringLiteral("The hosts file's lines could not be read."), error);
        }
        copied += count;
        P_Write_When_Full();
    }
}

qsizetype TvnHosts_File_Pieces::F_Add_Entry_Line(const TData_Host_Manager& xcEntry)
{
    const qsizetype start = fPiece.size();
    const qsizetype size = P_Append_Hosts_Entry_Line_Bytes(fPiece, xcEntry) ? fPiece.size() - start : 0;
    P_Write_When_Full();
    return size;
}

void TvnHosts_File_Pieces::P_Flush()
{
    if (!fPiece.isEmpty()) {
        P_Write_Bytes(fFile, fPiece);
        fPiece.truncate(0);  // keeps its room for the next piece
    }
}

void TvnHosts_File_Pieces::P_Write_When_Full()
{
    if (fPiece.size() >= cPiece_Bytes) {
        P_Flush();
    }
}
