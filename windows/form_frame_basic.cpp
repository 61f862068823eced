/*
 * Replaces the system frame of a form with a child widget that covers the whole form and paints
 * the border and the top title rows. Setup makes the form frameless, puts a title bar on the frame
 * and watches the form through an event filter, whose resize, state and activation events then
 * drive layout and repainting. A frame may be left without form and title bar, so methods test
 * these pointers before using them.
 */
#include "windows/form_frame_basic.h"

#include "controls/skin_painting.h"
#include "controls/vcl_colors.h"
#include "core/configuration_records.h"
#include "core/error_boundary.h"
#include "core/skin_tables.h"
#include "windows/form_frame_mover.h"
#include "windows/normal_bounds.h"
#include "windows/title_bar.h"
#include "windows/title_bar_geometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>

namespace {

// The rows of the title pictures above the title bar, which the frame paints.
constexpr int cTitle_Rows_Above_Bar = 3;

}  // namespace

TvnForm_Basic::TvnForm_Basic(QWidget* xcForm) : QWidget(xcForm), fForm(xcForm)
{
    if (fForm == nullptr) {
        return;
    }
    // A form carries one frame. The search also finds this object, which the base constructor has
    // already made a child of the form, hence the comparison. A second frame lets go of the form,
    // hides and never gets a title bar.
    for (const TvnForm_Basic* frame : fForm->findChildren<TvnForm_Basic*>(Qt::FindDirectChildrenOnly)) {
        if (frame != this) {
            fForm = nullptr;
            hide();
            return;
        }
    }
    P_Set_Up_Frame();
}

TvnForm_Basic::~TvnForm_Basic()
{
    // The form can outlive its frame, so the filter is removed here; the flag stops eventFilter
    // and the border painting for the rest of the destruction.
    fIs_Destroyed = true;
    if (fForm != nullptr) {
        fForm->removeEventFilter(this);
    }
}

void TvnForm_Basic::P_Set_Up_Frame()
{
    // The system borders must be measured before P_ReAssign removes them, since afterwards the
    // differences would be 0. A frame bottom of 607 and a client bottom of 599 differ by 8.
    const QRect frame_bounds = fForm->frameGeometry();
    const QRect client_bounds = fForm->geometry();
    new TvnNormal_Bounds(fForm);
    fOld_Bottom_Border_Width = F_Measured_Border_Width(frame_bounds.bottom() - client_bounds.bottom());
    fOld_Left_Border_Width = F_Measured_Border_Width(client_bounds.left() - frame_bounds.left());

    // The title bar must exist before the skin is set, because P_Set_Program_Skin takes the form's
    // minimum height from it.
    fTitleBar = new TvnTitleBar(this);
    fTitleBar->P_Set_Border_Answer(F_Border_Answer());
    fTitleBar->setAutoSize(true);
    fTitleBar->setCaption(fForm->windowTitle());
    P_Set_Program_Skin(gCommon_Configuration._Program_Skin);

    P_ReAssign();
    F_Form_Mover(fForm)->P_Set_Is_Resize_Edges(true);
    // Events sent before this line are missed, so the first layout is done by hand below. lower()
    // puts the frame beneath the form's other children, which it could otherwise cover.
    fForm->installEventFilter(this);
    lower();
    P_Lay_Out();
}

void TvnForm_Basic::P_Set_Program_Skin(TEnum_Program_Skin xcSkin)
{
    fProgram_Skin = xcSkin;
    fBorder_Color = F_Skin_Color(xcSkin, cSkin_Item_Border_Color);
    fWidth = F_Skin_Value(xcSkin, cSkin_Item_Border_Width);
    // The fill colour returns to white with each skin, so a different colour must be set again
    // afterwards with setColor.
    fColor = Qt::white;
    if (fForm != nullptr && fTitleBar != nullptr) {
        // At least the title bar; a larger minimum that the form's size step set stays.
        fForm->setMinimumHeight(std::max(fForm->minimumHeight(), fTitleBar->height() + cTitle_Rows_Above_Bar));
    }
    update();
}

int TvnForm_Basic::TitleBar_Height() const
{
    // The rows that the frame paints above the bar count as title: a bar 26 high gives 29, a
    // hidden one 0.
    return Is_TitleBar_Visible() ? fTitleBar->height() + cTitle_Rows_Above_Bar : 0;
}

void TvnForm_Basic::setBorder_Color(const QColor& xcColor)
{
    fBorder_Color = xcColor;
    P_Paint_Form_Border();
}

void TvnForm_Basic::setBorder_Width(int xcWidth)
{
    fWidth = xcWidth;
    P_Paint_Form_Border();
}

bool TvnForm_Basic::Is_TitleBar_Visible() const
{
    return fTitleBar != nullptr && !fTitleBar->isHidden();
}

void TvnForm_Basic::setIs_TitleBar_Visible(bool xcValue)
{
    if (fTitleBar != nullptr) {
        fTitleBar->setVisible(xcValue);
        update();
    }
}

QString TvnForm_Basic::Caption() const
{
    return fTitleBar != nullptr ? fTitleBar->Caption() : QString();
}

void TvnForm_Basic::setCaption(const QString& xcCaption)
{
    if (fTitleBar != nullptr) {
        fTitleBar->setCaption(xcCaption);
    }
    if (fForm != nullptr) {
        fForm->setWindowTitle(xcCaption);
    }
}

TvnTitleBar_Buttons* TvnForm_Basic::TitleBar_Buttons() const
{
    return fTitleBar != nullptr ? &fTitleBar->Buttons() : nullptr;
}

QColor TvnForm_Basic::Inactive_Caption_Color() const
{
    return fTitleBar != nullptr ? fTitleBar->Inactive_Caption_Color() : F_Color_From_BGR(clInactiveCaption);
}

void TvnForm_Basic::setInactive_Caption_Color(const QColor& xcColor)
{
    if (fTitleBar != nullptr) {
        fTitleBar->setInactive_Caption_Color(xcColor);
    }
}

void TvnForm_Basic::setColor(const QColor& xcColor)
{
    fColor = xcColor;
    update();
}

TEvent_for_Var_Boolean TvnForm_Basic::On_TitleBar_Min_Button_Click() const
{
    return fTitleBar != nullptr ? fTitleBar->OnMinClick() : TEvent_for_Var_Boolean();
}

void TvnForm_Basic::setOn_TitleBar_Min_Button_Click(TEvent_for_Var_Boolean xcEvent)
{
    if (fTitleBar != nullptr) {
        fTitleBar->setOnMinClick(std::move(xcEvent));
    }
}

TEvent_for_Var_Boolean TvnForm_Basic::On_TitleBar_Max_Button_Click() const
{
    return fTitleBar != nullptr ? fTitleBar->OnMaxClick() : TEvent_for_Var_Boolean();
}

void TvnForm_Basic::setOn_TitleBar_Max_Button_Click(TEvent_for_Var_Boolean xcEvent)
{
    if (fTitleBar != nullptr) {
        fTitleBar->setOnMaxClick(std::move(xcEvent));
    }
}

void TvnForm_Basic::P_Set_Button_Type(TEnum_Show_Button_Type xcValue)
{
    fShow_Button_Type = xcValue;
    if (fTitleBar != nullptr) {
        fTitleBar->P_Set_Button_Type(xcValue);
    }
}

QRect TvnForm_Basic::F_Body_Rect() const
{
    // The title strip starts at the top edge and so includes the top border; hence the larger of
    // the two, not their sum. For 400 x 300 with border 1 and a bar 26 high, top is 29 and the
    // body is 398 x 270 at (1, 29).
    const int top = std::max(TitleBar_Height(), fWidth);
    return QRect(fWidth, top, width() - 2 * fWidth, height() - top - fWidth);
}

// The reverse of F_Body_Rect, to be changed together with it: 398 x 270 gives 400 x 300 again.
QSize TvnForm_Basic::F_Frame_Size_For_Body(const QSize& xcBody_Size) const
{
    const int top = std::max(TitleBar_Height(), fWidth);
    return QSize(xcBody_Size.width() + 2 * fWidth, xcBody_Size.height() + top + fWidth);
}

void TvnForm_Basic::P_Paint_Form_Border()
{
    update();
}

void TvnForm_Basic::P_ReAssign()
{
    if (fForm == nullptr || fForm->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        return;
    }
    // Changing window flags makes Qt hide the window, so the visibility is noted before and
    // restored after. A form that is already frameless has returned above and is spared this.
    const bool was_visible = fForm->isVisible();
    fForm->setWindowFlag(Qt::FramelessWindowHint, true);
    if (was_visible) {
        fForm->show();
    }
}

void TvnForm_Basic::P_Draw_Title_Rows(QPainter& xvCanvas) const
{
    QImage left;
    QImage right;
    QImage centre;
    fTitleBar->P_Get_Title_Image(0, left);
    fTitleBar->P_Get_Title_Image(1, right);
    fTitleBar->P_Get_Title_Image(2, centre);
    // The pictures stand where the title bar draws them: reaching past its ends by the overhang.
    const int overhang = F_Title_Picture_Overhang(fTitleBar->aBorder_Answer());
    const int strip_height = TitleBar_Height();
    // Width 400, overhang 2 and pictures 50 wide place the left one from -2 to 48 and the right
    // one from 352, leaving 304 for the centre. On a form so narrow that the two meet or overlap,
    // the centre is left out.
    const int left_end = -overhang + left.width();
    const int right_start = width() + overhang - right.width();
    xvCanvas.drawImage(QRect(-overhang, 0, left.width(), strip_height), left);
    xvCanvas.drawImage(QRect(right_start, 0, right.width(), strip_height), right);
    if (right_start > left_end) {
        xvCanvas.drawImage(QRect(left_end, 0, right_start - left_end, strip_height), centre);
    }
    if (fWidth == 1) {
        xvCanvas.fillRect(QRect(0, 0, 1, 1), fBorder_Color);
        xvCanvas.fillRect(QRect(width() - 1, 0, 1, 1), fBorder_Color);
    }
}

void TvnForm_Basic::P_Draw_Form_Border(QPainter& xvCanvas) const
{
    if (fIs_Destroyed || fForm == nullptr || fForm->isMinimized()) {
        return;
    }
    const int w = width();
    const int h = height();
    if (Is_TitleBar_Visible() && fTitleBar->F_Can_Paint()) {
        P_Draw_Title_Rows(xvCanvas);
    } else {
        xvCanvas.fillRect(QRect(0, 0, w, 1), fBorder_Color);
        xvCanvas.fillRect(QRect(fWidth, 1, w - 2 * fWidth, cTitle_Rows_Above_Bar - 1), fColor);
    }
    xvCanvas.fillRect(QRect(0, 0, fWidth, h), fBorder_Color);
    xvCanvas.fillRect(QRect(w - fWidth, 0, fWidth, h), fBorder_Color);
    xvCanvas.fillRect(QRect(0, h - fWidth, w, fWidth), fBorder_Color);
    // A border thinner than 4 pixels is filled up to 3 at the sides with the form's colour: border
    // 1 gets 2 more pixels, border 3 none. The bottom gets 2 rows above its border in each of
    // these cases.
    if (fWidth < 4) {
        const int top = TitleBar_Height();
        const int side_height = h - fWidth - top;
        xvCanvas.fillRect(QRect(fWidth, h - fWidth - 2, w - 2 * fWidth, 2), fColor);
        xvCanvas.fillRect(QRect(fWidth, top, 3 - fWidth, side_height), fColor);
        xvCanvas.fillRect(QRect(w - 3, top, 3 - fWidth, side_height), fColor);
    }
}

void TvnForm_Basic::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    canvas.fillRect(rect(), fColor);
    P_Draw_Form_Border(canvas);
}

void TvnForm_Basic::P_Lay_Out()
{
    if (fForm == nullptr) {
        return;
    }
    setGeometry(fForm->rect());
    if (fTitleBar != nullptr) {
        fTitleBar->setGeometry(0, cTitle_Rows_Above_Bar, width(), fTitleBar->height());
    }
}

void TvnForm_Basic::P_Window_State_Changed()
{
    // Where a maximised form stands and where it returns is the normal-bounds watcher's work.
    if (fTitleBar != nullptr) {
        fTitleBar->P_Process_Max_Button();
        fTitleBar->update();
    }
    P_Paint_Form_Border();
}

// The answer is false in each case, so the form still gets its events; the frame only listens.
bool TvnForm_Basic::eventFilter(QObject* xcWatched, QEvent* xcEvent)
{
    if (fIs_Destroyed || xcWatched != fForm) {
        return false;
    }
    switch (xcEvent->type()) {
    case QEvent::Resize:
        P_Lay_Out();
        break;
    case QEvent::WindowStateChange:
        P_Window_State_Changed();
        break;
    case QEvent::ActivationChange:
        if (fTitleBar != nullptr) {
            fTitleBar->setFormActive(fForm->isActiveWindow());
        }
        P_Paint_Form_Border();
        break;
    default:
        break;
    }
    return false;
}

void TvnForm_Basic::mousePressEvent(QMouseEvent* xcEvent)
{
    // A press of another button clears the flag, so pressing right while left is held cancels the
    // click.
    fIs_Mouse_Pressed = xcEvent->button() == Qt::LeftButton;
    if (OnMouseDown) {
        const QPoint pos = xcEvent->position().toPoint();
        P_Guard([&] { OnMouseDown(this, xcEvent->button(), xcEvent->modifiers(), pos.x(), pos.y()); });
    }
}

void TvnForm_Basic::mouseMoveEvent(QMouseEvent* xcEvent)
{
    if (OnMouseMove) {
        const QPoint pos = xcEvent->position().toPoint();
        P_Guard([&] { OnMouseMove(this, Qt::NoButton, xcEvent->modifiers(), pos.x(), pos.y()); });
    }
}

void TvnForm_Basic::mouseReleaseEvent(QMouseEvent* xcEvent)
{
    const QPoint pos = xcEvent->position().toPoint();
    // Decided before the flag is cleared and before OnMouseUp runs. Qt still delivers the release
    // here when the mouse has left the frame after a press, and that is no click.
    const bool is_click = fIs_Mouse_Pressed && xcEvent->button() == Qt::LeftButton && rect().contains(pos);
    fIs_Mouse_Pressed = false;
    if (OnMouseUp) {
        P_Guard([&] { OnMouseUp(this, xcEvent->button(), xcEvent->modifiers(), pos.x(), pos.y()); });
    }
    if (is_click && OnClick) {
        P_Guard([&] { OnClick(this); });
    }
}
