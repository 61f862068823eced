/*
 * Builds a fixed row of buttons and combo boxes and fills its background from a shared styler.
 * Both button factories go through F_New_Button, which hands the new button the images held at
 * that moment, so images set later do not reach buttons already made. Setting a styler connects
 * its changed signal to P_Apply_Styler, which turns the colours into a palette, or restores the
 * default palette when there is no styler.
 */
#include "controls/tool_bar.h"

#include "controls/button.h"
#include "controls/action_link.h"
#include "controls/combo_box.h"
#include "controls/image_list.h"
#include "controls/tool_bar_styler.h"

#include <QLinearGradient>

#include <QWidgetAction>

namespace {

constexpr int cTool_Bar_Height = 21;
constexpr int cTool_Button_Height = 24;

} // namespace

TvnToolBar::TvnToolBar(QWidget* xcParent)
    : QToolBar(xcParent)
{
    setMovable(false);
    setFloatable(false);
    resize(1, cTool_Bar_Height);
}

TvnImageList* TvnToolBar::aImages() const
{
    return fImages;
}

TvnToolbarOfficeStyler* TvnToolBar::aToolBarStyler() const
{
    return fStyler;
}

void TvnToolBar::P_Set_ToolBarStyler(TvnToolbarOfficeStyler* xcStyler)
{
    // Dropping the old connection keeps a replaced styler from recolouring this tool bar, and the
    // same styler, set twice, from being connected twice.
    if (fStyler) {
        disconnect(fStyler, nullptr, this, nullptr);
    }
    fStyler = xcStyler;
    if (fStyler) {
        connect(fStyler, &TvnToolbarOfficeStyler::changed, this, &TvnToolBar::P_Apply_Styler);
    }
    P_Apply_Styler();
}

void TvnToolBar::P_Apply_Styler()
{
    if (!fStyler) {
        setPalette(QPalette());
        setAutoFillBackground(false);
        return;
    }
    const TRecord_Gradient_Colors& vColor = fStyler->aColors().Color;
    const bool vIs_Vertical = vColor.Direction == TGradient_Direction::gdVertical;
    QLinearGradient vGradient(0, 0, vIs_Vertical ? 0 : 1, vIs_Vertical ? 1 : 0);
    // The end points run from 0 to 1 across the painted area, so the gradient stretches with the
    // tool bar and needs no new palette on a resize.
    vGradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    vGradient.setColorAt(0, F_Color_From_BGR(vColor.Color));
    vGradient.setColorAt(1, F_Color_From_BGR(vColor.ColorTo));
    QPalette vPalette = palette();
    vPalette.setBrush(QPalette::Window, vGradient);
    setPalette(vPalette);
    setAutoFillBackground(true);
}

TvnButton* TvnToolBar::F_New_Button(bool xcIs_Check, TvnBasic_Action* xcAction, int xcWidth, bool xcIs_Caption)
{
    auto* vButton = new TvnButton(this);
    vButton->P_Set_Images(fImages);
    if (xcIs_Check) {
        vButton->P_Set_Button_Style(TEnum_Button_Style::bs_Check);
    }
    if (xcAction) {
        P_Bind_Button_To_Action(vButton, xcAction, xcIs_Caption);
    }
    vButton->setFixedSize(xcWidth, cTool_Button_Height);
    // Cleared after the binding, so that a caption the action brings goes as well.
    if (!xcIs_Caption) {
        vButton->setText(QString());
    }
    addWidget(vButton);
    return vButton;
}

TvnButton* TvnToolBar::F_Create_vnButton(TvnBasic_Action* xcAction, int xcWidth, bool xcIs_Caption)
{
    return F_New_Button(false, xcAction, xcWidth, xcIs_Caption);
}

TvnButton* TvnToolBar::F_Create_vnButton_CheckBox(TvnBasic_Action* xcAction, int xcWidth, bool xcIs_Caption)
{
    return F_New_Button(true, xcAction, xcWidth, xcIs_Caption);
}

TvnComboBox* TvnToolBar::F_Create_vnComboBox(int xcWidth)
{
    auto* vComboBox = new TvnComboBox(this);
    vComboBox->setFixedWidth(xcWidth);
    addWidget(vComboBox);
    return vComboBox;
}

void TvnToolBar::P_Clear()
{
    // Qt lets go of a removed control (hidden, without parent); it is taken back as a hidden child, so that it is
    // still freed with the tool bar.
    for (QAction* vAction : actions()) {
        // actions() returns a copy of the list, so removing inside the loop does not disturb it.
        // widgetForAction also finds the buttons Qt makes for plain actions; the cast leaves those
        // and separators in place.
        if (QWidget* vControl = widgetForAction(vAction); vControl && qobject_cast<QWidgetAction*>(vAction)) {
            removeAction(vAction);
            vControl->setParent(this);
            vControl->hide();
        }
    }
}
