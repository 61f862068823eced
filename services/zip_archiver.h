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

#include "controls/html_label.h"
#include "controls/progress_bar.h"
#include "core/enums.h"
#include "core/errors.h"
#include "lists/import_export_zip.h"
#include "services/zip_file_source.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

// An archive that cannot be opened, written or read; the text names the archive or the entry and libzip's cause.
class EZip_Error : public EvnError
{
public:
    using EvnError::EvnError;
};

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
    // absolute name or a ".." part is refused (nothing is written outside the folder). A cancelled entry leaves
    // no partial file. Raises EZip_Error.
    void P_Extract_File(const QString& xcd_File);
    // Closes the archive. After adding, the archive is written now (the per-file events come here); a job that
    // added nothing writes no file. A cancelled writing leaves no file; any other failure raises EZip_Error.
    void P_Close();
    // Ends the job: the work-done sound (whatever the result), then an archive that this job wrote is deleted
    // unless the result is wr_Work_Done. An archive that was only read or extracted is never deleted.
    void P_Finish() override;

    // The events of the job, raised by the file sources and by the extraction.
    void P_on_File_Progress(const QString& xcFile_Name, double xcPercent, TEnum_Progress_Phase xcPhase);
    void P_on_Overall_Progress(double xcPercent, TEnum_Progress_Phase xcPhase);

    // IZip_Extractor, for the import of lists.
    void P_Extract_All(const QString& xcd_Zip, const QString& xcd_Folder, TvnHTMLabel* xcvnHTMLabel_For_Info,
                       TvnProgressBar* xcvnProgressBar_For_Overall) override;
    void P_Cancel() override { P_Set_Is_Cancel(true); }

private:
    // Lets the window messages run; false (and the result wr_User_Cancel) once cancelled.
    bool F_Go_On();
    void P_Discard();
    QString F_Error_Text(const QString& xcWhat) const;
    void P_Extract_Entry(qint64 xcIndex, const QString& xcd_Target, qint64& xvDone_Bytes, qint64 xcTotal_Bytes);

    QPointer<QWidget> fForm;
    QString fd_Zip_File;
    QString fPassword;
    bool fIs_Cancel = false;
    bool fIs_Create_Folder = true;
    bool fIs_Overwrite = false;
    QPointer<TvnHTMLabel> fvnHTMLabel_For_Info;
    QPointer<TvnProgressBar> fvnProgressBar_For_File;
    QPointer<TvnProgressBar> fvnProgressBar_For_Overall;
    TEnum_Store_Path_Type fStore_Path_Type = TEnum_Store_Path_Type::spt_Relative_Path;
    QString fDefault_Folder;
    TEnum_Work_Result fWork_Result = TEnum_Work_Result::wr_Not_Start;
    QStringList fsList_For_File_n_Folder;
    QHash<QString, QString> fRead_From;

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
