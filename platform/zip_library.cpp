#include "platform/zip_library.h"

#include "platform/program_module.h"

const TZip_Library* F_Zip_Library()
{
    const auto get_Library = reinterpret_cast<TGet_Zip_Library>(
        F_Program_Module_Function(QStringLiteral("velnor_zip"), cZip_Library_Function));
    return get_Library ? get_Library() : nullptr;
}
