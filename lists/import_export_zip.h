#pragma once
// The zip archiver of the services as the import reaches it: the services install a maker of extractors at
// start-up; tests install the same or a fake. Without a maker no archive is extracted.

#include <QString>
#include <QStringList>
#include <memory>

class TvnHTMLabel;
class TvnProgressBar;

class IZip_Extractor
{
public:
    virtual ~IZip_Extractor() = default;
    // Extracts every entry of the archive into the folder, overwriting existing files, with the file being
    // extracted shown in the label and the whole progress in the bar (either may be nullptr). An entry that would
    // land outside the folder or be written through a link is skipped (aSkipped_Entries); an archive that unpacks
    // to more than an import can use is refused whole. An error rises.
    virtual void P_Extract_All(const QString& xcd_Zip, const QString& xcd_Folder, TvnHTMLabel* xcvnHTMLabel_For_Info,
                               TvnProgressBar* xcvnProgressBar_For_Overall) = 0;
    // The names of the entries the last extraction skipped.
    virtual QStringList aSkipped_Entries() const = 0;
    // Asks a running extraction to stop at its next step.
    virtual void P_Cancel() = 0;
    // Ends the job: the work-done sound; the archive, which was only read, stays.
    virtual void P_Finish() = 0;
};

class IZip_Extractor_Maker
{
public:
    virtual ~IZip_Extractor_Maker() = default;
    virtual std::unique_ptr<IZip_Extractor> F_New_Zip_Extractor() = 0;
};

// Installs the maker (not owned); nullptr removes it.
void P_Install_Zip_Extractor_Maker(IZip_Extractor_Maker* xcMaker);
// A new extractor of the installed maker; nullptr when none is installed.
std::unique_ptr<IZip_Extractor> F_New_Zip_Extractor();
