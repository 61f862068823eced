// The panel builders of TvnStatusBar.

#include "windows/statusbar/framework_status_bar.h"

#include "controls/action_link.h"
#include "controls/basic_action.h"
#include "controls/button.h"
#include "controls/combo_box.h"
#include "controls/edit.h"
#include "controls/html_label.h"
#include "controls/panel.h"
#include "controls/progress_bar.h"
#include "controls/spin_edit.h"
#include "controls/track_bar.h"
#include "core/words.h"
#include "windows/statusbar/status_bar_container_panel_style.h"
#include "windows/statusbar/status_bar_panel.h"
#include "windows/statusbar/status_bar_panels.h"
#include "windows/statusbar/status_bar_text_panel_style.h"

namespace {
// 22 is the panel width F_Create_Action_Button passes, so the option, refresh and status buttons
// share it with the action buttons; the check-box buttons take their panel width from the caller
// instead.
constexpr quint16 cButton_Panel_Width = 22;

// The container makes every child fill it, so a labelled control's caption label would cover the control.
template <class T>
void P_Drop_Caption_Label(T* xcControl)
{
    // The requires test is decided at compile time: a type without avnLabel() gets an empty
    // function, so F_Add_Container_Control can call this for its whole range of controls. Deleting
    // a null label does nothing. The delete is immediate, unlike deleteLater, so the label is gone
    // before the control is handed out.
    if constexpr (requires { xcControl->avnLabel(); }) {
        delete xcControl->avnLabel();
    }
}
// Stands in when the caller of F_Create_Option passes -1.
constexpr int cImageIndex_Option = 28;
constexpr int cImageIndex_Refresh = 12;

// Gives null when the panel's style is not a text style. Callers that have just set the text style
// class use the result unchecked; F_Add_Image_Panel_2 leaves the class as it finds it and
// therefore tests for null.
TvnStatusBar_Text_Panel_Style* F_Text_Style_Of(TvnStatusBar_Panel* xcPanel)
{
    return dynamic_cast<TvnStatusBar_Text_Panel_Style*>(xcPanel->Panel_Style());
}

// The action of a status-bar control; its hint becomes the control's.
void P_Bind_Action(QWidget* xcControl, TvnBasic_Action* xcAction)
{
    // A null action is allowed and leaves the control unbound. F_Create_Option and
    // F_Create_Button_Status rely on this and set image and hint themselves.
    if (!xcAction) {
        return;
    }
    // Buttons have a binding routine of their own; the track bars, spin edits and combo boxes
    // built below fall through to the general one.
    if (auto* button = qobject_cast<TvnButton*>(xcControl)) {
        P_Bind_Button_To_Action(button, xcAction, false);
    } else {
        P_Bind_Control_To_Action(xcControl, xcAction);
    }
}
}  // namespace

// Adds a panel with a container style and creates a T inside that container. The control is
// returned and the panel comes back through xvPanel, because most builders have to remember both.
// T needs a constructor that takes the parent widget; the container is that parent, so Qt deletes
// the control together with it.
template <class T>
T* TvnStatusBar::F_Add_Container_Control(quint16 xcWidth, TvnStatusBar_PanelBevel xcBevel,
                                         TvnStatusBar_Panel*& xvPanel)
{
    xvPanel = Panels()->Add();
    xvPanel->setPanel_Style_Class(TvnStatusBar_Container_Panel_Style::ClassRef());
    xvPanel->setBevel(xcBevel);
    xvPanel->setWidth(xcWidth);
    // The unchecked cast holds only because the container style class was set on this panel just
    // before. Reading Panel_Style() ahead of setPanel_Style_Class would give a style of another
    // type.
    auto* style = static_cast<TvnStatusBar_Container_Panel_Style*>(xvPanel->Panel_Style());
    T* control = new T(style->Container());
    P_Drop_Caption_Label(control);
    // Buttons start with no text of their own. The test is made at compile time because other
    // control types need not have a setText that takes a QString.
    if constexpr (std::is_base_of_v<TvnButton, T>) {
        control->setText(QString());
    }
    return control;
}

// Packs panel and control into one record. _WinControl is held as a base pointer, so a caller
// casts it back to the same T it asked for; casting to another type would be undefined. The text
// style field is not set here, since the panel carries a container style.
template <class T>
TRecord_StatusBar TvnStatusBar::F_Record_Of(quint16 xcWidth, TvnStatusBar_PanelBevel xcBevel)
{
    TRecord_StatusBar record;
    // One call fills two fields: the return value goes to _WinControl, while _vnPanel is written
    // through the reference parameter.
    record._WinControl = F_Add_Container_Control<T>(xcWidth, xcBevel, record._vnPanel);
    return record;
}

// Alignment and image belong to the style object and not to the panel, so the text style class has
// to be in place before the style is fetched and filled. No child control is created; the panel
// itself shows the text.
TvnStatusBar_Panel* TvnStatusBar::F_Add_Text_Panel(quint16 xcWidth, TAlignment xcAlignment, int xcImageIndex)
{
    TvnStatusBar_Panel* panel = Panels()->Add();
    panel->setPanel_Style_Class(TvnStatusBar_Text_Panel_Style::ClassRef());
    panel->setBevel(TvnStatusBar_PanelBevel::dxpbLowered);
    panel->setWidth(xcWidth);
    TvnStatusBar_Text_Panel_Style* style = F_Text_Style_Of(panel);
    style->setAlignment(xcAlignment);
    style->setImageIndex(xcImageIndex);
    return panel;
}

// Same steps as F_Add_Text_Panel, but with a fixed width of 20 and a raised bevel. It returns the
// style instead of the panel, so the caller can change the image directly.
TvnStatusBar_Text_Panel_Style* TvnStatusBar::F_Add_Image_Panel(int xcImageIndex, TAlignment xcAlignment)
{
    TvnStatusBar_Panel* panel = Panels()->Add();
    panel->setPanel_Style_Class(TvnStatusBar_Text_Panel_Style::ClassRef());
    panel->setWidth(20);
    panel->setBevel(TvnStatusBar_PanelBevel::dxpbRaised);
    TvnStatusBar_Text_Panel_Style* style = F_Text_Style_Of(panel);
    style->setAlignment(xcAlignment);
    style->setImageIndex(xcImageIndex);
    return style;
}

// Unlike F_Add_Image_Panel, this sets no style class and works with the style that Add gave the
// panel. If that is not a text style, the style field is null, alignment and image are skipped,
// and the caller gets a record with only the panel filled.
TRecord_StatusBar TvnStatusBar::F_Add_Image_Panel_2(quint16 xcWidth)
{
    TRecord_StatusBar record;
    record._vnPanel = Panels()->Add();
    record._vnPanel->setWidth(xcWidth);
    record._vnPanel->setBevel(TvnStatusBar_PanelBevel::dxpbRaised);
    record._StatusBar_Text_Panel_Style = F_Text_Style_Of(record._vnPanel);
    if (record._StatusBar_Text_Panel_Style) {
        record._StatusBar_Text_Panel_Style->setAlignment(TAlignment::taCenter);
        // F_Create_Status replaces this -1 with its own image index right after the call.
        record._StatusBar_Text_Panel_Style->setImageIndex(-1);
    }
    return record;
}

// Shorthand for callers that need only the control: it runs the _2 variant and drops the panel
// pointer. The cast is valid because that variant creates exactly this type. The edit, button and
// combo box pairs work the same way.
TvnProgressBar* TvnStatusBar::F_Add_vnProgressBar(quint16 xcWidth, int xcMaximum)
{
    return static_cast<TvnProgressBar*>(F_Add_vnProgressBar_2(xcWidth, xcMaximum)._WinControl);
}

// The maximum is set before the position, so the starting position is given against the final
// range. With the 100 that F_Create_ProgressBar passes, position 1 is one hundredth of the
// maximum.
TRecord_StatusBar TvnStatusBar::F_Add_vnProgressBar_2(quint16 xcWidth, int xcMaximum)
{
    TRecord_StatusBar record = F_Record_Of<TvnProgressBar>(xcWidth, TvnStatusBar_PanelBevel::dxpbNone);
    auto* progress = static_cast<TvnProgressBar*>(record._WinControl);
    progress->P_Set_Show_Type(TEnum_Progress_Show_Type::pst_Percent);
    progress->P_Set_Maximum(xcMaximum);
    progress->P_Init(-1);
    progress->P_Set_Position(1);
    return record;
}

TRecord_StatusBar TvnStatusBar::F_Add_vnSpinEdit_2(quint16 xcWidth)
{
    return F_Record_Of<TvnSpinEdit>(xcWidth, TvnStatusBar_PanelBevel::dxpbNone);
}

TRecord_StatusBar TvnStatusBar::F_Add_vnTrackBar_2(quint16 xcWidth)
{
    return F_Record_Of<TvnTrackBar>(xcWidth, TvnStatusBar_PanelBevel::dxpbNone);
}

TvnEdit* TvnStatusBar::F_Add_vnEdit(quint16 xcWidth)
{
    return static_cast<TvnEdit*>(F_Add_vnEdit_2(xcWidth)._WinControl);
}

// The caption label is dropped twice on this path: once in F_Add_Container_Control and once more
// at the end, which is why that last call has to stay behind P_Init.
TRecord_StatusBar TvnStatusBar::F_Add_vnEdit_2(quint16 xcWidth)
{
    TRecord_StatusBar record = F_Record_Of<TvnEdit>(xcWidth, TvnStatusBar_PanelBevel::dxpbNone);
    auto* edit = static_cast<TvnEdit*>(record._WinControl);
    // P_Init makes the caption label again.
    edit->P_Init();
    P_Drop_Caption_Label(edit);
    return record;
}

// Not a shorthand for F_Add_vnHTMLabel_2: this one moves the text to the top and leaves the size
// alone, while the other sets the label's width and leaves the alignment alone.
TvnHTMLabel* TvnStatusBar::F_Add_vnHTMLabel(quint16 xcWidth)
{
    TvnStatusBar_Panel* panel = nullptr;
    auto* label = F_Add_Container_Control<TvnHTMLabel>(xcWidth, TvnStatusBar_PanelBevel::dxpbRaised, panel);
    // The mask keeps the horizontal part and throws away the vertical one before AlignTop is
    // added. For example AlignRight with AlignVCenter (0x82) becomes 0x02 after the mask and 0x22,
    // right and top, after the or. Adding AlignTop without the mask would leave two vertical flags
    // set.
    label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    return label;
}

TRecord_StatusBar TvnStatusBar::F_Add_vnHTMLabel_2(quint16 xcWidth)
{
    TRecord_StatusBar record = F_Record_Of<TvnHTMLabel>(xcWidth, TvnStatusBar_PanelBevel::dxpbRaised);
    // Only the width changes; the current height is read back and passed on.
    record._WinControl->resize(xcWidth, record._WinControl->height());
    return record;
}

TvnButton* TvnStatusBar::F_Add_vnButton(quint16 xcWidth)
{
    return static_cast<TvnButton*>(F_Add_vnButton_2(xcWidth)._WinControl);
}

TRecord_StatusBar TvnStatusBar::F_Add_vnButton_2(quint16 xcWidth)
{
    TRecord_StatusBar record = F_Record_Of<TvnButton>(xcWidth, TvnStatusBar_PanelBevel::dxpbNone);
    // The button shares the bar's image list, so the image indexes that later builders set refer
    // to that list. F_Add_vnButton_CheckBox2 does not do this, and F_Create_Button_CheckBox makes
    // up for it.
    static_cast<TvnButton*>(record._WinControl)->P_Set_Images(Images());
    return record;
}

TvnComboBox* TvnStatusBar::F_Add_vnComboBox(quint16 xcWidth)
{
    return static_cast<TvnComboBox*>(F_Add_vnComboBox_2(xcWidth)._WinControl);
}

TRecord_StatusBar TvnStatusBar::F_Add_vnComboBox_2(quint16 xcWidth)
{
    return F_Record_Of<TvnComboBox>(xcWidth, TvnStatusBar_PanelBevel::dxpbNone);
}

TvnPanel* TvnStatusBar::F_Add_vnPanel(quint16 xcWidth)
{
    TvnStatusBar_Panel* panel = nullptr;
    auto* control = F_Add_Container_Control<TvnPanel>(xcWidth, TvnStatusBar_PanelBevel::dxpbNone, panel);
    control->adjustSize();
    return control;
}

// Starts the button at the panel's width and the full height of the bar. No image list is assigned
// at this stage.
TRecord_StatusBar TvnStatusBar::F_Add_vnButton_CheckBox2(quint16 xcWidth)
{
    TRecord_StatusBar record = F_Record_Of<TvnButton>(xcWidth, TvnStatusBar_PanelBevel::dxpbNone);
    record._WinControl->resize(record._vnPanel->Width(), height());
    return record;
}

// The two reference parameters are slots in f chosen by the caller, which is how the bar remembers
// the pair. Each call adds a further panel and overwrites the slots, so after a second call for
// the same slot they point at the newer panel and button.
TvnButton* TvnStatusBar::F_Create_Action_Button(TvnBasic_Action* xcAction, TvnStatusBar_Panel*& xvPanel,
                                                TvnButton*& xvButton)
{
    const TRecord_StatusBar record = F_Add_vnButton_2(cButton_Panel_Width);
    xvPanel = record._vnPanel;
    xvButton = static_cast<TvnButton*>(record._WinControl);
    P_Bind_Action(xvButton, xcAction);
    return xvButton;
}

// One index addresses both arrays, which keeps a button and its panel paired under the same
// enumerator.
TvnButton* TvnStatusBar::F_Create_Button(TEnum_StatusBar_Button xcButton, TvnBasic_Action* xcAction)
{
    const std::size_t index = F_Index(xcButton);
    return F_Create_Action_Button(xcAction, f.fvnStatusBar_Panel_For_Button[index], f.fvnButton[index]);
}

// xcWidth is applied to the button alone; the panel was created with cButton_Panel_Width. The
// resize comes after the binding, and the height is kept.
TvnButton* TvnStatusBar::F_Create_Button_Of_Width(TEnum_StatusBar_Button xcButton, TvnBasic_Action* xcAction,
                                                  quint16 xcWidth)
{
    TvnButton* button = F_Create_Button(xcButton, xcAction);
    button->resize(xcWidth, button->height());
    return button;
}

// Builds a button that opens a popup menu instead of running an action, hence the null action.
TvnButton* TvnStatusBar::F_Create_Option(const TNotifyEvent& xcEvent, int xcImageIndex)
{
    TvnButton* button = F_Create_Action_Button(nullptr, f.fvnStatusBar_Panel_For_Option, f.fvnButton_Option);
    // -1 selects the default image, so -1 gives 28 while 5 stays 5.
    button->P_Set_ImageIndex(xcImageIndex == -1 ? cImageIndex_Option : xcImageIndex);
    // With no action bound there is no hint to take over, so the text is looked up here.
    button->setToolTip(F_Word(QStringLiteral("WD0014")));
    // The handler is in place before the click is switched to open the menu, so no click can open
    // it without the handler.
    button->P_Set_On_Popup(xcEvent);
    button->P_Set_Is_On_Click_PopUpMenu(true);
    return button;
}

// Returns the panel, as callers show or hide the field through it; the edit itself is kept in
// f.fvnEdit_Search.
TvnStatusBar_Panel* TvnStatusBar::F_Create_vnEdit_Search()
{
    const TRecord_StatusBar record = F_Add_vnEdit_2(100);
    f.fvnStatusBar_Panel_For_Edit_Search = record._vnPanel;
    f.fvnEdit_Search = static_cast<TvnEdit*>(record._WinControl);
    return record._vnPanel;
}

TvnButton* TvnStatusBar::F_Create_vnButton_Refresh(TvnBasic_Action* xcAction)
{
    TvnButton* button =
        F_Create_Action_Button(xcAction, f.fvnStatusBar_Panel_For_Button_Refresh, f.fvnButton_Refresh);
    // Set after the binding, so this image replaces one that the action may have put on the
    // button.
    button->P_Set_ImageIndex(cImageIndex_Refresh);
    return button;
}

// This and the following named builders differ only in the enumerator, which selects the slot in
// f. A null action is accepted and gives an unbound button.
TvnButton* TvnStatusBar::F_Create_vnButton_Add(TvnBasic_Action* xcAction)
{
    return F_Create_Button(TEnum_StatusBar_Button::sbb_Add, xcAction);
}

TvnButton* TvnStatusBar::F_Create_vnButton_Save(TvnBasic_Action* xcAction)
{
    return F_Create_Button(TEnum_StatusBar_Button::sbb_Save, xcAction);
}

TvnButton* TvnStatusBar::F_Create_vnButton_Search(TvnBasic_Action* xcAction)
{
    return F_Create_Button(TEnum_StatusBar_Button::sbb_Search, xcAction);
}

TvnButton* TvnStatusBar::F_Create_vnButton_Show(TvnBasic_Action* xcAction)
{
    return F_Create_Button(TEnum_StatusBar_Button::sbb_Show, xcAction);
}

TvnButton* TvnStatusBar::F_Create_vnButton_Delete(TvnBasic_Action* xcAction)
{
    return F_Create_Button(TEnum_StatusBar_Button::sbb_Delete, xcAction);
}

TvnButton* TvnStatusBar::F_Create_vnButton_Before(TvnBasic_Action* xcAction)
{
    return F_Create_Button(TEnum_StatusBar_Button::sbb_Before, xcAction);
}

TvnButton* TvnStatusBar::F_Create_vnButton_Next(TvnBasic_Action* xcAction)
{
    return F_Create_Button(TEnum_StatusBar_Button::sbb_Next, xcAction);
}

TvnButton* TvnStatusBar::F_Create_vnButton_Record(TvnBasic_Action* xcAction)
{
    return F_Create_Button(TEnum_StatusBar_Button::sbb_Record, xcAction);
}

TvnButton* TvnStatusBar::F_Create_vnButton_Play(TvnBasic_Action* xcAction)
{
    return F_Create_Button(TEnum_StatusBar_Button::sbb_Play, xcAction);
}

TvnButton* TvnStatusBar::F_Create_vnButton_Stop(TvnBasic_Action* xcAction)
{
    return F_Create_Button(TEnum_StatusBar_Button::sbb_Stop, xcAction);
}

// Returns the panel where its sisters return the button. The panel is read back from the slot that
// F_Create_Button has just filled, so the order of the two calls matters.
TvnStatusBar_Panel* TvnStatusBar::F_Create_vnButton_Cancel_T(TvnBasic_Action* xcAction)
{
    F_Create_Button(TEnum_StatusBar_Button::sbb_Cancel_T, xcAction);
    return F_vnStatusBar_Panel_For_Button(TEnum_StatusBar_Button::sbb_Cancel_T);
}

TvnButton* TvnStatusBar::F_Create_vnButton_1(TvnBasic_Action* xcAction, quint16 xcWidth)
{
    return F_Create_Button_Of_Width(TEnum_StatusBar_Button::sbb_1, xcAction, xcWidth);
}

TvnButton* TvnStatusBar::F_Create_vnButton_2(TvnBasic_Action* xcAction, quint16 xcWidth)
{
    return F_Create_Button_Of_Width(TEnum_StatusBar_Button::sbb_2, xcAction, xcWidth);
}

TvnButton* TvnStatusBar::F_Create_vnButton_3(TvnBasic_Action* xcAction, quint16 xcWidth)
{
    return F_Create_Button_Of_Width(TEnum_StatusBar_Button::sbb_3, xcAction, xcWidth);
}

// xcIndex counts from 0 and must be a valid position in both check-box arrays; the named builders
// _1 to _3 pass 0 to 2.
TvnButton* TvnStatusBar::F_Create_Button_CheckBox(int xcIndex, TvnBasic_Action* xcAction, quint16 xcWidth)
{
    const auto index = static_cast<std::size_t>(xcIndex);
    const TRecord_StatusBar record = F_Add_vnButton_CheckBox2(xcWidth);
    f.fvnStatusBar_Panel_For_Button_CheckBox[index] = record._vnPanel;
    auto* button = static_cast<TvnButton*>(record._WinControl);
    f.fvnButton_CheckBox[index] = button;
    // Assigned before the binding, so the image list is already there when the action is attached.
    button->P_Set_Images(Images());
    P_Bind_Action(button, xcAction);
    // Sets the requested width again after the binding; the height remains whatever the button has
    // by then.
    button->resize(xcWidth, button->height());
    return button;
}

TvnButton* TvnStatusBar::F_Create_vnButton_CheckBox_1(TvnBasic_Action* xcAction, quint16 xcWidth)
{
    return F_Create_Button_CheckBox(0, xcAction, xcWidth);
}

TvnButton* TvnStatusBar::F_Create_vnButton_CheckBox_2(TvnBasic_Action* xcAction, quint16 xcWidth)
{
    return F_Create_Button_CheckBox(1, xcAction, xcWidth);
}

TvnButton* TvnStatusBar::F_Create_vnButton_CheckBox_3(TvnBasic_Action* xcAction, quint16 xcWidth)
{
    return F_Create_Button_CheckBox(2, xcAction, xcWidth);
}

// The panel, the control and the slot index all follow from xcTrackBar, so the six named builders
// below differ only in the enumerator.
TvnTrackBar* TvnStatusBar::F_Create_TrackBar(TEnum_StatusBar_TrackBar xcTrackBar, TvnBasic_Action* xcAction,
                                             quint16 xcWidth)
{
    const std::size_t index = F_Index(xcTrackBar);
    const TRecord_StatusBar record = F_Add_vnTrackBar_2(xcWidth);
    // Overrides the bevel dxpbNone with which F_Add_vnTrackBar_2 created the panel.
    record._vnPanel->setBevel(TvnStatusBar_PanelBevel::dxpbRaised);
    f.fvnStatusBar_Panel_For_TrackBar[index] = record._vnPanel;
    f.fvnTrackBar[index] = static_cast<TvnTrackBar*>(record._WinControl);
    P_Bind_Action(record._WinControl, xcAction);
    return f.fvnTrackBar[index];
}

TvnTrackBar* TvnStatusBar::F_Create_vnTrackBar_1(TvnBasic_Action* xcAction, quint16 xcWidth)
{
    return F_Create_TrackBar(TEnum_StatusBar_TrackBar::sbtb_1, xcAction, xcWidth);
}

TvnTrackBar* TvnStatusBar::F_Create_vnTrackBar_2(TvnBasic_Action* xcAction, quint16 xcWidth)
{
    return F_Create_TrackBar(TEnum_StatusBar_TrackBar::sbtb_2, xcAction, xcWidth);
}

TvnTrackBar* TvnStatusBar::F_Create_vnTrackBar_3(TvnBasic_Action* xcAction, quint16 xcWidth)
{
    return F_Create_TrackBar(TEnum_StatusBar_TrackBar::sbtb_3, xcAction, xcWidth);
}

TvnTrackBar* TvnStatusBar::F_Create_vnTrackBar_Volumn(TvnBasic_Action* xcAction, quint16 xcWidth)
{
    return F_Create_TrackBar(TEnum_StatusBar_TrackBar::sbtb_Volumn, xcAction, xcWidth);
}

TvnTrackBar* TvnStatusBar::F_Create_vnTrackBar_Mic(TvnBasic_Action* xcAction, quint16 xcWidth)
{
    return F_Create_TrackBar(TEnum_StatusBar_TrackBar::sbtb_Mic, xcAction, xcWidth);
}

TvnTrackBar* TvnStatusBar::F_Create_vnTrackBar_Zoom(TvnBasic_Action* xcAction, quint16 xcWidth)
{
    return F_Create_TrackBar(TEnum_StatusBar_TrackBar::sbtb_Zoom, xcAction, xcWidth);
}

// The number in a named builder is one higher than the index: F_Create_vnSpinEdit_3 fills slot 2.
// xcIndex must be a valid position in both arrays.
TvnSpinEdit* TvnStatusBar::F_Create_SpinEdit(int xcIndex, TvnBasic_Action* xcAction, quint16 xcWidth)
{
    const auto index = static_cast<std::size_t>(xcIndex);
    const TRecord_StatusBar record = F_Add_vnSpinEdit_2(xcWidth);
    f.fvnStatusBar_Panel_For_SpinEdit[index] = record._vnPanel;
    f.fvnSpinEdit[index] = static_cast<TvnSpinEdit*>(record._WinControl);
    P_Bind_Action(record._WinControl, xcAction);
    return f.fvnSpinEdit[index];
}

TvnSpinEdit* TvnStatusBar::F_Create_vnSpinEdit_1(TvnBasic_Action* xcAction, quint16 xcWidth)
{
    return F_Create_SpinEdit(0, xcAction, xcWidth);
}

TvnSpinEdit* TvnStatusBar::F_Create_vnSpinEdit_2(TvnBasic_Action* xcAction, quint16 xcWidth)
{
    return F_Create_SpinEdit(1, xcAction, xcWidth);
}

TvnSpinEdit* TvnStatusBar::F_Create_vnSpinEdit_3(TvnBasic_Action* xcAction, quint16 xcWidth)
{
    return F_Create_SpinEdit(2, xcAction, xcWidth);
}

// Panel and combo box are stored under the same index before the action is bound, so the slots are
// already filled if the binding causes a callback into the bar.
TvnComboBox* TvnStatusBar::F_Create_ComboBox(int xcIndex, TvnBasic_Action* xcAction, quint16 xcWidth)
{
    const auto index = static_cast<std::size_t>(xcIndex);
    const TRecord_StatusBar record = F_Add_vnComboBox_2(xcWidth);
    f.fvnStatusBar_Panel_For_ComboBox[index] = record._vnPanel;
    f.fvnComboBox[index] = static_cast<TvnComboBox*>(record._WinControl);
    P_Bind_Action(record._WinControl, xcAction);
    return f.fvnComboBox[index];
}

TvnComboBox* TvnStatusBar::F_Create_vnComboBox_1(TvnBasic_Action* xcAction, quint16 xcWidth)
{
    return F_Create_ComboBox(0, xcAction, xcWidth);
}

TvnComboBox* TvnStatusBar::F_Create_vnComboBox_2(TvnBasic_Action* xcAction, quint16 xcWidth)
{
    return F_Create_ComboBox(1, xcAction, xcWidth);
}

// Builds a bar 40 wide with a maximum of 100 and stores it in the two slots passed by reference.
// The returned panel is the same pointer as xvPanel.
TvnStatusBar_Panel* TvnStatusBar::F_Create_ProgressBar(TEnum_Progress_Design_Style xcStyle,
                                                       TvnStatusBar_Panel*& xvPanel,
                                                       TvnProgressBar*& xvProgressBar)
{
    const TRecord_StatusBar record = F_Add_vnProgressBar_2(40, 100);
    xvPanel = record._vnPanel;
    xvProgressBar = static_cast<TvnProgressBar*>(record._WinControl);
    xvProgressBar->P_Set_Style(xcStyle);
    // F_Add_vnProgressBar_2 has already run P_Init once, but before the style was known; it runs
    // again so that initialization also happens with xcStyle set.
    xvProgressBar->P_Init(-1);
    return xvPanel;
}

// This bar and the item bar differ only in colour style and slot, which lets both be shown side by
// side and still be told apart.
TvnStatusBar_Panel* TvnStatusBar::F_Create_vnProgressBar_Total_T()
{
    return F_Create_ProgressBar(TEnum_Progress_Design_Style::pds_Lime, f.fvnStatusBar_Panel_For_ProgressBar_Total_T,
                                f.fvnProgressBar_Total_T);
}

TvnStatusBar_Panel* TvnStatusBar::F_Create_vnProgressBar_Item_T()
{
    return F_Create_ProgressBar(TEnum_Progress_Design_Style::pds_Red, f.fvnStatusBar_Panel_For_ProgressBar_Item_T,
                                f.fvnProgressBar_Item_T);
}

TvnStatusBar_Panel* TvnStatusBar::F_Create_vnProgressBar_3(TEnum_Progress_Design_Style xcStyle)
{
    return F_Create_ProgressBar(xcStyle, f.fvnStatusBar_Panel_For_ProgressBar_3, f.fvnProgressBar_3);
}

// Label and panel share one index in their arrays. The panel starts 100 wide, and the line spacing
// is set here, whereas F_Create_Hint leaves it as the label has it.
TvnHTMLabel* TvnStatusBar::F_Create_HTMLabel(int xcIndex)
{
    const auto index = static_cast<std::size_t>(xcIndex);
    const TRecord_StatusBar record = F_Add_vnHTMLabel_2(100);
    f.fvnStatusBar_Panel_For_HTMLabel[index] = record._vnPanel;
    f.fvnHTMLabel[index] = static_cast<TvnHTMLabel*>(record._WinControl);
    f.fvnHTMLabel[index]->P_Set_Line_Spacing(4);
    return f.fvnHTMLabel[index];
}

TvnHTMLabel* TvnStatusBar::F_Create_vnHTMLabel_1()
{
    return F_Create_HTMLabel(0);
}

TvnHTMLabel* TvnStatusBar::F_Create_vnHTMLabel_2()
{
    return F_Create_HTMLabel(1);
}

// Fills the label that P_Set_Hint writes to. Before this has run, P_Set_Hint stores the text but
// has no label to put it in.
TvnHTMLabel* TvnStatusBar::F_Create_Hint()
{
    const TRecord_StatusBar record = F_Add_vnHTMLabel_2(100);
    f.fvnStatusBar_Panel_For_Hint = record._vnPanel;
    f.fvnHTMLabel_Hint = static_cast<TvnHTMLabel*>(record._WinControl);
    return f.fvnHTMLabel_Hint;
}

// Only the panel is remembered, because a text panel has no child control. The named builders _1
// to _7 pass the indexes 0 to 6.
TvnStatusBar_Panel* TvnStatusBar::F_Create_Text(int xcIndex, quint16 xcWidth, TAlignment xcAlignment,
                                                int xcImageIndex)
{
    TvnStatusBar_Panel* panel = F_Add_Text_Panel(xcWidth, xcAlignment, xcImageIndex);
    f.fvnStatusBar_Panel_For_Text[static_cast<std::size_t>(xcIndex)] = panel;
    return panel;
}

TvnStatusBar_Panel* TvnStatusBar::F_Create_Text_1(quint16 xcWidth, TAlignment xcAlignment, int xcImageIndex)
{
    return F_Create_Text(0, xcWidth, xcAlignment, xcImageIndex);
}

TvnStatusBar_Panel* TvnStatusBar::F_Create_Text_2(quint16 xcWidth, TAlignment xcAlignment, int xcImageIndex)
{
    return F_Create_Text(1, xcWidth, xcAlignment, xcImageIndex);
}

TvnStatusBar_Panel* TvnStatusBar::F_Create_Text_3(quint16 xcWidth, TAlignment xcAlignment, int xcImageIndex)
{
    return F_Create_Text(2, xcWidth, xcAlignment, xcImageIndex);
}

TvnStatusBar_Panel* TvnStatusBar::F_Create_Text_4(quint16 xcWidth, TAlignment xcAlignment, int xcImageIndex)
{
    return F_Create_Text(3, xcWidth, xcAlignment, xcImageIndex);
}

TvnStatusBar_Panel* TvnStatusBar::F_Create_Text_5(quint16 xcWidth, TAlignment xcAlignment, int xcImageIndex)
{
    return F_Create_Text(4, xcWidth, xcAlignment, xcImageIndex);
}

TvnStatusBar_Panel* TvnStatusBar::F_Create_Text_6(quint16 xcWidth, TAlignment xcAlignment, int xcImageIndex)
{
    return F_Create_Text(5, xcWidth, xcAlignment, xcImageIndex);
}

TvnStatusBar_Panel* TvnStatusBar::F_Create_Text_7(quint16 xcWidth, TAlignment xcAlignment, int xcImageIndex)
{
    return F_Create_Text(6, xcWidth, xcAlignment, xcImageIndex);
}

// Stores the style next to the panel, so the status image can be changed later without another
// lookup. The result is null when the panel has no text style, and callers have to allow for that.
TvnStatusBar_Text_Panel_Style* TvnStatusBar::F_Create_Status(int xcIndex, int xcImageIndex, quint16 xcWidth)
{
    const auto index = static_cast<std::size_t>(xcIndex);
    const TRecord_StatusBar record = F_Add_Image_Panel_2(xcWidth);
    f.fvnStatusBar_Panel_For_Status[index] = record._vnPanel;
    f.fvnStatus[index] = record._StatusBar_Text_Panel_Style;
    if (f.fvnStatus[index]) {
        f.fvnStatus[index]->setImageIndex(xcImageIndex);
    }
    return f.fvnStatus[index];
}

TvnStatusBar_Text_Panel_Style* TvnStatusBar::F_Create_vnStatus_1(int xcImageIndex, quint16 xcWidth)
{
    return F_Create_Status(0, xcImageIndex, xcWidth);
}

TvnStatusBar_Text_Panel_Style* TvnStatusBar::F_Create_vnStatus_2(int xcImageIndex, quint16 xcWidth)
{
    return F_Create_Status(1, xcImageIndex, xcWidth);
}

TvnStatusBar_Text_Panel_Style* TvnStatusBar::F_Create_vnStatus_3(int xcImageIndex, quint16 xcWidth)
{
    return F_Create_Status(2, xcImageIndex, xcWidth);
}

// A button used as an indicator: it has no action, only an image.
TvnButton* TvnStatusBar::F_Create_Button_Status(int xcIndex, int xcImageIndex)
{
    const auto index = static_cast<std::size_t>(xcIndex);
    TvnButton* button = F_Create_Action_Button(nullptr, f.fvnStatusBar_Panel_For_Button_Status[index],
                                               f.fvnButton_Status[index]);
    button->P_Set_ImageIndex(xcImageIndex);
    // An empty tool tip makes Qt show none.
    button->setToolTip(QString());
    return button;
}

TvnButton* TvnStatusBar::F_Create_vnButton_Status_1(int xcImageIndex)
{
    return F_Create_Button_Status(0, xcImageIndex);
}

TvnButton* TvnStatusBar::F_Create_vnButton_Status_2(int xcImageIndex)
{
    return F_Create_Button_Status(1, xcImageIndex);
}
