/*
 * Turns setter calls, events and changes of the form into one recalculated layout and a repaint.
 * UpdateLayout has the view info work out the panel bounds inside the painter's content rectangle,
 * and painting and mouse hit testing later read those stored bounds. Left-button events are tested
 * against the size grip first and then against the panels. An event filter on the top-level window
 * brings in status tips for the hint panel and redoes the layout when the window changes size or
 * state.
 */
#include "windows/statusbar/status_bar_base.h"

#include "controls/control_align.h"
#include "core/errors.h"
#include "windows/statusbar/status_bar_layout.h"
#include "windows/statusbar/status_bar_painter.h"
#include "windows/statusbar/status_bar_panel.h"
#include "windows/statusbar/status_bar_panels.h"
#include "windows/statusbar/status_bar_text_panel_style.h"
#include "windows/statusbar/status_bar_view_info.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStatusTipEvent>
#include <QWindow>

TvnCustom_StatusBar::TvnCustom_StatusBar(QWidget* xcParent) : QWidget(xcParent)
{
    // Promises Qt that painting covers every pixel, so Qt does not erase the background first. An
    // area that P_Paint left out would keep stale content.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(width(), 20);
    P_Set_Align(this, TAlign::alBottom);
    // Virtual calls made from here run this class's versions, because a derived bar is not built
    // yet at this point.
    fViewInfo = CreateViewInfo();
    fPanels = CreatePanels();
    AssignPainter();
    P_Watch_Form();
}

TvnCustom_StatusBar::~TvnCustom_StatusBar()
{
    // Set before anything is freed, so that an UpdateLayout raised while the panels go away
    // returns at once.
    fIs_Destroying = true;
    if (fWatched_Form)
        fWatched_Form->removeEventFilter(this);
    // The panels are freed while the view info still exists; Panels() already answers nullptr
    // during that time.
    fPanels.reset();
    fViewInfo.reset();
}

void TvnCustom_StatusBar::setPanels(const TvnStatusBar_Panels& xcValue)
{
    fPanels->Assign(xcValue);
}

void TvnCustom_StatusBar::setBorderWidth(int xcValue)
{
    // With the border at 0, a value of -3 becomes 0 as well and ends at the comparison without a
    // new layout.
    const int lValue = std::max(xcValue, 0);
    if (fBorderWidth == lValue)
        return;
    fBorderWidth = lValue;
    UpdateLayout();
}

void TvnCustom_StatusBar::setSizeGrip(bool xcValue)
{
    if (fSizeGrip == xcValue)
        return;
    fSizeGrip = xcValue;
    UpdateLayout();
}

void TvnCustom_StatusBar::setImages(TvnImageList* xcValue)
{
    // Without this the old list's destruction would still cause a layout, and setting the same
    // list twice would connect it twice.
    if (fImages)
        disconnect(fImages, &QObject::destroyed, this, nullptr);
    fImages = xcValue;
    if (xcValue)
        connect(xcValue, &QObject::destroyed, this, [this] { UpdateLayout(); });
    UpdateLayout();
}

void TvnCustom_StatusBar::setColor(TColor xcValue)
{
    if (fColor == xcValue)
        return;
    fColor = xcValue;
    UpdateLayout();
}

void TvnCustom_StatusBar::AdjustPanelTextColor(TColor& /*xvColor*/, bool /*xcActive*/) const {}

std::unique_ptr<TvnStatusBar_ViewInfo> TvnCustom_StatusBar::CreateViewInfo()
{
    return std::make_unique<TvnStatusBar_ViewInfo>(this);
}

void TvnCustom_StatusBar::CalculateLayout()
{
    fViewInfo->Calculate(F_Content_Rect());
}

TvnStatusBar_Panel* TvnCustom_StatusBar::NewPanel()
{
    return fPanels->Add();
}

std::unique_ptr<TvnStatusBar_Panels> TvnCustom_StatusBar::CreatePanels()
{
    return std::make_unique<TvnStatusBar_Panels>(this);
}

bool TvnCustom_StatusBar::DoHint()
{
    if (!fOnHint)
        return false;
    fOnHint(this);
    return true;
}

TvnStatusBar_Panel_Style_ClassRef TvnCustom_StatusBar::DefaultPanelStyleClass() const
{
    return TvnStatusBar_Text_Panel_Style::ClassRef();
}

TvnStatusBar_Panel* TvnCustom_StatusBar::PanelClass(TvnStatusBar_Panels* xcCollection) const
{
    return new TvnStatusBar_Panel(xcCollection);
}

// F_Content_Rect and P_Paint use fPainter without a null check, so an override must leave it set.
void TvnCustom_StatusBar::AssignPainter()
{
    fThemeAvailable = true;
    fPainter = F_Office11_Painter();
}

void TvnCustom_StatusBar::PainterChanged()
{
    AssignPainter();
    UpdateLayout();
}

bool TvnCustom_StatusBar::IsSizeGripVisible() const
{
    const QWidget* lForm = window();
    // A bar without a parent, or one that is itself the window, has no form to size.
    if (!fSizeGrip || !parentWidget() || lForm == this)
        return false;
    const bool lIs_Sizeable = lForm->minimumSize() != lForm->maximumSize();
    const bool lIs_Maximized_o_Minimized = lForm->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized);
    // Adds the full width and height, because QRect's own bottom-right corner is one pixel short.
    // A bar of 800 by 20 at (0, 580) gives (800, 600), which equals the size of an 800 by 600
    // form.
    const QPoint lBottom_Right = mapTo(lForm, QPoint(0, 0)) + QPoint(width(), height());
    return F_Is_Size_Grip_Visible(fSizeGrip, lIs_Sizeable, lIs_Maximized_o_Minimized, lBottom_Right, lForm->size());
}

void TvnCustom_StatusBar::UpdateLayout()
{
    // Calls can arrive before the constructor has made the panels or while the destructor frees
    // them; there is nothing to lay out then.
    if (fIs_Destroying || !fPanels)
        return;
    Recalculate();
    update();
}

bool TvnCustom_StatusBar::CanAcceptPanel_Style(TvnStatusBar_Panel_Style_ClassRef xcValue) const
{
    return !xcValue || xcValue->IsBlockedStyle() == 0;
}

TvnStatusBar_Panel* TvnCustom_StatusBar::GetPanelAt(int xcX, int xcY) const
{
    // The bounds are collected in view info order, so the index found leads straight back to its
    // panel. A negative index means that no panel was hit.
    QVector<QRect> lBounds;
    for (int i = 0; i < fViewInfo->PanelCount(); ++i)
        lBounds.append(fViewInfo->PanelViewInfo(i)->Bounds());
    const int lIndex = F_Panel_Index_At(lBounds, QPoint(xcX, xcY));
    return lIndex < 0 ? nullptr : fViewInfo->PanelViewInfo(lIndex)->Panel();
}

void TvnCustom_StatusBar::Loaded()
{
    for (int i = 0; i < fPanels->Count(); ++i) {
        if (TvnStatusBar_Panel_Style* lStyle = fPanels->Items(i)->Panel_Style())
            lStyle->StyleLoaded();
    }
    Recalculate();
}

// Climbs from the bar to the target and adds each widget's position on the way. For a bar at (0,
// 380) in a pane at (10, 20), the point (5, 5) becomes (5, 385) in the pane and (15, 405) in the
// pane's parent.
QPoint TvnCustom_StatusBar::ClientToParent(const QPoint& xcPoint, const QWidget* xcParent) const
{
    if (!parentWidget())
        throw EvnError(QStringLiteral("Control '%1' has no parent window").arg(objectName()));
    const QWidget* lTarget = xcParent ? xcParent : parentWidget();
    QPoint lPoint = xcPoint;
    const QWidget* lControl = this;
    while (lControl != lTarget) {
        lPoint += lControl->pos();
        lControl = lControl->parentWidget();
        // The climb went past the topmost widget without meeting the target.
        if (!lControl)
            throw EvnError(QStringLiteral("Parent given is not a parent of '%1'").arg(objectName()));
    }
    return lPoint;
}

bool TvnCustom_StatusBar::ExecuteAction(const QString& xcHint)
{
    TvnStatusBar_Panel* lHint_Panel = nullptr;
    // The loop runs to the end, so with several AutoHint panels the last one receives the hint.
    for (int i = 0; i < fPanels->Count(); ++i) {
        const auto* lStyle = dynamic_cast<const TvnStatusBar_Text_Panel_Style*>(fPanels->Items(i)->Panel_Style());
        if (lStyle && lStyle->AutoHint())
            lHint_Panel = fPanels->Items(i);
    }
    if (!lHint_Panel)
        return false;
    // OnHint is raised here with an AutoHint panel present, and the answer is false, so the event
    // filter lets the tip travel on.
    if (fOnHint) {
        DoHint();
        return false;
    }
    lHint_Panel->setText(xcHint);
    return true;
}

bool TvnCustom_StatusBar::F_Is_Size_Grip_Hit(const QPoint& xcPoint) const
{
    return IsSizeGripVisible() && F_Is_In_Size_Grip_Hit_Area(rect(), xcPoint);
}

QRect TvnCustom_StatusBar::F_Content_Rect() const
{
    return rect().marginsRemoved(fPainter->ContentExtents(this));
}

void TvnCustom_StatusBar::Recalculate()
{
    CalculateLayout();
}

void TvnCustom_StatusBar::paintEvent(QPaintEvent* /*xcEvent*/)
{
    QPainter lCanvas(this);
    P_Paint(lCanvas);
}

void TvnCustom_StatusBar::P_Paint(QPainter& xvCanvas)
{
    QRect lR = rect();
    fPainter->DrawBorder(this, xvCanvas, lR);
    xvCanvas.setClipRect(lR);
    const int lCount = fViewInfo->PanelCount();
    // The grip comes before the panels, so whatever a panel paints in that corner lies on top of
    // it.
    if (fPainter->DrawSizeGripFirst() && IsSizeGripVisible())
        fPainter->DrawSizeGrip(this, xvCanvas, lR, lCount > 0 && fViewInfo->SizeGripOvelapped());
    if (lCount == 0) {
        fPainter->DrawEmptyPanel(this, xvCanvas, lR);
        return;
    }
    for (int i = 0; i < lCount; ++i) {
        const TvnStatusBar_PanelViewInfo* lInfo = fViewInfo->PanelViewInfo(i);
        fPainter->DrawPanel(this, lInfo->Panel(), xvCanvas, lInfo->Bounds());
        if (lInfo->HasSeparator())
            fPainter->DrawPanelSeparator(this, xvCanvas, lInfo->SeparatorRect());
    }
}

void TvnCustom_StatusBar::resizeEvent(QResizeEvent* xcEvent)
{
    QWidget::resizeEvent(xcEvent);
    UpdateLayout();
}

// A left press on the grip starts sizing the window; other presses do nothing here, since panel
// clicks are raised on release.
void TvnCustom_StatusBar::mousePressEvent(QMouseEvent* xcEvent)
{
    QWidget::mousePressEvent(xcEvent);
    if (xcEvent->button() != Qt::LeftButton || !F_Is_Size_Grip_Hit(xcEvent->position().toPoint()))
        return;
    // The grip sizes the window (the window system's sizing, else by hand); the press is then no click.
    fIs_Sizing_By_Grip = true;
    QWindow* lWindow = window()->windowHandle();
    // On success the window system handles the drag, so the manual state is cleared at once. A
    // window without a native handle yet, or a refusal, leads to sizing by hand.
    if (lWindow && lWindow->startSystemResize(Qt::BottomEdge | Qt::RightEdge)) {
        fIs_Sizing_By_Grip = false;
        fGrip_Press_Form_Size = QSize();
        return;
    }
    // Global coordinates are needed because the bar itself moves while the form is being sized.
    fGrip_Press_Global = xcEvent->globalPosition().toPoint();
    fGrip_Press_Form_Size = window()->size();
}

void TvnCustom_StatusBar::mouseMoveEvent(QMouseEvent* xcEvent)
{
    QWidget::mouseMoveEvent(xcEvent);
    if (!fIs_Sizing_By_Grip)
        return;
    // The size is worked out from the press, not from the last move, so errors do not add up. A
    // form of 800 by 600 with the mouse 30 right and 10 up of the press becomes 830 by 590.
    window()->resize(fGrip_Press_Form_Size.grownBy(
        QMargins(0, 0, xcEvent->globalPosition().toPoint().x() - fGrip_Press_Global.x(),
                 xcEvent->globalPosition().toPoint().y() - fGrip_Press_Global.y())));
}

void TvnCustom_StatusBar::mouseDoubleClickEvent(QMouseEvent* xcEvent)
{
    // Qt's base handler calls mousePressEvent, so the second press on the grip starts sizing too.
    QWidget::mouseDoubleClickEvent(xcEvent);
    if (TvnStatusBar_Panel* lPanel = F_Panel_Under_Left_Button(xcEvent))
        lPanel->DoDblClick();
}

void TvnCustom_StatusBar::mouseReleaseEvent(QMouseEvent* xcEvent)
{
    QWidget::mouseReleaseEvent(xcEvent);
    // The release that ends manual sizing is used up here; otherwise it could count as a click on
    // a panel.
    if (fIs_Sizing_By_Grip && xcEvent->button() == Qt::LeftButton) {
        fIs_Sizing_By_Grip = false;
        return;
    }
    // The panel is looked up at the release point; where the button went down is not remembered.
    if (TvnStatusBar_Panel* lPanel = F_Panel_Under_Left_Button(xcEvent))
        lPanel->DoClick();
}

TvnStatusBar_Panel* TvnCustom_StatusBar::F_Panel_Under_Left_Button(const QMouseEvent* xcEvent) const
{
    const QPoint lPoint = xcEvent->position().toPoint();
    if (xcEvent->button() != Qt::LeftButton || F_Is_Size_Grip_Hit(lPoint))
        return nullptr;
    return GetPanelAt(lPoint.x(), lPoint.y());
}

void TvnCustom_StatusBar::changeEvent(QEvent* xcEvent)
{
    QWidget::changeEvent(xcEvent);
    switch (xcEvent->type()) {
    case QEvent::FontChange:
        for (int i = 0; i < fPanels->Count(); ++i) {
            if (TvnStatusBar_Panel_Style* lStyle = fPanels->Items(i)->Panel_Style())
                lStyle->UpdateParentFont();
        }
        UpdateLayout();
        break;
    case QEvent::LayoutDirectionChange:
        for (int i = 0; i < fPanels->Count(); ++i) {
            TvnStatusBar_Panel* lPanel = fPanels->Items(i);
            // Panels with a direction of their own are left alone.
            if (lPanel->ParentBiDiMode())
                lPanel->setParentBiDiMode(true);
        }
        UpdateLayout();
        break;
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        UpdateLayout();
        break;
    case QEvent::EnabledChange:
        // The enabled state needs new painting but moves no panel.
        update();
        break;
    case QEvent::ParentChange:
        // The new top-level window must be watched before the layout, as the old one no longer
        // reports for this bar.
        P_Watch_Form();
        UpdateLayout();
        break;
    default:
        break;
    }
}

bool TvnCustom_StatusBar::eventFilter(QObject* xcWatched, QEvent* xcEvent)
{
    if (xcWatched == fWatched_Form) {
        switch (xcEvent->type()) {
        case QEvent::StatusTip:
            // Answering true stops the tip here once a panel shows it.
            if (ExecuteAction(static_cast<QStatusTipEvent*>(xcEvent)->tip()))
                return true;
            break;
        // A bar that merely moves gets no resize event of its own, yet its corner may have met or
        // left the form's corner.
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            UpdateLayout();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(xcWatched, xcEvent);
}

// Moves the event filter to the current top-level window. Without a parent nothing is watched, and
// an unchanged form returns early. The QPointer turns null when a form is destroyed, so no filter
// is removed from a dead window.
void TvnCustom_StatusBar::P_Watch_Form()
{
    QWidget* lForm = parentWidget() ? window() : nullptr;
    if (lForm == fWatched_Form)
        return;
    if (fWatched_Form)
        fWatched_Form->removeEventFilter(this);
    fWatched_Form = lForm;
    if (lForm)
        lForm->installEventFilter(this);
}
