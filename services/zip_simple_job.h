#pragma once
// TvnSimple_Zip: the one-call job that writes a list of files and folders into one archive, directly or after a
// Save dialog, with its progress on the main status bar with a Cancel button (the bar's former type comes back
// afterwards) or, for a data backup, in the main window's title bar. The folder of the last archive is remembered
// in the settings section of the form (a job has no name of its own to add to it), under the registry key given.
// The files are read and compressed on a thread of their own (core/work_thread.h): the window goes on answering,
// and the job's end is taken on the window's thread.

#include "core/enums.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

class TvnBasic_Action;
class TvnWork_Thread;
class TvnZip;

class TvnSimple_Zip
{
public:
    using TOn_End = std::function<void(TEnum_Work_Result xcResult, std::exception_ptr xcError)>;

    // The base folder is the core folder; Action_Cancel cancels the running job.
    TvnSimple_Zip();
    // A job still running is cancelled and waited for (it leaves no archive); nothing of it is shown any more,
    // since the window may be closing.
    ~TvnSimple_Zip();
    TvnSimple_Zip(const TvnSimple_Zip&) = delete;
    TvnSimple_Zip& operator=(const TvnSimple_Zip&) = delete;

    QWidget* aForm() const { return fForm; }
    void P_Set_Form(QWidget* xcForm) { fForm = xcForm; }
    const QString& aDefault_FileName() const { return fDefault_FileName; }
    void P_Set_Default_FileName(const QString& xcFile_Name) { fDefault_FileName = xcFile_Name; }
    const QString& aReg_Key() const { return fReg_Key; }
    void P_Set_Reg_Key(const QString& xcReg_Key) { fReg_Key = xcReg_Key; }
    // Archive names are stored relative to it.
    const QString& aDefault_Folder() const { return fDefault_Folder; }
    void P_Set_Default_Folder(const QString& xcd_Folder) { fDefault_Folder = xcd_Folder; }
    // The folder the Save dialog proposes when none is remembered; empty: the base folder.
    void P_Set_Proposed_Folder(const QString& xcd_Folder) { fProposed_Folder = xcd_Folder; }
    const QStringList& asList_For_File_o_Folder() const { return fsList_For_File_o_Folder; }
    bool aIs_Zip_Password() const { return fIs_Zip_Password; }
    void P_Set_Is_Zip_Password(bool xcIs_Zip_Password) { fIs_Zip_Password = xcIs_Zip_Password; }
    const QString& aZip_Password() const { return fZip_Password; }
    void P_Set_Zip_Password(const QString& xcZip_Password) { fZip_Password = xcZip_Password; }
    // Shows the archive selected in the file manager after a job that ended well.
    bool aIs_Open_Folder_After_Work() const { return fIs_Open_Folder_After_Work; }
    void P_Set_Is_Open_Folder_After_Work(bool xcIs_Open) { fIs_Open_Folder_After_Work = xcIs_Open; }
    // The progress goes to the main window's title bar instead of the status bar (no Cancel button).
    bool aIs_Data_Backup() const { return fIs_Data_Backup; }
    void P_Set_Is_Data_Backup(bool xcIs_Data_Backup) { fIs_Data_Backup = xcIs_Data_Backup; }
    // Files whose bytes are read from a copy (TvnZip::P_Set_Read_From).
    void P_Set_Read_From(const QHash<QString, QString>& xcCopies) { fRead_From = xcCopies; }
    // Told the archive's file once it is known, before anything of it is written.
    void P_Set_On_Archive(std::function<void(const QString& xcd_Zip)> xcOn_Archive)
    {
        fOn_Archive = std::move(xcOn_Archive);
    }

    // Runs on the job's thread before the archive is opened, with the archiver (to read some files from copies
    // made there, TvnZip::P_Set_Read_From); an error it raises is the job's.
    void P_Set_Before_Work(std::function<void(TvnZip& xvZip)> xcBefore_Work)
    {
        fBefore_Work = std::move(xcBefore_Work);
    }
    // Runs on the job's thread once the archive is closed, also after an error (such as removing those copies).
    void P_Set_After_Work(std::function<void()> xcAfter_Work) { fAfter_Work = std::move(xcAfter_Work); }

    // The archiver while a job runs; nullptr otherwise.
    TvnZip* avnZip() const { return fvnZip.get(); }
    // Sets the cancel request of the running job.
    std::unique_ptr<TvnBasic_Action> Action_Cancel;

    // Adds a file or folder to the list unless it is there already (exact text).
    void P_Add(const QString& xcFile);
    // Starts writing the archive: the folder is remembered and the progress shown now, the files are read and
    // compressed on the job's thread. At its end, on the window's thread: the progress is taken back and the job
    // finished (its sound; no partial archive) whatever happened; then a job that ended well shows the archive in
    // the file manager when asked, a cancelled one shows WD0725 closing by itself, and xcOn_End is told the result
    // and the archiver's error (none: nullptr). An error before the work starts rises to the caller after the same
    // clean-up, and xcOn_End is not called. One job at a time: a start while one runs raises.
    void P_Start_Save_File_To_Zip(const QString& xcd_Zip, TOn_End xcOn_End);
    // Asks for the archive's name first, in the folder remembered (else the proposed folder, else the base
    // folder) with the default file name proposed; false (nothing started) when the dialog is cancelled.
    bool F_Start_Save_File_To_Zip_By_SaveDialog(TOn_End xcOn_End);
    // Whether a job started and has not ended yet.
    bool aIs_Working() const { return fWork != nullptr; }
    // The same, waiting for the end while the window messages run: the result, or the archiver's error raised.
    TEnum_Work_Result F_Save_File_To_Zip(const QString& xcd_Zip);
    // wr_Not_Start when the dialog is cancelled.
    TEnum_Work_Result F_Save_File_To_Zip_By_SaveDialog();

private:
    QString F_Settings_Section() const;
    // The Save dialog's answer; empty when cancelled.
    QString F_Ask_Archive_Name() const;
    // Takes the job's end on the window's thread.
    void P_End_Work(const QString& xcd_Zip, std::exception_ptr xcError);
    // Takes back the progress and finishes the archiver (its sound, no partial archive); the work result.
    TEnum_Work_Result F_Finish_Zip();
    // Shows the progress where the job shows it and gives the archiver its bars and label.
    void P_Show_Progress();
    void P_Take_Back_Progress();

    QPointer<QWidget> fForm;
    QString fDefault_FileName;
    QString fReg_Key;
    QString fDefault_Folder;
    QString fProposed_Folder;
    QStringList fsList_For_File_o_Folder;
    bool fIs_Zip_Password = false;
    QString fZip_Password;
    bool fIs_Open_Folder_After_Work = false;
    bool fIs_Data_Backup = false;
    QHash<QString, QString> fRead_From;
    std::function<void(const QString& xcd_Zip)> fOn_Archive;
    std::function<void(TvnZip& xvZip)> fBefore_Work;
    std::function<void()> fAfter_Work;
    TOn_End fOn_End;
    std::unique_ptr<TvnZip> fvnZip;
    // Declared after the archiver: freed (waited for) first.
    std::unique_ptr<TvnWork_Thread> fWork;
};
