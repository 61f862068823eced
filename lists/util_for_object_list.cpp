#include "lists/util_for_object_list.h"

#include "lists/import_export.h"
#include "lists/key_event.h"
#include "lists/object_list_panel_view.h"
#include "lists/standard_actions.h"

namespace {

constexpr quint16 cVK_F5 = 116;
constexpr quint16 cVK_Insert = 45;
constexpr quint16 cVK_F2 = 113;

// Triggers the action of the panel view's set that xcPick chooses, when the panel and the action are there.
void P_Run_PV_Action(IObjectList_Panel_View* xcPanel_View, TvnBasic_Action* TvnAction::*xcPick)
{
    if (!xcPanel_View || !xcPanel_View->avnAction()) {
        return;
    }
    if (TvnBasic_Action* action = xcPanel_View->avnAction()->*xcPick) {
        action->trigger();
    }
}

}  // namespace

void TvnUtil_For_ObjectList::P_Set_vnPV(IObjectList_Panel_View* xcPanel_View)
{
    fvnPV = xcPanel_View;
    fvnPV_Widget = xcPanel_View ? xcPanel_View->F_Widget() : nullptr;
}

void TvnUtil_For_ObjectList::P_Set_Is_Use_Key_Event(bool xcValue)
{
    fIs_Use_Key_Event = xcValue;
    if (!xcValue || !gvnKey_Event) {
        return;
    }
    const std::weak_ptr<TvnUtil_For_ObjectList*> self = fSelf;
    const auto add = [&](quint16 xcKey, void (TvnUtil_For_ObjectList::*xcHandler)()) {
        TData_Key binding;
        binding._Key = xcKey;
        binding._Is_For_Application = false;
        binding._TabSheet = fTabSheet;
        binding._On_KeyDown = [self, xcHandler] {
            if (const auto util = self.lock()) {
                ((*util)->*xcHandler)();
            }
        };
        gvnKey_Event->P_Add(binding);
    };
    add(cVK_F5, &TvnUtil_For_ObjectList::P_on_Key_Refresh);
    add(cVK_Insert, &TvnUtil_For_ObjectList::P_on_Key_Add);
    add(cVK_F2, &TvnUtil_For_ObjectList::P_on_Key_Edit);
}

void TvnUtil_For_ObjectList::P_Set_Is_Use_Import_n_Export(bool xcValue)
{
    fIs_Use_Import_n_Export = xcValue;
    if (!xcValue || !gvnImport_n_Export) {
        return;
    }
    const QString data_Name = avnPV() ? avnPV()->aData_Name() : QString();
    const auto add = [&](TEnum_Import_n_Export_Type xcType) {
        TvnImport_n_Export_Item* item = gvnImport_n_Export->F_Add();
        item->aOpen_n_Save_Type = TEnum_File_o_Folder_Type::fft_Folder;
        item->aIs_Default_Extension_XML = true;
        item->aType = xcType;
        item->aCaption = data_Name;
        item->aDefault_Name_n_XML_Title = data_Name;
        item->aImageIndex = fImageIndex_For_This;
        return item;
    };
    TvnImport_n_Export_Item* import_Item = add(TEnum_Import_n_Export_Type::ie_Import);
    import_Item->aTabSheet = fTabSheet;
    TvnImport_n_Export_Item* export_Item = add(TEnum_Import_n_Export_Type::ie_Export);
    const std::weak_ptr<TvnUtil_For_ObjectList*> self = fSelf;
    export_Item->aOn_Execute = [self](const QString& xcPath) {
        if (const auto util = self.lock()) {
            (*util)->P_on_Export(xcPath);
        }
    };
    import_Item->P_Prepare();
    export_Item->P_Prepare();
}

void TvnUtil_For_ObjectList::P_on_Key_Refresh()
{
    P_Run_PV_Action(avnPV(), &TvnAction::Action_Refresh);
}

void TvnUtil_For_ObjectList::P_on_Key_Add()
{
    P_Run_PV_Action(avnPV(), &TvnAction::Action_Add);
}

void TvnUtil_For_ObjectList::P_on_Key_Edit()
{
    P_Run_PV_Action(avnPV(), &TvnAction::Action_Edit);
}

void TvnUtil_For_ObjectList::P_on_Export(const QString& /*xcPath*/)
{
    P_Run_PV_Action(avnPV(), &TvnAction::Action_Refresh);
}
