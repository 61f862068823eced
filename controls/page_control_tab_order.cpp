// The page control's tab order set by the user: tabs dragged onto each other, kept in the settings store.

#include "controls/page_control.h"

#include "controls/page_control_tab_bar.h"
#include "core/storage/settings_functions.h"
#include "core/string_lists.h"

namespace {

const QString cKey_Page_Orders = QStringLiteral("_Page_Orders");
const QString cOrder_Delimiter = QStringLiteral("[::]");

}  // namespace

QString TvnPageControl::F_Settings_Section() const
{
    const QWidget* form = aForm();
    return (form ? form->objectName() : QString()) + objectName();
}

void TvnPageControl::P_Set_Is_DragDrop(bool xcValue)
{
    fIs_DragDrop = xcValue;
    if (!xcValue) {
        return;
    }
    P_Apply_Saved_Order();
    setCurrentIndex(0);
}

void TvnPageControl::P_Apply_Saved_Order()
{
    const QString saved = F_Read_Component_String(F_Settings_Section(), cKey_Page_Orders, QString());
    if (saved.isEmpty() || count() == 0) {
        return;
    }
    const QStringList names = F_Split_To_sList(saved, cOrder_Delimiter);
    for (int position = 0; position < names.size(); ++position) {
        for (int index = 0; index < count(); ++index) {
            if (widget(index)->objectName() == names.at(position)) {
                fTab_Bar->moveTab(index, qMin(position, count() - 1));
                break;
            }
        }
    }
}

void TvnPageControl::P_Save_Order()
{
    P_Write_Component_String(F_Settings_Section(), cKey_Page_Orders, F_Join_sList(F_sList_Name(), cOrder_Delimiter));
}

void TvnPageControl::P_Drop_Tab_At(const QPoint& xcPoint)
{
    for (int index = 0; index < count(); ++index) {
        if (!fTab_Bar->tabRect(index).contains(xcPoint)) {
            continue;
        }
        if (currentIndex() != index) {
            fTab_Bar->moveTab(currentIndex(), index);
        }
        if (fOn_DragDrop) {
            fOn_DragDrop(currentWidget());
        }
        P_Save_Order();
        return;
    }
}
