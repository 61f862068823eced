/*
 * Keeps aligned and anchored child widgets in place through one shared event filter. The settings
 * sit on the widgets as dynamic properties; setting one stores it, starts watching the control and
 * its parent, and for an alignment arranges the parent at once. Later events reach the filter,
 * which deals out the parent's contents rectangle to the aligned children and then moves or
 * stretches the anchored ones. A set of the parents being arranged keeps the resizes this causes
 * from starting the same work again.
 */
#include "controls/control_align.h"

#include <QEvent>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace {

const char* const cAlign_Property = "Align";
const char* const cAnchors_Property = "Anchors";
// The distances of an anchored control's right and bottom edges from its parent's.
const char* const cAnchor_Distances_Property = "Anchor_Distances";

constexpr Qt::Edges cDefault_Anchors = Qt::LeftEdge | Qt::TopEdge;

bool F_Is_Anchored(const QWidget* xcControl)
{
    // An invalid property means anchors were never set, which differs from a stored 0 (no edge at
    // all). An alignment overrides the anchors.
    return xcControl->property(cAnchors_Property).isValid() && F_Align(xcControl) == TAlign::alNone;
}

void P_Keep_Anchor_Distances(QWidget* xcControl)
{
    const QWidget* parent = xcControl->parentWidget();
    if (parent) {
        const QRect place = xcControl->geometry();
        // For a parent 300 wide and a control at x 200 with width 80, the right gap kept is 300 -
        // 200 - 80 = 20.
        xcControl->setProperty(cAnchor_Distances_Property, QPoint(parent->width() - place.x() - place.width(),
                                                                  parent->height() - place.y() - place.height()));
    }
}

// Watches the parents of aligned controls and the aligned controls themselves.
class TAlign_Arranger : public QObject
{
public:
    void P_Watch(QWidget* xcWidget)
    {
        if (xcWidget) {
            xcWidget->removeEventFilter(this);
            xcWidget->installEventFilter(this);
        }
    }

    void P_Realign(QWidget* xcParent)
    {
        // Placing a child can send its Resize event from inside P_Arrange, which leads back here
        // for the same parent; the set ends that recursion. Other parents still pass, so an
        // aligned child can arrange its own children meanwhile.
        if (!xcParent || fParents_Aligning.contains(xcParent)) {
            return;
        }
        fParents_Aligning.insert(xcParent);
        P_Arrange(xcParent);
        P_Follow_Anchors(xcParent);
        fParents_Aligning.remove(xcParent);
    }

protected:
    bool eventFilter(QObject* xcWatched, QEvent* xcEvent) override
    {
        auto* widget = qobject_cast<QWidget*>(xcWatched);
        if (!widget) {
            return false;
        }
        switch (xcEvent->type()) {
        case QEvent::Move:
            P_Note_Anchored_Place(widget);
            break;
        case QEvent::Resize:
            P_Note_Anchored_Place(widget);
            // A resized widget may matter twice: as an aligned child it changes the room left for
            // its siblings, and as a parent it must arrange its own children.
            if (F_Align(widget) != TAlign::alNone) {
                P_Realign(widget->parentWidget());
            }
            P_Realign(widget);
            break;
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            if (F_Align(widget) != TAlign::alNone) {
                P_Realign(widget->parentWidget());
            }
            break;
        // The new parent may not be watched yet. Anchored controls measure their distances afresh
        // from it, while aligned ones are placed in it at once.
        case QEvent::ParentChange:
            if (F_Is_Anchored(widget)) {
                P_Keep_Anchor_Distances(widget);
                P_Watch(widget->parentWidget());
            } else if (F_Align(widget) != TAlign::alNone) {
                P_Watch(widget->parentWidget());
                P_Realign(widget->parentWidget());
            }
            break;
        case QEvent::ChildRemoved:
        case QEvent::ContentsRectChange:
            P_Realign(widget);
            break;
        default:
            break;
        }
        // False lets the event go on to the widget; the filter only observes.
        return false;
    }

private:
    // A control that code moved or resized keeps the distances of its new place.
    void P_Note_Anchored_Place(QWidget* xcControl) const
    {
        // Moves made by the arranger itself must not be noted. If a parent shrinks until a
        // stretched control's width stops at 0, noting that place would replace the wanted gap by
        // a smaller one, and the control would not regain its size when the parent grows.
        if (F_Is_Anchored(xcControl) && !fParents_Aligning.contains(xcControl->parentWidget())) {
            P_Keep_Anchor_Distances(xcControl);
        }
    }

    static void P_Follow_Anchors(QWidget* xcParent)
    {
        for (QObject* child : xcParent->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (!control || control->isWindow() || !F_Is_Anchored(control)) {
                continue;
            }
            const Qt::Edges anchors = F_Anchors(control);
            const QPoint distances = control->property(cAnchor_Distances_Property).toPoint();
            QRect place = control->geometry();
            // With the gap of 20 from a parent 300 wide that grows to 400, a control at x 200 and
            // 80 wide becomes 400 - 200 - 20 = 180 wide when anchored left and right, or moves to
            // x 400 - 20 - 80 = 300 when anchored right only. Without the right edge, x and width
            // stay.
            if (anchors & Qt::RightEdge) {
                if (anchors & Qt::LeftEdge) {
                    place.setWidth(qMax(0, xcParent->width() - place.x() - distances.x()));
                } else {
                    place.moveLeft(xcParent->width() - distances.x() - place.width());
                }
            }
            if (anchors & Qt::BottomEdge) {
                if (anchors & Qt::TopEdge) {
                    place.setHeight(qMax(0, xcParent->height() - place.y() - distances.y()));
                } else {
                    place.moveTop(xcParent->height() - distances.y() - place.height());
                }
            }
            control->setGeometry(place);
        }
    }

    static QList<QWidget*> F_Aligned_Children(const QWidget* xcParent, TAlign xcAlign)
    {
        QList<QWidget*> result;
        for (QObject* child : xcParent->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            // isHidden() rather than !isVisible(), so children of a form not yet shown still
            // count. Child windows such as dialogs have a place of their own and are left out.
            if (widget && !widget->isWindow() && !widget->isHidden() && F_Align(widget) == xcAlign) {
                result.append(widget);
            }
        }
        // The one nearer to its edge first; stable, so equal positions keep the child order.
        std::stable_sort(result.begin(), result.end(), [xcAlign](const QWidget* xcA, const QWidget* xcB) {
            switch (xcAlign) {
            case TAlign::alTop: return xcA->y() < xcB->y();
            case TAlign::alBottom: return xcA->geometry().bottom() > xcB->geometry().bottom();
            case TAlign::alLeft: return xcA->x() < xcB->x();
            case TAlign::alRight: return xcA->geometry().right() > xcB->geometry().right();
            default: return false;
            }
        });
        return result;
    }

    static void P_Arrange(QWidget* xcParent)
    {
        // The area still free; each group below cuts its share off before the next group is
        // placed.
        QRect area = xcParent->contentsRect();
        for (QWidget* child : F_Aligned_Children(xcParent, TAlign::alTop)) {
            child->setGeometry(area.left(), area.top(), area.width(), child->height());
            // The height is read again after the placing because the widget's size limits may have
            // changed it.
            area.setTop(area.top() + child->height());
        }
        for (QWidget* child : F_Aligned_Children(xcParent, TAlign::alBottom)) {
            // QRect::bottom() is top + height - 1, hence the + 1. With an area from y 20 to bottom
            // 99, a child 30 high goes to y 70 and the new bottom is 69, leaving a height of 50.
            // The right edge works the same way.
            child->setGeometry(area.left(), area.bottom() + 1 - child->height(), area.width(), child->height());
            area.setBottom(area.bottom() - child->height());
        }
        for (QWidget* child : F_Aligned_Children(xcParent, TAlign::alLeft)) {
            // The height can fall below 0 once the top and bottom children need more than the
            // parent has.
            child->setGeometry(area.left(), area.top(), child->width(), qMax(0, area.height()));
            area.setLeft(area.left() + child->width());
        }
        for (QWidget* child : F_Aligned_Children(xcParent, TAlign::alRight)) {
            child->setGeometry(area.right() + 1 - child->width(), area.top(), child->width(), qMax(0, area.height()));
            area.setRight(area.right() - child->width());
        }
        // The area is not cut here, so several client-aligned children get the same rectangle and
        // lie over one another.
        for (QWidget* child : F_Aligned_Children(xcParent, TAlign::alClient)) {
            child->setGeometry(area.left(), area.top(), qMax(0, area.width()), qMax(0, area.height()));
        }
    }

    QSet<QWidget*> fParents_Aligning;
};

TAlign_Arranger& F_Arranger()
{
    // Lives as long as the program; the widgets it watches come and go.
    static auto* arranger = new TAlign_Arranger;
    return *arranger;
}

}  // namespace

TAlign F_Align(const QWidget* xcControl)
{
    // A control without the property reads as 0, which is alNone.
    return xcControl ? static_cast<TAlign>(xcControl->property(cAlign_Property).toInt()) : TAlign::alNone;
}

void P_Set_Align(QWidget* xcControl, TAlign xcAlign)
{
    if (!xcControl) {
        return;
    }
    // Stored before the realigning, which finds its children by this property. With alNone the
    // siblings then take over the freed room.
    xcControl->setProperty(cAlign_Property, static_cast<int>(xcAlign));
    F_Arranger().P_Watch(xcControl);
    F_Arranger().P_Watch(xcControl->parentWidget());
    F_Arranger().P_Realign(xcControl->parentWidget());
}

Qt::Edges F_Anchors(const QWidget* xcControl)
{
    const QVariant anchors = xcControl ? xcControl->property(cAnchors_Property) : QVariant();
    return anchors.isValid() ? Qt::Edges(anchors.toInt()) : cDefault_Anchors;
}

void P_Set_Anchors(QWidget* xcControl, Qt::Edges xcAnchors)
{
    if (!xcControl) {
        return;
    }
    xcControl->setProperty(cAnchors_Property, int(xcAnchors));
    // Without a parent nothing is measured yet; the ParentChange event does it later.
    P_Keep_Anchor_Distances(xcControl);
    F_Arranger().P_Watch(xcControl);
    F_Arranger().P_Watch(xcControl->parentWidget());
}

void P_Realign(QWidget* xcParent)
{
    F_Arranger().P_Realign(xcParent);
}
