#include "windows/mother_attachment.h"

#include "core/configuration_records.h"
#include "windows/placement.h"

#include <QCoreApplication>

void TvnAttach_Move::P_Add(QWidget* xcChild_Form, TEnum_Form_Position_Style xcStyle)
{
    if (xcChild_Form && F_Index_Of(xcChild_Form) == foList.size()) {
        foList.append(TData_Attach_Move{xcChild_Form, xcStyle});
    }
}

void TvnAttach_Move::P_Change(QWidget* xcChild_Form, TEnum_Form_Position_Style xcStyle)
{
    const qsizetype at = F_Index_Of(xcChild_Form);
    if (at < foList.size()) {
        foList[at]._Form_Position_Style = xcStyle;
    }
}

void TvnAttach_Move::P_Delete(QWidget* xcChild_Form)
{
    const qsizetype at = F_Index_Of(xcChild_Form);
    if (at < foList.size()) {
        foList.removeAt(at);
    }
}

void TvnAttach_Move::P_Hide_Attache_Form()
{
    for (const TData_Attach_Move& entry : std::as_const(foList)) {
        if (entry._Attache_Form) {
            entry._Attache_Form->hide();
        }
    }
}

void TvnAttach_Move::P_Set_Position()
{
    if (!fMother_Form) {
        return;
    }
    const QList<TData_Attach_Move> entries = foList;
    for (const TData_Attach_Move& entry : entries) {
        QWidget* child = entry._Attache_Form;
        if (!child) {
            continue;
        }
        if (const std::optional<QPoint> position =
                F_Place_Against_Mother(child, fMother_Form, entry._Form_Position_Style, QPoint())) {
            child->move(*position);
        }
        if (gCommon_Configuration._Is_Restriction_of_Work_Area) {
            TvnLimit_Window_Position check(child);
            check.P_Check_Limit();
        }
        child->show();
        QCoreApplication::processEvents();
    }
}

qsizetype TvnAttach_Move::F_Index_Of(const QWidget* xcChild_Form) const
{
    for (qsizetype at = foList.size() - 1; at >= 0; --at) {
        if (foList.at(at)._Attache_Form == xcChild_Form) {
            return at;
        }
    }
    return foList.size();
}
