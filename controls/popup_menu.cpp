#include "controls/popup_menu.h"

#include "controls/component_identity.h"
#include "controls/image_list.h"
#include "controls/menu_styler.h"
#include "core/configuration_records.h"
#include "core/error_boundary.h"
#include "core/errors.h"

#include <QStyleOptionMenuItem>
#include <QTimer>

namespace {
constexpr int cTag_Of_Child_PopUp_Item = 99;
const char* const cControl_PopupMenu_Link_Name = "vnPopupMenu_Link";

TvnPopUpMenu* F_As_PopUpMenu(QObject* xcPopupMenu)
{
    auto* menu = qobject_cast<TvnPopUpMenu*>(xcPopupMenu);
    if (!menu) {
        throw EConvert_Error(QStringLiteral("Invalid class typecast: %1 is no TvnPopUpMenu")
                                 .arg(xcPopupMenu ? QString::fromLatin1(xcPopupMenu->metaObject()->className())
                                                  : QStringLiteral("nil")));
    }
    return menu;
}

// Opens the control's context menu where it was asked for.
class TvnControl_PopupMenu_Link : public QObject
{
public:
    TvnControl_PopupMenu_Link(QWidget* xcControl, TvnPopUpMenu* xcMenu) : QObject(xcControl), fMenu(xcMenu)
    {
        setObjectName(QLatin1String(cControl_PopupMenu_Link_Name));
        xcControl->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(xcControl, &QWidget::customContextMenuRequested, this, [xcControl, this](const QPoint& xcPoint) {
            if (fMenu) {
                fMenu->popup(xcControl->mapToGlobal(xcPoint));
            }
        });
    }
    TvnPopUpMenu* aMenu() const { return fMenu; }

private:
    QPointer<TvnPopUpMenu> fMenu;
};

TvnControl_PopupMenu_Link* F_Control_PopupMenu_Link(const QWidget* xcControl)
{
    return xcControl ? dynamic_cast<TvnControl_PopupMenu_Link*>(xcControl->findChild<QObject*>(
                           QLatin1String(cControl_PopupMenu_Link_Name), Qt::FindDirectChildrenOnly))
                     : nullptr;
}
}  // namespace

TvnPopUpMenu::TvnPopUpMenu(QWidget* xcOwner) : QMenu(xcOwner), TvnMenu_Root(this)
{
    fForm = xcOwner && xcOwner->isWindow() ? xcOwner : nullptr;
    setAttribute(Qt::WA_WindowPropagation);
    connect(this, &QMenu::aboutToShow, this, &TvnPopUpMenu::P_on_About_To_Show);
}

TvnPopUpMenu::~TvnPopUpMenu()
{
    if (gvnPopUpMenu_For_Hint == this) {
        gvnPopUpMenu_For_Hint = nullptr;
    }
    delete fPopUp;
}

QString TvnPopUpMenu::aName() const
{
    return F_Component_Name(this);
}

void TvnPopUpMenu::P_Set_Name(const QString& xcName)
{
    F_Set_Component_Name(this, xcName);
}

void TvnPopUpMenu::P_Set_Is_Show_Hint(bool xcIs_Show_Hint)
{
    fIs_Show_Hint = xcIs_Show_Hint;
    gvnPopUpMenu_For_Hint = xcIs_Show_Hint ? this : nullptr;
}

TvnMenuItem* TvnPopUpMenu::F_Init_MenuItem()
{
    P_Set_MenuStyler();
    return nullptr;
}

void TvnPopUpMenu::P_Set_MenuStyler()
{
    P_Set_MenuStyler(new TvnMenuStyler(this));
    fIs_Auto_Hotkeys = true;
}

void TvnPopUpMenu::P_Add_Item(TvnMenuItem* xcItem, TvnMenuItem* xcMother_MenuItem)
{
    if (xcMother_MenuItem) {
        xcMother_MenuItem->P_Add(xcItem);
    } else {
        P_Add_Menu_Item(this, xcItem);
    }
}

TvnMenuItem* TvnPopUpMenu::F_Add_Action(TvnBasic_Action* xcAction, TvnMenuItem* xcMother_MenuItem)
{
    TvnMenuItem* item = F_New_Action_Item(xcAction, this);
    if (item) {
        P_Add_Item(item, xcMother_MenuItem);
    }
    return item;
}

void TvnPopUpMenu::P_Add_Separater(TvnMenuItem* xcMother_MenuItem)
{
    P_Add_Item(F_New_Separator_Item(this), xcMother_MenuItem);
}

TvnMenuItem* TvnPopUpMenu::F_Add_Plain_Item(TvnMenuItem* xcItem, TvnMenuItem* xcMother_MenuItem,
                                            TMenuBreak xcBreak_Type)
{
    P_Add_Item(xcItem, xcMother_MenuItem);
    xcItem->P_Set_Break(xcBreak_Type);
    if (fWidth >= 0) {
        xcItem->P_Set_Measure_Width(fWidth);
    }
    return xcItem;
}

TvnMenuItem* TvnPopUpMenu::F_Add_Menu(int xcIndex, const QString& xcCaption, int xcImageIndex,
                                      const TNotifyEvent& xcEvent, TvnMenuItem* xcMother_MenuItem,
                                      TMenuBreak xcBreak_Type)
{
    auto* item = new TvnMenuItem();
    P_Set_Tag(item, xcIndex);
    item->P_Set_Caption(xcCaption);
    item->P_Set_ImageIndex(xcImageIndex);
    item->P_Set_Checked(xcIndex == fCheck_Index);
    item->P_Set_On_Execute(xcEvent);
    return F_Add_Plain_Item(item, xcMother_MenuItem, xcBreak_Type);
}

TvnMenuItem* TvnPopUpMenu::F_Add_Menu(TvnMenuItem* xcMother_MenuItem, TMenuBreak xcBreak_Type)
{
    return F_Add_Plain_Item(new TvnMenuItem(this), xcMother_MenuItem, xcBreak_Type);
}

TvnMenuItem* TvnPopUpMenu::F_Add_SubMenu(int xcIndex, const QString& xcCaption, int xcImageIndex)
{
    auto* item = new TvnMenuItem();
    P_Set_Tag(item, xcIndex);
    item->P_Set_Caption(xcCaption);
    item->P_Set_ImageIndex(xcImageIndex);
    item->P_Set_Checked(xcIndex == fCheck_Index);
    P_Add_Menu_Item(this, item);
    return F_Items().constLast();
}

void TvnPopUpMenu::P_Create_PopUp()
{
    delete fPopUp;
    fPopUp = new TvnPopUpMenu(this);
    fPopUp->P_Set_MenuStyler();
    auto* item = new TvnMenuItem(this);
    P_Set_Tag(item, cTag_Of_Child_PopUp_Item);
    P_Add_Menu_Item(fPopUp, item);
}

void TvnPopUpMenu::initStyleOption(QStyleOptionMenuItem* xvOption, const QAction* xcAction) const
{
    QMenu::initStyleOption(xvOption, xcAction);
    P_Mark_Menu_Item_Option(xvOption, xcAction);
}

void TvnPopUpMenu::P_on_About_To_Show()
{
    if (fOn_Popup) {
        P_Guard([this] { fOn_Popup(this); }, objectName());
    }
    // Entries added since the menu was last shown take their pictures now.
    bool is_Anything_Offered = false;
    for (TvnMenuItem* item : F_Items()) {
        item->P_Update_Icon();
        is_Anything_Offered = is_Anything_Offered || (item->isVisible() && !item->isSeparator());
    }
    // A menu that offers nothing does not stay open (it opens before it can know).
    if (!is_Anything_Offered) {
        QTimer::singleShot(0, this, &QWidget::hide);
    }
}

TvnPopUpMenu* F_Prepare_PopupMenu(QObject* xPopupMenu, TvnImageList* xImageList, bool xIs_Use_Mother_ImageList)
{
    TRecord_PopupMenu record;
    record._PopupMenu = xPopupMenu;
    record._FontName = gCommon_Configuration._Caption_Font;
    record._ImageList = xImageList ? xImageList : (xIs_Use_Mother_ImageList ? F_vnImageList_Mother() : nullptr);
    if (record._ImageList) {
        record._ImageIndex_For_Checked = cImageIndex_For_Checked;
        record._ImageIndex_For_Root = cImageIndex_For_Root;
    }
    return F_Prepare_PopupMenu_By_Record(record);
}

TvnPopUpMenu* F_Prepare_PopupMenu_By_Record(const TRecord_PopupMenu& xRecord)
{
    TvnPopUpMenu* menu = F_As_PopUpMenu(xRecord._PopupMenu);
    P_Dress_Menu(menu, xRecord._FontName, xRecord._ImageList, xRecord._ImageIndex_For_Checked,
                 xRecord._ImageIndex_For_Root);
    if (xRecord._ImageList) {
        menu->P_Set_Images(xRecord._ImageList);
    }
    menu->BeginUpdate();
    menu->P_Clear_Items();
    return menu;
}

TvnPopUpMenu* F_Prepare_PopupMenu_With_Font(QObject* xPopupMenu, TvnImageList* xImageList,
                                            const QString& xFontName)
{
    TvnPopUpMenu* menu = F_As_PopUpMenu(xPopupMenu);
    P_Dress_Menu(menu, xFontName, xImageList, cImageIndex_For_Checked, cImageIndex_For_Root);
    menu->P_Set_Images(xImageList);
    menu->P_Clear_Items();
    return menu;
}

void P_Set_MenuItem_Check_Image(TvnMenuItem* xMenuItem, bool xIs_Checked)
{
    if (xMenuItem) {
        xMenuItem->P_Set_ImageIndex(xIs_Checked ? cImageIndex_For_Checked : -1);
    }
}

void P_Set_Control_PopupMenu(QWidget* xcControl, TvnPopUpMenu* xcMenu)
{
    if (!xcControl) {
        return;
    }
    delete F_Control_PopupMenu_Link(xcControl);
    if (xcMenu) {
        new TvnControl_PopupMenu_Link(xcControl, xcMenu);
    } else {
        xcControl->setContextMenuPolicy(Qt::DefaultContextMenu);
    }
}

TvnPopUpMenu* F_Control_PopupMenu(const QWidget* xcControl)
{
    const TvnControl_PopupMenu_Link* link = F_Control_PopupMenu_Link(xcControl);
    return link ? link->aMenu() : nullptr;
}

TvnPopUpMenu* F_New_PopUp_For(QWidget* xcOwner, const TNotifyEvent& xcOn_Popup)
{
    auto* popup = new TvnPopUpMenu(xcOwner);
    popup->F_Init_MenuItem();
    popup->P_Set_On_Popup(xcOn_Popup);
    return popup;
}
