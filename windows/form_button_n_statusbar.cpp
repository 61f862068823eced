/*
 * Builds the bottom row of a dialog piece by piece and checks the dialog's input before it is
 * accepted. Each create method makes one control, stores it and runs P_on_FormResize, which
 * collects the shown controls, has F_Button_Row_Layout compute their rectangles and applies them.
 * Parent and image list are read at creation, so they must be set before the create calls.
 * F_Is_Ready takes the listed input controls through several stages and stops at the first that
 * fails.
 */
#include "windows/form_button_n_statusbar.h"

#include "controls/button.h"
#include "controls/combo_box.h"
#include "controls/control_focus.h"
#include "controls/control_layout.h"
#include "controls/edit.h"
#include "controls/image_list.h"
#include "controls/path_editor.h"
#include "controls/radio_group.h"
#include "core/email_functions.h"
#include "core/words.h"
#include "windows/button_row_layout.h"
#include "windows/input_check.h"
#include "windows/statusbar/framework_status_bar.h"

TvnForm_Button_n_StatusBar::TvnForm_Button_n_StatusBar(QWidget* xcForm)
    : fForm(xcForm), fWinControl_For_Parent(xcForm)
{
}

TvnButton* TvnForm_Button_n_StatusBar::avnButton_Option() const { return fvnButton_Option; }
TvnButton* TvnForm_Button_n_StatusBar::avnButton_Save() const { return fvnButton_Save; }
TvnButton* TvnForm_Button_n_StatusBar::avnButton_Cancel() const { return fvnButton_Cancel; }
TvnButton* TvnForm_Button_n_StatusBar::avnButton_For_Other_1() const { return fvnButton_For_Other_1; }
TvnStatusBar* TvnForm_Button_n_StatusBar::avnStatusBar_1() const { return fvnStatusBar_1; }
TvnStatusBar* TvnForm_Button_n_StatusBar::avnStatusBar_2() const { return fvnStatusBar_2; }
TvnStatusBar* TvnForm_Button_n_StatusBar::avnStatusBar_3() const { return fvnStatusBar_3; }

// The bar is shown at once because a new child widget counts as hidden until show(), and
// F_Is_Shown would then leave it out of the layout that follows.
TvnStatusBar* TvnForm_Button_n_StatusBar::F_New_StatusBar()
{
    auto* bar = new TvnStatusBar(fWinControl_For_Parent);
    bar->setImages(fImageList);
    bar->P_Set_Form(fForm);
    bar->show();
    return bar;
}

void TvnForm_Button_n_StatusBar::P_Create_vnStatusBar_1()
{
    fvnStatusBar_1 = F_New_StatusBar();
    P_on_FormResize();
}

void TvnForm_Button_n_StatusBar::P_Create_vnStatusBar_2()
{
    fvnStatusBar_2 = F_New_StatusBar();
    P_on_FormResize();
}

void TvnForm_Button_n_StatusBar::P_Create_vnStatusBar_3()
{
    fvnStatusBar_3 = F_New_StatusBar();
    P_on_FormResize();
}

// The caller must store the button in its member before running P_on_FormResize, since the layout
// reads the members and would miss it.
TvnButton* TvnForm_Button_n_StatusBar::F_New_Row_Button(int xcModalResult)
{
    auto* button = new TvnButton(fWinControl_For_Parent);
    button->setText(QString());
    button->P_Set_ModalResult(xcModalResult);
    button->P_Set_Images(fImageList);
    button->show();
    return button;
}

TvnButton* TvnForm_Button_n_StatusBar::F_Create_Option()
{
    fvnButton_Option = F_New_Row_Button(0);
    fvnButton_Option->resize(cOption_Width, fvnButton_Option->height());
    P_on_FormResize();
    return fvnButton_Option;
}

TvnButton* TvnForm_Button_n_StatusBar::F_Create_vnButton_Save(int xcModalResult)
{
    fvnButton_Save = F_New_Row_Button(xcModalResult);
    fvnButton_Save->setObjectName("vnButton_Save");
    // A picture alone: a screen reader says its word.
    fvnButton_Save->setAccessibleName(F_Word(QStringLiteral("WD0610")));
    P_on_FormResize();
    return fvnButton_Save;
}

void TvnForm_Button_n_StatusBar::P_Create_vnButton_Cancel(int xcModalResult)
{
    fvnButton_Cancel = F_New_Row_Button(xcModalResult);
    fvnButton_Cancel->setObjectName("vnButton_Cancel");
    fvnButton_Cancel->setAccessibleName(F_Word(QStringLiteral("WD0019")));
    P_on_FormResize();
}

void TvnForm_Button_n_StatusBar::P_Create_vnButton_Other_1(int xcModalResult)
{
    fvnButton_For_Other_1 = F_New_Row_Button(xcModalResult);
    fvnButton_For_Other_1->setObjectName("vnButton_For_Other_1");
    P_on_FormResize();
}

// Null counts as not shown, which covers controls never created or already deleted. It asks
// isHidden rather than isVisible, because children of a dialog not yet on screen are not visible
// but still need their places.
bool TvnForm_Button_n_StatusBar::F_Is_Shown(const QWidget* xcControl)
{
    return xcControl && !xcControl->isHidden();
}

void TvnForm_Button_n_StatusBar::P_on_FormResize()
{
    if (!fWinControl_For_Parent) {
        return;
    }
    QList<TvnButton*> buttons;
    // The order here decides which rectangle a button gets. Hidden buttons drop out before the
    // count is taken: without Other, Save gets _Buttons[0], Cancel gets _Buttons[1] and the count
    // is 2.
    for (TvnButton* button : {fvnButton_For_Other_1.data(), fvnButton_Save.data(), fvnButton_Cancel.data()}) {
        if (F_Is_Shown(button)) {
            buttons.append(button);
        }
    }
    TRecord_Button_Row_Input input;
    const QRect client = fWinControl_For_Parent->contentsRect();
    input._Parent_Width = client.width();
    input._Parent_Height = client.height();
    input._Is_Option_Visible = F_Is_Shown(fvnButton_Option);
    input._Visible_Button_Count = static_cast<int>(buttons.size());
    input._Is_StatusBar_1_Visible = F_Is_Shown(fvnStatusBar_1);
    input._Is_StatusBar_2_Visible = F_Is_Shown(fvnStatusBar_2);
    const TRecord_Button_Row_Layout layout = F_Button_Row_Layout(input);
    if (input._Is_Option_Visible) {
        fvnButton_Option->setGeometry(layout._Option);
    }
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setGeometry(layout._Buttons[i]);
    }
}

// The Save button alone stands for the button row here: a dialog showing just Cancel or the option
// button gets the same height as one without buttons.
void TvnForm_Button_n_StatusBar::P_Set_Panel_Main_Height()
{
    if (!fvnPanel_Main) {
        return;
    }
    F_Set_Height_By_Owner(fvnPanel_Main, F_Button_Row_Body_Type(F_Is_Shown(fvnButton_Save),
                                                              F_Is_Shown(fvnStatusBar_1),
                                                              F_Is_Shown(fvnStatusBar_2)));
}

bool TvnForm_Button_n_StatusBar::F_Is_Ready()
{
    // A ready event replaces all the checks below. The answer starts as false, so a handler that
    // leaves xvIs_Ready alone refuses the save.
    if (fOn_Ready_To_Save) {
        bool is_ready = false;
        fOn_Ready_To_Save(nullptr, is_ready);
        return is_ready;
    }
    // Every listed control is checked before anything is shown, so one message can hold all
    // failures; the later stages run only when this list stays empty.
    QList<TRecord_ListItem> failures;
    for (QWidget* control : fList_Of_WinControl) {
        P_Add_Invalid_Control(control, fProhibit_Text, failures);
    }
    if (!failures.isEmpty()) {
        TRecord_Message record;
        record._Mother_Form = fForm;
        record._Text = F_Word("WD0818");
        record._Message_Type = TEnum_Message_Type::mt_Information;
        record._Message_Component_Type = TEnum_Message_Component_Type::mct_ListView;
        record._Is_Show_Column_Headers = false;
        record._List = failures;
        F_Show_Message_Record(record);
        F_Focus_Control_On_Page(failures.first()._WinControl);
        return false;
    }
    if (!F_Are_Combo_Boxes_Chosen()) {
        return false;
    }
    if (fIs_Need_To_Same && !F_Are_Same_Texts()) {
        return false;
    }
    return true;
}

bool TvnForm_Button_n_StatusBar::F_Are_Combo_Boxes_Chosen()
{
    for (QWidget* control : fList_Of_WinControl) {
        auto* combo = qobject_cast<TvnComboBox*>(control);
        if (!combo) {
            continue;
        }
        const bool has_text = !combo->aText().isEmpty();
        // Reads as (editable or no entries) ? has_text : entry chosen. A list-only box with three
        // entries and index -1 fails even if it shows text, while one without entries is judged by
        // its text, as there is nothing to choose.
        const bool is_chosen = combo->aIs_Editable() || combo->count() == 0 ? has_text : combo->currentIndex() >= 0;
        if (!is_chosen) {
            F_Focus_Control_On_Page(combo);
            F_Show_Message(F_Word("WD0829").arg(F_Invalid_Control_Title(combo)), nullptr, true);
            return false;
        }
    }
    return true;
}

// Finds the first filled edit and compares it with the control directly after it in the list, so
// the two edits must be neighbours; later pairs are not compared. With "", "abc", "abc" the first
// is skipped, the second equals the third and the answer is true. It is also true when no edit is
// filled.
bool TvnForm_Button_n_StatusBar::F_Are_Same_Texts()
{
    for (int i = 0; i < fList_Of_WinControl.size(); ++i) {
        auto* edit = qobject_cast<TvnEdit*>(fList_Of_WinControl[i]);
        if (!edit || edit->aText().isEmpty()) {
            continue;
        }
        if (i + 1 >= fList_Of_WinControl.size()) {
            return false;
        }
        auto* next = qobject_cast<TvnEdit*>(fList_Of_WinControl[i + 1]);
        if (!next || next->aText() != edit->aText()) {
            F_Show_Message("내용이 동일하지 않습니다.", fForm, true);
            F_Focus_Control_On_Page(fList_Of_WinControl[i + 1]);
            return false;
        }
        return true;
    }
    return true;
}

// The loop ends at the first control that has a value. Index 0 already counts as a choice; a
// negative index does not. Controls of other kinds are passed over, so a list of nothing else ends
// in the message.
bool TvnForm_Button_n_StatusBar::F_Is_Ready_At_Least_One()
{
    if (fList_Of_WinControl.isEmpty()) {
        return true;
    }
    for (QWidget* control : fList_Of_WinControl) {
        if (auto* browse = qobject_cast<TvnBrowse*>(control); browse && !browse->aText().isEmpty()) {
            return true;
        }
        if (auto* edit = qobject_cast<TvnEdit*>(control); edit && !edit->aText().isEmpty()) {
            return true;
        }
        if (auto* radio = qobject_cast<TvnRadioGroup*>(control); radio && radio->ItemIndex() >= 0) {
            return true;
        }
        if (auto* combo = qobject_cast<TvnComboBox*>(control); combo && combo->currentIndex() >= 0) {
            return true;
        }
    }
    F_Show_Message("최소 한개 이상의 항목을 지정해 주시겠습니까 ? ", nullptr, true);
    return false;
}

// A missing edit or an empty text passes, so this check alone does not make the address a required
// field.
bool TvnForm_Button_n_StatusBar::F_Check_Valid_Email(TvnEdit* xcvnEdit)
{
    if (!xcvnEdit) {
        return true;
    }
    const QString text = xcvnEdit->aText();
    if (text.isEmpty() || F_Is_Valid_Email_Address(text)) {
        return true;
    }
    F_Focus_Control_On_Page(xcvnEdit);
    F_Show_Message(F_Word("WD0789"), fForm);
    return false;
}
