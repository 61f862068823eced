#pragma once
// A libzip source that reads one file of the disk and reports the reading: libzip reads each file when it writes
// the archive, so these reports are the per-file progress of a compression.

#include <QString>
#include <functional>

typedef struct zip zip_t;
typedef struct zip_source zip_source_t;

// The phases of a progress report.
enum class TEnum_Progress_Phase { pp_Start, pp_Process, pp_End };

// Called at the start of the reading, after each block with the percentage read, and once the whole file is read.
// Returning false stops the reading: the archive's writing then fails as cancelled.
using TOn_Zip_File_Read = std::function<bool(TEnum_Progress_Phase xcPhase, double xcPercent)>;

// A new source over the file (the archive takes it over once it is added); nullptr with the archive's error set
// when libzip refuses it.
zip_source_t* F_New_Zip_File_Source(zip_t* xcArchive, const QString& xcd_File, TOn_Zip_File_Read xcOn_Read);
