#include "lists/import_export_zip.h"

namespace {
IZip_Extractor_Maker* gInstalled_Maker = nullptr;
}  // namespace

void P_Install_Zip_Extractor_Maker(IZip_Extractor_Maker* xcMaker)
{
    gInstalled_Maker = xcMaker;
}

std::unique_ptr<IZip_Extractor> F_New_Zip_Extractor()
{
    return gInstalled_Maker ? gInstalled_Maker->F_New_Zip_Extractor() : nullptr;
}
