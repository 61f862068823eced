#pragma once
// Work that waits until an area of a window has been painted: the rows of a long list are shown first, and what
// only later changes need is made once they stand on the screen.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

// Runs the work (inside the error boundary) once the area or a widget in it has been painted, after that paint.
// Nothing runs when the area or the waiter is gone first; the waiter, not the area, owns the work.
class TvnAfter_Paint : public QObject
{
public:
    TvnAfter_Paint(QWidget* xvArea, std::function<void()> xcWork);
    ~TvnAfter_Paint() override;

    TvnAfter_Paint(const TvnAfter_Paint&) = delete;
    TvnAfter_Paint& operator=(const TvnAfter_Paint&) = delete;

    bool eventFilter(QObject* xvObject, QEvent* xvEvent) override;

private:
    void P_Stop_Watching();

    QPointer<QWidget> fArea;
    std::function<void()> fWork;
    bool fIs_Watching = false;
};
