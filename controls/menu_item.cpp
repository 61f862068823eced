/*
 * Builds menu trees out of actions. The entries of a sub-menu are simply those actions of its menu
 * widget that are entries themselves, so no second list is kept. Adding puts the entry into the
 * widget and then tells it its host; the chain of parent widgets leads from there to the menu
 * root, which supplies the pictures. A bound entry copies the action's state again at each change
 * signal, and a fixed width reaches the menu style inside the style option.
 */
#include "controls/menu_item.h"

#include "controls/image_list.h"
#include "controls/menu_root.h"

#include <QMenu>
#include <QStyleOptionMenuItem>

namespace {

// The menu widget of an entry's sub-menu.
class TvnSub_Menu : public QMenu
{
public:
    using QMenu::QMenu;

protected:
    void initStyleOption(QStyleOptionMenuItem* xvOption, const QAction* xcAction) const override
    {
        // The base call fills the whole option, styleObject included, so the mark has to come
        // after it or it would be overwritten.
        QMenu::initStyleOption(xvOption, xcAction);
        P_Mark_Menu_Item_Option(xvOption, xcAction);
    }
};

void P_Host_Item(QWidget* xcMenu, TvnMenuItem* xcItem)
{
    // The host comes first: the picture is looked up by walking up from it.
    xcItem->P_Set_Host(xcMenu);
    xcItem->P_Update_Icon();
}

}  // namespace

TvnMenuItem::TvnMenuItem(QObject* xcOwner) : TvnBasic_Action(xcOwner)
{
    // A new image index brings its picture.
    connect(this, &QAction::changed, this, [this] {
        if (aImageIndex() != fIcon_Index) {
            P_Take_Icon();
        }
    });
}

TvnMenuItem::~TvnMenuItem()
{
    // The entries are found through the menu widget, so they go before it. If the host has already
    // freed the widget, the pointer is null.
    P_Clear();
    delete fSub_Menu;
}

void TvnMenuItem::P_Set_Caption(const QString& xcCaption)
{
    TvnBasic_Action::P_Set_Caption(xcCaption);
    setSeparator(xcCaption == QLatin1String("-"));
}

void TvnMenuItem::P_Set_Action(TvnBasic_Action* xcAction)
{
    if (fAction) {
        disconnect(fAction, nullptr, this, nullptr);
    }
    fAction = xcAction;
    fAction_Caption.clear();
    fAction_Hint.clear();
    if (fAction) {
        connect(fAction, &QAction::changed, this, &TvnMenuItem::P_Follow_Action);
        // Caption and hint are taken unconditionally here, whatever the entry showed before.
        // P_Follow_Action then finds them equal to the remembered texts and copies the rest.
        P_Set_Caption_From_Action(fAction->aCaption());
        P_Set_Hint(fAction->aHint());
        fAction_Hint = fAction->aHint();
        P_Follow_Action();
    }
}

void TvnMenuItem::P_Set_Caption_From_Action(const QString& xcCaption)
{
    P_Set_Caption(xcCaption);
    fAction_Caption = xcCaption;
}

void TvnMenuItem::P_Follow_Action()
{
    if (!fAction) {
        return;
    }
    // An own text equal to the remembered one follows the action: with "Save" taken over, a new
    // action caption "Save all" is copied. Had the entry been set to "Store", it would keep that.
    if (aCaption() == fAction_Caption) {
        P_Set_Caption_From_Action(fAction->aCaption());
    }
    if (aHint() == fAction_Hint) {
        P_Set_Hint(fAction->aHint());
        fAction_Hint = fAction->aHint();
    }
    setEnabled(fAction->isEnabled());
    setVisible(fAction->isVisible());
    setShortcut(fAction->shortcut());
    P_Set_Checked(fAction->aIs_Checked());
    P_Set_ImageIndex(fAction->aImageIndex());
}

void TvnMenuItem::P_Set_Measure_Width(int xcWidth)
{
    fMeasure_Width = xcWidth;
}

int TvnMenuItem::F_Count() const
{
    return static_cast<int>(F_Items().size());
}

TvnMenuItem* TvnMenuItem::F_Item(int xcIndex) const
{
    return F_Items().value(xcIndex);
}

QList<TvnMenuItem*> TvnMenuItem::F_Items() const
{
    return fSub_Menu ? F_Menu_Items(fSub_Menu) : QList<TvnMenuItem*>();
}

void TvnMenuItem::P_Add(TvnMenuItem* xcItem)
{
    P_Add_Menu_Item(F_Ensure_Sub_Menu(), xcItem);
}

void TvnMenuItem::P_Insert(int xcIndex, TvnMenuItem* xcItem)
{
    P_Insert_Menu_Item(F_Ensure_Sub_Menu(), xcIndex, xcItem);
}

void TvnMenuItem::P_Clear()
{
    if (fSub_Menu) {
        P_Clear_Menu_Items(fSub_Menu);
    }
}

TvnImageList* TvnMenuItem::F_Images() const
{
    // A sub-menu is a child of its host, so the walk climbs from sub-menu to sub-menu up to the
    // first menu root. That root decides, even when it has no image list.
    for (const QWidget* menu = fHost; menu; menu = menu->parentWidget()) {
        if (const auto* source = dynamic_cast<const TvnMenu_Root*>(menu)) {
            return source->aImages();
        }
    }
    return nullptr;
}

void TvnMenuItem::P_Take_Icon()
{
    const TvnImageList* images = F_Images();
    // Stored before setIcon, which raises the changed signal again: the handler from the
    // constructor then sees an equal index and stops instead of recursing.
    fIcon_Index = aImageIndex();
    setIcon(images ? images->F_Icon(fIcon_Index) : QIcon());
}

void TvnMenuItem::P_Update_Icon()
{
    P_Take_Icon();
    for (TvnMenuItem* item : F_Items()) {
        item->P_Update_Icon();
    }
}

bool TvnMenuItem::F_Execute()
{
    if (F_Has_Execute_Handler() || !fAction) {
        return TvnBasic_Action::F_Execute();
    }
    return isEnabled() && fAction->F_Execute();
}

void TvnMenuItem::P_Set_Host(QWidget* xcHost)
{
    fHost = xcHost;
    if (fSub_Menu && xcHost && fSub_Menu->parentWidget() != xcHost) {
        // Passing the flags keeps the sub-menu a popup window; setParent without them would make
        // it a plain child widget. The style is set separately, as children do not inherit a
        // widget's style.
        fSub_Menu->setParent(xcHost, fSub_Menu->windowFlags());
        P_Set_Menu_Style(fSub_Menu, xcHost->style());
    }
}

QMenu* TvnMenuItem::F_Ensure_Sub_Menu()
{
    if (!fSub_Menu) {
        fSub_Menu = new TvnSub_Menu(fHost);
        // A popup is a window of its own: it takes its host's font only when asked to.
        fSub_Menu->setAttribute(Qt::WA_WindowPropagation);
        if (fHost) {
            fSub_Menu->setStyle(fHost->style());
        }
        setMenu(fSub_Menu.data());
    }
    return fSub_Menu;
}

QList<TvnMenuItem*> F_Menu_Items(const QWidget* xcMenu)
{
    QList<TvnMenuItem*> items;
    if (xcMenu) {
        for (QAction* action : xcMenu->actions()) {
            if (auto* item = qobject_cast<TvnMenuItem*>(action)) {
                items.append(item);
            }
        }
    }
    return items;
}

void P_Add_Menu_Item(QWidget* xcMenu, TvnMenuItem* xcItem)
{
    if (xcMenu && xcItem) {
        xcMenu->addAction(xcItem);
        P_Host_Item(xcMenu, xcItem);
    }
}

void P_Insert_Menu_Item(QWidget* xcMenu, int xcIndex, TvnMenuItem* xcItem)
{
    if (!xcMenu || !xcItem) {
        return;
    }
    const QList<TvnMenuItem*> items = F_Menu_Items(xcMenu);
    // With three entries, index 1 inserts before the second; 3, or a negative index, gives
    // nullptr, which appends.
    xcMenu->insertAction(xcIndex >= 0 && xcIndex < items.size() ? items.at(xcIndex) : nullptr, xcItem);
    P_Host_Item(xcMenu, xcItem);
}

void P_Clear_Menu_Items(QWidget* xcMenu)
{
    // Runs over a copy of the list, because a deleted action removes itself from the widget. Each
    // destructor frees the entries below in turn.
    for (TvnMenuItem* item : F_Menu_Items(xcMenu)) {
        delete item;
    }
}

void P_Set_Menu_Style(QWidget* xcMenu, QStyle* xcStyle)
{
    if (!xcMenu) {
        return;
    }
    xcMenu->setStyle(xcStyle);
    for (const TvnMenuItem* item : F_Menu_Items(xcMenu)) {
        P_Set_Menu_Style(item->F_Sub_Menu(), xcStyle);
    }
}

TvnMenuItem* F_New_Action_Item(TvnBasic_Action* xcAction, QObject* xcOwner)
{
    if (!xcAction) {
        return nullptr;
    }
    auto* item = new TvnMenuItem(xcOwner);
    item->P_Set_Action(xcAction);
    return item;
}

TvnMenuItem* F_New_Separator_Item(QObject* xcOwner)
{
    auto* item = new TvnMenuItem(xcOwner);
    item->P_Set_Caption(QStringLiteral("-"));
    return item;
}

void P_Mark_Menu_Item_Option(QStyleOptionMenuItem* xvOption, const QAction* xcAction)
{
    const auto* item = qobject_cast<const TvnMenuItem*>(xcAction);
    if (item && item->aMeasure_Width() >= 0) {
        xvOption->styleObject = const_cast<TvnMenuItem*>(item);
    }
}

const TvnMenuItem* F_Marked_Menu_Item(const QStyleOption* xcOption)
{
    return xcOption ? qobject_cast<const TvnMenuItem*>(xcOption->styleObject) : nullptr;
}
