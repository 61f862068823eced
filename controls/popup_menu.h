#pragma once
// The context menus of the framework. A context menu is never designed ahead: its owner rebuilds it from scratch
// each time it opens, in the menu's aOn_Popup handler, through F_Prepare_PopupMenu (or the image box's
// F_Prepare_PopupMenu_With_Font), which dresses it with a fresh TvnMenuStyler and clears it; the handler then adds
// its entries: actions (only those with a handler, and whose veto allows them: F_Is_Action_Offered), separators
// and plain entries.

#include "controls/control_events.h"
#include "controls/menu_root.h"

#include <QMenu>
#include <QPointer>

class TvnPopUpMenu : public QMenu, public TvnMenu_Root
{
    Q_OBJECT

public:
    explicit TvnPopUpMenu(QWidget* xcOwner = nullptr);
    ~TvnPopUpMenu() override;

    QString aName() const;
    void P_Set_Name(const QString& xcName);
    // The owning form when the owner given at creation is a form; else nullptr.
    QWidget* aForm() const { return fForm; }

    // The optional child menu made by P_Create_PopUp, owned by this menu.
    TvnPopUpMenu* aPopUp() const { return fPopUp; }
    // The Tag of the entry that F_Add_Menu and F_Add_SubMenu check; -1000 for none.
    int aCheck_Index() const { return fCheck_Index; }
    void P_Set_Check_Index(int xcCheck_Index) { fCheck_Index = xcCheck_Index; }
    // The width in pixels of the entries that F_Add_Menu adds; negative for their natural width.
    int aWidth() const { return fWidth; }
    void P_Set_Width(int xcWidth) { fWidth = xcWidth; }
    // True makes this menu the one whose entry hints the main window shows (gvnPopUpMenu_For_Hint).
    bool aIs_Show_Hint() const { return fIs_Show_Hint; }
    void P_Set_Is_Show_Hint(bool xcIs_Show_Hint);
    // Stored: the desktop's menus add no accelerator keys of their own.
    bool aIs_Auto_Hotkeys() const { return fIs_Auto_Hotkeys; }
    void P_Set_Is_Auto_Hotkeys(bool xcIs_Auto_Hotkeys) { fIs_Auto_Hotkeys = xcIs_Auto_Hotkeys; }

    using TvnMenu_Root::P_Set_MenuStyler;

    // Called with the menu each time it opens, before it shows; the place to rebuild the entries.
    const TNotifyEvent& aOn_Popup() const { return fOn_Popup; }
    void P_Set_On_Popup(TNotifyEvent xcOn_Popup) { fOn_Popup = std::move(xcOn_Popup); }

    // Gives the menu a new TvnMenuStyler (P_Set_MenuStyler); returns no entry.
    TvnMenuItem* F_Init_MenuItem();
    // A new TvnMenuStyler owned by the menu becomes its styler.
    void P_Set_MenuStyler();
    // An entry bound to the action, owned by the menu, at the end of the parent (or of the root); nullptr and
    // nothing added for no action.
    TvnMenuItem* F_Add_Action(TvnBasic_Action* xcAction, TvnMenuItem* xcMother_MenuItem = nullptr);
    // A separator at the end of the parent (or of the root).
    void P_Add_Separater(TvnMenuItem* xcMother_MenuItem = nullptr);
    // A plain entry: Tag := xcIndex, checked when xcIndex is aCheck_Index, clicked through xcEvent, at the end of
    // the parent (or of the root), starting a column unless the break is mbNone; aWidth wide when aWidth >= 0.
    TvnMenuItem* F_Add_Menu(int xcIndex, const QString& xcCaption, int xcImageIndex, const TNotifyEvent& xcEvent,
                            TvnMenuItem* xcMother_MenuItem = nullptr, TMenuBreak xcBreak_Type = TMenuBreak::mbNone);
    // An empty entry owned by the menu, added with the same break and width rules.
    TvnMenuItem* F_Add_Menu(TvnMenuItem* xcMother_MenuItem, TMenuBreak xcBreak_Type = TMenuBreak::mbNone);
    // A plain entry (Tag, caption, image, check rule as F_Add_Menu) at the end of the root; returns the last root
    // entry.
    TvnMenuItem* F_Add_SubMenu(int xcIndex, const QString& xcCaption, int xcImageIndex);
    // Creates the child menu aPopUp with its styler and one entry (Tag 99).
    void P_Create_PopUp();

protected:
    void initStyleOption(QStyleOptionMenuItem* xvOption, const QAction* xcAction) const override;

private:
    TvnMenuItem* F_Add_Plain_Item(TvnMenuItem* xcItem, TvnMenuItem* xcMother_MenuItem, TMenuBreak xcBreak_Type);
    void P_Add_Item(TvnMenuItem* xcItem, TvnMenuItem* xcMother_MenuItem);
    void P_on_About_To_Show();

    QWidget* fForm = nullptr;
    TvnPopUpMenu* fPopUp = nullptr;
    int fCheck_Index = -1000;
    int fWidth = -1;
    bool fIs_Show_Hint = false;
    bool fIs_Auto_Hotkeys = true;
    TNotifyEvent fOn_Popup;
};

// The one popup menu whose entry hints the main window shows; nullptr by default.
inline QPointer<TvnPopUpMenu> gvnPopUpMenu_For_Hint;

// What a context menu is prepared with.
struct TRecord_PopupMenu
{
    int _ImageIndex_For_Root = 0;     // the sub-menu arrow's entry of the image list
    int _ImageIndex_For_Checked = 0;  // the check mark's entry
    QObject* _PopupMenu = nullptr;
    QString _FontName;
    TvnImageList* _ImageList = nullptr;
};

// Prepares the menu that raised an aOn_Popup (its sender) with the caption font and the image list, or the shared
// image list when none is given and xIs_Use_Mother_ImageList is set; see F_Prepare_PopupMenu_By_Record.
TvnPopUpMenu* F_Prepare_PopupMenu(QObject* xPopupMenu, TvnImageList* xImageList = nullptr,
                                  bool xIs_Use_Mother_ImageList = true);
// The preparation proper: a new styler with the record's font and, with an image list, its check and sub-menu
// glyphs and the list as the menu's images; then BeginUpdate and all entries cleared. The caller adds its entries
// and ends with EndUpdate. A sender that is no TvnPopUpMenu raises EConvert_Error before anything changes.
TvnPopUpMenu* F_Prepare_PopupMenu_By_Record(const TRecord_PopupMenu& xRecord);
// The image box's preparation: styler, font and glyphs as above with the given list (nullptr too becomes the
// menu's images), the entries cleared, no BeginUpdate.
TvnPopUpMenu* F_Prepare_PopupMenu_With_Font(QObject* xPopupMenu, TvnImageList* xImageList,
                                            const QString& xFontName);
// Marks a toggle entry: the check glyph's image (5) when checked, else none.
void P_Set_MenuItem_Check_Image(TvnMenuItem* xMenuItem, bool xIs_Checked);

// The control's context menu: a right click (or the menu key) on the control opens it at the pointer. nullptr
// removes it.
void P_Set_Control_PopupMenu(QWidget* xcControl, TvnPopUpMenu* xcMenu);
TvnPopUpMenu* F_Control_PopupMenu(const QWidget* xcControl);
// A new pop-up owned by the control, with its first item and the handler that fills it at each opening.
TvnPopUpMenu* F_New_PopUp_For(QWidget* xcOwner, const TNotifyEvent& xcOn_Popup);
