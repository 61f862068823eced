/*
 * Helpers for widgets that share a skin, blend into their parent or need placing on a screen; they
 * keep no state and accept a null widget.
 */
#include "controls/skin_painting.h"

#include "core/globals.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

void P_Update_Program_Skin_Of_Children(QWidget* xcContainer, TEnum_Program_Skin xcSkin)
{
    if (xcContainer == nullptr) {
        return;
    }
    for (QWidget* child : xcContainer->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Setting an undeclared property would only attach a dynamic one to the widget, so such
        // children are passed over.
        if (child->metaObject()->indexOfProperty("Program_Skin") >= 0) {
            child->setProperty("Program_Skin", QVariant::fromValue(xcSkin));
        }
    }
}

void P_Draw_Parent_Background(QPainter& xvCanvas, const QWidget* xcControl)
{
    QWidget* parent = xcControl != nullptr ? xcControl->parentWidget() : nullptr;
    if (parent == nullptr) {
        return;
    }
    const QRect under_control = xcControl->geometry() & parent->rect();
    if (under_control.isEmpty()) {
        return;
    }
    xvCanvas.save();
    // The offset keeps a clipped control aligned: at x = -5 the shared area starts at parent x 0
    // and is drawn at 0 - (-5) = 5. Leaving out DrawChildren also keeps the control from being
    // rendered again inside its own painting.
    parent->render(&xvCanvas, under_control.topLeft() - xcControl->pos(), QRegion(under_control),
                   QWidget::DrawWindowBackground);
    xvCanvas.restore();
}

void P_Get_Work_Area(QRect& xvRect)
{
    const QScreen* screen = nullptr;
    // Without an application object there are no screens to ask, and the result is empty.
    if (qGuiApp != nullptr) {
        screen = gForm_Mother_Main != nullptr ? gForm_Mother_Main->screen() : QGuiApplication::primaryScreen();
    }
    xvRect = screen != nullptr ? screen->availableGeometry() : QRect();
}

void P_Set_Bounds_By_Rect(QWidget* xcForm, const QRect& xcRect)
{
    if (xcForm == nullptr) {
        return;
    }
    xcForm->move(xcRect.topLeft());
    xcForm->resize(xcRect.size());
}
