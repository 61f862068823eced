#pragma once
// TvnEnum: turns a TvnButton into a chooser of one value out of 0 to aCount, usually the ordinal of an
// enumeration. With at most two values (aCount 0 or 1) a click steps to the next value; with more, a click opens
// a menu of all values with the current one checked. The owner gives each value's text, image, hint and
// visibility through the callbacks and hears every choice through aOn_Select.
//
// A button makes its chooser with P_Set_Is_Use_vnEnum(true) and frees it with false.

#include "core/enums.h"

#include <QPointer>
#include <QString>
#include <functional>

class QObject;
class TvnButton;
class TvnImageList;

// (value, var answer): the callback sets the answer for the value.
using TEvent_For_Integer_n_var_Boolean = std::function<void(int xcValue, bool& xvAnswer)>;
using TEvent_For_Integer_n_var_String = std::function<void(int xcValue, QString& xvText)>;
using TEvent_For_Integer_n_var_Integer = std::function<void(int xcValue, int& xvNumber)>;
// Raised with the value.
using TEvent_For_Integer = std::function<void(int xcValue)>;

class TvnEnum
{
public:
    // eet_Click, count and value 0, the caption shows the value's text.
    TvnEnum() = default;
    // Gives the bound button its plain behaviour back: no click handler, no left-click menu, a menu without
    // handler.
    ~TvnEnum();

    TvnEnum(const TvnEnum&) = delete;
    TvnEnum& operator=(const TvnEnum&) = delete;

    TEnum_Enum_Event_Type aEvent_Type() const { return fEvent_Type; }
    // eet_Popup: a left click opens the button's menu, which lists the values. eet_Click: a left click steps to
    // the next value, and the button's menu has no handler.
    void P_Set_Event_Type(TEnum_Enum_Event_Type xcEvent_Type);

    TvnButton* avnButton() const;
    // Binds the button; its click behaviour is set by the next P_Set_Count or P_Set_Event_Type. nullptr unbinds.
    void P_Set_vnButton(TvnButton* xcButton);

    int aType() const { return fType; }
    // Stores the value and shows it on the button: its text as the caption (with aIs_Show_Caption), its hint (the
    // callback's, else "title : text", the title or the text), its image; then aOn_Select. The value need not be
    // one the menu offers.
    void P_Set_Type(int xcType);

    // Raised after every change of the value.
    const TEvent_For_Integer& aOn_Select() const { return fOn_Select; }
    void P_Set_On_Select(TEvent_For_Integer xcEvent) { fOn_Select = std::move(xcEvent); }

    int aCount() const { return fCount; }
    // The highest value; the event type becomes eet_Popup above 1, else eet_Click.
    void P_Set_Count(int xcCount);

    bool aIs_Show_Caption() const { return fIs_Show_Caption; }
    void P_Set_Is_Show_Caption(bool xcValue) { fIs_Show_Caption = xcValue; }

    // (value, var hide): leaves the value out of the menu.
    const TEvent_For_Integer_n_var_Boolean& aOn_Enum_Is_Popup_Hide() const { return fOn_Enum_Is_Popup_Hide; }
    void P_Set_On_Enum_Is_Popup_Hide(TEvent_For_Integer_n_var_Boolean xcEvent)
    {
        fOn_Enum_Is_Popup_Hide = std::move(xcEvent);
    }
    // (current value, var allowed): whether the chooser may step or open its menu now. The answer starts True.
    const TEvent_For_Integer_n_var_Boolean& aOn_Enum_Can_Popup() const { return fEnum_Can_Popup; }
    void P_Set_On_Enum_Can_Popup(TEvent_For_Integer_n_var_Boolean xcEvent) { fEnum_Can_Popup = std::move(xcEvent); }
    // (value, var text); the text starts empty.
    const TEvent_For_Integer_n_var_String& aOn_Enum_Text() const { return fOn_Enum_Text; }
    void P_Set_On_Enum_Text(TEvent_For_Integer_n_var_String xcEvent) { fOn_Enum_Text = std::move(xcEvent); }
    // (value, var image index); the index starts at -1 (no image).
    const TEvent_For_Integer_n_var_Integer& aOn_Enum_ImageIndex() const { return fOn_Enum_ImageIndex; }
    void P_Set_On_Enum_ImageIndex(TEvent_For_Integer_n_var_Integer xcEvent)
    {
        fOn_Enum_ImageIndex = std::move(xcEvent);
    }
    // (value, var hint); the hint starts empty.
    const TEvent_For_Integer_n_var_String& aOn_Enum_Hint() const { return fOn_Enum_Hint; }
    void P_Set_On_Enum_Hint(TEvent_For_Integer_n_var_String xcEvent) { fOn_Enum_Hint = std::move(xcEvent); }

    // The images of the menu; without one the menu shows none.
    TvnImageList* aImageList() const;
    void P_Set_ImageList(TvnImageList* xcImageList) { fImageList = xcImageList; }

    // The left click of eet_Click: the next value, 0 after aCount.
    void P_on_Click_For_Step(QObject* xcSender);
    // The OnPopup of the button's menu in eet_Popup: one entry per value that is not hidden.
    void P_on_Popup_For_Values(QObject* xcSender);

private:
    // Whether aOn_Enum_Can_Popup, when set, allows acting on the current value.
    bool F_Can_Popup() const;

    TEnum_Enum_Event_Type fEvent_Type = TEnum_Enum_Event_Type::eet_Click;
    QPointer<TvnButton> fvnButton;
    int fType = 0;
    TEvent_For_Integer fOn_Select;
    int fCount = 0;
    bool fIs_Show_Caption = true;
    TEvent_For_Integer_n_var_Boolean fOn_Enum_Is_Popup_Hide;
    TEvent_For_Integer_n_var_Boolean fEnum_Can_Popup;
    TEvent_For_Integer_n_var_String fOn_Enum_Text;
    TEvent_For_Integer_n_var_Integer fOn_Enum_ImageIndex;
    TEvent_For_Integer_n_var_String fOn_Enum_Hint;
    QPointer<TvnImageList> fImageList;
};
