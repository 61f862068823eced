/*
 * Links a container widget and a panel style through a raw pointer on each side and takes the pair
 * apart from either end. Both pointers are cleared before either partner is freed, which keeps the
 * two destructors from calling each other. New panel bounds go from the style to the container,
 * and the container's resize then stretches its children over it. Child events and an event filter
 * repeat that stretching when a child arrives or is moved.
 */
#include "windows/statusbar/status_bar_container_panel_style.h"

#include "controls/control_align.h"
#include "windows/statusbar/status_bar_base.h"
#include "windows/statusbar/status_bar_painter.h"
#include "windows/statusbar/status_bar_panel.h"
#include "windows/statusbar/status_bar_view_info.h"

#include <QChildEvent>
#include <QPainter>

// The container control.

TvnStatusBar_Container_Control::TvnStatusBar_Container_Control(QWidget* xcParent) : QWidget(xcParent) {}

TvnStatusBar_Container_Control::~TvnStatusBar_Container_Control()
{
    // Freed from elsewhere while linked: the panel loses its style and keeps its place and frame.
    TvnStatusBar_Container_Panel_Style* lStyle = fPanel_Style;
    if (!lStyle)
        return;
    // Both links go first, because taking the style away from the panel runs the style's
    // destructor, which would otherwise delete this container a second time.
    fPanel_Style = nullptr;
    lStyle->fContainer = nullptr;
    if (TvnStatusBar_Panel* lPanel = lStyle->Owner())
        lPanel->setPanel_Style_Class(nullptr);
}

void TvnStatusBar_Container_Control::AlignChildControls()
{
    // Moving a child sends it events that the event filter may answer by calling back here; the
    // flag ends that inner call. A child whose minimum size exceeds the container, for instance,
    // never matches rect().
    if (!IsAligningControls() || fIs_Aligning)
        return;
    fIs_Aligning = true;
    for (QWidget* lChild : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Dialogs and popups can have the container as parent but are placed on the screen, not
        // inside it.
        if (lChild->isWindow())
            continue;
        // The child's own alignment is removed so that it does not compete with the geometry set
        // below.
        if (F_Align(lChild) != TAlign::alNone)
            P_Set_Align(lChild, TAlign::alNone);
        lChild->setGeometry(rect());
    }
    fIs_Aligning = false;
}

bool TvnStatusBar_Container_Control::IsAligningControls() const
{
    return fPanel_Style && fPanel_Style->AlignControl();
}

void TvnStatusBar_Container_Control::paintEvent(QPaintEvent* /*xcEvent*/)
{
    QPainter lCanvas(this);
    const TvnCustom_StatusBar* lBar = fPanel_Style ? fPanel_Style->StatusBarControl() : nullptr;
    // The background comes from the bar's painter through the style, so an unlinked container
    // falls back to the plain button colour.
    if (lBar)
        lBar->Painter()->DrawContainerBackground(fPanel_Style, lCanvas);
    else
        lCanvas.fillRect(rect(), F_Color_From_BGR(clBtnFace));
}

void TvnStatusBar_Container_Control::resizeEvent(QResizeEvent* xcEvent)
{
    QWidget::resizeEvent(xcEvent);
    AlignChildControls();
}

void TvnStatusBar_Container_Control::childEvent(QChildEvent* xcEvent)
{
    QWidget::childEvent(xcEvent);
    if (!xcEvent->child()->isWidgetType())
        return;
    // A child is still being made when it is added: it is placed once it is polished, and again whenever it is
    // moved, resized or shown.
    if (xcEvent->type() == QEvent::ChildAdded) {
        xcEvent->child()->installEventFilter(this);
        // Qt drops the queued call if the container is destroyed before it runs.
        QMetaObject::invokeMethod(this, &TvnStatusBar_Container_Control::AlignChildControls, Qt::QueuedConnection);
    } else if (xcEvent->type() == QEvent::ChildPolished)
        AlignChildControls();
}

bool TvnStatusBar_Container_Control::eventFilter(QObject* xcWatched, QEvent* xcEvent)
{
    const QEvent::Type lType = xcEvent->type();
    // A child moved to another parent keeps this filter, so the parent is checked. The cast holds
    // because childEvent installs the filter on widgets alone.
    if (xcWatched->parent() == this && (lType == QEvent::Resize || lType == QEvent::Move || lType == QEvent::Show) &&
        static_cast<QWidget*>(xcWatched)->geometry() != rect())
        AlignChildControls();
    return QWidget::eventFilter(xcWatched, xcEvent);
}

// The container style.

TvnStatusBar_Container_Panel_Style::TvnStatusBar_Container_Panel_Style(TvnStatusBar_Panel* xcOwner)
    : TvnStatusBar_Panel_Style(xcOwner)
{
    // The container is a child of the bar, so without a bar the style stays without one.
    if (TvnCustom_StatusBar* lBar = StatusBarControl())
        setContainer(new TvnStatusBar_Container_Control(lBar));
}

TvnStatusBar_Container_Panel_Style::~TvnStatusBar_Container_Panel_Style()
{
    // Both links are cleared before the delete, so the container's destructor finds no style and
    // returns without touching the panel.
    TvnStatusBar_Container_Control* lContainer = fContainer;
    fContainer = nullptr;
    if (lContainer) {
        lContainer->fPanel_Style = nullptr;
        delete lContainer;
    }
}

TvnStatusBar_Panel_Style_ClassRef TvnStatusBar_Container_Panel_Style::ClassRef()
{
    return F_Panel_Style_Class_Of<TvnStatusBar_Container_Panel_Style>("TvnStatusBar_Container_Panel_Style");
}

void TvnStatusBar_Container_Panel_Style::setAlignControl(bool xcValue)
{
    if (fAlignControl == xcValue)
        return;
    fAlignControl = xcValue;
    // Switching alignment off leaves the children where they are, since AlignChildControls then
    // returns at once.
    if (fContainer)
        fContainer->AlignChildControls();
    StyleChanged();
}

void TvnStatusBar_Container_Panel_Style::setContainer(TvnStatusBar_Container_Control* xcValue)
{
    if (fContainer == xcValue)
        return;
    // The old container is deleted together with the controls in it, so a control that must
    // survive has to be given another parent first.
    if (fContainer) {
        TvnStatusBar_Container_Control* lOld = fContainer;
        fContainer = nullptr;
        lOld->fPanel_Style = nullptr;
        delete lOld;
    }
    if (xcValue) {
        // A container taken from another style leaves that style without one, so two styles never
        // own the same widget through this setter.
        if (xcValue->fPanel_Style)
            xcValue->fPanel_Style->fContainer = nullptr;
        fContainer = xcValue;
        xcValue->fPanel_Style = this;
        // If the layout already knows the panel, the container is placed now instead of at the
        // next layout.
        if (const TvnCustom_StatusBar* lBar = StatusBarControl()) {
            if (const TvnStatusBar_PanelViewInfo* lInfo = lBar->ViewInfo()->FindPanelViewInfo(Owner()))
                PanelBoundsChanged(lInfo->Bounds());
        }
        xcValue->AlignChildControls();
    }
    // Brings a new container in line with the panel's visibility; after unlinking it does nothing.
    VisibleChanged();
}

void TvnStatusBar_Container_Panel_Style::PanelBoundsChanged(const QRect& xcBounds)
{
    if (!fContainer)
        return;
    // With a border of 1 pixel on each side, a panel of 100 by 20 gives a container of 98 by 18,
    // before the grip area is taken off.
    QRect lR = xcBounds.marginsRemoved(Painter()->PanelBorderSizes(Owner()->Bevel()));
    ExcludeSizeGripArea(lR);
    fContainer->setGeometry(lR);
}

bool TvnStatusBar_Container_Panel_Style::IsDeletable() const
{
    // Containers are made in code here; none comes from an ancestor form.
    return true;
}

void TvnStatusBar_Container_Panel_Style::CopyFrom(const TvnStatusBar_Panel_Style& xcStyle)
{
    TvnStatusBar_Panel_Style::CopyFrom(xcStyle);
    const auto* lSource = dynamic_cast<const TvnStatusBar_Container_Panel_Style*>(&xcStyle);
    if (!lSource)
        return;
    setAlignControl(lSource->fAlignControl);
    const TvnCustom_StatusBar* lBar = StatusBarControl();
    if (!lSource->fContainer || !lBar)
        return;
    // The link is made by name among the bar's direct children, and the first match wins. Linking
    // a different container frees the one made by the constructor; without a match that one stays.
    for (auto* lControl : lBar->findChildren<TvnStatusBar_Container_Control*>(QString(),
                                                                             Qt::FindDirectChildrenOnly)) {
        if (lControl->objectName().compare(lSource->fContainer->objectName(), Qt::CaseInsensitive) == 0) {
            setContainer(lControl);
            break;
        }
    }
}

// The container is a widget of its own on the bar, so hiding the panel would leave it showing if
// this were not passed on.
void TvnStatusBar_Container_Panel_Style::VisibleChanged()
{
    if (fContainer && Owner())
        fContainer->setVisible(Owner()->Visible());
}

void TvnStatusBar_Container_Panel_Style::RestoreDefaults()
{
    // Written directly, without the realignment and the StyleChanged call of the setter.
    fAlignControl = true;
    TvnStatusBar_Panel_Style::RestoreDefaults();
}
