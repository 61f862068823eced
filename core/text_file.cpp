#include "core/text_file.h"

#include "core/errors.h"

#include <QSaveFile>

namespace {
[[noreturn]] void P_Raise_Save_Error(const QString& xcd_File, const QString& xcReason)
{
    throw EFile_Error(QStringLiteral("The file \"%1\" could not be saved: %2").arg(xcd_File, xcReason));
}
}  // namespace

bool F_Save_Text_To_File(const QString& xcd_File, const QString& xcText)
{
    QSaveFile file(xcd_File);
    if (!file.open(QIODevice::WriteOnly)) {
        P_Raise_Save_Error(xcd_File, file.errorString());
    }
    const QByteArray bytes = xcText.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        P_Raise_Save_Error(xcd_File, file.errorString());
    }
    return true;
}
