#pragma once
// The archiver's way to libzip: the table of the zip module (platform/zip_library.h), loaded on the first archive
// action.

#include "platform/zip_library.h"

#include <QString>

// The zip module's libzip calls. Raises EZip_Error when the module cannot be loaded, as for an archive that cannot
// be opened: its text names the archive given (none: the cause alone) and the missing module.
const TZip_Library& F_Zip(const QString& xcd_Zip = QString());
