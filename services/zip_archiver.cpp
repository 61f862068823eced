#include "services/zip_archiver.h"

#include "controls/html_label.h"
#include "controls/progress_bar.h"
#include "core/private_modes.h"
#include "services/data_module_services.h"
#include "services/zip_calls.h"
#include "services/zip_memory.h"
#include "services/zip_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// How often libzip reports the whole progress while it writes (a share of the whole).
constexpr double cOverall_Precision = 0.01;
// The deflate level of each entry written: libzip's own default is its best compression, which takes about four
// times as long for an archive some 0.4% smaller.
constexpr zip_uint32_t cDeflate_Level = 6;

// No error may cross libzip's C frames: one raised by a progress report cancels the writing instead.
void P_Report_Overall(zip_t*, double xcProgress, void* xvZip)
{
    auto* zip = static_cast<TvnZip*>(xvZip);
    try {
        zip->P_on_Overall_Progress(100.0 * xcProgress, TEnum_Progress_Phase::pp_Process);
    } catch (...) {
        zip->P_Set_Is_Cancel(true);
    }
}

// The system's error number behind a libzip error; 0 when its cause was no system call.
int F_System_Error(zip_error_t* xcError)
{
    const TZip_Library& zip = F_Zip();
    return zip.zip_error_system_type(xcError) == ZIP_ET_SYS ? zip.zip_error_code_system(xcError) : 0;
}

int F_Is_Cancelled(zip_t*, void* xvZip)
{
    return static_cast<TvnZip*>(xvZip)->aIs_Cancel() ? 1 : 0;
}
}  // namespace

TvnZip::TvnZip() = default;

TvnZip::~TvnZip()
{
    P_Discard();
}

void TvnZip::P_Set_Is_Cancel(bool xcIs_Cancel)
{
    fIs_Cancel = xcIs_Cancel;
    fWork_Result = TEnum_Work_Result::wr_User_Cancel;
}

void TvnZip::P_Set_vnHTMLabel_For_Info(TvnHTMLabel* xcLabel)
{
    fvnHTMLabel_For_Info = xcLabel;
    if (xcLabel) {
        xcLabel->P_Set_HTML_Text(QStringLiteral("압축 준비중..."));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
}

void TvnZip::P_Set_vnProgressBar_For_Overall(TvnProgressBar* xcBar)
{
    fvnProgressBar_For_Overall = xcBar;
    if (xcBar) {
        xcBar->P_Set_Maximum(100);
    }
}

TEnum_Overwrite_Type TvnZip::aOverWrite_Type() const
{
    return fIs_Overwrite ? TEnum_Overwrite_Type::ot_Overwrite : TEnum_Overwrite_Type::ot_Skip;
}

void TvnZip::P_Set_OverWrite_Type(TEnum_Overwrite_Type xcType)
{
    if (xcType == TEnum_Overwrite_Type::ot_Overwrite) {
        fIs_Overwrite = true;
    }
}

QString TvnZip::F_Error_Text(const QString& xcWhat) const
{
    const char* cause = fArchive ? F_Zip().zip_strerror(fArchive) : "";
    return xcWhat + QStringLiteral("\r\n") + QString::fromLocal8Bit(cause);
}

void TvnZip::P_Discard()
{
    if (fArchive) {
        F_Zip().zip_discard(fArchive);
        fArchive = nullptr;
    }
    if (fMemory_Source) {
        F_Zip().zip_source_free(fMemory_Source);
        fMemory_Source = nullptr;
    }
}

zip_t* TvnZip::F_Open_Archive(const QString& xcd_Zip, int xcFlags, int& xvError_Code)
{
    // The zip module is loaded here, at the first opening; without it the archive cannot be opened.
    const TZip_Library& zip = F_Zip(fIn_Use_Memory ? QString() : xcd_Zip);
    if (fIn_Use_Memory) {
        const QByteArray start = (xcFlags & ZIP_TRUNCATE) ? QByteArray() : fMemory_Archive;
        return F_Open_Memory_Zip(start, xcFlags, xvError_Code, xcFlags == ZIP_RDONLY ? nullptr : &fMemory_Source);
    }
    return zip.zip_open(QFile::encodeName(xcd_Zip).constData(), xcFlags, &xvError_Code);
}

void TvnZip::P_Open(TEnum_Open_Type xcOpen_Type)
{
    P_Discard();
    fOpen_Type = xcOpen_Type;
    fAdded_Count = 0;
    fShown_Overall_Percent = -1;
    int flags = ZIP_RDONLY;
    if (xcOpen_Type == TEnum_Open_Type::ot_Compress) {
        flags = ZIP_CREATE | ZIP_TRUNCATE;
    } else if (xcOpen_Type == TEnum_Open_Type::ot_Add_Compress) {
        flags = ZIP_CREATE;
    }
    if (flags != ZIP_RDONLY && !fIn_Use_Memory) {
        QDir().mkpath(QFileInfo(fd_Zip_File).absolutePath());
    }
    int error_Code = 0;
    fArchive = F_Open_Archive(fd_Zip_File, flags, error_Code);
    const TZip_Library& zip = F_Zip();
    if (!fArchive) {
        zip_error_t error;
        zip.zip_error_init_with_code(&error, error_Code);
        const QString cause = QString::fromLocal8Bit(zip.zip_error_strerror(&error));
        const int system_Error = F_System_Error(&error);
        zip.zip_error_fini(&error);
        throw EZip_Error(fd_Zip_File + QStringLiteral("\r\n") + cause, system_Error);
    }
    if (flags == ZIP_RDONLY && !fPassword.isEmpty()) {
        zip.zip_set_default_password(fArchive, fPassword.toUtf8().constData());
    }
    if (flags != ZIP_RDONLY) {
        zip.zip_register_progress_callback_with_state(fArchive, cOverall_Precision, &P_Report_Overall, nullptr, this);
        zip.zip_register_cancel_callback_with_state(fArchive, &F_Is_Cancelled, nullptr, this);
    }
}

void TvnZip::P_Set_List_For_File_n_Folder(const QStringList& xcList)
{
    if (xcList.isEmpty()) {
        return;
    }
    fsList_For_File_n_Folder = F_Zip_Masks(xcList);
    P_Add_File(QString());
}

void TvnZip::P_Add_File(const QString& xcd_File)
{
    if (!fArchive) {
        throw EZip_Error(fd_Zip_File);
    }
    const QStringList masks = xcd_File.isEmpty() ? fsList_For_File_n_Folder : QStringList{xcd_File};
    const QString archive = QFileInfo(fd_Zip_File).absoluteFilePath();
    for (const QString& mask : masks) {
        for (const QString& file : F_Files_Of_Mask(mask)) {
            if (!fIn_Use_Memory && QFileInfo(file).absoluteFilePath() == archive) {
                continue;
            }
            const QString entry_Name = F_Zip_Entry_Name(file, fDefault_Folder, fStore_Path_Type);
            const auto on_Read = [this, entry_Name](TEnum_Progress_Phase xcPhase, double xcPercent) {
                P_on_File_Progress(entry_Name, xcPercent, xcPhase);
                return !fIs_Cancel;
            };
            zip_source_t* source = F_New_Zip_File_Source(fArchive, fRead_From.value(file, file), on_Read);
            const zip_int64_t index =
                source ? F_Zip().zip_file_add(fArchive, entry_Name.toUtf8().constData(), source,
                                      ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8)
                       : -1;
            if (index < 0) {
                F_Zip().zip_source_free(source);
                throw EZip_Error(F_Error_Text(file));
            }
            if (F_Zip().zip_set_file_compression(fArchive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                                                 cDeflate_Level) < 0) {
                throw EZip_Error(F_Error_Text(file));
            }
            if (!fPassword.isEmpty()
                && F_Zip().zip_file_set_encryption(fArchive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256,
                                           fPassword.toUtf8().constData())
                       < 0) {
                throw EZip_Error(F_Error_Text(file));
            }
            ++fAdded_Count;
        }
    }
}

void TvnZip::P_Close()
{
    if (!fArchive) {
        return;
    }
    const bool is_Writing =
        fOpen_Type == TEnum_Open_Type::ot_Compress || fOpen_Type == TEnum_Open_Type::ot_Add_Compress;
    if (!is_Writing || fAdded_Count == 0) {
        P_Discard();
        return;
    }
    const bool was_There = fIn_Use_Memory ? !fMemory_Archive.isEmpty() : QFileInfo::exists(fd_Zip_File);
    const TZip_Library& zip = F_Zip();
    if (zip.zip_close(fArchive) < 0) {
        const bool is_Cancelled = zip.zip_error_code_zip(zip.zip_get_error(fArchive)) == ZIP_ER_CANCELLED || fIs_Cancel;
        const QString text = F_Error_Text(fd_Zip_File);
        const int system_Error = F_System_Error(zip.zip_get_error(fArchive));
        P_Discard();
        if (is_Cancelled) {
            fWork_Result = TEnum_Work_Result::wr_User_Cancel;
            return;
        }
        fWork_Result = TEnum_Work_Result::wr_Error;
        throw EZip_Error(text, system_Error);
    }
    fArchive = nullptr;
    if (fMemory_Source) {
        fMemory_Archive = F_Take_Memory_Bytes(fMemory_Source);
        fMemory_Source = nullptr;
    } else {
        // An archive holds the user's data: it is the user's alone.
        P_Narrow_To_Owner(fd_Zip_File);
    }
    fIs_Written_By_Job = fOpen_Type == TEnum_Open_Type::ot_Compress || !was_There;
    P_on_Overall_Progress(100.0, TEnum_Progress_Phase::pp_End);
}

void TvnZip::P_Finish()
{
    P_Play_Sound_Work_Done();
    if (fWork_Result == TEnum_Work_Result::wr_Work_Done || !fIs_Written_By_Job) {
        return;
    }
    if (fIn_Use_Memory) {
        fMemory_Archive.clear();
    } else if (QFileInfo::exists(fd_Zip_File)) {
        QFile::remove(fd_Zip_File);
    }
}

bool TvnZip::F_Go_On()
{
    if (!fShow_Through) {
        QCoreApplication::processEvents();
    }
    if (fIs_Cancel) {
        fWork_Result = TEnum_Work_Result::wr_User_Cancel;
        return false;
    }
    return true;
}

void TvnZip::P_Show(std::function<void()> xcShow)
{
    if (fShow_Through) {
        fShow_Through(std::move(xcShow));
    } else {
        xcShow();
    }
}

void TvnZip::P_Show_Position(const QPointer<TvnProgressBar>& xcBar, int& xvShown_Percent, double xcPercent)
{
    // Each position once: the events come far more often than the rounded position changes.
    const int percent = qRound(xcPercent);
    if (percent == xvShown_Percent) {
        return;
    }
    xvShown_Percent = percent;
    // The bar is read where it is shown, on the window's thread.
    P_Show([&xcBar, percent] {
        if (xcBar) {
            xcBar->P_Set_Position(percent);
        }
    });
}

void TvnZip::P_on_File_Progress(const QString& xcFile_Name, double xcPercent, TEnum_Progress_Phase xcPhase)
{
    if (!F_Go_On()) {
        return;
    }
    switch (xcPhase) {
    case TEnum_Progress_Phase::pp_Start:
        fShown_File_Percent = -1;
        P_Show([this, xcFile_Name] {
            if (fvnHTMLabel_For_Info) {
                fvnHTMLabel_For_Info->P_Set_HTML_Text(xcFile_Name);
            }
        });
        break;
    case TEnum_Progress_Phase::pp_Process:
        P_Show_Position(fvnProgressBar_For_File, fShown_File_Percent, xcPercent);
        break;
    case TEnum_Progress_Phase::pp_End:
        fWork_Result = TEnum_Work_Result::wr_Work_Done;
        P_Show([this] {
            if (fvnProgressBar_For_File) {
                fvnProgressBar_For_File->P_Set_Position(100);
            }
        });
        break;
    }
}

void TvnZip::P_on_Overall_Progress(double xcPercent, TEnum_Progress_Phase xcPhase)
{
    if (!F_Go_On()) {
        return;
    }
    if (xcPhase == TEnum_Progress_Phase::pp_End) {
        fWork_Result = TEnum_Work_Result::wr_Work_Done;
    } else if (xcPhase == TEnum_Progress_Phase::pp_Process) {
        P_Show_Position(fvnProgressBar_For_Overall, fShown_Overall_Percent, xcPercent);
    }
}

void TvnZip::P_Extract_All(const QString& xcd_Zip, const QString& xcd_Folder, TvnHTMLabel* xcvnHTMLabel_For_Info,
                           TvnProgressBar* xcvnProgressBar_For_Overall)
{
    P_Set_vnHTMLabel_For_Info(xcvnHTMLabel_For_Info);
    P_Set_vnProgressBar_For_Overall(xcvnProgressBar_For_Overall);
    P_Set_OverWrite_Type(TEnum_Overwrite_Type::ot_Overwrite);
    P_Set_d_Zip_File(xcd_Zip);
    P_Set_Default_Folder(xcd_Folder);
    P_Open(TEnum_Open_Type::ot_Extraction);
    P_Extract_File(QStringLiteral("*.*"));
    P_Close();
}
