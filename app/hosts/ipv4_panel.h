#pragma once
// TvnPanel_IP: the IPv4 entry of the add/modify dialog: four three-digit number edits that act as one dotted value.
// The edits sit on the panel's parent over the panel's area, follow its place, size, parent, visibility, enabled
// state and direction. Typing the third top-row digit of a part, or a dot after its digits, moves on to the next
// part. A part drops its leading zeros when it is left ("016" becomes "16"), since the system's resolver reads them
// as octal. A whole address pasted into any part (Ctrl+V, Shift+Insert or the context menu's Paste) fills the four
// parts; digits that fit go into the part; anything else is refused as a whole. Ctrl+A selects the part's text.

#include "controls/panel.h"

#include <QPointer>
#include <array>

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

protected:
    bool event(QEvent* xcEvent) override;
    bool eventFilter(QObject* xcWatched, QEvent* xcEvent) override;

private:
    void P_Place_Parts();
    void P_Follow_Parent();
    void P_on_KeyUp_For_Part(TvnEdit* xcEdit, QKeyEvent* xcEvent);
    // A dot, a paste or Ctrl+A in a part; true when the key is used up here.
    bool F_on_KeyDown_For_Part(TvnEdit* xcEdit, QKeyEvent* xcEvent);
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
};
