#include "windows/placement.h"

#include "controls/control_hooks.h"
#include "core/configuration_records.h"
#include "core/storage/settings_functions.h"
#include "core/system_functions.h"
#include "windows/normal_bounds.h"
#include "windows/transient_owner.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

const QString cKey_X = QStringLiteral("_X");
const QString cKey_Y = QStringLiteral("_Y");
const QString cKey_W = QStringLiteral("_W");
const QString cKey_H = QStringLiteral("_H");
const QString cKey_Window_State = QStringLiteral("_WindowState");
const QString cNormal_State = QStringLiteral("wsNormal");
const QString cMinimized_State = QStringLiteral("wsMinimized");
const QString cMaximized_State = QStringLiteral("wsMaximized");
const QString cMessage_Form_Name = QStringLiteral("Form_Message");

QString F_Window_State_Name(Qt::WindowStates xcState)
{
    if (xcState.testFlag(Qt::WindowMinimized)) {
        return cMinimized_State;
    }
    return xcState.testFlag(Qt::WindowMaximized) ? cMaximized_State : cNormal_State;
}

bool F_Is_Normal_State(const QWidget* xcForm)
{
    return !(xcForm->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

// The form's frame position and size in its normal state: a maximised or minimised form keeps them in its
// normal bounds (a form without a frame, in its normal geometry, its frame lying around that as around the
// present one).
QRect F_Normal_Frame_Rect(const QWidget* xcForm)
{
    if (F_Is_Normal_State(xcForm)) {
        return QRect(xcForm->pos(), xcForm->size());
    }
    if (const TvnNormal_Bounds* normal = TvnNormal_Bounds::F_Of(xcForm); normal && normal->aNormal_Bounds().isValid()) {
        return normal->aNormal_Bounds();
    }
    if (!xcForm->normalGeometry().isValid()) {
        return QRect(xcForm->pos(), xcForm->size());
    }
    const QRect normal = xcForm->normalGeometry();
    const QPoint frame_offset = xcForm->geometry().topLeft() - xcForm->pos();
    return QRect(normal.topLeft() - frame_offset, normal.size());
}

QRect F_Primary_Screen_Rect()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->geometry() : QRect();
}

QList<QRect> F_Monitor_Rects()
{
    QList<QRect> monitors;
    for (const QScreen* screen : QGuiApplication::screens()) {
        monitors.append(screen->geometry());
    }
    return monitors;
}

// Moves the form; a maximised form keeps its state (a move would drop it) and the move changes its normal place.
void P_Move_Form(QWidget* xcForm, const QPoint& xcPosition)
{
    if (xcForm->pos() == xcPosition) {
        return;
    }
    const Qt::WindowStates state = xcForm->windowState();
    xcForm->move(xcPosition);
    if (xcForm->windowState() != state) {
        xcForm->setWindowState(state);
    }
}

QSize F_Whole_Screen()
{
    QSize whole;
    P_Get_Whole_Screen_Size(whole);
    return whole;
}

}  // namespace

TvnLimit_Window_Position::TvnLimit_Window_Position(QWidget* xcForm)
{
    const QSize whole = F_Whole_Screen();
    fScreen_Width = static_cast<quint16>(whole.width());
    fScreen_Height = static_cast<quint16>(whole.height());
    P_Set_Form(xcForm);
}

TvnLimit_Window_Position* TvnLimit_Window_Position::F_Of(const QWidget* xcForm)
{
    return xcForm ? xcForm->findChild<TvnLimit_Window_Position*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void TvnLimit_Window_Position::P_Set_Form(QWidget* xcForm)
{
    fForm = xcForm;
    setParent(xcForm);
    if (xcForm) {
        fForm_Width = xcForm->width();
        fForm_Height = xcForm->height();
    }
}

void TvnLimit_Window_Position::P_Prepare_Form_Size(quint16 xcMinWidth, quint16 xcMinHeight, quint16 xcMaxWidth,
                                                   quint16 xcMaxHeight)
{
    fMin_Width = xcMinWidth;
    fMin_Height = xcMinHeight;
    fMax_Width = xcMaxWidth;
    fMax_Height = xcMaxHeight;
    fForm_Width = fMax_Width > 0 ? fMax_Width : fMin_Width;
    fForm_Height = fMax_Height > 0 ? fMax_Height : fMin_Height;
    fIs_No_Resize_Form = fMax_Width > 0 && fMax_Height > 0;
    const bool is_close_only = fIs_No_Resize_Form || fMin_Height == fMax_Height || fMin_Width == fMax_Width;
    P_Apply_Limits();
    P_Set_Frame(is_close_only, !fIs_No_Resize_Form);
}

void TvnLimit_Window_Position::P_Prepare_Form_Size(TEnum_Window_Size xcForm_Size)
{
    const QSize size = F_Size_From_Window_Size(xcForm_Size);
    fMin_Width = fForm_Width = size.width();
    fMin_Height = fForm_Height = size.height();
    fMax_Width = 0;
    fMax_Height = 0;
    P_Apply_Limits();
    P_Set_Frame(false, fIs_Sizeable);
}

void TvnLimit_Window_Position::P_WMGetMinMaxInfo(QSize& xvMin_Track_Size, QSize& xvMax_Track_Size) const
{
    if (fMin_Width > 0) {
        xvMin_Track_Size.setWidth(fMin_Width);
    }
    if (fMin_Height > 0) {
        xvMin_Track_Size.setHeight(fMin_Height);
    }
    if (fMax_Width > 0) {
        xvMax_Track_Size.setWidth(fMax_Width);
    }
    if (fMax_Height > 0) {
        xvMax_Track_Size.setHeight(fMax_Height);
    }
}

void TvnLimit_Window_Position::P_Get_Form_Size()
{
    if (!fForm || fIs_No_Resize_Form) {
        return;
    }
    const QString component = F_Component();
    const QSize stored(F_Read_Component_Integer(component, cKey_W, fForm_Width),
                       F_Read_Component_Integer(component, cKey_H, fForm_Height));
    const QSize size = F_Restored_Size(stored, QSize(fMin_Width, fMin_Height), QSize(fMax_Width, fMax_Height),
                                       F_Whole_Screen());
    fForm->resize(size);
    fForm_Width = size.width();
    fForm_Height = size.height();
    if (fIs_Main_Form) {
        const bool is_maximized =
            F_Read_Component_String(component, cKey_Window_State, cNormal_State) == cMaximized_State;
        const Qt::WindowStates state = fForm->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
        fForm->setWindowState(is_maximized ? state | Qt::WindowMaximized : state);
    }
}

void TvnLimit_Window_Position::P_Get_Form_Position(QWidget* xMotherForm)
{
    Q_UNUSED(xMotherForm);
    if (!fForm) {
        return;
    }
    const QString component = F_Component();
    const QPoint centre = F_Centered_Position(F_Primary_Screen_Rect(), fForm->size());
    P_Move_Form(fForm, QPoint(F_Read_Component_Integer(component, cKey_X, centre.x()),
                              F_Read_Component_Integer(component, cKey_Y, centre.y())));
}

void TvnLimit_Window_Position::P_Save_Form_Position(int xcX, int xcY)
{
    if (!fForm) {
        return;
    }
    const QPoint position = xcX < 0 ? F_Normal_Frame_Rect(fForm).topLeft() : QPoint(xcX, xcY);
    const QString component = F_Component();
    P_Write_Component_Integer(component, cKey_X, position.x());
    P_Write_Component_Integer(component, cKey_Y, position.y());
}

void TvnLimit_Window_Position::P_Save_Form_Size(int xcWidth, int xcHeight)
{
    if (!fForm || fIs_No_Resize_Form) {
        return;
    }
    const QString component = F_Component();
    if (fIs_Main_Form) {
        P_Write_Component_String(component, cKey_Window_State, F_Window_State_Name(fForm->windowState()));
    }
    const QSize size = xcHeight < 0 ? F_Normal_Frame_Rect(fForm).size() : QSize(xcWidth, xcHeight);
    P_Write_Component_Integer(component, cKey_W, size.width());
    P_Write_Component_Integer(component, cKey_H, size.height());
}

void TvnLimit_Window_Position::P_Set_Position(QWidget* xcMother_Form, TEnum_Form_Position_Style xcForm_Position_Style)
{
    if (!fForm) {
        return;
    }
    fMother_Form = xcMother_Form;
    if (fForm->objectName() != cMessage_Form_Name) {
        P_Get_Form_Size();
    }
    // A form that must stay in sight goes into the stay-on-top band and also belongs to its mother (or the main
    // window), so that the desktop keeps it above that window and minimises and restores it with it. The band
    // first: changing the window's flags afterwards would let the desktop forget the owner.
    QWidget* owner = fIs_Main_Form ? nullptr : F_Transient_Owner(fForm, xcMother_Form);
    if (gBasic_Configuration._Is_Stay_on_The_Top || fIs_Stay_on_The_Top) {
        P_Set_Stay_on_The_Top(fForm, true);
    }
    if (fIs_Stay_on_The_Top && owner) {
        P_Set_Transient_For(fForm, owner);
    }
    if (fIs_Main_Form) {
        P_Get_Form_Position();
    } else if (fTarget_X >= 0 && fTarget_Y >= 0) {
        P_Move_Form(fForm, QPoint(fTarget_X, fTarget_Y));
    } else if (const std::optional<QPoint> position = F_Place_Against_Mother(
                   fForm, xcMother_Form, xcForm_Position_Style, QPoint(fMargin_X, fMargin_Y))) {
        P_Move_Form(fForm, *position);
    } else {
        P_Get_Form_Position();
    }
    P_Take_Position_As_Target();
}

void TvnLimit_Window_Position::P_Set_Top()
{
    if (!fForm) {
        return;
    }
    P_Set_Stay_on_The_Top(fForm, false);
    QCoreApplication::processEvents();
    P_Set_Stay_on_The_Top(fForm, true);
}

void TvnLimit_Window_Position::P_Check_Limit()
{
    if (!fForm) {
        return;
    }
    P_Move_Form(fForm, F_Pulled_Back_Position(QRect(fForm->pos(), fForm->size()), F_Monitor_Rects(),
                                              F_Primary_Screen_Rect()));
    P_Take_Position_As_Target();
}

void TvnLimit_Window_Position::P_Apply_Limits()
{
    if (!fForm) {
        return;
    }
    QSize minimum = fForm->minimumSize();
    QSize maximum = fForm->maximumSize();
    P_WMGetMinMaxInfo(minimum, maximum);
    fForm->setMinimumSize(minimum);
    fForm->setMaximumSize(maximum);
}

void TvnLimit_Window_Position::P_Set_Frame(bool xcIs_Close_Button_Only, bool xcIs_Sizeable)
{
    fIs_Close_Button_Only = xcIs_Close_Button_Only;
    fIs_Sizeable = xcIs_Sizeable;
    if (aOn_Frame_Change) {
        aOn_Frame_Change();
    }
}

void TvnLimit_Window_Position::P_Take_Position_As_Target()
{
    fTarget_X = fForm->x();
    fTarget_Y = fForm->y();
}

QString TvnLimit_Window_Position::F_Component() const
{
    return fForm->objectName();
}

TRecord_Mother_Place F_Mother_Place(const QWidget* xcMother)
{
    TRecord_Mother_Place place;
    place._Recorded = xcMother->pos();
    place._Current_Left = xcMother->x();
    place._Size = xcMother->size();
    const TvnLimit_Window_Position* limiter = TvnLimit_Window_Position::F_Of(xcMother);
    if (limiter && (limiter->aTarget_X() != -1 || limiter->aTarget_Y() != -1)) {
        place._Recorded = QPoint(limiter->aTarget_X(), limiter->aTarget_Y());
    }
    return place;
}

std::optional<QPoint> F_Place_Against_Mother(const QWidget* xcChild, QWidget* xcMother,
                                             TEnum_Form_Position_Style xcStyle, QPoint xcMargin)
{
    if (!xcMother && F_Is_Style_Against_Mother(xcStyle)) {
        return F_Centered_Position(F_Primary_Screen_Rect(), xcChild->size());
    }
    const TRecord_Mother_Place mother = xcMother ? F_Mother_Place(xcMother) : TRecord_Mother_Place();
    const std::optional<TRecord_Style_Position> position =
        F_Style_Position(xcStyle, mother, xcChild->size(), xcMargin, F_Whole_Screen());
    if (!position) {
        return std::nullopt;
    }
    if (position->_Mother_Left && xcMother) {
        P_Move_Form(xcMother, QPoint(*position->_Mother_Left, xcMother->y()));
    }
    return position->_Child;
}
