#pragma once
// The start-up gate runs before any window exists and decides, in this order: where the family's core folder lies
// (and with it every folder global), whether this start hands an upgrade over, and whether another copy of the
// program already runs. A copy that goes on gets the program's messenger (gvnCommunicate_Application).

#include "services/program_info.h"

#include <QString>
#include <memory>

class TvnJustOneExecute
{
public:
    // Runs the whole gate. The running file is this program's executable (the upgrade hand-over compares it with
    // the upgrade file and copies it).
    TvnJustOneExecute(const QString& xcProgram_Name, qint32 xcUnixTime_Version,
                      const QString& xcd_Running_File = F_Running_Program_File());
    ~TvnJustOneExecute();
    TvnJustOneExecute(const TvnJustOneExecute&) = delete;
    TvnJustOneExecute& operator=(const TvnJustOneExecute&) = delete;

    // True when this copy must end without showing a window.
    bool aIs_Need_Terminate() const { return fIs_Need_Terminate; }
    const TvnProgram_Info& avnProgram_Info() const { return *fvnProgram_Info; }

private:
    // True when the upgrade hand-over ends this copy.
    bool F_Is_Upgrade_Handed_Over(qint32 xcUnixTime_Version) const;

    std::unique_ptr<TvnProgram_Info> fvnProgram_Info;
    bool fIs_Need_Terminate = false;
};

// Sets gd_Core_Folder from the registry value "Velnor_Folder" (with one "/" at its end), or to
// F_Program_Files_Folder() + "/Velnor/" when that is empty, then the program name and the folder globals that
// follow from them.
void P_Set_Folder_Globals_From_Registry(const QString& xcProgram_Name);
