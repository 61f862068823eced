#pragma once
// TvnPanel_IP: the IPv4 entry of the add/modify dialog: four three-digit number edits that act as one dotted value.
// The edits sit on the panel's parent over the panel's area, follow its place, size, parent, visibility, enabled
// state and direction. Typing the third top-row digit of a part moves on to the next part. A part drops its leading
// zeros when it is left ("016" becomes "16"), since the system's resolver reads them as octal. A whole address
// pasted into any part (Ctrl+V, Shift+Insert or the context menu's Paste) fills the four parts; digits that fit go
// into the part; anything else is refused as a whole. Ctrl+A selects the part's text.
//
// Keys give the address that the same keys give in one text field holding "a.b.c.d", where the dots stand between
// the parts:
// - "." after a part's digits moves on to the next part (its text selected, to be typed over); the dot typed right
//   after three digits moved on by themselves is the one that ended them and is taken without a move. A dot before
//   the part's digits (it would split them) and a dot in the last part (it would make a fifth part) are refused with
//   a beep; after the refused dot at the end of the last part, digits are refused too until Backspace takes it back.
// - Backspace at the start of a part deletes the dot before it: the part's digits join the previous part's (the
//   parts after it move one left), refused with a beep when they would make more than three digits. Backspace right
//   after three digits moved on deletes the last of them, as it would in the text field. Delete at the end of a part
//   deletes the dot after it in the same way.
// - Left at the start of a part and Right at its end cross into the neighbouring part; Home and End go to the
//   start of the address and to its end. With Shift they select within the part.
// - Enter runs the panel's Enter handler (the dialog's Save); the form keeps its own keys (Escape) meanwhile.

#include "controls/panel.h"

#include <QPointer>
#include <array>
#include <functional>
#include <utility>

class TvnEdit;

class TvnPanel_IP : public TvnPanel
{
    Q_OBJECT

public:
    // The four parts (named after the panel with "1" to "4"; part 1 labelled "IP"), 21 pixels high.
    explicit TvnPanel_IP(QWidget* xcParent = nullptr);
    ~TvnPanel_IP() override;

    // Names the panel and its parts.
    void P_Set_Name(const QString& xcValue);

    // The parts' texts without leading zeros joined with "." (empty parts kept).
    QString aIP() const;
    // Splits the value on "." and gives the pieces to the parts in order; further pieces are ignored and parts
    // without a piece keep their text.
    void P_Set_IP(const QString& xcIP);
    const QString& aTitle() const { return fTitle; }
    // The first part's label.
    void P_Set_Title(const QString& xcTitle);

    TvnEdit* avnEdit(int xcPart) const;
    // Focuses part 1.
    void F_Set_Focus();
    // The first part that does not hold a number of 0 to 255 (an empty part included); nullptr when all four do.
    TvnEdit* F_Invalid_Part() const;
    // What Enter (Return or the keypad's Enter) in a part runs; nothing set: the part's own handling.
    void P_Set_On_Enter(std::function<void()> xcOn_Enter) { fOn_Enter = std::move(xcOn_Enter); }

protected:
    bool event(QEvent* xcEvent) override;
    bool eventFilter(QObject* xcWatched, QEvent* xcEvent) override;

private:
    void P_Place_Parts();
    // The first part's caption: the title, or "IP" without one.
    QString F_Caption() const;
    // Each part's accessible name: the caption and the part's place among the four.
    void P_Name_Parts_For_Screen_Readers();
    void P_Follow_Parent();
    void P_on_KeyUp_For_Part(TvnEdit* xcEdit, QKeyEvent* xcEvent);
    // A dot, a paste, Ctrl+A, or a key that crosses a part's edge; true when the key is used up here.
    bool F_on_KeyDown_For_Part(TvnEdit* xcEdit, QKeyEvent* xcEvent);
    bool F_on_Dot(int xcPart, bool xcIs_Just_Moved_On);
    // Backspace or Delete at a part's edge; false when the edit's own deletion applies.
    bool F_on_Delete_Key(int xcPart, bool xcIs_Backspace, bool xcIs_Just_Moved_On);
    // Left, Right, Home or End without Shift at a part's edge; false when the edit's own move applies.
    bool F_on_Move_Key(int xcPart, int xcKey);
    // Deletes the dot between the part and the next one: the next part's digits join its end and the parts after
    // them move one left; refused with a beep when the joined digits would not fit. The cursor stands at the join.
    void P_Join_With_Next(int xcPart);
    // Focuses the part with the cursor at the position (-1: its end); the reason tells a move by the user.
    void P_Enter_Part(int xcPart, int xcPosition, Qt::FocusReason xcReason);
    void P_on_Leave_Part(TvnEdit* xcEdit, Qt::FocusReason xcReason);
    // The part's context menu, its Paste taking the panel's rule.
    void P_Popup_Part_Menu(TvnEdit* xcEdit, const QPoint& xcGlobal_Pos);
    void P_Paste_Into(TvnEdit* xcEdit);
    int F_Part_Index(const TvnEdit* xcEdit) const;

    QString fTitle;
    std::array<QPointer<TvnEdit>, 4> fvnEdits;
    QString fIP;
    // Part 1 was left by the user with fewer than three characters typed, other than by Tab or a dot: three
    // digits typed in part 4 then go back to it.
    bool fIs_First_Part_Left_Unfinished = false;
    // The focus moves on because of a dot typed in the part.
    bool fIs_Leaving_By_Dot = false;
    // The part (0 to 3) that three digits moved the focus into, while nothing else was typed there; -1 for none.
    int fMoved_On_Part = -1;
    // A dot was typed at the end of the last part and refused: the digits after it are refused as well.
    bool fIs_Last_Part_Ended = false;
    std::function<void()> fOn_Enter;
};
