/*
 * Applies two font families, one for captions and one for text, to the controls of a form. The
 * configured names pass from the whole form down to each widget below it, where the widget's class
 * decides which family it takes. Editors with a label take both: the caption family on the label,
 * the text family on themselves. Widgets of other classes are not set here.
 */
#include "controls/form_fonts.h"

#include "controls/button.h"
#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/edit.h"
#include "controls/group_box.h"
#include "controls/panel.h"
#include "controls/spin_edit.h"
#include "controls/tab_sheets.h"
#include "controls/views/list_view.h"
#include "core/configuration_records.h"

#include <QGroupBox>

namespace {

// Sets the family of the widget's font; an empty name or no widget changes nothing.
void P_Set_Font_Family(QWidget* xcWidget, const QString& xcFont_Name)
{
    if (xcWidget == nullptr || xcFont_Name.isEmpty()) {
        return;
    }
    // Changes a copy of the current font, so size, weight and style stay as they are.
    QFont font = xcWidget->font();
    font.setFamily(xcFont_Name);
    xcWidget->setFont(font);
}

// The controls that take the caption font on themselves. The page control and the status bar are asked for by
// class name: they live above this library.
bool F_Is_Caption_Font_Control(QWidget* xcWidget)
{
    // The class names are plain strings the compiler cannot check: after a rename of such a class
    // the test would quietly fail and its font stay unset.
    return xcWidget->inherits("TvnPageControl") || F_Tab_Widget_Of_Sheet(xcWidget) != nullptr
           || qobject_cast<TvnButton*>(xcWidget) != nullptr || qobject_cast<TvnCheckBox*>(xcWidget) != nullptr
           || xcWidget->inherits("TvnStatusBar") || qobject_cast<TvnPanel*>(xcWidget) != nullptr;
}

}  // namespace

void P_Set_Font_Name_For_Control(QObject* xcComponent, const QString& xcCaption_Font_Name,
                                 const QString& xcText_Font_Name)
{
    auto* widget = qobject_cast<QWidget*>(xcComponent);
    if (widget == nullptr) {
        return;
    }
    // The first match decides. This test stands before the one for QGroupBox, which gives the text
    // family, so a TvnGroupBox gets the caption family.
    if (qobject_cast<TvnGroupBox*>(widget) != nullptr) {
        P_Set_Font_Family(widget, xcCaption_Font_Name);
    } else if (auto* edit = qobject_cast<TvnEdit*>(widget)) {
        // A null label is fine here, as P_Set_Font_Family ignores it.
        P_Set_Font_Family(edit->avnLabel(), xcCaption_Font_Name);
        P_Set_Font_Family(edit, xcText_Font_Name);
    } else if (qobject_cast<QGroupBox*>(widget) != nullptr || qobject_cast<TvnListView*>(widget) != nullptr
               || widget->inherits("TvnTreeView")) {
        P_Set_Font_Family(widget, xcText_Font_Name);
    } else if (auto* combo_Box = qobject_cast<TvnComboBox*>(widget)) {
        P_Set_Font_Family(combo_Box->avnLabel(), xcCaption_Font_Name);
        P_Set_Font_Family(combo_Box, xcText_Font_Name);
    } else if (auto* spin_Edit = qobject_cast<TvnSpinEdit*>(widget)) {
        P_Set_Font_Family(spin_Edit->avnLabel(), xcCaption_Font_Name);
        P_Set_Font_Family(spin_Edit, xcText_Font_Name);
    } else if (F_Is_Caption_Font_Control(widget)) {
        P_Set_Font_Family(widget, xcCaption_Font_Name);
    }
}

void P_Set_Font_Name_For_All_Controls(QWidget* xcForm, const QString& xcCaption_Font_Name,
                                      const QString& xcText_Font_Name)
{
    // One name is enough to go on: with an empty caption name and the text name "Arial", just the
    // text fonts change.
    if (xcForm == nullptr || (xcCaption_Font_Name.isEmpty() && xcText_Font_Name.isEmpty())) {
        return;
    }
    // findChildren searches all levels, so controls inside panels and frames are reached too; the
    // form itself is not in the list.
    for (QWidget* control : xcForm->findChildren<QWidget*>()) {
        P_Set_Font_Name_For_Control(control, xcCaption_Font_Name, xcText_Font_Name);
    }
}

void P_Set_Family_Fonts_For_All_Controls(QWidget* xcForm)
{
    // With the switch off the fonts are left as they are; families set earlier are not taken back.
    if (gCommon_Configuration._Is_Font) {
        P_Set_Font_Name_For_All_Controls(xcForm, gCommon_Configuration._Caption_Font,
                                         gCommon_Configuration._Text_Font);
    }
}
