#pragma once
// TvnSplitter: two sides divided by a bar that the user drags. One side (the "opposite client") keeps its size
// when the window is resized and has that size remembered in the settings store; the other side (the "client")
// takes the rest. After each drag both sides keep a minimum size (50 px by default), and a side that holds a
// splitter of its own keeps 100 px more.
//
// The splitter is the container of both sides. Its bar alignment says where the kept side is: alLeft (default)
// and alTop put it first (left of or above the bar), alRight and alBottom put it second.
//
// Setting: component integer "_Size" in the section made of the form's objectName directly followed by the
// splitter's objectName: the kept side's width (left/right bar) or height (top/bottom bar).

#include "controls/control_align.h"
#include "controls/control_events.h"

#include <QPointer>
#include <QSplitter>

class TvnSplitter : public QSplitter
{
    Q_OBJECT

public:
    // No collapsing of a side; both minimum sizes 50; a drag runs P_on_Moved.
    explicit TvnSplitter(QWidget* xcParent = nullptr);

    // The form the splitter sits on (see form_access.h).
    QWidget* aForm() const;

    QString aName() const;
    // The naming rule of component_identity.h.
    void P_Set_Name(const QString& xcValue);

    // Stored only.
    const QString& aForm_Name() const { return fForm_Name; }
    void P_Set_Form_Name(const QString& xcValue) { fForm_Name = xcValue; }

    // Where the bar sits beside the kept side: alLeft, alRight, alTop or alBottom (others count as alLeft).
    TAlign aBar_Align() const { return fBar_Align; }
    void P_Set_Bar_Align(TAlign xcAlign);

    // The side whose size is kept and saved.
    QWidget* aWinControl_For_Opposite_Client() const { return fWinControl_For_Opposite_Client; }
    void P_Set_WinControl_For_Opposite_Client(QWidget* xcControl);
    // The other side.
    QWidget* aWinControl_For_Client() const { return fWinControl_For_Client; }
    void P_Set_WinControl_For_Client(QWidget* xcControl);

    int aConstrain_For_Opposite_Client() const { return fConstrain_For_Opposite_Client; }
    void P_Set_Constrain_For_Opposite_Client(int xcValue) { fConstrain_For_Opposite_Client = xcValue; }
    int aConstrain_For_Client() const { return fConstrain_For_Client; }
    void P_Set_Constrain_For_Client(int xcValue) { fConstrain_For_Client = xcValue; }

    // Raised after a drag, once the sizes are corrected and before the kept size is saved.
    const TEvent_For_None& aOn_Moved() const { return fOn_Moved; }
    void P_Set_On_Moved(TEvent_For_None xcEvent) { fOn_Moved = std::move(xcEvent); }

    // After a drag (both sides set): a client side below its minimum (plus 100 px when it holds a splitter) gets
    // exactly that, then a kept side below its own minimum (plus allowance) is widened to it; aOn_Moved is raised
    // and the kept side's size is saved as "_Size".
    void P_on_Moved();

    // Reads "_Size" (0 when missing) and returns it. With both sides set and a value above 0, the bar becomes 5 px
    // wide and the kept side gets the stored size; otherwise the layout stays as it is.
    int F_Load_Position();

    // For a bar aligned to the bottom: gives the client side at least its minimum, then the kept side at least
    // its own (which wins when both do not fit).
    void P_Do_Resize();

protected:
    void resizeEvent(QResizeEvent* xcEvent) override;

private:
    bool F_Is_Horizontal() const;
    bool F_Is_Kept_Side_First() const;
    void P_Place_Sides();
    int F_Size_Of(const QWidget* xcSide) const;
    // Gives the kept side the size and the client side the rest of the splitter.
    void P_Set_Kept_Size(int xcSize);
    QString F_Settings_Section() const;

    QString fForm_Name;
    TAlign fBar_Align = TAlign::alLeft;
    QPointer<QWidget> fWinControl_For_Opposite_Client;
    QPointer<QWidget> fWinControl_For_Client;
    int fConstrain_For_Opposite_Client = 50;
    int fConstrain_For_Client = 50;
    TEvent_For_None fOn_Moved;
    // A stored size that waits for the splitter's first layout.
    int fPending_Kept_Size = 0;
};
