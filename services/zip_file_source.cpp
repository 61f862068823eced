/*
 * Feeds a file on disk to libzip through a callback source, so that its bytes are read only while
 * the archive is written. libzip sends commands to F_Source_Command, which passes them to
 * F_Command and, for reading, to F_Read; all share one heap-allocated state. Each progress report
 * may answer false, which fails the command as cancelled. Failures are kept in the state's error,
 * which libzip fetches with a command of its own, and the free command ends the state's life.
 */
#include "services/zip_file_source.h"

#include "services/zip_calls.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {
constexpr qint64 cSource_Block_Size = 64 * 1024;

struct TZip_File_Source
{
    // The zip module's calls, taken once: libzip reads the file in small blocks, and each look-up of the module
    // would wait for a module that another thread loads meanwhile.
    const TZip_Library* _Zip = nullptr;
    QFile _File;
    qint64 _Size = 0;
    qint64 _Read = 0;
    time_t _MTime = 0;
    bool _Is_Ended = false;
    TOn_Zip_File_Read _On_Read;
    zip_error_t _Error;
};

double F_Percent(const TZip_File_Source& xcSource)
{
    return xcSource._Size > 0 ? 100.0 * static_cast<double>(xcSource._Read) / static_cast<double>(xcSource._Size)
                              : 100.0;
}

// Records the cause before returning -1, because the return value alone tells libzip nothing; it
// asks for the cause with ZIP_SOURCE_ERROR.
zip_int64_t F_Fail(TZip_File_Source& xvSource, int xcError)
{
    xvSource._Zip->zip_error_set(&xvSource._Error, xcError, 0);
    return -1;
}

zip_int64_t F_Read(TZip_File_Source& xvSource, void* xvData, zip_uint64_t xcLength)
{
    // A short read is allowed, so the cap makes progress and cancelling come at least every 64 KB:
    // a file of 160 KB read with larger requests gives 64, 64 and 32 KB, reported as 40, 80 and
    // 100 percent.
    const qint64 wanted = static_cast<qint64>(std::min<zip_uint64_t>(xcLength, cSource_Block_Size));
    const qint64 count = xvSource._File.read(static_cast<char*>(xvData), wanted);
    if (count < 0) {
        return F_Fail(xvSource, ZIP_ER_READ);
    }
    xvSource._Read += count;
    bool is_Going_On = true;
    if (count > 0) {
        is_Going_On = xvSource._On_Read(TEnum_Progress_Phase::pp_Process, F_Percent(xvSource));
    } else if (!xvSource._Is_Ended) {
        // The end of the file: libzip reads until nothing comes.
        xvSource._Is_Ended = true;
        is_Going_On = xvSource._On_Read(TEnum_Progress_Phase::pp_End, 100.0);
    }
    return is_Going_On ? count : F_Fail(xvSource, ZIP_ER_CANCELLED);
}

zip_int64_t F_Command(TZip_File_Source& xvSource, void* xvData, zip_uint64_t xcLength, zip_source_cmd_t xcCommand)
{
    const TZip_Library& zip = *xvSource._Zip;
    switch (xcCommand) {
    case ZIP_SOURCE_OPEN:
        if (!xvSource._File.open(QIODevice::ReadOnly)) {
            return F_Fail(xvSource, ZIP_ER_OPEN);
        }
        // Starts the count and the end mark afresh, so a source opened again reports its progress
        // from 0 and its end once more.
        xvSource._Read = 0;
        xvSource._Is_Ended = false;
        return xvSource._On_Read(TEnum_Progress_Phase::pp_Start, 0.0) ? 0 : F_Fail(xvSource, ZIP_ER_CANCELLED);
    case ZIP_SOURCE_READ:
        return F_Read(xvSource, xvData, xcLength);
    case ZIP_SOURCE_CLOSE:
        xvSource._File.close();
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* stat = static_cast<zip_stat_t*>(xvData);
        zip.zip_stat_init(stat);
        stat->size = static_cast<zip_uint64_t>(xvSource._Size);
        stat->mtime = xvSource._MTime;
        stat->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip.zip_error_to_data(&xvSource._Error, xvData, xcLength);
    // The state deletes itself here, so nothing may use xvSource after this command.
    case ZIP_SOURCE_FREE:
        zip.zip_error_fini(&xvSource._Error);
        delete &xvSource;
        return 0;
    // The list ends with -1, and seeking is not in it: libzip has to read the file from front to
    // back.
    case ZIP_SOURCE_SUPPORTS:
        return zip.zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        return F_Fail(xvSource, ZIP_ER_OPNOTSUPP);
    }
}

// No error may cross libzip's C frames: one raised by a progress report fails the reading instead.
zip_int64_t F_Source_Command(void* xvState, void* xvData, zip_uint64_t xcLength, zip_source_cmd_t xcCommand)
{
    auto& source = *static_cast<TZip_File_Source*>(xvState);
    try {
        return F_Command(source, xvData, xcLength, xcCommand);
    } catch (...) {
        return F_Fail(source, ZIP_ER_INTERNAL);
    }
}
}  // namespace

zip_source_t* F_New_Zip_File_Source(zip_t* xcArchive, const QString& xcd_File, TOn_Zip_File_Read xcOn_Read)
{
    const TZip_Library& zip = F_Zip();
    auto* source = new TZip_File_Source;
    source->_Zip = &zip;
    source->_File.setFileName(xcd_File);
    const QFileInfo info(xcd_File);
    // Size and time are taken now, before the file is opened. A missing file gives size 0 here and
    // fails only at ZIP_SOURCE_OPEN.
    source->_Size = info.size();
    source->_MTime = static_cast<time_t>(info.lastModified().toSecsSinceEpoch());
    source->_On_Read = std::move(xcOn_Read);
    zip.zip_error_init(&source->_Error);
    zip_source_t* zip_Source = zip.zip_source_function(xcArchive, &F_Source_Command, source);
    // Without a source libzip never sends ZIP_SOURCE_FREE, so the state is released here and the
    // caller gets null; otherwise the source owns it.
    if (!zip_Source) {
        zip.zip_error_fini(&source->_Error);
        delete source;
    }
    return zip_Source;
}
