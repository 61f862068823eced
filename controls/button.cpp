/*
 * Implements a tool button whose behaviour is chosen at run time: its type selects a picture, a
 * click handler and possibly a value menu from one table. Clicks go through a single handler,
 * fOnClick, so the typed click, the menu click, the check click and a form's own handler replace
 * one another and the last one installed wins. The value drives the caption, the hint and what the
 * menu's entries copy or delete. Set the type before the value, because the text is formatted by
 * the type current at that moment and is not formatted again when the type changes.
 */
#include "controls/button.h"

#include "controls/basic_action.h"
#include "controls/control_hooks.h"
#include "controls/enumeration_chooser.h"
#include "controls/form_access.h"
#include "controls/image_list.h"
#include "controls/password_popup.h"
#include "controls/popup_menu.h"
#include "core/error_boundary.h"
#include "core/message_functions.h"
#include "core/phone_numbers.h"
#include "core/shell_functions.h"
#include "core/system_functions.h"
#include "core/timer.h"
#include "core/url_functions.h"
#include "core/words.h"
#include "platform/platform.h"

#include <QFileInfo>
#include <QUrl>

namespace {

constexpr int cUnchanged = -1;
constexpr int cImageIndex_Checked = 5;
constexpr int cImageIndex_Unchecked = 133;
constexpr int cImageIndex_Delete = 7;
constexpr int cImageIndex_Copy = 58;
constexpr TColor cImage_Hot_Border = 0xFCAA87;
constexpr int cButton_Default_Width = 100;
constexpr int cDefault_Height = 21;
constexpr int cGlyphs_Height = 45;
constexpr int cFont_Size = 9;
constexpr quint32 cEmail_Re_Enable_Milliseconds = 5000;

// What setting a button type does: the picture it shows (cUnchanged keeps the one there is), whether a left
// click runs the typed click handler (else the form's own handler stays), and whether it offers the value menu.
struct TRecord_Type_Setting
{
    int _ImageIndex = cUnchanged;
    bool _Is_Typed_Click = false;
    bool _Is_Value_Menu = false;
};

// The braces fill picture, typed click and value menu in that order, and what is left out keeps
// its default. So {17} changes the picture only, while {74, true} adds the typed click but no
// value menu.
TRecord_Type_Setting F_Type_Setting(TEnum_Button_Type xcButton_Type)
{
    using enum TEnum_Button_Type;
    // There is no default branch, so a compiler that checks enum switches can point out a new type
    // without a setting. The return below covers values outside the enumeration.
    switch (xcButton_Type) {
    case bt_None:
    case bt_Form_WebCam: return {};
    case bt_Save: return {17};
    case bt_Search: return {21};
    case bt_DateTime: return {74, true};
    case bt_Add: return {3};
    case bt_Delete: return {7};
    case bt_File_Open: return {13, true};
    case bt_Cancel: return {24};
    case bt_Close: return {152, true};
    case bt_Check: return {5};
    case bt_Google: return {137, true, true};
    case bt_Yahoo: return {136, true, true};
    case bt_Homepage: return {10, true, true};
    case bt_ID: return {47, true, true};
    case bt_MSN: return {156, true, true};
    case bt_Skype_ID: return {cUnchanged, true, true};
    case bt_Password_With_Popup:
    case bt_Password_Without_Popup:
    case bt_Password_Change_Without_Popup: return {cUnchanged, true};
    case bt_Email: return {47, true, true};
    case bt_Office_Phone: return {cUnchanged, true, true};
    case bt_Fax:
    case bt_Office_Fax: return {155, true, true};
    case bt_SIP:
    case bt_Phone: return {cUnchanged, true, true};
    case bt_Address: return {111, true, true};
    case bt_Select: return {13};
    case bt_File_Browse: return {cUnchanged, true};
    case bt_Cellular:
    case bt_sDate: return {cUnchanged, true, true};
    case bt_Copy_To_Clipboard: return {58, true};
    }
    return {};
}

// The types whose value is a phone number shown without the home country prefix.
bool F_Is_Phone_Type(TEnum_Button_Type xcButton_Type)
{
    using enum TEnum_Button_Type;
    // bt_SIP is not in this list although it shares its setting with bt_Phone, so its value is
    // shown and copied unchanged.
    return xcButton_Type == bt_Office_Phone || xcButton_Type == bt_Fax || xcButton_Type == bt_Office_Fax
           || xcButton_Type == bt_Phone || xcButton_Type == bt_Cellular;
}

// The owner becomes the action's QObject parent and deletes it. The caption is looked up once,
// when the action is made.
TvnBasic_Action* F_New_Value_Action(QObject* xcOwner, const QString& xcWord_ID, int xcImageIndex,
                                    TNotifyEvent xcOn_Execute)
{
    auto* action = new TvnBasic_Action(xcOwner);
    action->P_Set_Caption(F_Word(xcWord_ID));
    action->P_Set_ImageIndex(xcImageIndex);
    action->P_Set_On_Execute(std::move(xcOn_Execute));
    return action;
}

}  // namespace

TvnButton::TvnButton(QWidget* xcParent)
    : TvnLabelled(xcParent), fvnBlink(F_New_Blink_Animator(this))
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    P_Set_Style();
    // P_Set_Style has already set the height, so this changes the width only and a new button
    // starts at 100 by 21.
    resize(cButton_Default_Width, height());
    connect(this, &QToolButton::clicked, this, [this] {
        // The form's modal result is set before the handler runs, so the handler finds it in place
        // and can still change it.
        if (fModalResult != 0) {
            P_Set_Form_Modal_Result(aForm(), fModalResult);
        }
        if (fOnClick) {
            P_Guard([this] { fOnClick(this); }, objectName());
        }
    });
}

TvnButton::~TvnButton()
{
    P_Free_vnEnum();
    // The menu was created with the button's parent widget, not the button, as its parent, so it
    // would stay behind if it were not deleted here.
    delete fvnPopUpMenu;
}

QWidget* TvnButton::aForm() const
{
    return fForm ? fForm.data() : F_Form_Of(this);
}

void TvnButton::P_Set_Title(const QString& xcTitle)
{
    TvnLabelled::P_Set_Title(xcTitle);
    setText(xcTitle);
}

void TvnButton::P_Apply_Name(const QString& xcName)
{
    P_Set_Label(xcName);
    setText(xcName);
}

// Runs the handler as a click would, but with the caller's sender. The form's modal result is left
// alone and the button's enabled state is not consulted.
void TvnButton::P_Click_From(QObject* xcSender)
{
    if (fOnClick) {
        P_Guard([this, xcSender] { fOnClick(xcSender); }, objectName());
    }
}

TvnImageList* TvnButton::aImages() const
{
    return fImages;
}

void TvnButton::P_Set_Images(TvnImageList* xcImages)
{
    fImages = xcImages;
    P_Update_Icon();
}

void TvnButton::P_Set_ImageIndex(int xcImageIndex)
{
    fImageIndex = xcImageIndex;
    P_Update_Icon();
}

// Both setters end here and each keeps its own half, so image list and index can be set in either
// order. Without a list the icon is empty, but the index is remembered.
void TvnButton::P_Update_Icon()
{
    setIcon(fImages ? fImages->F_Icon(fImageIndex) : QIcon());
}

void TvnButton::P_Set_Is_Assign_DM_Mother_vnImageList(bool)
{
    P_Set_Images(F_vnImageList_Mother());
    // A list the chooser already has is kept; only a missing one is filled in.
    if (fvnEnum && !fvnEnum->aImageList()) {
        fvnEnum->P_Set_ImageList(F_vnImageList_Mother());
    }
}

void TvnButton::P_Set_Style()
{
    // Calling this again later resets more than the look: day, hour and minute go back to 0 as
    // well.
    fDay = 0;
    fHour = 0;
    fMinute = 0;
    setCursor(Qt::PointingHandCursor);
    resize(width(), cDefault_Height);
    QFont caption_Font = font();
    caption_Font.setPointSize(cFont_Size);
    setFont(caption_Font);
    P_Set_Style_For_Normal();
}

void TvnButton::P_Set_Style_For_Normal()
{
    // The whole look is replaced here, whereas the blank and image styles alter the current one in
    // place. Going back to normal therefore drops their changes.
    fLook = F_Normal_Button_Look();
    P_Apply_Look();
}

void TvnButton::P_Set_Style_For_Blank()
{
    P_Make_Blank_Button_Look(fLook);
    P_Apply_Look();
}

void TvnButton::P_Set_Style_For_Image()
{
    resize(cDefault_Height, cDefault_Height);
    P_Make_Blank_Button_Look(fLook);
    // Set after the blanking, so this border stands whatever that call does to the look.
    fLook._Hot._Border = cImage_Hot_Border;
    P_Apply_Look();
}

void TvnButton::P_Apply_Look()
{
    setStyleSheet(F_Button_Style_Sheet(fLook));
}

void TvnButton::P_Set_Glyphs()
{
    resize(width(), cGlyphs_Height);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

void TvnButton::P_Set_Button_Type(TEnum_Button_Type xcButton_Type)
{
    // Setting the same type again does nothing, so a click handler the form has installed since
    // then survives.
    if (xcButton_Type == fButton_Type) {
        return;
    }
    fButton_Type = xcButton_Type;
    const TRecord_Type_Setting setting = F_Type_Setting(xcButton_Type);
    if (setting._ImageIndex != cUnchanged) {
        P_Set_ImageIndex(setting._ImageIndex);
    }
    if (setting._Is_Typed_Click) {
        // This overwrites the form's handler. A form that wants its own click on such a type has
        // to set it after the type.
        P_Install_Typed_Click();
    }
    if (xcButton_Type == TEnum_Button_Type::bt_File_Browse) {
        // Shown until a file is chosen; P_Set_Value then puts the path in its place.
        setText(QStringLiteral("..."));
    } else if (xcButton_Type == TEnum_Button_Type::bt_Copy_To_Clipboard) {
        P_Create_Action_Copy_Name_To_Clipboard();
    }
    if (setting._Is_Value_Menu) {
        // The popup handler adds these two actions when the menu opens, so they have to exist by
        // then.
        P_Create_Action_Delete();
        P_Create_Action_Copy_Name_To_Clipboard();
        P_Set_Hint_By_Value();
        P_Set_On_Popup([this](QObject* xcSender) { P_on_Popup_For_Value(xcSender); });
    }
    // Tests the index the button has now, not the one from the setting. A type that keeps the
    // picture, such as bt_Phone, thus still gets the list when an earlier index is there.
    if (fImageIndex >= 0) {
        P_Set_Images(F_vnImageList_Mother());
    }
}

void TvnButton::P_Install_Typed_Click()
{
    // The type is read at the time of the click, so one installed handler also serves types set
    // later.
    fOnClick = [this](QObject* xcSender) { P_on_Click_By_Button_Type(xcSender); };
}

void TvnButton::P_Create_Action_Delete()
{
    // Made once and reused, so repeated type changes do not pile up actions on the button.
    if (!Action_Delete) {
        Action_Delete = F_New_Value_Action(this, QStringLiteral("WD0069"), cImageIndex_Delete,
                                           [this](QObject* xcSender) { P_on_Action_Delete_Value(xcSender); });
    }
}

void TvnButton::P_Create_Action_Copy_Name_To_Clipboard()
{
    if (!Action_Copy_Name_To_Clipboard) {
        Action_Copy_Name_To_Clipboard =
            F_New_Value_Action(this, QStringLiteral("WD0600"), cImageIndex_Copy,
                               [this](QObject* xcSender) { P_on_Action_Copy_Name_To_Clipboard(xcSender); });
    }
}

void TvnButton::P_Set_Value(const QString& xcValue)
{
    // The full value is kept; only the text below is shortened or formatted. Copying and the typed
    // clicks work from fValue, not from the caption.
    fValue = xcValue;
    if (xcValue.isEmpty()) {
        setText(QString());
    } else if (fButton_Type == TEnum_Button_Type::bt_Cellular) {
        // bt_Cellular has to be tested before the phone types, since F_Is_Phone_Type is true for
        // it too and the general branch would show it without hyphens.
        setText(F_Phone_Number_With_Hyphen(F_Remove_Default_Country_Code(xcValue)));
    } else if (F_Is_Phone_Type(fButton_Type)) {
        setText(F_Remove_Default_Country_Code(xcValue));
    } else {
        setText(xcValue);
    }
    // Has to follow the text, because for value menu types the hint depends on whether the caption
    // is empty.
    P_Set_Hint_By_Value();
}

void TvnButton::P_Set_Hidden_Text(const QString& xcHidden_Text)
{
    fHidden_Text = xcHidden_Text;
    fValue = xcHidden_Text;
    // One asterisk for each UTF-16 unit, so "abcd" shows as "****" while fValue holds the real
    // text.
    setText(QString(xcHidden_Text.size(), QLatin1Char('*')));
}

void TvnButton::P_Set_Hidden_Text_Amount(int xcAmount)
{
    fHidden_Text_Amount = xcAmount;
    // Sets only the number of asterisks and leaves the value alone. A negative amount counts as 0
    // and shows an empty caption.
    setText(QString(qMax(0, xcAmount), QLatin1Char('*')));
}

// bt_File_Open shows its path; types with a value menu show a fixed word while they have a
// caption. For other types the hint stays as it was.
void TvnButton::P_Set_Hint_By_Value()
{
    if (fButton_Type == TEnum_Button_Type::bt_File_Open) {
        setToolTip(fValue);
    } else if (F_Type_Setting(fButton_Type)._Is_Value_Menu) {
        setToolTip(text().isEmpty() ? QString() : F_Word(QStringLiteral("WD0828")));
    }
}

TvnPopUpMenu* TvnButton::avnPopUpMenu() const
{
    return fvnPopUpMenu;
}

void TvnButton::P_Set_On_Popup(const TNotifyEvent& xcOn_Popup)
{
    if (fvnPopUpMenu) {
        // The former menu may be the one whose entry is running right now.
        fvnPopUpMenu->deleteLater();
    }
    // A new menu is made on each call, also for an empty handler. Passing nullptr is thus the way
    // to get rid of the former popup handler.
    fvnPopUpMenu = new TvnPopUpMenu(parentWidget());
    fvnPopUpMenu->F_Init_MenuItem();
    fvnPopUpMenu->P_Set_On_Popup(xcOn_Popup);
    P_Set_Control_PopupMenu(this, fvnPopUpMenu);
}

void TvnButton::P_Set_Is_On_Click_PopUpMenu(bool xcValue)
{
    fIs_On_Click_PopUpMenu = xcValue;
    if (xcValue) {
        fOnClick = [this](QObject* xcSender) { P_on_Click_For_PopUpMenu(xcSender); };
    } else {
        // Switching off installs the typed click, not the handler that was there before switching
        // on.
        P_Install_Typed_Click();
    }
}

void TvnButton::P_Set_Is_Use_vnEnum(bool xcValue)
{
    fIs_Use_vnEnum = xcValue;
    if (xcValue) {
        if (!fvnEnum) {
            fvnEnum = std::make_unique<TvnEnum>();
            fvnEnum->P_Set_vnButton(this);
        }
    } else if (fvnEnum) {
        // Click and popup handlers are replaced before the chooser is destroyed, so that none left
        // from it can run afterwards.
        P_Install_Typed_Click();
        P_Set_On_Popup(nullptr);
        P_Free_vnEnum();
    }
}

void TvnButton::P_Free_vnEnum()
{
    if (fvnEnum) {
        // Detached first, so the chooser no longer holds this button when it is destroyed.
        fvnEnum->P_Set_vnButton(nullptr);
        fvnEnum.reset();
    }
}

void TvnButton::P_Set_Button_Style(TEnum_Button_Style xcButton_Style)
{
    fButton_Style = xcButton_Style;
    if (xcButton_Style == TEnum_Button_Style::bs_Check) {
        setCheckable(true);
        P_Set_ImageIndex(cImageIndex_Checked);
        P_Set_Images(F_vnImageList_Mother());
        fOnClick = [this](QObject* xcSender) { P_on_Click_For_Check(xcSender); };
    } else {
        setCheckable(false);
    }
}

void TvnButton::P_Set_Is_Checked(bool xcValue)
{
    // The button has to be checkable first, as bs_Check makes it: Qt ignores setChecked otherwise,
    // and the picture follows isChecked(). Qt emits no clicked signal here, so fOnClick does not
    // run.
    setChecked(xcValue);
    fIs_Checked = xcValue;
    P_Do_Check_ImageIndex();
}

void TvnButton::P_Do_Check_ImageIndex()
{
    P_Set_ImageIndex(isChecked() ? cImageIndex_Checked : cImageIndex_Unchecked);
}

void TvnButton::P_on_Click_For_Check(QObject*)
{
    // Qt has already toggled the button when clicked is emitted, so picture and flag only follow
    // the new state.
    P_Do_Check_ImageIndex();
    fIs_Checked = isChecked();
}

void TvnButton::P_on_Click_For_PopUpMenu(QObject*)
{
    if (fvnPopUpMenu) {
        // The menu opens at the button's top right corner: for a width of 100, 100 pixels right of
        // its left edge.
        fvnPopUpMenu->popup(mapToGlobal(QPoint(width(), 0)));
    }
}

void TvnButton::P_on_Click_By_Button_Type(QObject*)
{
    using enum TEnum_Button_Type;
    switch (fButton_Type) {
    case bt_DateTime:
        F_Show_Select_DateTime(aForm(), fvnDEFINE_Form_Select_DateTime_Title, this, fType_of_Select_DateTime, 0);
        break;
    case bt_File_Open:
        // Checked at the click, because the file may have gone since the value was set. An empty
        // value, a missing file and a folder all lead to the message.
        if (!fValue.isEmpty() && QFileInfo(fValue).isFile()) {
            P_Open_Explorer_n_Select(fValue);
        } else {
            F_Show_Message(F_Word(QStringLiteral("WD0739")));
        }
        break;
    case bt_Close:
        if (QWidget* form = aForm()) {
            form->close();
        }
        break;
    case bt_Homepage:
        if (!fValue.isEmpty()) {
            P_Shell_Open(fValue);
        }
        break;
    case bt_Email: P_Write_Email(); break;
    case bt_File_Browse: P_Browse_File(); break;
    case bt_Password_With_Popup: (new TvnPassword_Popup(this))->P_Popup(); break;
    case bt_Copy_To_Clipboard:
        if (Action_Copy_Name_To_Clipboard) {
            // F_Execute lets an error of the handler rise; the P_Guard around the click catches
            // it.
            Action_Copy_Name_To_Clipboard->F_Execute();
        }
        break;
    default: break;
    }
}

void TvnButton::P_Write_Email()
{
    if (fValue.isEmpty()) {
        return;
    }
    F_Platform().F_Open_Url(QUrl(QStringLiteral("mailto:") + fValue, QUrl::TolerantMode));
    // The mail program takes a moment to come up; the button waits so that it is not started twice.
    setEnabled(false);
    // Made at the first mail and kept; later mails only switch it on again for another 5000 ms.
    if (!fTimer_For_Email) {
        fTimer_For_Email = std::make_unique<TvnTimer>(cEmail_Re_Enable_Milliseconds, [this](TvnTimer*) {
            setEnabled(true);
        });
        fTimer_For_Email->setAutoDisable(true);
    }
    fTimer_For_Email->setEnabled(true);
}

void TvnButton::P_Browse_File()
{
    TRecord_File_Dialog dialog = F_File_Dialog_Record(this, cAll_Files_Filter, QStringLiteral("*"));
    // Cancelling leaves value, caption and hint as they were.
    if (!F_Execute_Open_Dialog(dialog)) {
        return;
    }
    // P_Set_Hint_By_Value does nothing for bt_File_Browse, so this hint survives the P_Set_Value
    // that follows.
    setToolTip(dialog._File_Name);
    P_Set_Value(dialog._File_Name);
    // Called last, so the handler finds the button already holding the new file.
    if (fOn_File_Selected) {
        fOn_File_Selected(this, dialog._File_Name);
    }
}

void TvnButton::P_on_Popup_For_Value(QObject* xcSender)
{
    TvnPopUpMenu* menu = F_Prepare_PopupMenu(xcSender);
    // An address, a value or a date is enough to offer the entries; with none of them nothing is
    // added. A read-only button loses only the delete entry.
    if (!aAddress().isEmpty() || !fValue.isEmpty() || !fsDateTime.isEmpty()) {
        if (!fIs_ReadOnly) {
            menu->F_Add_Action(Action_Delete);
        }
        menu->F_Add_Action(Action_Copy_Name_To_Clipboard);
    }
    menu->EndUpdate();
}

// A cellular number comes out without the hyphens P_Set_Value adds for display, so the copied text
// can differ from the caption.
QString TvnButton::F_Value_Without_Country_Code() const
{
    return F_Is_Phone_Type(fButton_Type) ? F_Remove_Default_Country_Code(fValue) : fValue;
}

void TvnButton::P_on_Action_Copy_Name_To_Clipboard(QObject*)
{
    // The copy plays the clipboard sound.
    P_Copy_To_Clipboard(fButton_Type == TEnum_Button_Type::bt_Address ? aAddress() : F_Value_Without_Country_Code());
}

void TvnButton::P_on_Action_Delete_Value(QObject*)
{
    fsDateTime.clear();
    fUnixTime = 0;
    fValue.clear();
    setText(QString());
    if (fButton_Type == TEnum_Button_Type::bt_Password_With_Popup) {
        fHidden_Text.clear();
        // The menu being replaced may be the one this delete was chosen from, which is why
        // P_Set_On_Popup defers its deletion.
        P_Set_On_Popup(nullptr);
        // Brings back the typed click, so the next click opens the password popup again.
        P_Set_Is_On_Click_PopUpMenu(false);
    } else if (fButton_Type == TEnum_Button_Type::bt_Address) {
        fAddress.clear();
        fDefault_Country_Code.clear();
        // Latitude runs from -90 to 90 and longitude from -180 to 180, so -1000 cannot be taken
        // for a real place, as 0 could.
        fLatitude = QStringLiteral("-1000");
        fLongitude = QStringLiteral("-1000");
    }
}
