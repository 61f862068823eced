#pragma once
// What a screen reader learns of the painted title bar: a title bar named by the window's title, with its drawn
// buttons (maximise or restore, minimise, close) as push buttons after its child controls. The buttons are
// pictures only; their names are Qt's own texts of a window's buttons (in the language of Qt's loaded
// translation) and, for Close, the word text "Close"; their press action clicks them as the mouse does.

#include <QAccessibleWidget>
#include <vector>

class TvnTitleBar;

class TvnTitleBar_Accessible : public QAccessibleWidget
{
public:
    explicit TvnTitleBar_Accessible(TvnTitleBar* xcBar);
    ~TvnTitleBar_Accessible() override;

    QString text(QAccessible::Text xcText) const override;
    int childCount() const override;
    QAccessibleInterface* child(int xcIndex) const override;
    int indexOfChild(const QAccessibleInterface* xcChild) const override;
    QAccessibleInterface* childAt(int xcX, int xcY) const override;

private:
    TvnTitleBar* F_Bar() const;
    // The interfaces of the buttons, made when first asked for and freed with this one.
    mutable std::vector<QAccessibleInterface*> fButtons;
};

// Makes QAccessible answer every TvnTitleBar with a TvnTitleBar_Accessible; installed once.
void P_Install_Title_Bar_Accessible();
