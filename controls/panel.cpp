#include "controls/panel.h"

#include "controls/component_identity.h"
#include "controls/control_align.h"
#include "controls/form_access.h"

#include <QMargins>

namespace {

QMargins F_Padding_Of(TEnum_Panel_Type xcPanel_Type)
{
    switch (xcPanel_Type) {
    case TEnum_Panel_Type::pt_Normal: return QMargins(0, 0, 0, 0);
    case TEnum_Panel_Type::pt_Border: return QMargins(5, 5, 5, 5);
    case TEnum_Panel_Type::pt_Border_Top5: return QMargins(0, 5, 0, 0);
    case TEnum_Panel_Type::pt_Left_Border5: return QMargins(5, 0, 0, 0);
    case TEnum_Panel_Type::pt_Vertical_Border: return QMargins(5, 0, 5, 0);
    case TEnum_Panel_Type::pt_Border_Without_Top: return QMargins(5, 0, 5, 5);
    }
    return QMargins();
}

}  // namespace

TvnPanel::TvnPanel(QWidget* xcParent)
    : QFrame(xcParent)
{
    resize(200, 200);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(false);
}

QWidget* TvnPanel::aForm() const
{
    return F_Form_Of(this);
}

QString TvnPanel::aName() const
{
    return F_Component_Name(this);
}

void TvnPanel::P_Set_Name(const QString& xcValue)
{
    F_Set_Component_Name(this, xcValue);
}

void TvnPanel::P_Set_Panel_Type(TEnum_Panel_Type xcPanel_Type)
{
    fPanel_Type = xcPanel_Type;
    setLineWidth(0);
    setContentsMargins(F_Padding_Of(xcPanel_Type));
    if (F_Align(this) == TAlign::alNone) {
        P_Set_Align(this, TAlign::alClient);
    }
}
