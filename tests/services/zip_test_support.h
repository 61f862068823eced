#pragma once
// Reading and making zip archives in the tests with libzip itself, beside the program's archiver.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <zip.h>

namespace vntest {

// The entry names of the archive in their order; empty when it cannot be opened.
inline QStringList F_Zip_Entry_Names(const QString& xcd_Zip)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(xcd_Zip).constData(), ZIP_RDONLY, &error);
    if (!archive) {
        return {};
    }
    QStringList names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        names << QString::fromUtf8(zip_get_name(archive, static_cast<zip_uint64_t>(index), 0));
    }
    zip_discard(archive);
    return names;
}

// The encryption method of the archive's first entry (ZIP_EM_NONE for none); -1 when it cannot be read.
inline int F_Zip_Encryption(const QString& xcd_Zip)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(xcd_Zip).constData(), ZIP_RDONLY, &error);
    zip_stat_t stat;
    const int method = archive && zip_stat_index(archive, 0, 0, &stat) == 0 ? stat.encryption_method : -1;
    if (archive) {
        zip_discard(archive);
    }
    return method;
}

// Writes an archive whose entries hold the given names and bytes exactly as given (hostile names included).
inline bool F_Write_Raw_Zip(const QString& xcd_Zip, const QList<QPair<QString, QByteArray>>& xcEntries)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(xcd_Zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        return false;
    }
    for (const auto& [name, bytes] : xcEntries) {
        // The archive frees its copy of the bytes; an empty entry has none.
        char* copy = bytes.isEmpty() ? nullptr : static_cast<char*>(malloc(static_cast<size_t>(bytes.size())));
        if (copy != nullptr) {
            memcpy(copy, bytes.constData(), static_cast<size_t>(bytes.size()));
        }
        zip_source_t* source =
            zip_source_buffer(archive, copy, static_cast<zip_uint64_t>(bytes.size()), copy != nullptr ? 1 : 0);
        if (zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

}  // namespace vntest
