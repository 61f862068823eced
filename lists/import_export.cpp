#include "lists/import_export.h"

#include "controls/action_link.h"
#include "controls/basic_action.h"
#include "controls/control_hooks.h"
#include "controls/main_menu.h"
#include "controls/page_control.h"
#include "core/configuration_records.h"
#include "core/file_deletion.h"
#include "core/globals.h"
#include "core/message_functions.h"
#include "core/shell_functions.h"
#include "core/storage/settings_functions.h"
#include "core/words.h"
#include "lists/import_export_zip.h"
#include "windows/statusbar/main_status_bar.h"

#include <QFileInfo>

namespace {
const QString cImport_InitialDir = QStringLiteral("_Import_InitialDir");
const QString cExport_InitialDir = QStringLiteral("_Export_InitialDir");

QString F_Initial_Folder(const QString& xcKey)
{
    return F_Read_Configuration_String(xcKey, gBasic_Configuration._Backup_Folder);
}

QString F_Folder_Of(const QString& xcd_File)
{
    return QFileInfo(xcd_File).absolutePath() + QLatin1Char('/');
}

TRecord_File_Dialog F_Dialog_Record(bool xcIs_Default_Extension_XML, const QString& xcInitial_Folder,
                                    const QString& xcFile_Name)
{
    TRecord_File_Dialog dialog = F_File_Dialog_Record(
        nullptr, cImport_n_Export_Filter, xcIs_Default_Extension_XML ? QStringLiteral("xml") : QStringLiteral("*.*"));
    dialog._Default_Extension = F_Dialog_Default_Extension(dialog._Default_Extension);
    dialog._Initial_Folder = xcInitial_Folder;
    dialog._File_Name = xcFile_Name;
    return dialog;
}

TRecord_Folder_Dialog F_Folder_Dialog_Record(const QString& xcTitle)
{
    TRecord_Folder_Dialog dialog;
    dialog._Title = xcTitle;
    dialog._Folder = QStringLiteral("/");
    return dialog;
}
}  // namespace

TvnImport_n_Export_Item::TvnImport_n_Export_Item() : Action_Cancel_Zip_Work(std::make_unique<TvnBasic_Action>())
{
    Action_Cancel_Zip_Work->P_Set_On_Execute([this](QObject*) {
        if (fvnZip) {
            fvnZip->P_Cancel();
        }
    });
}

TvnImport_n_Export_Item::~TvnImport_n_Export_Item() = default;

void TvnImport_n_Export_Item::P_Prepare()
{
    fAction = std::make_unique<TvnBasic_Action>();
    fAction->P_Set_Caption(aCaption);
    fAction->P_Set_ImageIndex(aImageIndex);
    fAction->P_Set_On_Execute([this](QObject*) { P_on_Action_Execute(); });
    if (TvnMainMenu* menu = gvnMainMenu) {
        menu->F_Add_Action(fAction.get(), aType == TEnum_Import_n_Export_Type::ie_Export ? gMenuItem_For_Export
                                                                                          : gMenuItem_For_Import);
    }
}

void TvnImport_n_Export_Item::P_on_Action_Execute()
{
    if (aType != TEnum_Import_n_Export_Type::ie_Export) {
        P_Import();
        return;
    }
    bool is_Ready = false;
    if (aIs_Ready) {
        aIs_Ready(is_Ready);
    }
    if (!is_Ready) {
        F_Show_Message(cNothing_To_Export, nullptr, true);
        return;
    }
    P_Export();
}

TEnum_Import_Type TvnImport_n_Export_Item::F_Select_Import_Type()
{
    TRecord_Message record;
    record._Mother_Form = gForm_Mother_Main;
    record._Message_Type = TEnum_Message_Type::mt_Information;
    record._Button_Type = TEnum_Message_Button_Type::bt_YesNoCancel;
    record._Default_vnButton = TEnum_Default_vnButton::db_OK;
    record._Text = cImport_Type_Question;
    record._Caption_For_Button_OK = QStringLiteral("1");
    record._Caption_For_Button_No = QStringLiteral("2");
    record._Caption_For_Button_Cancel = QStringLiteral("취소");
    switch (F_Show_Message_Record(record)) {
    case mrOk:
        return TEnum_Import_Type::it_Insert_Just_New;
    case mrNo:
        return TEnum_Import_Type::it_Delete_n_Insert;
    default:
        return TEnum_Import_Type::it_Exit;
    }
}

bool TvnImport_n_Export_Item::F_Is_Imported(const QString& xcd_Path)
{
    const TEnum_Import_Type import_Type = F_Select_Import_Type();
    if (import_Type == TEnum_Import_Type::it_Exit) {
        return false;
    }
    if (aTabSheet) {
        P_Set_ActivePage_Of_TabSheet(aTabSheet);
    }
    aOn_Import(xcd_Path, import_Type);
    return true;
}

void TvnImport_n_Export_Item::P_Import()
{
    if (aOpen_n_Save_Type == TEnum_File_o_Folder_Type::fft_Folder) {
        TRecord_Folder_Dialog dialog = F_Folder_Dialog_Record(QStringLiteral("Import"));
        if (F_Execute_Folder_Dialog(dialog) && aOn_Import) {
            P_Write_Configuration_String(cImport_InitialDir, dialog._Folder);
            F_Is_Imported(dialog._Folder);
        }
        return;
    }
    TRecord_File_Dialog dialog = F_Dialog_Record(aIs_Default_Extension_XML, F_Initial_Folder(cImport_InitialDir),
                                                 gProgram_Name + QStringLiteral("-Data.xml"));
    if (!F_Execute_Open_Dialog(dialog)) {
        return;
    }
    const QString d_File = dialog._File_Name;
    if (QFileInfo(d_File).suffix().compare(QStringLiteral("zip"), Qt::CaseInsensitive) == 0) {
        P_Import_From_Zip(d_File, QString());
    } else if (aOn_Import && !F_Is_Imported(d_File)) {
        return;
    }
    P_Write_Configuration_String(cImport_InitialDir, F_Folder_Of(d_File));
}

void TvnImport_n_Export_Item::P_Export()
{
    const QString initial_Folder = F_Initial_Folder(cExport_InitialDir);
    if (aOpen_n_Save_Type == TEnum_File_o_Folder_Type::fft_Folder) {
        TRecord_Folder_Dialog dialog = F_Folder_Dialog_Record(QStringLiteral("Export"));
        if (F_Execute_Folder_Dialog(dialog) && aOn_Execute) {
            P_Write_Configuration_String(cExport_InitialDir, dialog._Folder);
            aOn_Execute(dialog._Folder);
            P_Open_Explorer_n_Select(dialog._Folder);
        }
        return;
    }
    const QString proposed_Name =
        aDefault_Name_n_XML_Title + QLatin1Char(' ') + QString::number(gNow_UnixTime) + QStringLiteral(".xml");
    TRecord_File_Dialog dialog = F_Dialog_Record(aIs_Default_Extension_XML, initial_Folder, proposed_Name);
    if (!F_Execute_Save_Dialog(dialog)) {
        return;
    }
    P_Write_Configuration_String(cExport_InitialDir, F_Folder_Of(dialog._File_Name));
    if (aOn_Execute) {
        aOn_Execute(dialog._File_Name);
        P_Open_Explorer_n_Select(dialog._File_Name);
    }
}

void TvnImport_n_Export_Item::P_Import_From_Zip(const QString& xcFile, const QString& xcFolder)
{
    const QString d_Zip = xcFile.trimmed();
    if (!QFileInfo(d_Zip).isFile()) {
        return;
    }
    const QString d_Folder = xcFolder.isEmpty() ? QFileInfo(d_Zip).absolutePath() : xcFolder;
    TvnStatusBar_Main* bar = gvnStatusBar_Main;
    if (bar) {
        bar->P_Save_Current_StatusBar_Type(this);
        bar->P_Set_StatusBar_Type(TEnum_StatusBar_Type::sbt_Cancel_n_Progress);
        if (TvnButton* cancel = bar->avnButton_Cancel_T()) {
            P_Bind_Button_To_Action(cancel, Action_Cancel_Zip_Work.get(), false);
        }
    }
    fvnZip = F_New_Zip_Extractor();
    const auto finish = [&] {
        if (fvnZip) {
            fvnZip->P_Finish();
            fvnZip.reset();
        }
        if (bar) {
            bar->P_Back_To_Fermor_StatusBar_Type(this);
        }
    };
    try {
        if (fvnZip) {
            fvnZip->P_Extract_All(d_Zip, d_Folder, bar ? bar->avnHTMLabel_Hint() : nullptr,
                                  bar ? bar->avnProgressBar_Total_T() : nullptr);
            // Entries left out for pointing outside the folder or through a link are named, not passed over.
            if (const QStringList skipped = fvnZip->aSkipped_Entries(); !skipped.isEmpty()) {
                F_Show_Message(F_Word(QStringLiteral("WD1260")) + QStringLiteral("\r\n")
                               + skipped.join(QStringLiteral("\r\n")));
            }
        }
        F_Delete_File_With_Kill_Process(d_Folder + QLatin1Char('/') + gProgram_Name + QStringLiteral("-Data.xml"),
                                        true);
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

TvnImport_n_Export::TvnImport_n_Export() = default;

TvnImport_n_Export::~TvnImport_n_Export() = default;

TvnImport_n_Export_Item* TvnImport_n_Export::F_Add()
{
    foList.push_back(std::make_unique<TvnImport_n_Export_Item>());
    return foList.back().get();
}
