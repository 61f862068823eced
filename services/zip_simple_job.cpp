#include "services/zip_simple_job.h"

#include "controls/action_link.h"
#include "controls/basic_action.h"
#include "controls/control_hooks.h"
#include "controls/progress_bar.h"
#include "core/globals.h"
#include "core/message_functions.h"
#include "core/shell_functions.h"
#include "core/storage/settings_functions.h"
#include "core/words.h"
#include "services/zip_archiver.h"
#include "windows/form_frame.h"
#include "windows/statusbar/main_status_bar.h"

#include <QFileInfo>
#include <QWidget>

TvnSimple_Zip::TvnSimple_Zip() : Action_Cancel(std::make_unique<TvnBasic_Action>()), fDefault_Folder(gd_Core_Folder)
{
    Action_Cancel->P_Set_On_Execute([this](QObject*) {
        if (fvnZip) {
            fvnZip->P_Set_Is_Cancel(true);
        }
    });
}

TvnSimple_Zip::~TvnSimple_Zip() = default;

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

TEnum_Work_Result TvnSimple_Zip::F_Save_File_To_Zip(const QString& xcd_Zip)
{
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
    TEnum_Work_Result result = TEnum_Work_Result::wr_Not_Start;
    const auto finish = [&] {
        P_Take_Back_Progress();
        fvnZip->P_Finish();
        result = fvnZip->aWork_Result();
        fvnZip.reset();
    };
    try {
        P_Write_Component_String(F_Settings_Section(), fReg_Key,
                                 QFileInfo(xcd_Zip).absolutePath() + QLatin1Char('/'));
        P_Show_Progress();
        fvnZip->P_Set_Default_Folder(fDefault_Folder);
        fvnZip->P_Set_Store_Path_Type(TEnum_Store_Path_Type::spt_Relative_Path);
        fvnZip->P_Set_d_Zip_File(xcd_Zip);
        if (fOn_Archive) {
            fOn_Archive(xcd_Zip);
        }
        fvnZip->P_Set_Password(fIs_Zip_Password ? fZip_Password : QString());
        fvnZip->P_Set_Read_From(fRead_From);
        fvnZip->P_Open(TEnum_Open_Type::ot_Compress);
        fvnZip->P_Set_List_For_File_n_Folder(fsList_For_File_o_Folder);
        fvnZip->P_Close();
    } catch (...) {
        finish();
        throw;
    }
    finish();
    if (result == TEnum_Work_Result::wr_Work_Done && fIs_Open_Folder_After_Work) {
        P_Open_Explorer_n_Select(xcd_Zip);
    } else if (result == TEnum_Work_Result::wr_User_Cancel) {
        F_Show_Message(F_Word(QStringLiteral("WD0725")), fForm, true);
    }
    return result;
}

TEnum_Work_Result TvnSimple_Zip::F_Save_File_To_Zip_By_SaveDialog()
{
    TRecord_File_Dialog dialog = F_File_Dialog_Record(
        fForm, QStringLiteral("zip files (*.zip)|*.zip|All Files (*.*)|*.*"), QStringLiteral("zip"));
    dialog._Initial_Folder = F_Read_Component_String(F_Settings_Section(), fReg_Key,
                                                     fProposed_Folder.isEmpty() ? fDefault_Folder : fProposed_Folder);
    dialog._File_Name = fDefault_FileName;
    if (!F_Execute_Save_Dialog(dialog)) {
        return TEnum_Work_Result::wr_Not_Start;
    }
    return F_Save_File_To_Zip(dialog._File_Name);
}
