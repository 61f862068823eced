#pragma once
// Reading and writing whole files in tests.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace vntest {

// The file's bytes; empty when it cannot be read.
inline QByteArray F_Read_File(const QString& xcd_File)
{
    QFile file(xcd_File);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the bytes as the whole file; whether it was written.
inline bool F_Write_File(const QString& xcd_File, const QByteArray& xcBytes)
{
    QFile file(xcd_File);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(xcBytes) == xcBytes.size();
}

}  // namespace vntest
