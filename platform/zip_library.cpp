#include "platform/zip_library.h"

#include "platform/program_module.h"

#include <atomic>

namespace {
// The table found, and the count of the module folders it was found at: the archiver asks for it at every call
// into libzip, and the module registry would keep such calls waiting while another module loads.
std::atomic<const TZip_Library*> gFound_Library{nullptr};
std::atomic<int> gFound_Generation{-1};
}  // namespace

const TZip_Library* F_Zip_Library()
{
    const int generation = F_Program_Module_Folders_Generation();
    if (gFound_Generation.load(std::memory_order_acquire) == generation) {
        return gFound_Library.load(std::memory_order_acquire);
    }
    const auto get_Library = reinterpret_cast<TGet_Zip_Library>(
        F_Program_Module_Function(QStringLiteral("velnor_zip"), cZip_Library_Function));
    const TZip_Library* library = get_Library ? get_Library() : nullptr;
    // A missing module is looked for again after the folders change, as the registry does.
    if (library) {
        gFound_Library.store(library, std::memory_order_release);
        gFound_Generation.store(generation, std::memory_order_release);
    }
    return library;
}
