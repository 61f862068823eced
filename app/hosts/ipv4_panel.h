#pragma once
// TvnPanel_IP: the IPv4 entry of the add/modify dialog: four three-digit number edits that act as one dotted value.
// The edits sit on the panel's parent over the panel's area, follow its place, size, parent, visibility, enabled
// state and direction, and typing the third top-row digit of a part moves on to the next part. A part drops its
// leading zeros when it is left ("016" becomes "16"), since the system's resolver reads them as octal.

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
    // The first part whose number is above 255; nullptr when every part is empty or a byte.
    TvnEdit* F_Part_Above_255() const;

protected:
    bool event(QEvent* xcEvent) override;
    bool eventFilter(QObject* xcWatched, QEvent* xcEvent) override;

private:
    void P_Place_Parts();
    void P_Follow_Parent();
    void P_on_KeyUp_For_Part(TvnEdit* xcEdit, QKeyEvent* xcEvent);

    QString fTitle;
    std::array<QPointer<TvnEdit>, 4> fvnEdits;
    QString fIP;
};
