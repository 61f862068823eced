#pragma once
// TvnCheckGroup_Basic: a group frame that holds one skinned check box per line of its item list, arranged in
// columns. The buttons follow the list: any change of the list frees the surplus buttons from the end or adds the
// missing ones, then every button takes its item's text. A click on a button runs the group's click hook and then
// the group's OnClick, with the group as sender. Focusing the group focuses its first button; the arrow keys move
// the focus between the buttons.
//
// Arrangement: the inner rectangle is the client area less 3 pixels on the left, 2 on the right and bottom and
// the font's height at the top. With R = (buttons + columns - 1) div columns rows per column, the column width
// (width - 10) div columns and rows 25 pixels apart, button i sits in column i div R and row i mod R (filled
// column by column): left = column x column width (laid out right to left: width - column x column width - the
// button's width); top = inner top + top margin + ((inner bottom - inner top - top margin) mod R) div 2 + row x 25.

#include "controls/check_box_basic.h"
#include "controls/custom_group_box.h"

#include <QCursor>
#include <QList>
#include <QStringList>

class TvnCheckGroup_Basic : public TvnCustomGroupBox
{
    Q_OBJECT

public:
    // One column, top margin 10, black font, hand cursor on the buttons, a tab stop, not transparent.
    explicit TvnCheckGroup_Basic(QWidget* xcParent = nullptr);

    const QStringList& Items() const { return fItems; }
    // Copies the list and rebuilds the buttons.
    void setItems(const QStringList& xcItems);

    int Columns() const { return fColumns; }
    // A value below 1 is ignored; otherwise stored and the buttons arranged.
    void setColumns(int xcColumns);

    int TopMargin() const { return fTopMargin; }
    // A value below 0 is ignored; otherwise stored and the buttons arranged.
    void setTopMargin(int xcTopMargin);

    // The item's button is checked; false for an index out of range, which setting ignores.
    bool Checked(int xcIndex) const;
    void setChecked(int xcIndex, bool xcValue);

    // The item's button is enabled (of itself); false for an index out of range, which setting ignores.
    bool ItemEnabled(int xcIndex) const;
    void setItemEnabled(int xcIndex, bool xcValue);

    // Fired after a click on a button (after PP_Click), with the group as sender.
    const TNotifyEvent& OnClick() const { return fOnClick; }
    void setOnClick(TNotifyEvent xcEvent) { fOnClick = std::move(xcEvent); }

protected:
    // Runs before OnClick when a button is clicked.
    virtual void PP_Click() {}
    // A new button for the group (a check-group button; the radio group makes radio buttons).
    virtual TvnCheckBox_Basic* FF_Create_Button();
    // Runs when the group gets the focus: focuses the first button when it can take the focus.
    virtual void PP_Focus_Button();

    const QList<TvnCheckBox_Basic*>& aButtons() const { return fButtons; }
    TvnCheckBox_Basic* F_Button(int xcIndex) const;
    // Whether the button can be given the focus now.
    static bool F_Can_Focus(const TvnCheckBox_Basic* xcButton);

    void resizeEvent(QResizeEvent* xcEvent) override;
    void focusInEvent(QFocusEvent* xcEvent) override;
    void keyPressEvent(QKeyEvent* xcEvent) override;
    bool event(QEvent* xcEvent) override;

private:
    void P_Rebuild_Buttons();
    void P_Arrange_Buttons();
    void P_on_Button_Click();
    // Moves the focus from the focused button to the next (or previous) one that can take it, round the group.
    bool F_Move_Focus(int xcStep);

    QStringList fItems;
    QList<TvnCheckBox_Basic*> fButtons;
    int fColumns = 1;
    int fTopMargin = 10;
    QCursor fCursor{Qt::PointingHandCursor};
    TNotifyEvent fOnClick;
};
