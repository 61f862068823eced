#include "app/hosts/add_modify_dialog.h"

#include "app/hosts/hosts_entry_rule.h"
#include "app/hosts/ipv4_panel.h"
#include "controls/button.h"
#include "controls/control_align.h"
#include "controls/control_focus.h"
#include "controls/edit.h"
#include "controls/group_box.h"
#include "core/message_functions.h"
#include "core/words.h"
#include "windows/form_button_n_statusbar.h"
#include "windows/input_check.h"

#include <memory>

namespace {

constexpr int cField_Width = 232;
// The dialog's designed size: the fields and the group box's margins across, the fields and the button row down.
constexpr int cAdd_Modify_Form_Width = 262;
// The button row keeps its own strip below the body, so the two fields need a little more than the 170 pixels
// that were enough while the body ran on under the row.
constexpr int cAdd_Modify_Form_Height = 190;
constexpr Qt::Edges cField_Anchors = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge;

}  // namespace

TForm_Add_o_Modify::TForm_Add_o_Modify(QWidget* xcParent)
    : TForm_Mother_GroupBox(xcParent)
{
    setObjectName("Form_Add_o_Modify");
    P_Set_Form_Title("Add");
    vnPanel_IP_1 = new TvnPanel_IP(vnGroupBox_Main);
    vnPanel_IP_1->P_Set_Name("1");
    vnPanel_IP_1->setGeometry(0, 30, cField_Width, vnPanel_IP_1->height());
    vnEdit_Domain = new TvnEdit(vnGroupBox_Main);
    vnEdit_Domain->P_Set_Name("Domain");
    vnEdit_Domain->P_Set_Label("Domain");
    vnEdit_Domain->setGeometry(0, 75, cField_Width, vnEdit_Domain->height());
    // Enter in the domain saves, as the Save button does.
    mControl_for_Enter_Key_To_Save = vnEdit_Domain;
}

void TForm_Add_o_Modify::FormCreate()
{
    P_Prepare_Size(200, cAdd_Modify_Form_Height, 0, cAdd_Modify_Form_Height);
    TForm_Mother_GroupBox::FormCreate();
    P_Set_Bottom_Type(TEnum_Body_Type::bt_Auto);
    resize(cAdd_Modify_Form_Width, cAdd_Modify_Form_Height);
}

std::optional<TRecord_Host_Entry_Values> TForm_Add_o_Modify::F_ShowModal(QWidget* xcMother_Form,
                                                                         TEnum_Edit_Mode xcEdit_Mode,
                                                                         const TRecord_Host_Entry_Values& xcShown)
{
    auto dialog = std::make_unique<TForm_Add_o_Modify>();
    gForm_Add_o_Modify = dialog.get();
    dialog->FormCreate();
    dialog->P_Set_Mother_Form(xcMother_Form);
    dialog->PP_Set_Position(TEnum_Form_Position_Style::fps_Child_Center_over_Mother,
                            TEnum_Form_Do_Position_Mode::fdpm_First);
    dialog->P_Set_Edit_Mode(xcEdit_Mode);
    dialog->fShown = xcShown;
    if (auto* row = dialog->mvnForm_Button_n_StatusBar.get()) {
        row->aList_Of_WinControl().append(dialog->vnEdit_Domain);
        // Enter in an address part saves, as it does in the domain.
        dialog->vnPanel_IP_1->P_Set_On_Enter([save = QPointer<TvnButton>(row->avnButton_Save())] {
            if (save) {
                save->click();
            }
        });
    }

    std::optional<TRecord_Host_Entry_Values> values;
    if (dialog->TForm_Mother::F_ShowModal() == mrOk) {
        values = TRecord_Host_Entry_Values{dialog->vnPanel_IP_1->aIP(), dialog->vnEdit_Domain->aText()};
    }
    gForm_Add_o_Modify = nullptr;
    return values;
}

void TForm_Add_o_Modify::PP_Delay_Execute()
{
    // Laid out on the screen now, the fields widen with the dialog from here on.
    P_Set_Anchors(vnPanel_IP_1, cField_Anchors);
    P_Set_Anchors(vnEdit_Domain, cField_Anchors);
    if (aEdit_Mode() == TEnum_Edit_Mode::em_Modify) {
        vnPanel_IP_1->P_Set_IP(fShown._IP);
    }
    vnEdit_Domain->P_Set_Title("도메인");
    vnEdit_Domain->P_Set_Edit_Type(TEnum_Edit_Type::et_Homepage);
    vnEdit_Domain->P_Set_IME_Mode(TEnum_IME_Mode::ime_English);
    if (aEdit_Mode() == TEnum_Edit_Mode::em_Modify) {
        vnEdit_Domain->P_Set_Text(fShown._Domain);
    }
    vnPanel_IP_1->F_Set_Focus();
}

void TForm_Add_o_Modify::PP_on_Click_Save()
{
    TvnForm_Button_n_StatusBar* row = mvnForm_Button_n_StatusBar.get();
    if (row && row->avnButton_Save()) {
        row->avnButton_Save()->setFocus();
    }
    if (!F_Is_IP_Whole() || (row && !row->F_Is_Ready()) || !F_Is_Domain_Allowed()) {
        return;
    }
    TForm_Mother_GroupBox::PP_on_Click_Save();
}

bool TForm_Add_o_Modify::F_Is_IP_Whole()
{
    TvnEdit* part = vnPanel_IP_1->F_Invalid_Part();
    if (part == nullptr) {
        return true;
    }
    // Shown as the input check shows a field to check, under the IP's own name.
    P_Show_Invalid(part, F_Invalid_Control_Title(vnPanel_IP_1->avnEdit(1)) + QStringLiteral(" (0 ~ 255)"));
    return false;
}

bool TForm_Add_o_Modify::F_Is_Domain_Allowed()
{
    const TEnum_Hosts_Entry_Fault fault = F_Listed_Entry_Fault(vnPanel_IP_1->aIP(), vnEdit_Domain->aText());
    if (fault == TEnum_Hosts_Entry_Fault::hef_None) {
        return true;
    }
    // The reason is a sentence: it stands below the check's own line, where the whole of it is read.
    P_Show_Invalid(vnEdit_Domain, F_Invalid_Control_Title(vnEdit_Domain), F_Hosts_Entry_Fault_Words(fault));
    return false;
}

void TForm_Add_o_Modify::P_Show_Invalid(QWidget* xcControl, const QString& xcCaption, const QString& xcReason)
{
    TRecord_ListItem item;
    item._CaptionText = xcCaption;
    item._WinControl = xcControl;
    TRecord_Message record;
    record._Mother_Form = this;
    record._Text = F_Word(QStringLiteral("WD0818"));
    if (!xcReason.isEmpty()) {
        record._Text += cLine_Break + xcReason;
    }
    record._Message_Type = TEnum_Message_Type::mt_Information;
    record._Message_Component_Type = TEnum_Message_Component_Type::mct_ListView;
    record._List = {item};
    F_Show_Message_Record(record);
    F_Focus_Control_On_Page(xcControl);
}
