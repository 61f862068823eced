#pragma once
// TvnZip: the zip archiver of the program, over libzip. One archiver serves one job: created, configured, opened,
// filled or extracted, closed, finished and freed by its caller. It shows the file being processed in an info
// label and the progress in two optional bars, lets pending window messages run at every step so that a Cancel
// button can be clicked, and keeps the work result: wr_Work_Done after the first file or the whole job ends,
// wr_User_Cancel once cancelled (the last event decides), wr_Error when writing or extracting failed. A password
// protects every added entry with AES-256.
//
// Compression happens when the archive is closed: libzip reads each added file then, which raises the per-file
// events. libzip writes a new archive beside the old one and renames it only when everything succeeded, so a
// cancelled or failed job leaves no partial archive (and an archive it was to replace stays as it was).
//
// An archiver may work on a thread of its own (P_Set_Show_Through): it then lets no window messages run and shows
// the file and the bars through the queued calls given, on the window's thread; the cancel request may come from
// there at any time.

#include "controls/html_label.h"
#include "controls/progress_bar.h"
#include "core/enums.h"
#include "core/errors.h"
#include "lists/import_export_zip.h"
#include "services/zip_file_source.h"

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <atomic>
#include <functional>

// An archive that cannot be opened, written or read; the text names the archive or the entry and libzip's cause.
// aSystem_Error is the system's error number (errno) behind it, 0 when the cause was no system call.
class EZip_Error : public EvnError
{
public:
    explicit EZip_Error(const QString& xcMessage, int xcSystem_Error = 0)
        : EvnError(xcMessage), fSystem_Error(xcSystem_Error)
    {
    }
    int aSystem_Error() const { return fSystem_Error; }

private:
    int fSystem_Error;
};

// The most an extraction unpacks unless told otherwise: far more than any list that an import reads, far less than
// a disk holds.
inline constexpr qint64 cMax_Unpacked_Size = qint64(256) * 1024 * 1024;

class TvnZip : public IZip_Extractor
{
public:
    // No archive open, relative paths, folders created on extraction, wr_Not_Start.
    TvnZip();
    // Discards an archive left open (nothing is written).
    ~TvnZip() override;
    TvnZip(const TvnZip&) = delete;
    TvnZip& operator=(const TvnZip&) = delete;

    // The form the job belongs to; the archiver does not read it.
    QWidget* aForm() const { return fForm; }
    void P_Set_Form(QWidget* xcForm) { fForm = xcForm; }
    const QString& ad_Zip_File() const { return fd_Zip_File; }
    void P_Set_d_Zip_File(const QString& xcd_Zip_File) { fd_Zip_File = xcd_Zip_File; }
    // Empty: no encryption.
    const QString& aPassword() const { return fPassword; }
    void P_Set_Password(const QString& xcPassword) { fPassword = xcPassword; }
    // The in-memory mode: the archive is kept in aMemory_Archive instead of the file ad_Zip_File, which is then
    // neither read nor written. Opening reads the bytes held there (ot_Compress starts from none); closing after
    // adding puts the written archive there.
    bool aIn_Use_Memory() const { return fIn_Use_Memory; }
    void P_Set_In_Use_Memory(bool xcIn_Use_Memory) { fIn_Use_Memory = xcIn_Use_Memory; }
    const QByteArray& aMemory_Archive() const { return fMemory_Archive; }
    void P_Set_Memory_Archive(const QByteArray& xcBytes) { fMemory_Archive = xcBytes; }
    bool aIs_Cancel() const { return fIs_Cancel; }
    // Sets the cancel request; the result becomes wr_User_Cancel.
    void P_Set_Is_Cancel(bool xcIs_Cancel);
    // Whether extraction recreates the entries' folders (else every file lands in the base folder itself).
    bool aIs_Create_Folder() const { return fIs_Create_Folder; }
    void P_Set_Is_Create_Folder(bool xcIs_Create_Folder) { fIs_Create_Folder = xcIs_Create_Folder; }
    // Adds the files and folders to the open archive at once, through their masks (services/zip_names.h); an
    // empty list does nothing.
    void P_Set_List_For_File_n_Folder(const QStringList& xcList);
    // The label that shows the file being processed: it shows "압축 준비중..." at once and the window messages
    // run.
    TvnHTMLabel* avnHTMLabel_For_Info() const { return fvnHTMLabel_For_Info; }
    void P_Set_vnHTMLabel_For_Info(TvnHTMLabel* xcLabel);
    TvnProgressBar* avnProgressBar_For_File() const { return fvnProgressBar_For_File; }
    void P_Set_vnProgressBar_For_File(TvnProgressBar* xcBar) { fvnProgressBar_For_File = xcBar; }
    TvnProgressBar* avnProgressBar_For_Overall() const { return fvnProgressBar_For_Overall; }
    // Sets the bar and its maximum to 100.
    void P_Set_vnProgressBar_For_Overall(TvnProgressBar* xcBar);
    TEnum_Store_Path_Type aStore_Path_Type() const { return fStore_Path_Type; }
    void P_Set_Store_Path_Type(TEnum_Store_Path_Type xcType) { fStore_Path_Type = xcType; }
    // ot_Overwrite while extraction overwrites existing files; setting another value leaves the mode unchanged
    // (without it existing files are kept).
    TEnum_Overwrite_Type aOverWrite_Type() const;
    void P_Set_OverWrite_Type(TEnum_Overwrite_Type xcType);
    // Files are added relative to it and extracted into it.
    const QString& aDefault_Folder() const { return fDefault_Folder; }
    void P_Set_Default_Folder(const QString& xcd_Folder) { fDefault_Folder = xcd_Folder; }
    TEnum_Work_Result aWork_Result() const { return fWork_Result; }
    // Files read in place of others (a file -> its copy): the entry keeps the name of the file, the bytes come
    // from the copy. The backup hands over its copies of live databases this way.
    void P_Set_Read_From(const QHash<QString, QString>& xcCopies) { fRead_From = xcCopies; }

    // ot_Compress starts a new archive (one that exists is replaced when the new one is written); ot_Extraction
    // and ot_Read open it for reading; ot_Add_Compress opens it (or starts it) for adding. An archive already
    // open is discarded first. Raises EZip_Error.
    void P_Open(TEnum_Open_Type xcOpen_Type);
    // Adds every file of one mask (the archive itself excepted); an empty mask adds the masks set last.
    void P_Add_File(const QString& xcd_File);
    // Extracts the entries whose file names match the mask ("*.*": all) into the base folder. An entry with an
    // absolute name or a ".." part, or one whose place in the folder (or a folder on the way to it) is a link that
    // already stands there, is skipped and named in aSkipped_Entries: nothing is written outside the folder or
    // through a link. Entries that unpack to more than aMax_Unpacked_Size in all are refused before anything is
    // written, and an entry that turns out larger than it said stops the extraction. A cancelled entry leaves no
    // partial file. Raises EZip_Error.
    void P_Extract_File(const QString& xcd_File);
    // Closes the archive. After adding, the archive is written now (the per-file events come here); a job that
    // added nothing writes no file. A cancelled writing leaves no file; any other failure raises EZip_Error.
    void P_Close();
    // Ends the job: the work-done sound (whatever the result), then an archive that this job wrote is deleted
    // unless the result is wr_Work_Done. An archive that was only read or extracted is never deleted.
    void P_Finish() override;

    // The newest plain file of the archive xcd_Zip_File and the newest local file of the folders its entries come
    // from (services/zip_time_compare.cpp). Times are Unix seconds of the entries' and files' modification times;
    // a name and time are replaced only by a newer one than the time passed in, so the out-parameters carry the
    // whole result. Raises EZip_Error when the archive cannot be read.
    void F_At_Last_DateTime_on_Zip_File(const QString& xcd_Zip_File, QString& xvd_File_on_Zip,
                                        QString& xvd_File_on_Local, qint64& xvMaxTime_on_Zip,
                                        qint64& xvMaxTime_on_Local);
    // The list holds "name=Unix seconds" lines; every line whose name is a plain file of this archiver's archive
    // (the open one, else ad_Zip_File or the memory archive) at least that new is deleted: what remains is newer
    // on the local side or missing from the archive. Raises EZip_Error when the archive cannot be read.
    void F_sList_of_Compare_Local_Time(QStringList& xvList_of_Local);

    // The events of the job, raised by the file sources and by the extraction.
    void P_on_File_Progress(const QString& xcFile_Name, double xcPercent, TEnum_Progress_Phase xcPhase);
    void P_on_Overall_Progress(double xcPercent, TEnum_Progress_Phase xcPhase);

    // The most that one extraction unpacks, in bytes.
    qint64 aMax_Unpacked_Size() const { return fMax_Unpacked_Size; }
    void P_Set_Max_Unpacked_Size(qint64 xcBytes) { fMax_Unpacked_Size = xcBytes; }
    QStringList aSkipped_Entries() const override { return fsSkipped_Entries; }

    // The archiver works on another thread than its window's: what it shows goes through xcShow, which runs the
    // call on the window's thread later (TvnWork_Thread::P_Post). Set before the work starts.
    void P_Set_Show_Through(std::function<void(std::function<void()>)> xcShow) { fShow_Through = std::move(xcShow); }

    // IZip_Extractor, for the import of lists.
    void P_Extract_All(const QString& xcd_Zip, const QString& xcd_Folder, TvnHTMLabel* xcvnHTMLabel_For_Info,
                       TvnProgressBar* xcvnProgressBar_For_Overall) override;
    void P_Cancel() override { P_Set_Is_Cancel(true); }

private:
    // Lets the window messages run (not on a thread of its own); false (and the result wr_User_Cancel) once
    // cancelled.
    bool F_Go_On();
    // Runs the showing on the window's thread: at once, or through fShow_Through.
    void P_Show(std::function<void()> xcShow);
    // Moves the bar (one of this archiver's) to the rounded percent when that is not what was shown last.
    void P_Show_Position(const QPointer<TvnProgressBar>& xcBar, int& xvShown_Percent, double xcPercent);
    void P_Discard();
    QString F_Error_Text(const QString& xcWhat) const;
    void P_Extract_Entry(qint64 xcIndex, const QString& xcd_Target, qint64& xvDone_Bytes, qint64 xcTotal_Bytes);
    // Whether the target or a folder between the base folder and it is a link that stands there.
    bool F_Is_Through_Link(const QString& xcd_Target) const;
    // The archive opened for reading, from the file or, in the in-memory mode, from the memory archive.
    zip_t* F_Open_Archive(const QString& xcd_Zip, int xcFlags, int& xvError_Code);

    QPointer<QWidget> fForm;
    QString fd_Zip_File;
    QString fPassword;
    std::atomic<bool> fIs_Cancel{false};
    bool fIs_Create_Folder = true;
    bool fIs_Overwrite = false;
    QPointer<TvnHTMLabel> fvnHTMLabel_For_Info;
    QPointer<TvnProgressBar> fvnProgressBar_For_File;
    QPointer<TvnProgressBar> fvnProgressBar_For_Overall;
    TEnum_Store_Path_Type fStore_Path_Type = TEnum_Store_Path_Type::spt_Relative_Path;
    QString fDefault_Folder;
    std::atomic<TEnum_Work_Result> fWork_Result{TEnum_Work_Result::wr_Not_Start};
    std::function<void(std::function<void()>)> fShow_Through;
    // The file bar's and the overall bar's positions last shown (-1: none yet).
    int fShown_File_Percent = -1;
    int fShown_Overall_Percent = -1;
    QStringList fsList_For_File_n_Folder;
    QHash<QString, QString> fRead_From;
    bool fIn_Use_Memory = false;
    QByteArray fMemory_Archive;
    // The memory the open archive is written into (kept by the archiver until it is closed).
    zip_source_t* fMemory_Source = nullptr;

    qint64 fMax_Unpacked_Size = cMax_Unpacked_Size;
    QStringList fsSkipped_Entries;

    zip_t* fArchive = nullptr;
    TEnum_Open_Type fOpen_Type = TEnum_Open_Type::ot_Read;
    int fAdded_Count = 0;
    bool fIs_Written_By_Job = false;
};

// Makes the archivers that the import of lists extracts with.
class TvnZip_Extractor_Maker : public IZip_Extractor_Maker
{
public:
    std::unique_ptr<IZip_Extractor> F_New_Zip_Extractor() override { return std::make_unique<TvnZip>(); }
};
