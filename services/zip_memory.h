#pragma once
// Zip archives held in memory rather than in a file (the archiver's in-memory mode), over libzip's buffer source.

#include <QByteArray>

typedef struct zip zip_t;
typedef struct zip_source zip_source_t;

// Opens an archive over a copy of the bytes with libzip's open flags (ZIP_CREATE with no bytes starts an empty
// one); nullptr with the libzip error code set when they are no archive. With xvKept_Source the memory is kept
// beyond the archive's close, for F_Take_Memory_Bytes.
zip_t* F_Open_Memory_Zip(const QByteArray& xcBytes, int xcFlags, int& xvError_Code, zip_source_t** xvKept_Source);

// The bytes the kept memory holds now (after a close: the written archive); frees the memory.
QByteArray F_Take_Memory_Bytes(zip_source_t* xcKept_Source);
