/*
 * Lets one button choose an integer from 0 to the count. Setting the count picks the way of
 * choosing, a step per click or a menu rebuilt at each opening. Both end in P_Set_Type, which
 * stores the value, refreshes the button from the owner's callbacks and reports the choice. The
 * button is held by a QPointer, so it may be destroyed before its chooser.
 */
#include "controls/enumeration_chooser.h"

#include "controls/button.h"
#include "controls/component_identity.h"
#include "controls/image_list.h"
#include "controls/popup_menu.h"

TvnEnum::~TvnEnum()
{
    // The handlers capture this chooser, so they have to come off a button that outlives it.
    if (fvnButton) {
        fvnButton->P_Set_Is_On_Click_PopUpMenu(false);
        fvnButton->setOnClick(nullptr);
        fvnButton->P_Set_On_Popup(nullptr);
    }
}

void TvnEnum::P_Set_Event_Type(TEnum_Enum_Event_Type xcEvent_Type)
{
    fEvent_Type = xcEvent_Type;
    if (!fvnButton) {
        return;
    }
    if (xcEvent_Type == TEnum_Enum_Event_Type::eet_Popup) {
        fvnButton->setOnClick(nullptr);
        fvnButton->P_Set_Is_On_Click_PopUpMenu(true);
        fvnButton->P_Set_On_Popup([this](QObject* xcSender) { P_on_Popup_For_Values(xcSender); });
    } else {
        fvnButton->P_Set_Is_On_Click_PopUpMenu(false);
        fvnButton->setOnClick([this](QObject* xcSender) { P_on_Click_For_Step(xcSender); });
        fvnButton->P_Set_On_Popup(nullptr);
    }
}

TvnButton* TvnEnum::avnButton() const
{
    return fvnButton;
}

TvnImageList* TvnEnum::aImageList() const
{
    return fImageList;
}

void TvnEnum::P_Set_vnButton(TvnButton* xcButton)
{
    fvnButton = xcButton;
}

void TvnEnum::P_Set_Count(int xcCount)
{
    fCount = xcCount;
    // A count of 1 means the two values 0 and 1, where a click just toggles; a count of 2 means
    // three values and brings the menu.
    P_Set_Event_Type(xcCount > 1 ? TEnum_Enum_Event_Type::eet_Popup : TEnum_Enum_Event_Type::eet_Click);
}

void TvnEnum::P_Set_Type(int xcType)
{
    fType = xcType;
    QString text;
    QString hint;
    int image_Index = -1;
    if (fOn_Enum_Text) {
        fOn_Enum_Text(xcType, text);
    }
    if (fOn_Enum_ImageIndex) {
        fOn_Enum_ImageIndex(xcType, image_Index);
    }
    if (fOn_Enum_Hint) {
        fOn_Enum_Hint(xcType, hint);
    }
    // Without a button the value is still stored and reported.
    if (fvnButton) {
        if (fIs_Show_Caption) {
            fvnButton->setText(text);
        }
        // With the title "Size", the text "10" and no hint, the tooltip is "Size : 10"; when all
        // three are empty the old tooltip stays.
        if (!hint.isEmpty()) {
            fvnButton->setToolTip(hint);
        } else if (!fvnButton->aTitle().isEmpty()) {
            fvnButton->setToolTip(text.isEmpty() ? fvnButton->aTitle()
                                                 : fvnButton->aTitle() + QStringLiteral(" : ") + text);
        } else if (!text.isEmpty()) {
            fvnButton->setToolTip(text);
        }
        if (image_Index >= 0) {
            fvnButton->P_Set_ImageIndex(image_Index);
        }
    }
    // Runs last, so the handler finds value and button up to date. Setting the same value again
    // reports it again.
    if (fOn_Select) {
        fOn_Select(xcType);
    }
}

bool TvnEnum::F_Can_Popup() const
{
    bool is_Allowed = true;
    if (fEnum_Can_Popup) {
        fEnum_Can_Popup(fType, is_Allowed);
    }
    return is_Allowed;
}

void TvnEnum::P_on_Click_For_Step(QObject*)
{
    if (F_Can_Popup()) {
        // With a count of 1 the values run 0, 1, 0; a value above the count also goes back to 0.
        P_Set_Type(fType >= fCount ? 0 : fType + 1);
    }
}

void TvnEnum::P_on_Popup_For_Values(QObject* xcSender)
{
    // A menu that may not open now is left empty, so that it offers no value of an earlier opening.
    TvnPopUpMenu* menu = F_Prepare_PopupMenu(xcSender, fImageList, false);
    if (F_Can_Popup()) {
        menu->P_Set_Check_Index(fType);
        for (int value = 0; value <= fCount; ++value) {
            QString text;
            bool is_Hidden = false;
            if (fOn_Enum_Text) {
                fOn_Enum_Text(value, text);
            }
            if (fOn_Enum_Is_Popup_Hide) {
                fOn_Enum_Is_Popup_Hide(value, is_Hidden);
            }
            if (is_Hidden) {
                continue;
            }
            int image_Index = -1;
            if (fOn_Enum_ImageIndex) {
                fOn_Enum_ImageIndex(value, image_Index);
            }
            // The choice is read from the entry's tag, not its position, so hidden values do not
            // shift the others.
            menu->F_Add_Menu(value, text, image_Index, [this](QObject* xcItem) { P_Set_Type(F_Tag(xcItem)); });
        }
    }
    menu->EndUpdate();
}
