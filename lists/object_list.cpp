#include "lists/object_list.h"

#include "controls/basic_action.h"
#include "controls/views/list_view.h"
#include "controls/views/tree_view.h"
#include "core/data_classes.h"
#include "core/errors.h"
#include "core/message_functions.h"
#include "core/storage/sqlite_query.h"
#include "core/unique_id.h"
#include "core/words.h"
#include "lists/object_list_fill.h"
#include "lists/standard_actions.h"

#include <QTimer>

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace {

TPanel_View_Factory& F_Factory_Slot()
{
    static TPanel_View_Factory factory;
    return factory;
}

// A callback that runs only while the object list that made it lives.
template <typename... TArgs>
std::function<void(TArgs...)> F_While_Alive(const std::shared_ptr<bool>& xcAlive,
                                             std::type_identity_t<std::function<void(TArgs...)>> xcCallback)
{
    return [alive = std::weak_ptr<bool>(xcAlive), callback = std::move(xcCallback)](TArgs... xcArgs) {
        if (alive.lock()) {
            callback(std::forward<TArgs>(xcArgs)...);
        }
    };
}

}  // namespace

void P_Install_Panel_View_Factory(TPanel_View_Factory xcFactory)
{
    F_Factory_Slot() = std::move(xcFactory);
}

const TPanel_View_Factory& F_Panel_View_Factory()
{
    return F_Factory_Slot();
}

TvnObjectList::TvnObjectList() = default;

TvnObjectList::~TvnObjectList()
{
    foBy_Unique_ID.P_Set_Read(nullptr);
    fFill.reset();
    fFill_Timer.reset();
    IObjectList_Panel_View* view = avnPV();
    if (view && view->avnListView()) {
        view->avnListView()->aOn_Need_Every_Row = nullptr;
    }
    if (view) {
        view->P_Set_On_ObjectList_Event(nullptr);
    }
    // The id table names no freed record: the view may still ask for a row's texts while it lets its rows go.
    foBy_Unique_ID.P_Clear();
    foList.clear();
    if (view) {
        view->P_Free_Data();
        view->P_Show_Total_n_Control();
    }
}

void TvnObjectList::P_Set_Table_Name(const QString& xcTable_Name)
{
    fTable_Name = xcTable_Name;
    fIs_Clear_Table_Record_When_Delete_All = true;
}

IObjectList_Panel_View* TvnObjectList::avnPV() const
{
    return fvnPV_Widget ? fvnPV : nullptr;
}

IObjectList_Panel_View& TvnObjectList::F_PV() const
{
    IObjectList_Panel_View* view = avnPV();
    if (!view) {
        throw EvnError(QStringLiteral("TvnObjectList: the panel view of \"%1\" is not prepared.").arg(fName));
    }
    return *view;
}

TData_Work_Mother* TvnObjectList::F_Item(int xcIndex) const
{
    return xcIndex >= 0 && xcIndex < F_Count() ? foList[static_cast<std::size_t>(xcIndex)].get() : nullptr;
}

void TvnObjectList::P_Reserve(int xcCount)
{
    foList.reserve(static_cast<std::size_t>(xcCount));
    foBy_Unique_ID.P_Reserve(static_cast<std::size_t>(xcCount));
}

TData_Work_Mother* TvnObjectList::F_Append(std::unique_ptr<TData_Work_Mother> xcData)
{
    foList.push_back(std::move(xcData));
    TData_Work_Mother* data = foList.back().get();
    if (!foBy_Unique_ID.F_Add_If_New(data)) {
        ++fShared_Unique_ID_Count;
    }
    // Noted while the record is at hand: a new id is then never one that a record holds.
    P_Note_Unique_ID(data->_Unique_ID);
    return data;
}

TData_Work_Mother* TvnObjectList::FF_Data_By_Unique_ID(const QString& xcUnique_ID) const
{
    return FF_Data_By_Unique_ID(QStringView(xcUnique_ID));
}

TData_Work_Mother* TvnObjectList::FF_Data_By_Unique_ID(QStringView xcUnique_ID) const
{
    return foBy_Unique_ID.F_Find(xcUnique_ID);
}

std::vector<std::unique_ptr<TData_Work_Mother>>::iterator TvnObjectList::F_Slot_Of(const TData_Work_Mother* xcData)
{
    // Searched from the end: the records the user works with are mostly the newest.
    const auto found = std::find_if(foList.rbegin(), foList.rend(),
                                    [xcData](const auto& xcSlot) { return xcSlot.get() == xcData; });
    return found == foList.rend() ? foList.end() : std::prev(found.base());
}

int TvnObjectList::F_Place_Of_Unique_ID(const QString& xcUnique_ID)
{
    const TData_Work_Mother* data = FF_Data_By_Unique_ID(xcUnique_ID);
    const auto slot = data != nullptr ? F_Slot_Of(data) : foList.end();
    return slot == foList.end() ? -1 : static_cast<int>(slot - foList.begin());
}

void TvnObjectList::P_Forget_Record(const TData_Work_Mother* xcData)
{
    // Records leave the list last of their id first (FF_Delete_OJ_Data_By_Unique_ID): the hash names the first, so
    // it names this one only when no other record holds the id.
    foBy_Unique_ID.P_Remove(xcData);
}

void TvnObjectList::P_Raise_Event(TEnum_ObjectList_Event xcEvent, TData_Work_Mother* xcData,
                                  const QString& xcUnique_ID, TvnListItem* xcListItem,
                                  QTreeWidgetItem* xcTreeNode)
{
    const IObjectList_Panel_View* view = avnPV();
    if (!view || !view->aOn_ObjectList_Event()) {
        return;
    }
    TRecord_Event record;
    record._Event = xcEvent;
    record._Unique_ID = xcUnique_ID;
    record._ListItem = xcListItem;
    record._TreeNode = xcTreeNode;
    view->aOn_ObjectList_Event()(record, xcData);
}

void TvnObjectList::P_Raise_Abstract(const char* xcOperation)
{
    throw EvnError(QStringLiteral("TvnObjectList.%1 is abstract.").arg(QLatin1String(xcOperation)));
}

std::unique_ptr<TvnSQLite> TvnObjectList::F_New_Query() const
{
    auto query = std::make_unique<TvnSQLite>();
    query->P_Set_d_Database(fd_Database);
    query->P_Set_Table_Name(fTable_Name);
    return query;
}

void TvnObjectList::PP_Prepare()
{
    const TPanel_View_Factory& factory = F_Panel_View_Factory();
    if (!factory) {
        throw EvnError(QStringLiteral("TvnObjectList.PP_Prepare: no panel view can be made."));
    }
    TRecord_Panel_View_Setup setup;
    setup._Name = fName;
    setup._Form = fForm;
    setup._WinControl_For_Parent = fWinControl_For_Parent;
    setup._d_Database = fd_Database;
    setup._Table_Name = fTable_Name;
    setup._On_Delete_OJ_Datas =
        F_While_Alive<bool&>(fAlive, [this](bool& xvResult) { P_On_Delete_OJ_Datas(xvResult); });
    setup._On_Delete_Data_By_Unique_ID = [alive = std::weak_ptr<bool>(fAlive), this](const QString& xcUnique_ID) {
        return alive.lock() && P_On_Delete_Data_By_Unique_ID(xcUnique_ID);
    };
    setup._Is_vnGroupBox_Parent = fIs_vnGroupBox_Parent;
    setup._View_Type = fView_Type;
    fvnPV = factory(setup);
    fvnPV_Widget = fvnPV ? fvnPV->F_Widget() : nullptr;
    F_PV().P_Set_On_ObjectList_Event(F_While_Alive<const TRecord_Event&, TData_Work_Mother*>(
        fAlive, [this](const TRecord_Event& xcRecord_Event, TData_Work_Mother* xcData) {
            PP_on_ObjectList_Event(xcRecord_Event, xcData);
        }));
    if (TvnListView* list_View = F_PV().avnListView()) {
        list_View->aOn_Need_Every_Row = F_While_Alive<>(fAlive, [this] { P_Follow_Need_Every_Row(); });
    }
    // The tab sheet goes in before the switches: keys registered without one would never run.
    fvnUtil = std::make_unique<TvnUtil_For_ObjectList>();
    fvnUtil->P_Set_Form(fForm);
    fvnUtil->P_Set_Parent(fWinControl_For_Parent);
    fvnUtil->P_Set_vnPV(fvnPV);
    fvnUtil->P_Set_TabSheet(fTabSheet);
    fvnUtil->P_Set_Is_Use_Key_Event(fIs_Use_Key_Event);
    fvnUtil->P_Set_Is_Use_Import_n_Export(fIs_Use_Import_n_Export);
}

void TvnObjectList::PP_Add_o_Modify(TData_Work_Mother* /*xData*/, TEnum_Edit_Mode /*xcEdit_Mode*/)
{
    P_Raise_Abstract("PP_Add_o_Modify");
}

void TvnObjectList::PP_Free_Datas()
{
    P_Raise_Event(TEnum_ObjectList_Event::oe_Before_Free_OJ_Datas_o_Close);
    PP_Free_o_List();
    if (IObjectList_Panel_View* view = avnPV()) {
        view->P_Free_Data();
        view->P_Show_Total_n_Control();
    }
    P_Raise_Event(TEnum_ObjectList_Event::oe_After_Free_OJ_Datas_o_Close);
}

void TvnObjectList::PP_Fill()
{
    if (foList.empty()) {
        return;
    }
    IObjectList_Panel_View& view = F_PV();
    if (QWidget* button = view.avnButton_Refresh()) {
        button->hide();
    }
    P_Raise_Event(TEnum_ObjectList_Event::oe_Before_Fill);
    view.P_Set_Is_Refresh(true);
    if (fView_Type == TEnum_TreeView_o_ListView_Type::tlt_ListView) {
        P_Fill_ListView();
    } else {
        P_Fill_TreeView();
    }
    view.P_Set_Is_Refresh(false);
    view.P_Show_Total_n_Control();
    try {
        P_Raise_Event(TEnum_ObjectList_Event::oe_After_Fill);
    } catch (const std::exception&) {
        F_Show_Message(QStringLiteral("TvnObjectList.PP_Fill > oe_After_Fill"));
    }
}

void TvnObjectList::P_Fill_ListView()
{
    IObjectList_Panel_View& view = F_PV();
    TvnListView* list_View = view.avnListView();
    list_View->P_Init(TEnum_Clear_Type::ct_Clear);
    list_View->P_Gather_New_Rows(static_cast<int>(foList.size()));
    try {
        // Each row goes to the top, so the last record ends up first. The records lie all over memory: each record
        // is fetched a few rows before its turn (its id lies within it, or its text's block right behind).
        constexpr std::size_t cFetch_Ahead = 8;
        for (std::size_t index = 0; index < foList.size(); ++index) {
            if (index + cFetch_Ahead < foList.size()) {
                __builtin_prefetch(foList[index + cFetch_Ahead].get());
            }
            FF_Add(foList[index].get(), nullptr, 0);
        }
    } catch (...) {
        list_View->P_Finish(true, view.aSerial_Type());
        throw;
    }
    list_View->P_Finish(true, view.aSerial_Type());
    list_View->P_Select_First_Item();
}

void TvnObjectList::P_Fill_TreeView()
{
    TvnTreeView* tree_View = F_PV().avnTreeView();
    tree_View->P_Init(TEnum_Clear_Type::ct_Clear);
    try {
        for (const auto& data : foList) {
            FF_Add(data.get(), false);
        }
    } catch (...) {
        tree_View->P_Finish(TEnum_Show_Option::so_Total);
        throw;
    }
    tree_View->P_Finish(TEnum_Show_Option::so_Total);
    tree_View->P_Select_n_Scroll(static_cast<TvnTreeNode*>(tree_View->topLevelItem(0)));
}

void TvnObjectList::PP_Clear_Table_Records(const QString& xTable_Name)
{
    const QString table_Name = xTable_Name.isEmpty() ? fTable_Name : xTable_Name;
    if (fd_Database.isEmpty() || table_Name.isEmpty()) {
        return;
    }
    F_SQLite_Clear_Table_Records(fd_Database, table_Name);
}

TvnListItem* TvnObjectList::FF_Add(TData_Work_Mother* /*xcData*/, TvnListItem* /*xcListItem*/, int /*xcIndex*/)
{
    P_Raise_Abstract("FF_Add");
}

TvnTreeNode* TvnObjectList::FF_Add(TData_Work_Mother* /*xcData*/, bool /*xcIs_Select*/)
{
    P_Raise_Abstract("FF_Add");
}

void TvnObjectList::P_Free_Record_At(std::size_t xcIndex)
{
    TData_Work_Mother* data = foList[xcIndex].get();
    P_Raise_Event(TEnum_ObjectList_Event::oe_Free_Concern_OJ_Data, data, data->_Unique_ID);
    P_Forget_Record(data);
    foList.erase(foList.begin() + static_cast<std::ptrdiff_t>(xcIndex));
}

bool TvnObjectList::FF_Delete_OJ_Data_By_Unique_ID(const QString& xcUnique_ID)
{
    P_Finish_Fill();
    const TData_Work_Mother* data = FF_Data_By_Unique_ID(xcUnique_ID);
    if (data == nullptr) {
        return false;
    }
    if (fShared_Unique_ID_Count == 0) {
        P_Free_Record_At(static_cast<std::size_t>(F_Slot_Of(data) - foList.begin()));
        return true;
    }
    for (std::size_t index = foList.size(); index-- > 0;) {
        if (foList[index]->_Unique_ID == xcUnique_ID) {
            P_Free_Record_At(index);
            return true;
        }
    }
    return false;
}

TData_Work_Mother* TvnObjectList::FF_Data_By_Current_Selected()
{
    P_Raise_Abstract("FF_Data_By_Current_Selected");
}

void TvnObjectList::PP_Free_o_List()
{
    P_Stop_Fill();
    for (std::size_t index = foList.size(); index-- > 0;) {
        P_Raise_Event(TEnum_ObjectList_Event::oe_Free_Concern_OJ_Data, foList[index].get(), foList[index]->_Unique_ID);
    }
    foList.clear();
    foBy_Unique_ID.P_Clear();
    fShared_Unique_ID_Count = 0;
}

void TvnObjectList::PP_Fill_TreeNode(TData_Work_Mother* /*xcData*/, TvnTreeNode* /*xcTreeNode*/)
{
    P_Raise_Abstract("PP_Fill_TreeNode");
}

void TvnObjectList::PP_Fill_ListItem(TData_Work_Mother* /*xcData*/, TvnListItem* /*xcListItem*/)
{
    P_Raise_Abstract("PP_Fill_ListItem");
}

TvnListItem* TvnObjectList::FF_ListItem_By_Unique_ID(const QString& /*xcUnique_ID*/, bool /*xcIs_Select*/)
{
    P_Raise_Abstract("FF_ListItem_By_Unique_ID");
}

TvnTreeNode* TvnObjectList::FF_TreeNode_By_Unique_ID(const QString& /*xcUnique_ID*/)
{
    P_Raise_Abstract("FF_TreeNode_By_Unique_ID");
}

bool TvnObjectList::FF_Load_Datas(TvnSQLite& /*xvSQLite*/)
{
    return false;
}

void TvnObjectList::PP_on_ObjectList_Event(const TRecord_Event& /*xcRecord_Event*/, TData_Work_Mother* /*xcData*/)
{
    P_Raise_Abstract("PP_on_ObjectList_Event");
}

void TvnObjectList::PP_First_Load()
{
    TvnBasic_Action* refresh = F_PV().avnAction() ? F_PV().avnAction()->Action_Refresh : nullptr;
    if (refresh && refresh->F_Has_Execute_Handler()) {
        refresh->F_Execute();
    } else {
        P_on_Action_Refresh(nullptr);
    }
    P_Raise_Event(TEnum_ObjectList_Event::oe_After_First_Load_From_OJ);
    fIs_Finished_First_Load = true;
    if (gvnPanel_Main_Over) {
        gvnPanel_Main_Over->show();
    }
}

void TvnObjectList::P_on_Action_Refresh(QObject* /*xcSender*/)
{
    IObjectList_Panel_View& view = F_PV();
    view.P_Set_Is_Refresh(true);
    bool is_Filling = false;
    try {
        PP_Free_o_List();
        bool is_Loaded = false;
        if (!fd_Database.isEmpty() && !fTable_Name.isEmpty()) {
            is_Loaded = FF_Load_Datas(*F_New_Query());
        }
        if (is_Loaded) {
            is_Filling = true;
            PP_Fill();
        }
    } catch (const std::exception&) {
        F_Show_Message(is_Filling ? QStringLiteral("TvnObjectList.P_on_Action_Refresh\r\nPP_Fill 에서 에러 발생")
                                  : QStringLiteral("TvnObjectList.P_on_Action_Refresh\r\nFF_Load_Datas 을 생성했나요 ?"));
    }
    view.P_Set_Is_Refresh(false);
}

void TvnObjectList::PP_Show_Refresh_Button()
{
    if (QWidget* button = F_PV().avnButton_Refresh()) {
        button->show();
    }
}

void TvnObjectList::PP_Message_For_Not_Found()
{
    F_Show_Message(F_Word(QStringLiteral("WD0730")));
}

bool TvnObjectList::FF_Is_Exist_URL(const QString& xcURL, const QString& xcUnique_ID, bool xcIs_Message)
{
    P_Finish_Fill();
    const bool is_Exist = std::any_of(foList.begin(), foList.end(), [&](const auto& xcData) {
        return xcData->_Unique_ID != xcUnique_ID && xcData->_Seldom->_URL == xcURL;
    });
    if (is_Exist && xcIs_Message) {
        F_Show_Message(F_Word(QStringLiteral("WD0733")) + QStringLiteral("\r\n") + xcURL);
    }
    return is_Exist;
}
