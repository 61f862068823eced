/*
 * Turns the build's VELNOR_VERSION macro into the version text shown.
 */
#include "core/program_version.h"

QString F_Program_Version()
{
    return QStringLiteral(VELNOR_VERSION);
}
