#pragma once
// TvnCheckBox_Basic: the framework's own check box. It paints a glyph cut from the skin's strip of four states
// (checked, unchecked, each enabled then disabled) and its caption, and handles the mouse, the keyboard and the
// caption's accelerator itself. It is the base of the radio button, of the form check box and of the buttons of
// the check and radio groups.
//
// Input: a left press takes the focus (when the control can take it) and the release inside the control clicks
// it; releasing Space or Enter while it has the focus clicks it (when F_Is_Key_Click allows); the caption's
// accelerator ("&Name": Alt+N) takes the focus and clicks it while the control is enabled and visible. A click
// toggles the state, and every change of the state, by the user or in code, fires OnClick once; setting the state
// it already has fires nothing.
//
// Painting: the colour of the control (the parent's unless set) under everything; the glyph vertically centred
// 1 pixel from the left edge (from the right edge when laid out right to left); the caption on one line,
// vertically centred, 4 pixels after the glyph, with a dotted focus rectangle around it while the control has the
// focus. With AutoSize the control takes the size of its glyph and caption.

#include "controls/control_events.h"
#include "core/enums.h"

#include <QWidget>

class TvnCheckBox_Basic : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(TEnum_Program_Skin Program_Skin READ Program_Skin WRITE setProgram_Skin)

public:
    // Unchecked, transparent, 93 x 17, a tab stop, the family-wide skin.
    explicit TvnCheckBox_Basic(QWidget* xcParent = nullptr);

    bool Checked() const { return fIs_Checked; }
    // A different value is stored, painted and announced (P_Changed); the same value does nothing.
    void setChecked(bool xcValue);

    // Only the checked and unchecked states are used: Qt::Checked checks the box, anything else unchecks it.
    Qt::CheckState State() const { return fIs_Checked ? Qt::Checked : Qt::Unchecked; }
    void setState(Qt::CheckState xcState);

    const QString& Caption() const { return fCaption; }
    // The caption; an "&" marks the accelerator character ("&&" stands for "&").
    void setCaption(const QString& xcCaption);

    bool AutoSize() const { return fIs_AutoSize; }
    // On: the height becomes the larger of the glyph's height and the caption line's (font height + 2), plus 4;
    // the width the glyph's width + the caption's width + 8. The size follows the caption, font and skin.
    void setAutoSize(bool xcValue);

    // Stored only: the control always fills with its colour.
    bool Transparent() const { return fIs_Transparent; }
    void setTransparent(bool xcValue);

    TEnum_Program_Skin Program_Skin() const { return fProgram_Skin; }
    void setProgram_Skin(TEnum_Program_Skin xcSkin);

    // Fired after every change of the checked state, with the control as sender.
    const TNotifyEvent& OnClick() const { return fOnClick; }
    void setOnClick(TNotifyEvent xcEvent) { fOnClick = std::move(xcEvent); }

    // The click: P_Toggle.
    void Click();

    // Whether the control marks itself as the focused choice of a group.
    virtual bool F_Is_Focus_Mark() const { return false; }
    virtual bool F_Is_Radio() const { return false; }
    // The skin item whose strip is drawn: 1 the check box, 2 the radio button.
    virtual int F_Glyph_Kind() const;

protected:
    // Runs after every change of the checked state: fires OnClick.
    virtual void P_Changed();
    // Runs at the start of a toggle.
    virtual void P_Before_Toggle() {}
    // P_Before_Toggle, then the opposite state.
    virtual void P_Toggle();
    // Whether Space and Enter click the control.
    virtual bool F_Is_Key_Click() const { return true; }
    // A click by the mouse, the keyboard or the focus: an error of a handler is shown and goes no further.
    void P_Click_By_User();

    void paintEvent(QPaintEvent* xcEvent) override;
    void mousePressEvent(QMouseEvent* xcEvent) override;
    void mouseReleaseEvent(QMouseEvent* xcEvent) override;
    void keyReleaseEvent(QKeyEvent* xcEvent) override;
    void focusInEvent(QFocusEvent* xcEvent) override;
    void focusOutEvent(QFocusEvent* xcEvent) override;
    void changeEvent(QEvent* xcEvent) override;
    bool event(QEvent* xcEvent) override;

private:
    friend class TvnCheckBox_Accessible;

    // The glyph of the current state: part 1 checked, 2 unchecked, 3 checked and disabled, 4 unchecked and
    // disabled.
    QImage F_Glyph() const;
    QSize F_Glyph_Size() const;
    int F_Caption_Width() const;
    void P_Adjust_Size();
    void P_Grab_Accelerator();
    bool F_Can_Take_Focus() const;

    bool fIs_Checked = false;
    TEnum_Program_Skin fProgram_Skin;
    bool fIs_Transparent = true;
    bool fIs_AutoSize = false;
    TNotifyEvent fOnClick;
    QString fCaption;
    int fAccelerator_Id = 0;
    bool fIs_Mouse_Down = false;
};
