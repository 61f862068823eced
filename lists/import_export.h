#pragma once
// TvnImport_n_Export (gvnImport_n_Export): the import and export entries of the main menu. Each item is one menu
// entry that opens a file or folder dialog, remembers the chosen folder ("_Import_InitialDir",
// "_Export_InitialDir"; the configured backup folder until one is chosen), asks how imported data is to be merged
// and hands the chosen path to the list that registered it. A zip archive chosen for import is extracted into its
// own folder with progress and a Cancel button on the main status bar. An object list registers its two items when
// its import/export switch is on (lists/util_for_object_list.h); no list of this program turns it on.

#include "controls/control_events.h"
#include "core/enums.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

class IZip_Extractor;
class TvnBasic_Action;
class TvnMenuItem;

// Reads the chosen file or folder in the chosen way.
using TEvent_For_Import = std::function<void(const QString& xcd_File, TEnum_Import_Type xcImport_Type)>;
// The paths of the files dropped on a list.
using TEvent_For_sList = std::function<void(const QStringList& xsList)>;

// The merge question's text and its three buttons: "1" answers it_Insert_Just_New, "2" it_Delete_n_Insert, "취소"
// it_Exit.
inline const QString cImport_Type_Question =
    QStringLiteral("1. 없던 자료는 추가하고 더 새로운 자료는 업데이트 합니다.\r\n"
                   "2. 이전 자료를 모두 지우고 새롭게 불러 들입니다.");
// Shown, closing by itself, when an export has nothing to write.
inline const QString cNothing_To_Export = QStringLiteral("내보내기 할 자료가 없습니다.");
// The filter of both file dialogs.
inline const QString cImport_n_Export_Filter =
    QStringLiteral("xml files (*.xml)|*.xml|zip files (*.zip)|*.zip|All Files (*.*)|*.*");

class TvnImport_n_Export_Item
{
public:
    // An empty caption; the cancel action stops a running zip import.
    TvnImport_n_Export_Item();
    ~TvnImport_n_Export_Item();
    TvnImport_n_Export_Item(const TvnImport_n_Export_Item&) = delete;
    TvnImport_n_Export_Item& operator=(const TvnImport_n_Export_Item&) = delete;

    QString aCaption;
    // fft_Folder: a folder dialog; any other value: a file dialog.
    TEnum_File_o_Folder_Type aOpen_n_Save_Type = TEnum_File_o_Folder_Type::fft_File;
    // The file dialogs' default extension: "xml", else none.
    bool aIs_Default_Extension_XML = false;
    int aImageIndex = -1;
    TEnum_Import_n_Export_Type aType = TEnum_Import_n_Export_Type::ie_Import;
    // Export: writes the data to the chosen file or folder.
    TEvent_For_String aOn_Execute;
    // Import: reads the chosen file or folder (never a zip archive) in the answered way.
    TEvent_For_Import aOn_Import;
    // The first part of the proposed export file name.
    QString aDefault_Name_n_XML_Title;
    // Export: whether there is anything to export (the answer starts False).
    TEvent_for_Var_Boolean aIs_Ready;
    // The page made active before an import; nullptr for none.
    QPointer<QWidget> aTabSheet;
    // Kept for an object list that takes dropped files as an import; nothing here raises it.
    TEvent_For_sList aOn_Import_From_Drag_n_Drop;

    // The entry's action while prepared; nullptr before.
    TvnBasic_Action* aAction() const { return fAction.get(); }
    // Bound to the status bar's Cancel button while a zip import runs.
    std::unique_ptr<TvnBasic_Action> Action_Cancel_Zip_Work;

    // Makes the entry's action (caption, image, handler) and adds it to the main menu under gMenuItem_For_Export
    // (export) or gMenuItem_For_Import, when the main menu exists.
    void P_Prepare();
    // The entry's handler: an export asks aIs_Ready first (a False answer shows cNothing_To_Export, closing by
    // itself); an import imports.
    void P_on_Action_Execute();
    void P_Import();
    void P_Export();
    // Extracts the archive into the folder (empty: the archive's own folder) with the main status bar borrowed,
    // then deletes the program's data file "<program>-Data.xml" that it may have brought and gives the bar back.
    // Entries the extraction skipped are named in a message (WD1260). A missing archive does nothing.
    void P_Import_From_Zip(const QString& xcFile, const QString& xcFolder);
    // The merge question: it_Insert_Just_New, it_Delete_n_Insert or it_Exit.
    TEnum_Import_Type F_Select_Import_Type();

private:
    // The merge question, the page and aOn_Import; False when the question was answered with "취소".
    bool F_Is_Imported(const QString& xcd_Path);

    std::unique_ptr<TvnBasic_Action> fAction;
    std::unique_ptr<IZip_Extractor> fvnZip;
};

class TvnImport_n_Export
{
public:
    TvnImport_n_Export();
    ~TvnImport_n_Export();
    TvnImport_n_Export(const TvnImport_n_Export&) = delete;
    TvnImport_n_Export& operator=(const TvnImport_n_Export&) = delete;

    // Does nothing: the items are prepared as they are added.
    void P_Prepare() {}
    // A new item at the end of the list, owned by it.
    TvnImport_n_Export_Item* F_Add();
    int F_Count() const { return static_cast<int>(foList.size()); }
    // The item at the index, in the order they were added.
    TvnImport_n_Export_Item& F_Item(int xcIndex) const { return *foList.at(static_cast<std::size_t>(xcIndex)); }

private:
    std::vector<std::unique_ptr<TvnImport_n_Export_Item>> foList;
};

// The data module's instance; nullptr outside its life.
inline TvnImport_n_Export* gvnImport_n_Export = nullptr;
// The main-menu entries under which export and import items are placed; nothing in this program sets them.
inline QPointer<TvnMenuItem> gMenuItem_For_Export;
inline QPointer<TvnMenuItem> gMenuItem_For_Import;
