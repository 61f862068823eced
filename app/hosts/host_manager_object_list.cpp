#include "app/hosts/host_manager_object_list.h"

#include "app/hosts/add_modify_dialog.h"
#include "app/hosts/hosts_file_path.h"
#include "app/hosts/hosts_file_text.h"
#include "app/hosts/hosts_table.h"
#include "controls/basic_action.h"
#include "controls/control_align.h"
#include "controls/control_hooks.h"
#include "controls/font_size_button.h"
#include "controls/image_list.h"
#include "controls/memo.h"
#include "controls/speed_button_strip.h"
#include "controls/tool_bar.h"
#include "controls/views/list_item.h"
#include "controls/views/list_view.h"
#include "controls/views/sort_key.h"
#include "core/error_boundary.h"
#include "core/globals.h"
#include "core/program_executable.h"
#include "core/program_functions.h"
#include "core/shell_functions.h"
#include "core/storage/sqlite_query.h"
#include "core/unique_id.h"
#include "lists/panel_view.h"
#include "lists/standard_actions.h"
#include "services/messenger.h"
#include "services/sibling_programs.h"
#include "windows/statusbar/main_status_bar.h"
#include "windows/window_globals.h"

#include <QFileInfo>
#include <QTimer>
#include <optional>
#include <vector>
#include <utility>

namespace {
constexpr int cWidth_Add_Button = 24;
constexpr int cColumn_Width_Number = 35;
constexpr int cColumn_Width_IP = 90;
constexpr int cColumn_Width_URL = 150;
constexpr int cImage_Go_To_Web_With_Recreate = 60;
constexpr int cImage_Open_n_Select_File = 13;
// The row's columns: the caption is the serial number, then the IP and the domain.
constexpr int cSub_Item_IP = 1;
constexpr int cSub_Item_Domain = 2;

// The entries older than those a load read first, read from the table when the list asks, newest first: each
// slice in a query of its own, read to its end, so that no read stays open on the database between slices. The
// connection is opened once, for the first slice.
class TvnOlder_Host_Entries : public TvnObjectList::IOlder_Records
{
public:
    TvnOlder_Host_Entries(QString xcd_Database, QString xcBelow_Unique_ID)
        : fd_Database(std::move(xcd_Database)), fBelow_Unique_ID(std::move(xcBelow_Unique_ID))
    {
    }

    std::vector<std::unique_ptr<TData_Work_Mother>> F_Next(int xcCount) override
    {
        std::vector<std::unique_ptr<TData_Work_Mother>> entries;
        if (!fIs_Open) {
            fQuery.P_Set_d_Database(fd_Database);
            fIs_Open = true;
        }
        P_Load_Host_Entries_Newest_First(fQuery, fBelow_Unique_ID, xcCount,
                                         [&](std::unique_ptr<TData_Host_Manager> xvEntry) {
                                             entries.push_back(std::move(xvEntry));
                                         });
        if (!entries.empty()) {
            fBelow_Unique_ID = entries.back()->_Unique_ID;
        }
        return entries;
    }

private:
    QString fd_Database;
    QString fBelow_Unique_ID;
    TvnSQLite fQuery;
    bool fIs_Open = false;
};

}  // namespace

TvnHost_Manager_ObjectList::TvnHost_Manager_ObjectList()
    : Action_Open_n_Select_File(std::make_unique<TvnBasic_Action>()),
      Action_Go_To_Web_With_Recreate(std::make_unique<TvnBasic_Action>()),
      fd_Host_File(F_Hosts_File_Path()),
      fHosts_File_Writer(fd_Host_File),
      fHosts_File_Memo(fd_Host_File)
{
    Action_Open_n_Select_File->setText(QString());
    Action_Open_n_Select_File->P_Set_Hint(QStringLiteral("파일 열고 선택 : ") + fd_Host_File);
    Action_Open_n_Select_File->P_Set_ImageIndex(cImage_Open_n_Select_File);
    Action_Open_n_Select_File->P_Set_On_Execute(
        [this](QObject* xcSender) { P_on_Action_Open_n_Select_File(xcSender); });
    Action_Go_To_Web_With_Recreate->setText(QString());
    Action_Go_To_Web_With_Recreate->P_Set_ImageIndex(cImage_Go_To_Web_With_Recreate);
    Action_Go_To_Web_With_Recreate->P_Set_On_Execute(
        [this](QObject* xcSender) { P_on_Action_Go_To_Web_With_Recreate(xcSender); });
    fHosts_File_Writer.P_Set_On_Waited_Save_End([this](bool xcIs_Written, bool xcIs_Asked_Meanwhile) {
        P_on_Waited_Rewrite_End(xcIs_Written, xcIs_Asked_Meanwhile);
    });
}

TvnHost_Manager_ObjectList::~TvnHost_Manager_ObjectList() = default;

TvnPanel_SpeedButton* TvnHost_Manager_ObjectList::avnPanel_SpeedButton() const
{
    return fvnPanel_SpeedButton;
}

TvnButton_Font_Size* TvnHost_Manager_ObjectList::avnButton_Font_Size() const
{
    return fvnButton_Font_Size;
}

void TvnHost_Manager_ObjectList::PP_Prepare()
{
    TvnListView_ObjectList::PP_Prepare();
    P_Prepare_Host_Manager_Table(ad_Database());
    P_Set_Is_Use_Unique_ID_Query(true);

    auto* panel_View = dynamic_cast<TvnPanel_View*>(avnPV());
    if (panel_View != nullptr) {
        P_Set_Align(panel_View, TAlign::alClient);
        panel_View->P_Set_Serial_Type(TEnum_Serial_Type::st_Decending);
        panel_View->P_Set_vnStatusBar(gvnStatusBar_Main);
        panel_View->P_Set_Is_Clear_Hint_on_StatusBar_After_Delete_All_o_No_Exist_Data(true);
    }
    P_Wire_Actions();
    P_Prepare_ListView();
    if (gvnToolBar_SpeedButton != nullptr) {
        gvnToolBar_SpeedButton->F_Create_vnButton(avnPV()->avnAction()->Action_Add, cWidth_Add_Button, false);
    }
    if (gvnStatusBar_Main != nullptr) {
        gvnStatusBar_Main->P_Set_StatusBar_Type(TEnum_StatusBar_Type::sbt_This_Program);
        gvnStatusBar_Main->P_Set_Visible(true);
    }
    P_Prepare_File_Tab();
    fHosts_File_Memo.P_Reload();

    if (gvnCommunicate_Application != nullptr) {
        auto handler = std::make_unique<TData_Communicate_Application>();
        handler->aFrom_Application = cVelnor_Web_Browser;
        handler->aEvent_ID = cWeb_Browser_Event_ID;
        handler->aOn_Receive = [this](const TRecord_Application_Protocol& xcRecord) {
            P_on_Receive_From_Web_Browser(xcRecord);
        };
        gvnCommunicate_Application->P_Add_Event(std::move(handler));
    }
}

void TvnHost_Manager_ObjectList::P_Wire_Actions()
{
    TvnAction& actions = *avnPV()->avnAction();
    auto* panel_View = dynamic_cast<TvnPanel_View*>(avnPV());
    actions.Action_Add->P_Set_On_Execute([this](QObject* xcSender) { P_on_Action_Add(xcSender); });
    actions.Action_Edit->P_Set_On_Execute([this](QObject* xcSender) { P_on_Action_Edit(xcSender); });
    if (panel_View != nullptr) {
        actions.Action_Delete->P_Set_On_Execute(
            [panel_View](QObject* xcSender) { panel_View->P_on_Action_Delete(xcSender); });
        actions.Action_Delete_All->P_Set_On_Execute(
            [panel_View](QObject* xcSender) { panel_View->P_on_Action_Delete_All(xcSender); });
    }
    actions.Action_Save->P_Set_On_Execute([this](QObject* xcSender) { P_on_Action_Save(xcSender); });
    actions.Action_Save->setVisible(false);
    actions.Action_Save_As->P_Set_On_Execute([this](QObject* xcSender) { P_on_Action_Save_As(xcSender); });
    actions.Action_Save_As->setVisible(false);
    actions.Action_Go_To_Web->P_Set_On_Execute([this](QObject* xcSender) { P_on_Action_Go_To_Web(xcSender); });
}

void TvnHost_Manager_ObjectList::P_Prepare_ListView()
{
    TvnAction& actions = *avnPV()->avnAction();
    TvnListView& list_View = F_ListView();
    list_View.P_Assign_DM_Mother_vnImageList_For_Header();
    list_View.P_Set_Is_Checkboxes(true);
    list_View.F_Add_Column_For_Number(cColumn_Width_Number);
    list_View.F_Add_Column_For_IP(cColumn_Width_IP);
    list_View.F_Add_Column_For_URL(cColumn_Width_URL);
    list_View.P_Create_Column();
    list_View.P_Set_Row_Texts(
        [this](const QString& xcUnique_ID, int xcColumn) { return F_Row_Text(xcUnique_ID, xcColumn); });
    list_View.P_Set_Sort_Texts(
        [this](TvnSort_Keys& xvKeys, int xcColumn, std::span<const TvnCompact_Text* const> xcUnique_IDs) {
            P_Add_Row_Sort_Texts(xvKeys, xcColumn, xcUnique_IDs);
        });
    list_View.P_Set_On_Item_Checked([this](QObject* xcSender, TvnListItem* xcListItem, bool xcIs_Checked) {
        P_on_Item_Checked(xcSender, xcListItem, xcIs_Checked);
    });

    list_View.aAction_Left_with_Ctrl_n_Shift_on_MouseDown = actions.Action_Edit;
    list_View.aAction_Insert_on_KeyUp = actions.Action_Add;
    list_View.aAction_Delete_on_KeyUp = actions.Action_Delete;
    list_View.aAction_DoubleClick = actions.Action_Go_To_Web;
    list_View.aAction_Return_on_KeyUp = actions.Action_Go_To_Web;
    list_View.aAction_Left_with_Ctrl_on_MouseDown = Action_Go_To_Web_With_Recreate.get();
    list_View.P_Set_On_Change(
        [this](QObject* xcSender, TvnListItem* xcListItem) { P_on_Change_ListItem(xcSender, xcListItem); });
}

void TvnHost_Manager_ObjectList::P_Prepare_File_Tab()
{
    if (fTabSheet_Document == nullptr) {
        return;
    }
    TvnAction& actions = *avnPV()->avnAction();
    fvnPanel_SpeedButton = new TvnPanel_SpeedButton(fTabSheet_Document);
    fvnPanel_SpeedButton->setObjectName(QStringLiteral("SpeedButton"));
    fvnPanel_SpeedButton->P_Set_Form(aForm());
    // The strip's buttons draw their actions' pictures from the shared image list.
    fvnPanel_SpeedButton->P_Set_vnImageList(F_vnImageList_Mother());
    fvnPanel_SpeedButton->F_Create_vnButton(Action_Open_n_Select_File.get(), 23, false);
    fvnButton_Font_Size = fvnPanel_SpeedButton->F_Create_vnButton_Font_Size(45, false);
    fvnButton_Font_Size->P_Set_On_Select([this](int xcSize) { P_on_Font_Size_Select(xcSize); });
    fvnButton_Font_Size->P_Prepare(QStringLiteral("vnMemo_Document"));
    fvnButton_Font_Size->P_Read_n_Set_Size();
    fvnPanel_SpeedButton->F_Create_vnButton(actions.Action_Save, 23, false);
    fvnPanel_SpeedButton->F_Create_vnButton(actions.Action_Save_As, 23, false);
}

void TvnHost_Manager_ObjectList::P_Count_Ahead(const QString& xcd_Database)
{
    if (gIs_Need_Table_Update || !QFileInfo::exists(xcd_Database)) {
        return;
    }
    fCounts_Ahead = std::make_unique<TvnHost_Counts_Ahead>(xcd_Database);
}

THost_Entry_Counts TvnHost_Manager_ObjectList::F_Table_Counts(TvnSQLite& xvSQLite)
{
    // Read ahead for the first load only: a later load counts the table as it stands then.
    if (fCounts_Ahead != nullptr) {
        // Whatever is still to count is counted on this load's connection meanwhile.
        if (const std::optional<THost_Entry_Counts> counts =
                fCounts_Ahead->F_Take(ad_Database(), xvSQLite.aDatabase())) {
            return *counts;
        }
    }
    return F_Count_Host_Entries(xvSQLite.aDatabase());
}

bool TvnHost_Manager_ObjectList::FF_Load_Datas(TvnSQLite& xvSQLite)
{
    P_Stop_Section_Check();
    fHosts_File_Writer.P_Forget_Line_Places();
    // The file's lines around the section are noted before the entries are loaded when the file stands as last
    // written: those lines alone are read, at the sizes noted with it. Any other file (edited by another program,
    // restored from a copy) is read once the rows are painted, on a thread of its own, the user waiting for nothing:
    // piece by piece, keeping only the lines above and below the section, so that reading it whole never adds its
    // room to the room that the entries take.
    fHosts_File_Writer.F_Note_File_Sides_If_As_Written();
    // A change during the fill is spliced into the file only when it holds every entry's line as the table stands:
    // written from every entry, and no change of the table since waits for its rewrite.
    fIs_File_As_Entries = !fRewrite_Pending.aIs_Noted() && fHosts_File_Writer.F_Is_File_As_Written();
    fIs_Spliced_Unchecked = false;
    const THost_Entry_Counts counts = F_Table_Counts(xvSQLite);
    const int total = counts._Total;
    bool is_Read = false;
    if (total <= aFirst_Rows()) {
        P_Reserve(F_Count() + std::max(0, total));
        // Each entry joins the list as it is read, while its id is still at hand for the list's table of ids.
        P_Load_Host_Entries(xvSQLite, [&](std::unique_ptr<TData_Host_Manager> xvEntry) {
            F_Append(std::move(xvEntry));
            is_Read = true;
        });
    } else {
        // The newest entries first, shown at once; the older ones follow in slices, counted meanwhile by the
        // table's counts.
        std::vector<std::unique_ptr<TData_Host_Manager>> newest;
        newest.reserve(static_cast<std::size_t>(aFirst_Rows()));
        P_Load_Host_Entries_Newest_First(xvSQLite, QString(), aFirst_Rows(),
                                         [&](std::unique_ptr<TData_Host_Manager> xvEntry) {
                                             newest.push_back(std::move(xvEntry));
                                         });
        is_Read = !newest.empty();
        const QString oldest_Read = is_Read ? newest.back()->_Unique_ID.F_Text() : QString();
        for (auto entry = newest.rbegin(); entry != newest.rend(); ++entry) {
            F_Append(std::move(*entry));
        }
        if (is_Read) {
            P_Fill_Rest_In_Slices(std::make_unique<TvnOlder_Host_Entries>(ad_Database(), oldest_Read), total,
                                  counts._In_Use);
        }
    }
    // Each entry's line is made once, and again only when the entry changes: not before the rows stand on the
    // screen, since the user waits for those, nor before every entry is loaded.
    QWidget* panel = avnPV() != nullptr ? avnPV()->F_Widget() : nullptr;
    fIs_Waiting_To_Prepare = true;
    fIs_Painted_After_Load = false;
    fPrepare_After_Paint = std::make_unique<TvnAfter_Paint>(panel, [this] {
        fIs_Painted_After_Load = true;
        fHosts_File_Writer.F_Start_Noting_File_Sides(nullptr);
        if (!aIs_Filling()) {
            P_Prepare_For_Changes_In_Parts();
        }
    });
    return is_Read;
}

void TvnHost_Manager_ObjectList::PP_After_Fill_In_Slices()
{
    if (fIs_Painted_After_Load) {
        P_Prepare_For_Changes_In_Parts();
    }
}

void TvnHost_Manager_ObjectList::P_Prepare_For_Changes()
{
    P_Prepare_For_Changes_In_Parts();
    if (const std::function<void()> after_Sides = std::exchange(fAfter_Sides_Noted, nullptr)) {
        fHosts_File_Writer.P_Note_File_Sides();
        after_Sides();
    }
    if (fSection_Check) {
        P_Check_Section_Part(TvnHosts_Section_Check::TClock::time_point::max());
    }
    while (fPrepared_Lines && fIs_Waiting_To_Prepare) {
        P_Prepare_Lines_Part(TvnHosts_Section_Check::TClock::time_point::max());
    }
}

void TvnHost_Manager_ObjectList::P_Prepare_For_Changes_In_Parts()
{
    if (!fIs_Waiting_To_Prepare || fSection_Check || fPrepared_Lines || fAfter_Sides_Noted) {
        return;
    }
    // Every entry is loaded first (the fill's end prepares, through PP_After_Fill_In_Slices).
    fIs_Painted_After_Load = true;
    P_Finish_Fill();
    if (!fIs_Waiting_To_Prepare) {
        return;
    }
    // A file that holds exactly the entries' lines takes each change as a splice: no line is kept. Whether it does
    // is checked in parts; meanwhile a change is spliced, as during the fill, and the check starts over.
    if (fIs_File_As_Entries) {
        P_Start_Section_Check();
        return;
    }
    // A file this program did not write as it stands (a copy restored, another program's edit) may hold them all
    // the same: it is checked once its lines around the section are read, unless the table changed since the file
    // was last written.
    if (fRewrite_Pending.aIs_Noted()) {
        P_End_Section_Check(false);
        return;
    }
    P_After_File_Sides([this] { P_Start_Section_Check(); });
}

void TvnHost_Manager_ObjectList::P_After_File_Sides(std::function<void()> xvNext)
{
    fAfter_Sides_Noted = std::move(xvNext);
    if (fHosts_File_Writer.F_Start_Noting_File_Sides([this] {
            if (const std::function<void()> next = std::exchange(fAfter_Sides_Noted, nullptr)) {
                next();
            }
        })) {
        return;
    }
    std::exchange(fAfter_Sides_Noted, nullptr)();
}

void TvnHost_Manager_ObjectList::P_Start_Section_Check()
{
    fSection_Check = fHosts_File_Writer.F_Start_Section_Check();
    if (!fSection_Check) {
        P_End_Section_Check(false);
        return;
    }
    P_Start_Section_Part_Timer();
}

void TvnHost_Manager_ObjectList::P_Start_Section_Part_Timer()
{
    if (!fSection_Check_Timer) {
        fSection_Check_Timer = std::make_unique<QTimer>();
        // Single shot, started again after each part: a part that shows a message never runs into the next one.
        fSection_Check_Timer->setSingleShot(true);
        fSection_Check_Timer->setInterval(0);
        fSection_Check_Timer->callOnTimeout([this] {
            P_Guard(
                [this] {
                    const auto until = TvnHosts_Section_Check::TClock::now() + fSection_Check_Part;
                    if (fSection_Check) {
                        P_Check_Section_Part(until);
                    } else {
                        P_Prepare_Lines_Part(until);
                    }
                },
                QStringLiteral("TvnHost_Manager_ObjectList.P_Check_Section_Part"));
        });
    }
    fSection_Check_Timer->start();
}

void TvnHost_Manager_ObjectList::P_Check_Section_Part(TvnHosts_Section_Check::TClock::time_point xcUntil)
{
    if (!fSection_Check) {
        return;
    }
    const std::optional<bool> is_Section_Of = fSection_Check->F_Check_Part(aRecords(), xcUntil);
    if (!is_Section_Of) {
        fSection_Check_Timer->start();
        return;
    }
    // The file read must be the one that still stands as its lines around the section were noted.
    const bool is_Found = *is_Section_Of && fHosts_File_Writer.F_Note_Checked_Section();
    if (is_Found) {
        if (std::optional<TvnHosts_Line_Places> places = fSection_Check->F_Take_Line_Places()) {
            fHosts_File_Writer.P_Set_Line_Places(std::move(*places));
        }
    }
    P_End_Section_Check(is_Found);
}

void TvnHost_Manager_ObjectList::P_End_Section_Check(bool xcIs_Section_Of)
{
    P_Stop_Section_Check();
    if (xcIs_Section_Of) {
        fIs_Waiting_To_Prepare = false;
        fIs_File_As_Entries = true;
        if (std::exchange(fIs_Spliced_Unchecked, false)) {
            // The changes spliced meanwhile went into a file that followed the table: nothing is behind.
            fRewrite_Pending.P_Clear();
        }
        return;
    }
    // A change spliced before this check into a file behind the table keeps the rewrite noted as pending: it is
    // made once every line is (P_Write_Pending_Rewrite).
    fIs_Spliced_Unchecked = false;
    fIs_File_As_Entries = false;
    // Any other file (a table changed behind the file, a file changed outside, an entry the rule leaves out) has
    // every line made for the first change, into a file of the lines' own: in parts, newest first, so that the
    // window keeps answering, and none of them kept in the program's memory. A run that ended between a table
    // change and its rewrite has the file written from them once they are all made (P_Write_Pending_Rewrite).
    fPrepared_Lines = std::make_unique<TvnHosts_Prepared_Lines>(gd_Program_Data_Folder);
    P_Start_Section_Part_Timer();
}

void TvnHost_Manager_ObjectList::P_Prepare_Lines_Part(TvnHosts_Section_Check::TClock::time_point xcUntil)
{
    if (!fPrepared_Lines || !fIs_Waiting_To_Prepare) {
        return;
    }
    // Enough records a part that looking at the clock costs nothing beside them.
    constexpr std::size_t cPart_Records = 1024;
    const std::span<const std::unique_ptr<TData_Work_Mother>> records = aRecords();
    const std::size_t all = records.size();
    bool is_Usable = fPrepared_Lines->aIs_Usable();
    bool is_Part_Made = false;
    while (is_Usable && fPrepared_Lines->aCount() < all) {
        is_Part_Made = true;
        const std::size_t made = fPrepared_Lines->aCount();
        const std::size_t count = std::min(cPart_Records, all - made);
        is_Usable = fPrepared_Lines->F_Append_Below(records.subspan(all - made - count, count));
        if (TvnHosts_Section_Check::TClock::now() >= xcUntil) {
            break;
        }
    }
    const bool is_In_Parts = xcUntil != TvnHosts_Section_Check::TClock::time_point::max();
    // A pending rewrite is written in a turn of its own, after the last part's.
    if (is_Usable &&
        (fPrepared_Lines->aCount() < all || (fRewrite_Pending.aIs_Noted() && is_Part_Made && is_In_Parts))) {
        fSection_Check_Timer->start();
        return;
    }
    // The file's lines around the section are noted first, for the first change or the pending rewrite: when they
    // must be read, in parts their reading's end goes on.
    if (is_In_Parts) {
        P_After_File_Sides([this] { P_End_Prepared_Lines(); });
        return;
    }
    fHosts_File_Writer.P_Note_File_Sides();
    P_End_Prepared_Lines();
}

void TvnHost_Manager_ObjectList::P_End_Prepared_Lines()
{
    if (!fPrepared_Lines || !fIs_Waiting_To_Prepare) {
        return;
    }
    if (fRewrite_Pending.aIs_Noted()) {
        P_Write_Pending_Rewrite();
        return;
    }
    if (!fPrepared_Lines->aIs_Usable()) {
        // A record without one line: the first change is written from every entry, which tells what it leaves out.
        fPrepared_Lines.reset();
    }
    fIs_Waiting_To_Prepare = false;
}

void TvnHost_Manager_ObjectList::P_Write_Pending_Rewrite()
{
    // The lines served this write alone: the next change is spliced by their places in the file.
    const std::unique_ptr<TvnHosts_Prepared_Lines> lines = std::move(fPrepared_Lines);
    fIs_Waiting_To_Prepare = false;
    // The file must not have changed since its lines around the section were noted.
    if (lines->aIs_Usable() && fHosts_File_Writer.F_Save_Prepared_Lines(*lines)) {
        fRewrite_Pending.P_Clear();
        fIs_File_As_Entries = true;
        fHosts_File_Memo.P_Reload();
        return;
    }
    // A record without one line, a file changed meanwhile or one this user may not write: the rewrite from every
    // entry tells what it leaves out, reads the file anew, or hands the entries to the privileged writer.
    fHosts_File_Writer.P_Note_File_Sides();
    P_Rewrite_Entries();
}

void TvnHost_Manager_ObjectList::P_Stop_Section_Check()
{
    fSection_Check.reset();
    fPrepared_Lines.reset();
    fAfter_Sides_Noted = nullptr;
    if (fSection_Check_Timer) {
        fSection_Check_Timer->stop();
    }
}

void TvnHost_Manager_ObjectList::PP_Query(const TData_Work_Mother* xcData, TvnSQLite& xvSQLite,
                                          TEnum_Query_Type xcType)
{
    const TData_Host_Manager* entry = F_As_Host_Entry(xcData);
    if (entry == nullptr) {
        TvnListView_ObjectList::PP_Query(xcData, xvSQLite, xcType);
    } else if (xcType == TEnum_Query_Type::qt_Insert) {
        P_Insert_Host_Entry(xvSQLite, *entry);
    } else {
        P_Update_Host_Entry(xvSQLite, *entry);
    }
}

TvnListItem* TvnHost_Manager_ObjectList::FF_Add(TData_Work_Mother* xcData, TvnListItem* /*xcListItem*/, int xcIndex)
{
    // The row keeps no texts: the view makes them from the entry when they are painted or searched. A refill's
    // rows are not even made until they are asked for: each holds the entry's id and use.
    if (avnPV()->aIs_Refresh()) {
        const TData_Host_Manager* entry = F_As_Host_Entry(xcData);
        F_ListView().P_Add_Record_Row(xcData->_Unique_ID, entry != nullptr && entry->_Is_Use, xcIndex);
        return nullptr;
    }
    TvnListItem* row = F_ListView().F_Add(xcData->_Unique_ID, xcIndex);
    return TvnListView_ObjectList::FF_Add(xcData, row, xcIndex);
}

void TvnHost_Manager_ObjectList::PP_Fill_ListItem(TData_Work_Mother* xcData, TvnListItem* xcListItem)
{
    const TData_Host_Manager* entry = F_As_Host_Entry(xcData);
    if (entry == nullptr || xcListItem == nullptr) {
        return;
    }
    F_ListView().P_Set_Checked(xcListItem, entry->_Is_Use);
    xcListItem->P_Texts_Changed();
}

QString TvnHost_Manager_ObjectList::F_Row_Text(const QString& xcUnique_ID, int xcColumn) const
{
    const TvnCompact_Text* field = F_Row_Field(xcUnique_ID, xcColumn);
    return field != nullptr ? field->F_Text() : QString();
}

void TvnHost_Manager_ObjectList::P_Add_Row_Sort_Texts(TvnSort_Keys& xvKeys, int xcColumn,
                                                      std::span<const TvnCompact_Text* const> xcUnique_IDs) const
{
    std::vector<TData_Work_Mother*> found(xcUnique_IDs.size());
    P_Data_By_Unique_IDs(xcUnique_IDs, found);
    // A text kept in a block of its own is fetched for every entry before the first is read.
    std::vector<const TvnCompact_Text*> fields(found.size());
    for (std::size_t index = 0; index < found.size(); ++index) {
        fields[index] = F_Entry_Field(F_As_Host_Entry(found[index]), xcColumn);
        if (fields[index] != nullptr) {
            fields[index]->P_Prefetch();
        }
    }
    for (const TvnCompact_Text* field : fields) {
        if (field == nullptr) {
            xvKeys.P_Add_Text(QStringView());
        } else if (field->F_Is_Latin1()) {
            TvnCompact_Text::TRoom room;
            xvKeys.P_Add_Text(field->F_Latin1(room));
        } else {
            xvKeys.P_Add_Text(field->F_Utf16());
        }
    }
}

const TvnCompact_Text* TvnHost_Manager_ObjectList::F_Row_Field(QStringView xcUnique_ID, int xcColumn) const
{
    return F_Entry_Field(F_As_Host_Entry(FF_Data_By_Unique_ID(xcUnique_ID)), xcColumn);
}

const TvnCompact_Text* TvnHost_Manager_ObjectList::F_Entry_Field(const TData_Host_Manager* xcEntry, int xcColumn)
{
    if (xcEntry == nullptr) {
        return nullptr;
    }
    switch (xcColumn) {
    case cSub_Item_IP:
        return &xcEntry->_IP;
    case cSub_Item_Domain:
        return &xcEntry->_Domain;
    default:
        return nullptr;
    }
}

void TvnHost_Manager_ObjectList::PP_on_ObjectList_Event(const TRecord_Event& /*xcRecord_Event*/,
                                                        TData_Work_Mother* /*xcData*/)
{
}

std::unique_ptr<TData_Work_Mother> TvnHost_Manager_ObjectList::FF_Switched_Data(const TData_Work_Mother& xcData,
                                                                               bool xcIs_On) const
{
    auto switched = std::make_unique<TData_Host_Manager>(dynamic_cast<const TData_Host_Manager&>(xcData));
    switched->_Is_Use = xcIs_On;
    return switched;
}

void TvnHost_Manager_ObjectList::PP_Before_Table_Change()
{
    fRewrite_Pending.P_Note();
    fSplice.reset();
    fSplice_Lines.reset();
    // The lines made for the first change serve it alone, and only once every one is made: any change takes them.
    std::unique_ptr<TvnHosts_Prepared_Lines> prepared = std::move(fPrepared_Lines);
    // A file that holds every entry's line takes the change as a splice, and so do the lines made for the first
    // change; any other file is rewritten from every entry.
    if (fIs_File_As_Entries) {
        fSplice = F_Splice_Of(aChange_In_Hand(), fHosts_File_Writer.aHas_Line_Places());
    } else if (prepared && prepared->aIs_Usable() && !fIs_Waiting_To_Prepare && !aIs_Filling() &&
               prepared->aCount() == aRecords().size()) {
        fSplice = F_Splice_Of(aChange_In_Hand(), true);
        if (fSplice) {
            fSplice_Lines = std::move(prepared);
        }
    }
    // Until the file follows this change, it no longer holds the table's entries.
    fIs_File_As_Entries = false;
}

void TvnHost_Manager_ObjectList::PP_After_Change()
{
    const std::optional<THosts_Line_Splice> splice = std::exchange(fSplice, std::nullopt);
    const std::unique_ptr<TvnHosts_Prepared_Lines> lines = std::move(fSplice_Lines);
    if (splice && (lines ? fHosts_File_Writer.F_Save_Prepared_Splice(*splice, *lines)
                         : fHosts_File_Writer.F_Save_Spliced(*splice))) {
        // A splice follows the table only when the file did before it: until the check of the file's section
        // has found so, the rewrite stays noted as pending. (Prepared lines are spliced only once nothing waits
        // to prepare: PP_Before_Table_Change.)
        if (fIs_Waiting_To_Prepare) {
            fIs_Spliced_Unchecked = true;
        } else {
            fRewrite_Pending.P_Clear();
        }
        fIs_File_As_Entries = true;
        if (fSection_Check) {
            // The file and the records changed under the check.
            P_Start_Section_Check();
        }
        fHosts_File_Memo.P_Reload();
        return;
    }
    P_Save_To_d_Hosts();
}

bool TvnHost_Manager_ObjectList::FF_Is_Change_During_Fill() const
{
    return true;
}

std::optional<THosts_Line_Splice> TvnHost_Manager_ObjectList::F_Splice_Of(const TRecord_Change& xcChange,
                                                                       bool xcIs_Line_Per_Record) const
{
    // A record's line in the file, none for a record that gives none.
    const auto line_Of = [](const TData_Work_Mother* xcData) {
        QByteArray line;
        if (const TData_Host_Manager* entry = F_As_Host_Entry(xcData)) {
            P_Append_Hosts_Entry_Line_Bytes(line, *entry);
        }
        return line;
    };
    if (xcChange._Old == nullptr && xcChange._New == nullptr) {
        return std::nullopt;
    }
    // While the lines hold one for each record, each record's line stays so.
    const bool is_Line_Per_Record = xcIs_Line_Per_Record;
    if (is_Line_Per_Record && ((xcChange._Old != nullptr && F_As_Host_Entry(xcChange._Old) == nullptr) ||
                               (xcChange._New != nullptr && F_As_Host_Entry(xcChange._New) == nullptr))) {
        return std::nullopt;
    }
    THosts_Line_Splice splice;
    if (xcChange._Old != nullptr) {
        // The lines of the newer records stand above the record's; every one of them is loaded.
        const std::ptrdiff_t place = F_Newest_Place_Of_Shown(xcChange._Old);
        if (place < 0) {
            return std::nullopt;
        }
        if (is_Line_Per_Record) {
            splice._Lines_Above = place;
        }
        // Else an entry that the hosts file's rule leaves out has no line there.
        QByteArray newer_Line;
        for (std::size_t newer = 0; !is_Line_Per_Record && newer < static_cast<std::size_t>(place); ++newer) {
            const TData_Host_Manager* entry = F_As_Host_Entry(F_Shown_Record_From_Newest(newer));
            newer_Line.truncate(0);
            if (entry != nullptr && P_Append_Hosts_Entry_Line_Bytes(newer_Line, *entry)) {
                ++splice._Lines_Above;
            }
        }
        splice._Old_Line = line_Of(xcChange._Old);
    }
    splice._New_Line = line_Of(xcChange._New);
    if (splice._New_Line.isEmpty() && F_As_Host_Entry(xcChange._New) != nullptr) {
        // An entry that the rule leaves out: the rewrite from every entry leaves it out and says so.
        return std::nullopt;
    }
    return splice;
}

bool TvnHost_Manager_ObjectList::F_Add_Entry(const TRecord_Host_Entry_Values& xcValues)
{
    auto entry = std::make_unique<TData_Host_Manager>();
    entry->_Unique_ID = F_New_Unique_ID();
    entry->_IP = xcValues._IP;
    entry->_Domain = xcValues._Domain;
    entry->_Is_Use = true;
    return F_Add_Data(std::move(entry));
}

bool TvnHost_Manager_ObjectList::F_Change_Entry(const QString& xcUnique_ID, const TRecord_Host_Entry_Values& xcValues)
{
    const TData_Host_Manager* entry = F_As_Host_Entry(FF_Data_By_Unique_ID(xcUnique_ID));
    if (entry == nullptr) {
        // The entry may still be to come in a fill in slices.
        if (!aIs_Filling() || !P_Guard([this] { P_Finish_Fill(); })) {
            return false;
        }
        entry = F_As_Host_Entry(FF_Data_By_Unique_ID(xcUnique_ID));
        if (entry == nullptr) {
            return false;
        }
    }
    auto changed = std::make_unique<TData_Host_Manager>(*entry);
    changed->_IP = xcValues._IP;
    changed->_Domain = xcValues._Domain;
    return F_Change_Data(std::move(changed));
}

void TvnHost_Manager_ObjectList::P_on_Action_Add(QObject* /*xcSender*/)
{
    // Nothing of the list is touched after a dialog that was not confirmed: the main window may have closed, and
    // freed the list, while it was open.
    const std::optional<TRecord_Host_Entry_Values> values =
        TForm_Add_o_Modify::F_ShowModal(aForm(), TEnum_Edit_Mode::em_Insert);
    if (values) {
        F_Add_Entry(*values);
    }
}

void TvnHost_Manager_ObjectList::P_on_Action_Edit(QObject* /*xcSender*/)
{
    const TData_Host_Manager* entry = F_Selected_Entry();
    if (entry == nullptr) {
        return;
    }
    const QString unique_ID = entry->_Unique_ID;
    const std::optional<TRecord_Host_Entry_Values> values =
        TForm_Add_o_Modify::F_ShowModal(aForm(), TEnum_Edit_Mode::em_Modify, {entry->_IP, entry->_Domain});
    if (values) {
        F_Change_Entry(unique_ID, *values);
    }
}

void TvnHost_Manager_ObjectList::P_on_Item_Checked(QObject* /*xcSender*/, TvnListItem* xcListItem, bool xcIs_Checked)
{
    if (const TData_Work_Mother* entry = FF_Data_By_ListItem(xcListItem)) {
        F_Switch_Data(entry->_Unique_ID, xcIs_Checked);
    }
}

void TvnHost_Manager_ObjectList::P_Save_To_d_Hosts()
{
    // The rewrite makes whatever its preparation would have: nothing waits for the rows' paint any more.
    fIs_Waiting_To_Prepare = false;
    fPrepare_After_Paint.reset();
    P_Rewrite_Entries();
}

void TvnHost_Manager_ObjectList::P_Rewrite_Entries()
{
    // The rewrite makes every line: no check of the file waits any more.
    P_Stop_Section_Check();
    // The file is never written from a part of the entries.
    P_Finish_Fill();
    if (fHosts_File_Writer.P_Save_Records(aRecords())) {
        fRewrite_Pending.P_Clear();
        fIs_Spliced_Unchecked = false;
        fIs_File_As_Entries = true;
    }
    fHosts_File_Memo.P_Reload();
}

void TvnHost_Manager_ObjectList::P_on_Waited_Rewrite_End(bool xcIs_Written, bool xcIs_Asked_Meanwhile)
{
    if (xcIs_Written && xcIs_Asked_Meanwhile) {
        // The list changed while the writer waited: the file follows it once more.
        P_Rewrite_Entries();
        return;
    }
    if (xcIs_Written) {
        fRewrite_Pending.P_Clear();
    }
    fHosts_File_Memo.P_Reload();
}

bool TvnHost_Manager_ObjectList::P_Write_Hosts_Text(const QString& xcText, const QString& xcd_File) const
{
    return fHosts_File_Writer.P_Write_Hosts_Text(xcText, xcd_File);
}

const TData_Host_Manager* TvnHost_Manager_ObjectList::F_Selected_Entry()
{
    return F_As_Host_Entry(FF_Data_By_Current_Selected());
}

void TvnHost_Manager_ObjectList::P_on_Change_ListItem(QObject* /*xcSender*/, TvnListItem* xcListItem)
{
    if (gvnStatusBar_Main != nullptr && (xcListItem == nullptr || !FF_Is_Current_Selected_ListItem(xcListItem))) {
        gvnStatusBar_Main->P_Clear_Hint(false);
    }
}

void TvnHost_Manager_ObjectList::P_on_Action_Open_n_Select_File(QObject* /*xcSender*/)
{
    P_Open_Explorer_n_Select(fd_Host_File);
}

void TvnHost_Manager_ObjectList::P_on_Action_Go_To_Web(QObject* /*xcSender*/)
{
    if (const TData_Host_Manager* entry = F_Selected_Entry()) {
        F_Send_URL_To_Web_Browser(entry->_Domain);
    }
}

void TvnHost_Manager_ObjectList::P_on_Action_Go_To_Web_With_Recreate(QObject* xcSender)
{
    if (F_Selected_Entry() == nullptr) {
        return;
    }
    if (F_Is_Running_By_Mutex(cVelnor_Web_Browser, false)) {
        F_Kill_Program(F_d_Executable(cVelnor_Web_Browser));
    }
    P_on_Action_Go_To_Web(xcSender);
}

bool TvnHost_Manager_ObjectList::F_Send_URL_To_Web_Browser(const QString& xcURL)
{
    if (gvnCommunicate_Application == nullptr) {
        return false;
    }
    TvnCommunicate_Application& messenger = *gvnCommunicate_Application;
    messenger.P_Init();
    messenger.P_Set_Target_Type(TEnum_Application_Target::at_Target_Application);
    messenger.P_Set_Application_Event(TEnum_Application_Event::ae_Need_On_Received);
    messenger.P_Set_To(cVelnor_Web_Browser);
    messenger.P_Set_Is_Need_Execute(true);
    messenger.P_Set_Event_ID(cWeb_Browser_Event_ID);
    if (gForm_Mother_Main != nullptr) {
        const QRect frame = gForm_Mother_Main->frameGeometry();
        messenger.P_Set_X(frame.left() + frame.width());
        messenger.P_Set_Y(frame.top());
    }
    messenger.P_Set_Json(F_Web_Browser_Payload(xcURL));
    return messenger.F_Send();
}

void TvnHost_Manager_ObjectList::P_on_Receive_From_Web_Browser(const TRecord_Application_Protocol& /*xcRecord*/)
{
    P_on_Action_Go_To_Web(nullptr);
}

QString TvnHost_Manager_ObjectList::F_Memo_Text()
{
    fHosts_File_Memo.P_Bring_Up_To_Date();
    TvnMemo* memo = fHosts_File_Memo.avnMemo();
    return memo != nullptr ? memo->toPlainText() : QString();
}

void TvnHost_Manager_ObjectList::P_on_Action_Save(QObject* /*xcSender*/)
{
    const QString text = F_Memo_Text();
    if (!text.isEmpty()) {
        P_Write_Hosts_Text(text);
    }
}

void TvnHost_Manager_ObjectList::P_on_Action_Save_As(QObject* /*xcSender*/)
{
    const QString text = F_Memo_Text();
    if (text.isEmpty()) {
        return;
    }
    TRecord_File_Dialog dialog = F_File_Dialog_Record(aForm(), QStringLiteral("All Files (*.*)|*.*"), QString());
    const QFileInfo hosts_File(fd_Host_File);
    dialog._File_Name = hosts_File.completeBaseName();
    dialog._Initial_Folder = hosts_File.absolutePath();
    if (F_Execute_Save_Dialog(dialog)) {
        P_Write_Hosts_Text(text, dialog._File_Name);
    }
}

void TvnHost_Manager_ObjectList::P_on_Font_Size_Select(int xcSize)
{
    TvnMemo* memo = fHosts_File_Memo.avnMemo();
    if (memo == nullptr) {
        return;
    }
    QFont font = memo->font();
    font.setPointSize(xcSize);
    memo->setFont(font);
}

