#include "services/zip_simple_job.h"

#include "controls/action_link.h"
#include "controls/basic_action.h"
#include "controls/control_hooks.h"
#include "controls/progress_bar.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/message_functions.h"
#include "core/shell_functions.h"
#include "core/storage/settings_functions.h"
#include "core/words.h"
#include "core/work_thread.h"
#include "platform/module_media_control.h"
#include "platform/zip_library.h"
#include "services/zip_archiver.h"
#include "windows/form_frame.h"
#include "windows/statusbar/main_status_bar.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThreadPool>
#include <QWidget>
#include <utility>

TvnSimple_Zip::TvnSimple_Zip() : Action_Cancel(std::make_unique<TvnBasic_Action>()), fDefault_Folder(gd_Core_Folder)
{
    Action_Cancel->P_Set_On_Execute([this](QObject*) {
        if (fvnZip) {
            fvnZip->P_Set_Is_Cancel(true);
        }
    });
}

TvnSimple_Zip::~TvnSimple_Zip()
{
    if (fvnZip) {
        fvnZip->P_Set_Is_Cancel(true);
    }
    fWork.reset();
}

void TvnSimple_Zip::P_Add(const QString& xcFile)
{
    if (!fsList_For_File_o_Folder.contains(xcFile)) {
        fsList_For_File_o_Folder.append(xcFile);
    }
}

QString TvnSimple_Zip::F_Settings_Section() const
{
    return fForm ? fForm->objectName() : QString();
}

void TvnSimple_Zip::P_Show_Progress()
{
    TvnStatusBar_Main* bar = gvnStatusBar_Main;
    if (fIs_Data_Backup) {
        if (TvnForm* frame = gvnForm_Main) {
            TvnProgressBar* progress =
                frame->F_Create_vnProgressBar_2(100, 1, TEnum_Progress_Design_Style::pds_Lime);
            progress->P_Set_Show_Type(TEnum_Progress_Show_Type::pst_Percent);
            fvnZip->P_Set_vnProgressBar_For_Overall(progress);
        }
    } else if (bar) {
        fvnZip->P_Set_vnProgressBar_For_Overall(bar->avnProgressBar_Total_T());
    }
    if (bar) {
        fvnZip->P_Set_vnHTMLabel_For_Info(bar->avnHTMLabel_Hint());
    }
}

void TvnSimple_Zip::P_Take_Back_Progress()
{
    if (fIs_Data_Backup) {
        if (TvnForm* frame = gvnForm_Main) {
            frame->P_Hide_vnProgressBar();
        }
    } else if (TvnStatusBar_Main* bar = gvnStatusBar_Main) {
        bar->P_Back_To_Fermor_StatusBar_Type(this);
    }
}

void TvnSimple_Zip::P_Start_Save_File_To_Zip(const QString& xcd_Zip, TOn_End xcOn_End)
{
    if (fvnZip) {
        throw EvnError(QStringLiteral("TvnSimple_Zip: a job is running"));
    }
    if (!fIs_Data_Backup) {
        if (TvnStatusBar_Main* bar = gvnStatusBar_Main) {
            bar->P_Save_Current_StatusBar_Type(this);
            bar->P_Set_StatusBar_Type(TEnum_StatusBar_Type::sbt_Cancel_n_Progress);
            if (TvnButton* cancel = bar->avnButton_Cancel_T()) {
                P_Bind_Button_To_Action(cancel, Action_Cancel.get(), false);
            }
        }
    }
    fvnZip = std::make_unique<TvnZip>();
    fvnZip->P_Set_Form(fForm);
    try {
        // Written only when it changes: a write is a synced commit, which the window would wait for.
        const QString d_Folder = QFileInfo(xcd_Zip).absolutePath() + QLatin1Char('/');
        if (F_Read_Component_String(F_Settings_Section(), fReg_Key, QString()) != d_Folder) {
            P_Write_Component_String(F_Settings_Section(), fReg_Key, d_Folder);
        }
        P_Show_Progress();
        fvnZip->P_Set_Default_Folder(fDefault_Folder);
        fvnZip->P_Set_Store_Path_Type(TEnum_Store_Path_Type::spt_Relative_Path);
        fvnZip->P_Set_d_Zip_File(xcd_Zip);
        if (fOn_Archive) {
            fOn_Archive(xcd_Zip);
        }
        fvnZip->P_Set_Password(fIs_Zip_Password ? fZip_Password : QString());
        fvnZip->P_Set_Read_From(fRead_From);
    } catch (...) {
        F_Finish_Zip();
        throw;
    }
    fOn_End = std::move(xcOn_End);
    // The zip module is loaded beside the work's first steps (the copies of databases), and then the work-done
    // sound's module, so that its first playing does not stop the window.
    QThreadPool::globalInstance()->start([] {
        F_Zip_Library();
        P_Load_Media_Module();
    });
    TvnZip* zip = fvnZip.get();
    fWork = std::make_unique<TvnWork_Thread>(
        [zip, before_Work = fBefore_Work, after_Work = fAfter_Work,
         list = fsList_For_File_o_Folder](const TvnWork_Thread::TPost& xcPost) {
            zip->P_Set_Show_Through(xcPost);
            const auto after = qScopeGuard([&after_Work] {
                if (after_Work) {
                    after_Work();
                }
            });
            if (before_Work) {
                before_Work(*zip);
            }
            zip->P_Open(TEnum_Open_Type::ot_Compress);
            zip->P_Set_List_For_File_n_Folder(list);
            zip->P_Close();
        },
        [this, xcd_Zip](std::exception_ptr xcError) { P_End_Work(xcd_Zip, xcError); },
        QStringLiteral("TvnSimple_Zip"));
}

TEnum_Work_Result TvnSimple_Zip::F_Finish_Zip()
{
    P_Take_Back_Progress();
    fvnZip->P_Finish();
    const TEnum_Work_Result result = fvnZip->aWork_Result();
    fvnZip.reset();
    return result;
}

void TvnSimple_Zip::P_End_Work(const QString& xcd_Zip, std::exception_ptr xcError)
{
    const TEnum_Work_Result result = F_Finish_Zip();
    // The end may free this job, or start the next one: nothing of this one is used after it.
    const TOn_End on_End = std::exchange(fOn_End, nullptr);
    fWork.reset();
    if (!xcError) {
        if (result == TEnum_Work_Result::wr_Work_Done && fIs_Open_Folder_After_Work) {
            P_Open_Explorer_n_Select(xcd_Zip);
        } else if (result == TEnum_Work_Result::wr_User_Cancel) {
            F_Show_Message(F_Word(QStringLiteral("WD0725")), fForm, true);
        }
    }
    if (on_End) {
        on_End(result, xcError);
    }
}

TEnum_Work_Result TvnSimple_Zip::F_Save_File_To_Zip(const QString& xcd_Zip)
{
    QEventLoop loop;
    bool is_Ended = false;
    TEnum_Work_Result result = TEnum_Work_Result::wr_Not_Start;
    std::exception_ptr error;
    P_Start_Save_File_To_Zip(xcd_Zip, [&](TEnum_Work_Result xcResult, std::exception_ptr xcError) {
        is_Ended = true;
        result = xcResult;
        error = xcError;
        loop.quit();
    });
    if (!is_Ended) {
        loop.exec();
    }
    if (error) {
        std::rethrow_exception(error);
    }
    return result;
}

QString TvnSimple_Zip::F_Ask_Archive_Name() const
{
    TRecord_File_Dialog dialog = F_File_Dialog_Record(
        fForm, QStringLiteral("zip files (*.zip)|*.zip|All Files (*.*)|*.*"), QStringLiteral("zip"));
    dialog._Initial_Folder = F_Read_Component_String(F_Settings_Section(), fReg_Key,
                                                     fProposed_Folder.isEmpty() ? fDefault_Folder : fProposed_Folder);
    dialog._File_Name = fDefault_FileName;
    return F_Execute_Save_Dialog(dialog) ? dialog._File_Name : QString();
}

bool TvnSimple_Zip::F_Start_Save_File_To_Zip_By_SaveDialog(TOn_End xcOn_End)
{
    const QString d_Zip = F_Ask_Archive_Name();
    if (d_Zip.isEmpty()) {
        return false;
    }
    P_Start_Save_File_To_Zip(d_Zip, std::move(xcOn_End));
    return true;
}

TEnum_Work_Result TvnSimple_Zip::F_Save_File_To_Zip_By_SaveDialog()
{
    const QString d_Zip = F_Ask_Archive_Name();
    return d_Zip.isEmpty() ? TEnum_Work_Result::wr_Not_Start : F_Save_File_To_Zip(d_Zip);
}
