/*
 * Builds a row of controls, each made as a child of the strip, bound to its action if one is
 * given, and then placed to the right of the left-aligned controls already there. Buttons of every
 * sort first pass through one set-up step that hands them the strip's form and images as they are
 * at that moment. Both should therefore be set before the first button is made, since a later
 * change does not reach existing buttons.
 */
#include "controls/speed_button_strip.h"

#include "controls/action_link.h"
#include "controls/button.h"
#include "controls/combo_box.h"
#include "controls/control_align.h"
#include "controls/edit.h"
#include "controls/font_size_button.h"
#include "controls/image_list.h"
#include "controls/spin_edit.h"

namespace {

constexpr int cStrip_Height = 24;

} // namespace

TvnPanel_SpeedButton::TvnPanel_SpeedButton(QWidget* xcParent)
    : TvnPanel(xcParent)
{
    resize(width(), cStrip_Height);
    P_Set_Align(this, TAlign::alTop);
}

TvnImageList* TvnPanel_SpeedButton::avnImageList() const
{
    return fImageList;
}

void TvnPanel_SpeedButton::P_Place(QWidget* xcControl, int xcWidth)
{
    // Placed after the controls made before it, so that the left alignment keeps the order they were made in.
    int vLeft = 0;
    // Only direct children count, because their geometry is in the strip's own coordinates; an
    // editor's inner widgets are measured from the editor.
    for (const QWidget* vControl : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (vControl != xcControl && F_Align(vControl) == TAlign::alLeft) {
            // QRect::right() is the last pixel inside the control, hence the + 1: a control at 0
            // with width 30 ends at 29, and the next starts at 30.
            vLeft = qMax(vLeft, vControl->geometry().right() + 1);
        }
    }
    xcControl->setGeometry(vLeft, 0, xcWidth, xcControl->height());
    P_Set_Align(xcControl, TAlign::alLeft);
}

void TvnPanel_SpeedButton::P_Set_Up_Button(TvnButton* xcButton, TvnBasic_Action* xcAction, int xcWidth,
                                           bool xcIs_Caption)
{
    xcButton->P_Set_Form(fForm);
    xcButton->P_Set_Images(fImageList);
    if (xcAction) {
        P_Bind_Button_To_Action(xcButton, xcAction, xcIs_Caption);
    }
    // Runs after the binding, so that a text the action gave the button is cleared too, and also
    // for a button without an action.
    if (!xcIs_Caption) {
        xcButton->setText(QString());
    }
    P_Place(xcButton, xcWidth);
}

TvnButton* TvnPanel_SpeedButton::F_Create_vnButton(TvnBasic_Action* xcAction, int xcWidth, bool xcIs_Caption)
{
    auto* vButton = new TvnButton(this);
    P_Set_Up_Button(vButton, xcAction, xcWidth, xcIs_Caption);
    return vButton;
}

TvnButton* TvnPanel_SpeedButton::F_Create_vnButton_CheckBox(TvnBasic_Action* xcAction, int xcWidth,
                                                            bool xcIs_Caption)
{
    TvnButton* vButton = F_Create_vnButton(xcAction, xcWidth, xcIs_Caption);
    vButton->P_Set_Button_Style(TEnum_Button_Style::bs_Check);
    return vButton;
}

TvnButton_Font_Size* TvnPanel_SpeedButton::F_Create_vnButton_Font_Size(int xcWidth, bool xcIs_Caption)
{
    auto* vButton = new TvnButton_Font_Size(this);
    P_Set_Up_Button(vButton, nullptr, xcWidth, xcIs_Caption);
    return vButton;
}

TvnSpinEdit* TvnPanel_SpeedButton::F_Create_vnSpinEdit(TvnBasic_Action* xcAction, int xcWidth)
{
    auto* vSpinEdit = new TvnSpinEdit(this);
    if (xcAction) {
        P_Bind_Control_To_Action(vSpinEdit, xcAction);
    }
    P_Place(vSpinEdit, xcWidth);
    return vSpinEdit;
}

TvnEdit* TvnPanel_SpeedButton::F_Create_vnEdit(TvnBasic_Action* xcAction, int xcWidth)
{
    auto* vEdit = new TvnEdit(this);
    if (xcAction) {
        P_Bind_Control_To_Action(vEdit, xcAction);
    }
    P_Place(vEdit, xcWidth);
    vEdit->P_Init();
    return vEdit;
}

TvnComboBox* TvnPanel_SpeedButton::F_Create_vnComboBox(int xcWidth)
{
    auto* vComboBox = new TvnComboBox(this);
    P_Place(vComboBox, xcWidth);
    return vComboBox;
}
