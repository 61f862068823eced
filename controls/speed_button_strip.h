#pragma once
// TvnPanel_SpeedButton: a strip 24 pixels high along the top of a window that takes buttons, a font-size button,
// spin edits, edits and combo boxes, each aligned to the left in the order they are made. The controls are
// children of the strip and are freed with it; the buttons know aForm as their form.

#include "controls/panel.h"

#include <QPointer>

class TvnBasic_Action;
class TvnButton;
class TvnButton_Font_Size;
class TvnComboBox;
class TvnEdit;
class TvnImageList;
class TvnSpinEdit;

class TvnPanel_SpeedButton : public TvnPanel
{
    Q_OBJECT

public:
    // Aligned to the top, 24 high.
    explicit TvnPanel_SpeedButton(QWidget* xcParent = nullptr);

    // The form of the controls the strip makes; set by the strip's user (not the form the strip sits on, which
    // TvnPanel::aForm gives).
    QWidget* aForm() const { return fForm; }
    void P_Set_Form(QWidget* xcForm) { fForm = xcForm; }
    // The images of the buttons.
    TvnImageList* avnImageList() const;
    void P_Set_vnImageList(TvnImageList* xcImageList) { fImageList = xcImageList; }

    // A button with the strip's images, bound to the action when one is given, xcWidth wide, its caption
    // cleared unless xcIs_Caption.
    TvnButton* F_Create_vnButton(TvnBasic_Action* xcAction, int xcWidth, bool xcIs_Caption);
    // The same, then the button style bs_Check.
    TvnButton* F_Create_vnButton_CheckBox(TvnBasic_Action* xcAction, int xcWidth, bool xcIs_Caption);
    // A font-size button set up like a button without an action (P_Prepare is the caller's).
    TvnButton_Font_Size* F_Create_vnButton_Font_Size(int xcWidth, bool xcIs_Caption);
    // The action only binds the enabled and visible state and the hint here.
    TvnSpinEdit* F_Create_vnSpinEdit(TvnBasic_Action* xcAction, int xcWidth);
    TvnEdit* F_Create_vnEdit(TvnBasic_Action* xcAction, int xcWidth);
    TvnComboBox* F_Create_vnComboBox(int xcWidth);

private:
    // Sets up a new button of the strip.
    void P_Set_Up_Button(TvnButton* xcButton, TvnBasic_Action* xcAction, int xcWidth, bool xcIs_Caption);
    // Width and left alignment of a new control.
    void P_Place(QWidget* xcControl, int xcWidth);

    QPointer<QWidget> fForm;
    QPointer<TvnImageList> fImageList;
};
