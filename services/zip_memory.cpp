#include "services/zip_memory.h"

#include "services/zip_calls.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

zip_t* F_Open_Memory_Zip(const QByteArray& xcBytes, int xcFlags, int& xvError_Code, zip_source_t** xvKept_Source)
{
    const TZip_Library& zip = F_Zip();
    zip_error_t error;
    zip.zip_error_init(&error);
    void* copy = nullptr;
    if (!xcBytes.isEmpty()) {
        copy = std::malloc(static_cast<size_t>(xcBytes.size()));
        if (!copy) {
            xvError_Code = ZIP_ER_MEMORY;
            return nullptr;
        }
        std::memcpy(copy, xcBytes.constData(), static_cast<size_t>(xcBytes.size()));
    }
    // The source owns the copy from here on.
    zip_source_t* source =
        zip.zip_source_buffer_create(copy, static_cast<zip_uint64_t>(xcBytes.size()), copy ? 1 : 0, &error);
    if (!source) {
        std::free(copy);
        xvError_Code = zip.zip_error_code_zip(&error);
        zip.zip_error_fini(&error);
        return nullptr;
    }
    zip_t* archive = zip.zip_open_from_source(source, xcFlags, &error);
    if (!archive) {
        zip.zip_source_free(source);
        xvError_Code = zip.zip_error_code_zip(&error);
        zip.zip_error_fini(&error);
        return nullptr;
    }
    zip.zip_error_fini(&error);
    if (xvKept_Source) {
        zip.zip_source_keep(source);
        *xvKept_Source = source;
    }
    return archive;
}

QByteArray F_Take_Memory_Bytes(zip_source_t* xcKept_Source)
{
    QByteArray bytes;
    if (!xcKept_Source) {
        return bytes;
    }
    const TZip_Library& zip = F_Zip();
    if (zip.zip_source_open(xcKept_Source) == 0) {
        if (zip.zip_source_seek(xcKept_Source, 0, SEEK_END) == 0) {
            const zip_int64_t size = zip.zip_source_tell(xcKept_Source);
            if (size > 0 && zip.zip_source_seek(xcKept_Source, 0, SEEK_SET) == 0) {
                bytes.resize(static_cast<qsizetype>(size));
                const zip_int64_t read =
                    zip.zip_source_read(xcKept_Source, bytes.data(), static_cast<zip_uint64_t>(size));
                bytes.resize(read > 0 ? static_cast<qsizetype>(read) : 0);
            }
        }
        zip.zip_source_close(xcKept_Source);
    }
    zip.zip_source_free(xcKept_Source);
    return bytes;
}
