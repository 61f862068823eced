/*
 * Hands out the loaded zip module's call table or raises an EZip_Error, so that callers need no
 * null check of their own.
 */
#include "services/zip_calls.h"

#include "platform/program_module.h"
#include "services/zip_archiver.h"

const TZip_Library& F_Zip(const QString& xcd_Zip)
{
    if (const TZip_Library* library = F_Zip_Library()) {
        return *library;
    }
    const QString cause = QStringLiteral("The archive module %1 could not be loaded")
                              .arg(F_Program_Module_File_Name(QStringLiteral("velnor_zip")));
    throw EZip_Error(xcd_Zip.isEmpty() ? cause : xcd_Zip + QStringLiteral("\r\n") + cause);
}
