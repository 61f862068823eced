#pragma once
// TvnTrackBar: the slider of the framework, with a caption label above itself (the labelled-control pattern),
// small labels with its minimum and maximum above its two ends, and its position as hint.
//
// The minimum and maximum labels sit beside the track bar in its parent, like the caption label, 9 px in from
// each end of the bar and one caption-label height plus 3 px above it; with aIs_Align_Center_Label the caption
// label spans the bar's width with its text centred between them. All three follow the track bar's layout
// direction, enabled state and visibility.

#include "controls/control_events.h"
#include "controls/labelled_control.h"

#include <QLabel>
#include <QPointer>
#include <QSlider>

class TvnTrackBar : public TvnLabelled<QSlider>
{
    Q_OBJECT

public:
    // Horizontal, 200 x 21, no ticks, range 0 to 100 shown as "0" and "100", the thumb in $FDDFD9 ($FFCECE under
    // the mouse).
    explicit TvnTrackBar(QWidget* xcParent = nullptr);
    ~TvnTrackBar() override;

    // The form the track bar sits on: the one set with P_Set_Form, else the window it is in (see form_access.h).
    QWidget* aForm() const;
    void P_Set_Form(QWidget* xcForm) { fForm = xcForm; }

    // The labels of the minimum and the maximum; nullptr once deleted elsewhere.
    QLabel* aLabel_Min() const { return fLabel_Min; }
    QLabel* aLabel_Max() const { return fLabel_Max; }

    // The caption label spans the bar with its text centred (true) or keeps its own width, left-justified (false).
    bool aIs_Align_Center_Label() const { return fIs_Align_Center_Label; }
    void P_Set_Is_Align_Center_Label(bool xcValue);

    int aValue() const { return value(); }
    void P_Set_Value(int xcValue) { setValue(xcValue); }
    // The range; each end's label shows it.
    int aMaximum() const { return maximum(); }
    void P_Set_Maximum(int xcValue);
    int aMinimum() const { return minimum(); }
    void P_Set_Minimum(int xcValue);
    // The tick frequency.
    int aFrequency() const { return tickInterval(); }
    void P_Set_Frequency(int xcValue) { setTickInterval(xcValue); }

    // Set by the caller while it changes the position itself; releasing the mouse and leaving clear it.
    bool aIs_on_Change() const { return fIs_on_Change; }
    void P_Set_Is_on_Change(bool xcValue) { fIs_on_Change = xcValue; }
    // Raised after each change of the position (by the track bar's own change handler).
    const TEvent_For_None& aOn_Change() const { return fOn_Change; }
    void P_Set_On_Change(TEvent_For_None xcEvent) { fOn_Change = std::move(xcEvent); }
    // Raised when the user leaves the track bar.
    const TEvent_For_None& aOn_Exit() const { return fOn_Exit; }
    void P_Set_On_Exit(TEvent_For_None xcEvent) { fOn_Exit = std::move(xcEvent); }

    // A form's change handler, raised with the track bar; once set, it replaces the track bar's own (P_on_Change).
    const TNotifyEvent& OnChange() const { return fOnChange; }
    void setOnChange(TNotifyEvent xcEvent) { fOnChange = std::move(xcEvent); }

    // The track bar's own handlers: the change sets the hint to the position and raises aOn_Change; the mouse-up
    // clears aIs_on_Change; the exit raises aOn_Exit, then clears aIs_on_Change.
    void P_on_Change();
    void P_on_MouseUp();
    void P_on_Exit();

protected:
    bool event(QEvent* xcEvent) override;
    bool eventFilter(QObject* xcWatched, QEvent* xcEvent) override;
    void mouseReleaseEvent(QMouseEvent* xcEvent) override;
    void focusOutEvent(QFocusEvent* xcEvent) override;

private:
    void P_Place_Labels();
    void P_Follow_Parent();
    void P_Follow_State();
    void P_Set_End_Label(QLabel* xcLabel, int xcValue);

    QPointer<QWidget> fForm;
    bool fIs_on_Change = false;
    TEvent_For_None fOn_Change;
    TEvent_For_None fOn_Exit;
    bool fIs_Align_Center_Label = false;
    QPointer<QLabel> fLabel_Min;
    QPointer<QLabel> fLabel_Max;
    TNotifyEvent fOnChange;
};
