#include "lists/standard_actions.h"

#include "controls/views/list_view.h"
#include "controls/views/tree_view.h"
#include "core/enum_names.h"
#include "core/storage/settings_functions.h"
#include "core/words.h"

#include <utility>

namespace {

constexpr int cAction_No_Image = -1;

// One action of the set: its field, the word of its caption (none for a bare action), its image, and whether
// the caption is also its hint.
struct TAction_Spec
{
    TvnBasic_Action* TvnAction::*_Field;
    const char* _Word_ID;
    int _ImageIndex;
    bool _Is_Caption_Hint = true;
};

const TAction_Spec cAction_Specs[] = {
    {&TvnAction::Action_Add, "WD0025", 3},
    {&TvnAction::Action_Show, "WD0650", 35},
    {&TvnAction::Action_Delete, "WD0069", 7},
    {&TvnAction::Action_Delete_All, "WD0251", 7},
    {&TvnAction::Action_Delete_Checked, "WD0851", 7},
    {&TvnAction::Action_Work_Close, "WD0126", 152},
    {&TvnAction::Action_Move_Up, "WD0850", 122},
    {&TvnAction::Action_Move_Down, "WD0849", 123},
    {&TvnAction::Action_Edit, "WD0024", 20},
    {&TvnAction::Action_Execute, "WD0145", 146},
    {&TvnAction::Action_Refresh, "WD0144", 12},
    {&TvnAction::Action_Search, "WD0114", 21},
    {&TvnAction::Action_Search_on_vnEdit, "WD0114", 21},
    {&TvnAction::Action_Show_CheckBox, "WD0852", cAction_No_Image},
    {&TvnAction::Action_Show_Percent, "WD0853", cAction_No_Image},
    {&TvnAction::Action_Show_Content_By_XML, "WD0865", 38},
    {&TvnAction::Action_Show_Just_Icon_on_Board_Head, "WD0866", cAction_No_Image},
    {&TvnAction::Action_Cancel, "WD0019", 24},
    {&TvnAction::Action_Change_Name, "WD0641", 134},
    {&TvnAction::Action_Go_To_Web, "WD0712", 10},
    {&TvnAction::Action_Extract, "WD0867", 81},
    {&TvnAction::Action_New, "WD0847", 67},
    {&TvnAction::Action_Open, "WD0792", 15},
    {&TvnAction::Action_Rename, "WD0641", 134},
    {&TvnAction::Action_Save_As, "WD0529", 179},
    {&TvnAction::Action_Save, "WD0610", 17},
    {&TvnAction::Action_Copy, "WD0525", 58},
    {&TvnAction::Action_Form_Password, "WD0860", 87},
    {&TvnAction::Action_Stop, "WD0691", 68},
    {&TvnAction::Action_Latest_Post, "WD0864", 82},
    {&TvnAction::Action_Add_To_Other, nullptr, 3},
    {&TvnAction::Action_Delete_Un_Exist_Link, "WD0120", 17},
    {&TvnAction::Action_Compress_To_Zip, "WD0146", 14},
    {&TvnAction::Action_Form_Hotkey, "WD0075", 11},
    {&TvnAction::Action_Form_Alias, "WD1024", cAction_No_Image},
    {&TvnAction::Action_Restore_Original_Name, "WD0152", 70},
    {&TvnAction::Action_Form_Auto_Execute_n_Terminate, "WD0143", cAction_No_Image},
    {&TvnAction::Action_UnCheck_All, "WD0685", 133},
    {&TvnAction::Action_Check_All, "WD0684", 5},
    {&TvnAction::Action_Play_o_Pause_o_Resume, "WD0854", 9},
    {&TvnAction::Action_Play_o_Stop, "WD0854", 9},
    {&TvnAction::Action_Pause_o_Resume, "WD0691", 64},
    {&TvnAction::Action_Show_Extension, "WD0150", 17},
    {&TvnAction::Action_1, nullptr, cAction_No_Image},
    {&TvnAction::Action_2, nullptr, cAction_No_Image},
    {&TvnAction::Action_3, nullptr, cAction_No_Image},
    {&TvnAction::Action_LogIn, "WD0242", 146},
    {&TvnAction::Action_Copy_To_Clipboard, "WD0600", 58},
    {&TvnAction::Action_Open_o_Select_Image_File, "WD0715", 130},
    {&TvnAction::Action_Open_Folder, "WD0060", 13, false},
    {&TvnAction::Action_Select_o_Execute_File_o_Folder, "WD0713", 13},
    {&TvnAction::Action_Open_All_Folder, "WD0141", 13},
    {&TvnAction::Action_Add_From_Form_Add_File_n_Folder, "WD0025", 3},
    {&TvnAction::Action_DoubleClick_Result_To_File_Execute, "WD0145", cAction_No_Image},
    {&TvnAction::Action_DoubleClick_Result_To_File_Select, "WD0714", cAction_No_Image},
    {&TvnAction::Action_Execute_File, "WD0145", 146},
    {&TvnAction::Action_Delete_File, "WD0069", 7},
    {&TvnAction::Action_Delete_All_Files, "WD0251", 7},
    {&TvnAction::Action_Open_n_Select_File, "WD0714", 13},
};

// The image of the pause action while it would resume (play) and while it would pause.
constexpr int cImage_Play = 9;
constexpr int cImage_Pause = 64;

QString F_Gesture(const QString& xcText)
{
    return QStringLiteral(" (") + xcText + QLatin1Char(')');
}

// The gesture of the view (list or tree) that runs the action, as appended to a menu caption; empty for none.
template <typename TView>
QString F_Gesture_Text(const TView& xcView, const QAction* xcAction)
{
    if (xcAction == xcView.aAction_Delete_on_KeyUp) {
        QString keys = F_Word(QStringLiteral("WD0159"));
        if (xcView.aOn_Drag_Outside) {
            keys += QStringLiteral(", ") + F_Word(QStringLiteral("WD0745"));
        }
        return F_Gesture(keys);
    }
    if (xcAction == xcView.aAction_DoubleClick) {
        return F_Gesture(F_Word(QStringLiteral("WD0432")));
    }
    if (xcAction == xcView.aAction_Left_with_Ctrl_n_Shift_on_MouseDown) {
        return F_Gesture(QStringLiteral("Ctrl + Shift + ") + F_Word(QStringLiteral("WD0027")));
    }
    if (xcAction == xcView.aAction_Left_with_Ctrl_on_MouseDown) {
        return F_Gesture(QStringLiteral("Ctrl + ") + F_Word(QStringLiteral("WD0027")));
    }
    if (xcAction == xcView.aAction_Insert_on_KeyUp) {
        return F_Gesture(F_Word(QStringLiteral("WD0052")));
    }
    if (xcAction == xcView.aAction_F5) {
        return F_Gesture(F_Word(QStringLiteral("WD0170")));
    }
    if (xcAction == xcView.aAction_F2_on_KeyUp_For_Edit) {
        return QStringLiteral(" (F2)");
    }
    return QString();
}

}  // namespace

TvnAction::TvnAction()
{
    P_Create_Actions();
    Action_DoubleClick_Result_To_File_Select->P_Set_On_Execute(
        [this](QObject* xcSender) { P_on_Action_DoubleClick_Result_To_File_Select(xcSender); });
    Action_DoubleClick_Result_To_File_Execute->P_Set_On_Execute(
        [this](QObject* xcSender) { P_on_Action_DoubleClick_Result_To_File_Execute(xcSender); });
}

TvnAction::~TvnAction()
{
    for (const TAction_Spec& spec : cAction_Specs) {
        delete std::exchange(this->*spec._Field, nullptr);
    }
}

TvnListView* TvnAction::avnListView() const
{
    return fvnListView;
}

void TvnAction::P_Set_vnListView(TvnListView* xcListView)
{
    fvnListView = xcListView;
}

TvnTreeView* TvnAction::avnTreeView() const
{
    return fvnTreeView;
}

void TvnAction::P_Set_vnTreeView(TvnTreeView* xcTreeView)
{
    fvnTreeView = xcTreeView;
}

void TvnAction::P_Create_Actions()
{
    for (const TAction_Spec& spec : cAction_Specs) {
        auto* action = new TvnBasic_Action();
        if (spec._Word_ID) {
            const QString caption = F_Word(QLatin1String(spec._Word_ID));
            action->P_Set_Caption(caption);
            if (spec._Is_Caption_Hint) {
                action->P_Set_Hint(caption);
            }
        }
        action->P_Set_ImageIndex(spec._ImageIndex);
        this->*spec._Field = action;
    }
}

QString TvnAction::F_Hotkey(const QAction* xcAction) const
{
    if (!xcAction) {
        return QString();
    }
    if (fvnListView) {
        return xcAction->text() + F_Gesture_Text(*fvnListView, xcAction);
    }
    if (fvnTreeView) {
        return xcAction->text() + F_Gesture_Text(*fvnTreeView, xcAction);
    }
    return xcAction->text();
}

void TvnAction::P_Set_Action_Pause_o_Resume(bool xcIs_Pause)
{
    Action_Pause_o_Resume->P_Set_ImageIndex(xcIs_Pause ? cImage_Play : cImage_Pause);
    Action_Pause_o_Resume->P_Set_Hint(F_Word(xcIs_Pause ? QStringLiteral("WD0856") : QStringLiteral("WD0264")));
}

void TvnAction::P_Set_DoubleClick_Result(TEnum_DoubleClick_Result xcDoubleClick_Result, bool xcIs_Save)
{
    fDoubleClick_Result = xcDoubleClick_Result;
    const bool is_Execute = xcDoubleClick_Result == TEnum_DoubleClick_Result::dcr_Execute;
    Action_DoubleClick_Result_To_File_Execute->P_Set_Checked(is_Execute);
    Action_DoubleClick_Result_To_File_Select->P_Set_Checked(!is_Execute);
    if (xcIs_Save) {
        P_Write_Configuration_String(QStringLiteral("_DoubleClick_Result"), F_Enum_Name(xcDoubleClick_Result));
    }
}

void TvnAction::P_on_Action_DoubleClick_Result_To_File_Select(QObject* /*xcSender*/)
{
    P_Set_DoubleClick_Result(TEnum_DoubleClick_Result::dcr_Open_n_Select, true);
}

void TvnAction::P_on_Action_DoubleClick_Result_To_File_Execute(QObject* /*xcSender*/)
{
    P_Set_DoubleClick_Result(TEnum_DoubleClick_Result::dcr_Execute, true);
}
