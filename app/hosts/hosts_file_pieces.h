#pragma once
// TvnHosts_File_Pieces: the bytes of a hosts file rewrite, gathered in pieces of about 256 KB in one buffer that every
// piece reuses, and written piece by piece. The system then copies each piece from the same few pages. Bytes kept
// elsewhere (the lines around the section, the section's lines) are copied into the piece, not written from where
// they lie: the system's first read of each page of a large buffer that it never read before costs more than the
// copy, where page tables are shadowed (a virtual machine), and so does the first touch of a page of a buffer that
// grew and moved; a rewrite of 9 MB took 16 ms instead of 2 for its one write. Bytes of another file go from file to
// file within the system when the pieces are written to a file's descriptor, and pass through no buffer at all.

#include "core/host_types.h"

#include <QByteArray>
#include <QByteArrayView>

class QIODevice;

class TvnHosts_File_Pieces
{
public:
    explicit TvnHosts_File_Pieces(QIODevice& xvFile);

    void P_Add_Bytes(QByteArrayView xcBytes);
    // The count of bytes of the open file from the offset on (core/file_descriptor_device.h: F_Copy_From). Raises
    // EFile_Error when they cannot be read or written whole.
    void P_Add_File_Bytes(int xcDescriptor, qint64 xcOffset, qint64 xcCount);
    // The entry's line in the hosts file (hosts_file_text.h); its bytes, 0 when it has none (it fails the hosts
    // file's rule and is left out).
    qsizetype F_Add_Entry_Line(const TData_Host_Manager& xcEntry);
    // Writes what is gathered. Raises EFile_Error when the file takes less.
    void P_Flush();

private:
    void P_Write_When_Full();

    QIODevice& fFile;
    QByteArray fPiece;
};
