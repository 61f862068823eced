#pragma once
// TvnGroupBoxCheckBox: a group box with a check box in its frame. Checking the box enables the controls of the
// group's body, unchecking disables them; the configuration pages use it for their main switches. A thin line runs
// under the check box, and a list view can be docked at the bottom.
//
// The check box and the line sit on the group box's parent, over the frame (so that disabling the body leaves the
// switch itself usable): they follow the group box to every new parent and are placed on every move and resize of
// it. The group box frees them with itself.

#include "controls/control_events.h"
#include "controls/group_box.h"

#include <QPointer>

class TvnCheckBox;
class TvnListView;
class TvnPanel;

class TvnGroupBoxCheckBox : public TvnGroupBox
{
    Q_OBJECT

public:
    // A top inner margin of 40; the check box, checked; the separator line; border type
    // bt_RunTime_Show_Top_Border.
    explicit TvnGroupBoxCheckBox(QWidget* xcParent = nullptr);
    ~TvnGroupBoxCheckBox() override;

    // The group box, the check box and the line are enabled together (the check box through its own setter).
    bool aIs_Enabled() const { return isEnabled(); }
    void P_Set_Is_Enabled(bool xcValue);

    // The group box, the check box and the line are shown or hidden together.
    bool aIs_Visible() const { return !isHidden(); }
    void P_Set_Is_Visible(bool xcValue);

    bool aIs_Checked() const;
    // Sets the check box, then runs the click handler once, also when the state did not change.
    void P_Set_Is_Checked(bool xcValue);

    // Fired by the click handler, with the check box as sender, after the body follows the box.
    const TNotifyEvent& aOn_Click_on_vnCheckBox() const { return fOn_Click_on_vnCheckBox; }
    void P_Set_On_Click_on_vnCheckBox(TNotifyEvent xcEvent) { fOn_Click_on_vnCheckBox = std::move(xcEvent); }

    // nullptr once deleted elsewhere.
    TvnCheckBox* avnCheckBox() const { return fvnCheckBox; }
    TvnListView* avnListView() const { return fvnListView; }
    TvnPanel* aSeparate_Line() const { return fSeparate_Line; }

    bool aIs_vnListView() const { return fIs_vnListView; }
    // On: the list view is created once (owned by the form, on the group box, named after the group box followed
    // by "onGroupBoxCheckBox", aligned to the bottom, its totals shown on the group box, Tag 99); off: freed.
    void P_Set_Is_vnListView(bool xcValue);

    bool aIs_Separate_Line() const { return fIs_Separate_Line; }
    // On: the line is created once; off: freed.
    void P_Set_Is_Separate_Line(bool xcValue);

    // Unchecked: every control of the body is disabled (a TvnEdit through its own setter). Checked: every control
    // is enabled (a TvnCheckBox and a TvnEdit through their own setters, an edit's label with its edit; an edit
    // marked aIs_Not_Affect_Enable keeps its state and so does its label), then the target of every check box of the body follows that box's state.
    virtual void P_Set_Enabled_Control_on_Body();

protected:
    bool event(QEvent* xcEvent) override;

private:
    void P_on_Click_on_vnCheckBox(QObject* xcSender);
    void P_Create_Separate_Line();
    // Puts the check box and the line on the group box's parent and shows them as the group box is shown.
    void P_Follow_Parent();
    // The check box at top + 18 (+ 13 without caption), the line at top + 40 (+ 35), both the group's width; the
    // list view 50 pixels less high than the group box.
    void P_Place_Frame_Controls();
    void P_Set_Enabled_For_Disable(QWidget* xcControl);
    void P_Set_Enabled_For_Enable(QWidget* xcControl);

    TNotifyEvent fOn_Click_on_vnCheckBox;
    QPointer<TvnListView> fvnListView;
    bool fIs_vnListView = false;
    bool fIs_Separate_Line = false;
    QPointer<TvnCheckBox> fvnCheckBox;
    QPointer<TvnPanel> fSeparate_Line;
};
