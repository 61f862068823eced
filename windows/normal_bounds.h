#pragma once
// TvnNormal_Bounds: what maximise and restore mean for a frameless form, with a window manager and without one.
// It remembers the form's place and size while the form is in its normal state (the bounds that are stored and
// come back after a restart, whatever state the form is in when it closes). A maximised form fills the work area
// of the main window's monitor; a restored one returns to its normal bounds. Where the desktop does that itself
// nothing more happens; where it does not (no window manager), the form is placed so a moment later.

#include <QObject>
#include <QRect>

class QWidget;

class TvnNormal_Bounds : public QObject
{
    Q_OBJECT

public:
    // How long the desktop has to place a maximised or restored form before the form places itself.
    static constexpr int cDesktop_Grace_Milliseconds = 150;

    // Watches the form (its child from now on).
    explicit TvnNormal_Bounds(QWidget* xcForm);

    // The form's place and size in its normal state; invalid until the form has been shown or changed state.
    QRect aNormal_Bounds() const { return fNormal_Bounds; }
    // The watcher of the form, or nullptr.
    static TvnNormal_Bounds* F_Of(const QWidget* xcForm);

protected:
    bool eventFilter(QObject* xcWatched, QEvent* xcEvent) override;

private:
    bool F_Is_Normal() const;
    void P_Remember();
    // After the grace time: a maximised form covers the work area, a normal one its normal bounds.
    void P_Place_After_Grace();

    QWidget* fForm;
    QRect fNormal_Bounds;
    bool fIs_Settling = false;
};
