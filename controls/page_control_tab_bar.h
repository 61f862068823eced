#pragma once
// The tab row of TvnPageControl: tabs of a fixed height, the user's changes of page reported to the control, the
// context menu on a right press and the Alt-drag of a tab.

#include <QPoint>
#include <QTabBar>

class TvnPageControl;

class TvnPage_Tab_Bar : public QTabBar
{
public:
    explicit TvnPage_Tab_Bar(TvnPageControl* xcOwner);

    int aTab_Height() const { return fTab_Height; }
    void P_Set_Tab_Height(int xcHeight);

protected:
    QSize tabSizeHint(int xcIndex) const override;
    void mousePressEvent(QMouseEvent* xcEvent) override;
    void mouseMoveEvent(QMouseEvent* xcEvent) override;
    void mouseReleaseEvent(QMouseEvent* xcEvent) override;
    void keyPressEvent(QKeyEvent* xcEvent) override;
    void wheelEvent(QWheelEvent* xcEvent) override;

private:
    // On a tab, or in the free part of the row right of the last one.
    bool F_Is_Drag_Area(const QPoint& xcPoint) const;

    TvnPageControl* fOwner;
    int fTab_Height = 26;
    bool fIs_Drag_Pending = false;
    bool fIs_Dragging = false;
    QPoint fDrag_Start;
};
