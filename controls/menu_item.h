#pragma once
// One entry of a popup menu or of the main menu. An entry is an action of its own: a caption ("-" makes it a
// separator), a hint, an image index, a Tag (controls/component_identity.h), a check mark, a click handler and
// entries below it (a sub-menu). An entry bound to an action shows the action's caption, hint, image, enabled
// and visible state, check mark and shortcut, follows their changes, and runs the action when clicked; a caption
// or hint that the menu sets on the entry itself stays the entry's own. Freeing an entry frees the entries below
// it, never the action.
//
// The picture of an entry is the entry of the image list of the menu that holds it (TvnMenu_Root).

#include "controls/basic_action.h"
#include "controls/image_list.h"

#include <QList>
#include <QMenu>
#include <QPointer>

class QStyle;
class QStyleOption;
class QStyleOptionMenuItem;

// Where an entry starts a new column (stored; the desktop's menus show one column).
enum class TMenuBreak { mbNone, mbBreak, mbBarBreak };

class TvnMenuItem : public TvnBasic_Action
{
    Q_OBJECT

public:
    explicit TvnMenuItem(QObject* xcOwner = nullptr);
    ~TvnMenuItem() override;

    // The caption "-" makes the entry a separator.
    void P_Set_Caption(const QString& xcCaption) override;

    TvnBasic_Action* aAction() const { return fAction; }
    void P_Set_Action(TvnBasic_Action* xcAction);

    TMenuBreak aBreak() const { return fBreak; }
    void P_Set_Break(TMenuBreak xcBreak) { fBreak = xcBreak; }
    // The width in pixels that the menu gives the entry; -1 for its natural width.
    int aMeasure_Width() const { return fMeasure_Width; }
    void P_Set_Measure_Width(int xcWidth);

    // The entries below this one.
    int F_Count() const;
    TvnMenuItem* F_Item(int xcIndex) const;
    QList<TvnMenuItem*> F_Items() const;
    void P_Add(TvnMenuItem* xcItem);
    // Inserts at the position (clamped to the entries there are).
    void P_Insert(int xcIndex, TvnMenuItem* xcItem);
    // Frees every entry below this one.
    void P_Clear();

    // The image list that shows this entry's picture; nullptr when its menu has none.
    TvnImageList* F_Images() const;
    // Takes the picture again from the image list, for this entry and every entry below it.
    void P_Update_Icon();

    // Runs the entry's own click handler when it has one, otherwise the bound action.
    bool F_Execute() override;

    // The menu widget that shows the entries below this one; created with the first of them.
    QMenu* F_Sub_Menu() const { return fSub_Menu; }

    // Shows the entry in the menu widget (a popup menu, a menu bar or a sub-menu): its sub-menu belongs to that
    // widget from now on, so it takes the widget's look and is freed with it.
    void P_Set_Host(QWidget* xcHost);

private:
    void P_Follow_Action();
    QMenu* F_Ensure_Sub_Menu();
    void P_Set_Caption_From_Action(const QString& xcCaption);
    void P_Take_Icon();

    QPointer<TvnBasic_Action> fAction;
    QPointer<QMenu> fSub_Menu;
    QPointer<QWidget> fHost;
    TMenuBreak fBreak = TMenuBreak::mbNone;
    int fMeasure_Width = -1;
    // The image index whose picture the entry shows.
    int fIcon_Index = -1;
    // The action's caption and hint as last taken over; an entry whose own text differs keeps it.
    QString fAction_Caption;
    QString fAction_Hint;
};

// The entries of a menu widget (popup menu, menu bar or sub-menu), in order.
QList<TvnMenuItem*> F_Menu_Items(const QWidget* xcMenu);
// Appends the entry to the widget, or inserts it at the position (clamped).
void P_Add_Menu_Item(QWidget* xcMenu, TvnMenuItem* xcItem);
void P_Insert_Menu_Item(QWidget* xcMenu, int xcIndex, TvnMenuItem* xcItem);
// Frees every entry of the widget.
void P_Clear_Menu_Items(QWidget* xcMenu);
// Gives the menu widget and every sub-menu below it the style (nullptr: the application's).
void P_Set_Menu_Style(QWidget* xcMenu, QStyle* xcStyle);

// A menu describes each entry to its style in a style option; these mark the option with the entry and read the
// mark back, so that the menu style can give a fixed-width entry its width.
void P_Mark_Menu_Item_Option(QStyleOptionMenuItem* xvOption, const QAction* xcAction);
const TvnMenuItem* F_Marked_Menu_Item(const QStyleOption* xcOption);
// A new entry bound to the action, owned by the owner; nullptr for no action.
TvnMenuItem* F_New_Action_Item(TvnBasic_Action* xcAction, QObject* xcOwner);
// A new separator entry owned by the owner.
TvnMenuItem* F_New_Separator_Item(QObject* xcOwner);
