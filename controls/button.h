#pragma once
// TvnButton: the push button of the framework. It carries a caption label above itself (the labelled-control
// pattern) and a button type that chooses its image and what a left click does: open the date/time picker, show
// a file in the file manager, close the form, open a web page, write an e-mail, pick a file, copy its value.
// Buttons of the contact types stand for a value (a phone number, an address, an id, a signed date) and offer
// Delete and Copy on their right-click menu. A button can also be a check button, can open its menu on a left
// click, and can carry an enumeration chooser (TvnEnum).
//
// The click handler (OnClick) is what a left click runs, with the button as sender. It is rewritten by the type
// setter, by aIs_On_Click_PopUpMenu, by the check style, by a bound chooser and by Delete of the password type;
// the last writer wins.
//
// Date, time and duration values (bt_DateTime and bt_sDate buttons): a moment is kept as Unix seconds of the
// local clock and shown as the caption in the form that aType_of_Select_DateTime asks for; a signed date is "+"
// (solar) or "-" (lunar) and the seconds; a duration is days, hours and minutes.

#include "controls/button_styles.h"
#include "controls/control_events.h"
#include "controls/labelled_control.h"
#include "core/enums.h"

#include <QDateTime>
#include <QPointer>
#include <QToolButton>
#include <memory>

class IBlink_Animator;
class TvnBasic_Action;
class TvnEnum;
class TvnImageList;
class TvnPopUpMenu;
class TvnTimer;

VN_ENUM(TEnum_Button_Style, bs_Button, bs_Check)

// Raised with the button and the chosen file.
using TEvent_For_File_Selected = std::function<void(QObject* xcSender, const QString& xcd_File)>;

class TvnButton : public TvnLabelled<QToolButton>, public IEnter_Target
{
    Q_OBJECT

public:
    // bt_None, read-only, the hand cursor, its own blink animator, the style of P_Set_Style, 100 wide.
    explicit TvnButton(QWidget* xcParent = nullptr);
    ~TvnButton() override;

    // Delete of the value menu, made by the value types.
    TvnBasic_Action* Action_Delete = nullptr;
    // Copy of the value menu, made by the value types and bt_Copy_To_Clipboard.
    TvnBasic_Action* Action_Copy_Name_To_Clipboard = nullptr;
    // Free text for the form.
    QString aGroup;

    // The form the button sits on: the one set with P_Set_Form, else the window it is in.
    QWidget* aForm() const;
    void P_Set_Form(QWidget* xcForm) { fForm = xcForm; }

    // Stores the title and makes it the caption and the label's caption.
    void P_Set_Title(const QString& xcTitle);

    // What a left click runs; nullptr for nothing.
    const TNotifyEvent& OnClick() const { return fOnClick; }
    void setOnClick(TNotifyEvent xcOnClick) { fOnClick = std::move(xcOnClick); }
    // The result a click hands to the button's form before the click handler runs (mrNone: none).
    int aModalResult() const { return fModalResult; }
    void P_Set_ModalResult(int xcModal_Result) { fModalResult = xcModal_Result; }
    // Runs the click handler with the sender (the Enter key of an edit clicks its bound button this way).
    void P_Click_From(QObject* xcSender) override;

    // The images the button shows its picture from, and the picture's index (-1 for none).
    TvnImageList* aImages() const;
    void P_Set_Images(TvnImageList* xcImages);
    int aImageIndex() const { return fImageIndex; }
    void P_Set_ImageIndex(int xcImageIndex);
    // Any value: the shared image list becomes the button's, and a bound chooser's when it has none.
    void P_Set_Is_Assign_DM_Mother_vnImageList(bool xcValue);

    // Duration parts 0, hand cursor, 21 high, font size 9, the normal look.
    void P_Set_Style();
    // The look of every button (button_styles.h).
    void P_Set_Style_For_Normal();
    // A flat white button.
    void P_Set_Style_For_Blank();
    // An icon-only button: 21 x 21, flat white, hot border $FCAA87.
    void P_Set_Style_For_Image();
    // 45 high, the picture above the caption.
    void P_Set_Glyphs();

    TEnum_Button_Type aButton_Type() const { return fButton_Type; }
    // Nothing when the value is the current type. Otherwise the type's image, click and value menu (see the
    // table in button.cpp).
    void P_Set_Button_Type(TEnum_Button_Type xcButton_Type);

    const QString& aValue() const { return fValue; }
    // The caption becomes the value; phone types show it without the home country prefix (a cellular number
    // hyphenated). Then the hint of the type.
    void P_Set_Value(const QString& xcValue);
    const QString& aHidden_Text() const { return fHidden_Text; }
    // The secret becomes the hidden text and the value; the caption shows one "*" per character.
    void P_Set_Hidden_Text(const QString& xcHidden_Text);
    int aHidden_Text_Amount() const { return fHidden_Text_Amount; }
    // The caption shows that many "*".
    void P_Set_Hidden_Text_Amount(int xcAmount);

    QString aAddress() const { return fAddress.trimmed(); }
    void P_Set_Address(const QString& xcAddress) { fAddress = xcAddress; }
    const QString& aLatitude() const { return fLatitude; }
    void P_Set_Latitude(const QString& xcLatitude) { fLatitude = xcLatitude; }
    const QString& aLongitude() const { return fLongitude; }
    void P_Set_Longitude(const QString& xcLongitude) { fLongitude = xcLongitude; }
    const QString& aDefault_Country_Code() const { return fDefault_Country_Code; }
    void P_Set_Default_Country_Code(const QString& xcCode) { fDefault_Country_Code = xcCode; }
    quint16 aZoom() const { return fZoom; }
    void P_Set_Zoom(quint16 xcZoom) { fZoom = xcZoom; }
    bool aIs_Cellular() const { return fIs_Cellular; }
    void P_Set_Is_Cellular(bool xcValue) { fIs_Cellular = xcValue; }
    // True after creation: the value menu offers no Delete.
    bool aIs_ReadOnly() const { return fIs_ReadOnly; }
    void P_Set_Is_ReadOnly(bool xcValue) { fIs_ReadOnly = xcValue; }

    // The button's own blink animator.
    IBlink_Animator* avnBlink() const { return fvnBlink.get(); }

    // Raised with the chosen file by bt_File_Browse.
    const TEvent_For_File_Selected& aOn_File_Selected() const { return fOn_File_Selected; }
    void P_Set_On_File_Selected(TEvent_For_File_Selected xcEvent) { fOn_File_Selected = std::move(xcEvent); }

    // The right-click menu made by P_Set_On_Popup; nullptr before.
    TvnPopUpMenu* avnPopUpMenu() const;
    // A new menu (with its styler) whose aOn_Popup is the handler becomes the button's right-click menu; the
    // former one is freed.
    void P_Set_On_Popup(const TNotifyEvent& xcOn_Popup);
    int aTag_For_vnPopUpMenu() const { return fTag_For_vnPopUpMenu; }
    void P_Set_Tag_For_vnPopUpMenu(int xcTag) { fTag_For_vnPopUpMenu = xcTag; }
    bool aIs_On_Click_PopUpMenu() const { return fIs_On_Click_PopUpMenu; }
    // True: a left click opens the menu at the button's right edge. False: the typed click handler again.
    void P_Set_Is_On_Click_PopUpMenu(bool xcValue);

    bool aIs_Use_vnEnum() const { return fIs_Use_vnEnum; }
    // True binds a new chooser (when there is none); False gives the left click back to the typed click handler,
    // removes the menu's handler and frees the chooser.
    void P_Set_Is_Use_vnEnum(bool xcValue);
    TvnEnum* avnEnum() const { return fvnEnum.get(); }

    TEnum_Button_Style aButton_Style() const { return fButton_Style; }
    // bs_Check: a check button with the check images of the shared image list; bs_Button: a plain button.
    void P_Set_Button_Style(TEnum_Button_Style xcButton_Style);
    bool aIs_Checked() const { return fIs_Checked; }
    // The down state and the flag; image 5 when checked, 133 when not.
    void P_Set_Is_Checked(bool xcValue);

    TEnum_Type_of_Select_DateTime aType_of_Select_DateTime() const { return fType_of_Select_DateTime; }
    void P_Set_Type_of_Select_DateTime(TEnum_Type_of_Select_DateTime xcType) { fType_of_Select_DateTime = xcType; }
    // The title of the date/time picker.
    const QString& avnDEFINE_Form_Select_DateTime_Title() const { return fvnDEFINE_Form_Select_DateTime_Title; }
    void P_Set_vnDEFINE_Form_Select_DateTime_Title(const QString& xcTitle)
    {
        fvnDEFINE_Form_Select_DateTime_Title = xcTitle;
    }

    // Date and time values (button_date_values.cpp). Texts use the default date format (year-month-day) and time
    // format (AM/PM word, hour, two-digit minutes and seconds).
    qint64 aUnix_DateTime() const { return fUnixTime; }
    // 0 shows the word "WD0217" (no value). tosd_Time shows "자정" at 00:00, "정오" at 12:00 (seconds ignored), else
    // the time; tosd_Date and tosd_Date_With_Lunar the date; every other kind the date and the time.
    void P_Set_Unix_DateTime(qint64 xcUnixTime);
    qint64 aUnix_Date() const { return fUnixTime; }
    // Stores the seconds and shows the date, whatever the kind.
    void P_Set_Unix_Date(qint64 xcUnixTime);
    qint64 aUnix_Time() const { return fUnixTime; }
    // Stores the seconds and shows the time, whatever the kind.
    void P_Set_Unix_Time(qint64 xcUnixTime);
    QDateTime aDateTime() const;
    // The moment in whole seconds through P_Set_Unix_DateTime.
    void P_Set_DateTime(const QDateTime& xcDateTime);
    QDate aDate() const;
    // Shows the date and stores it with the time of day of gNow.
    void P_Set_Date(const QDate& xcDate);
    QTime aTime() const;
    // Shows the time and stores it on the date of gNow.
    void P_Set_Time(const QTime& xcTime);
    // The signed date text; empty for "...".
    QString asDateTime() const;
    // An empty text or "..." shows "..." and sets the seconds to 0. Otherwise the text must be "+" or "-" and a
    // decimal 32-bit integer, else EConvert_Error rises and nothing changes; the seconds become that integer and
    // the caption the calendar word and the date (with the time, except for bt_sDate).
    void P_Set_sDateTime(const QString& xcSigned_Text);
    // Whether the signed date is lunar ("-"). Writing it changes nothing.
    bool aIs_Lunar() const;
    void P_Set_Is_Lunar(bool) {}
    // Duration parts; writing one shows the duration (P_Show_Duration).
    int aDay() const { return fDay; }
    void P_Set_Day(int xcDay);
    int aHour() const { return fHour; }
    void P_Set_Hour(int xcHour);
    int aMinute() const { return fMinute; }
    void P_Set_Minute(int xcMinute);
    // The caption "1,500일 2시간 30분" of the parts above 0; days and hours not for tosd_Time and tosd_Minute;
    // "자정" (tosd_Time) or "정각" when no part is shown.
    void P_Show_Duration();

    // The button's handlers.
    void P_on_Click_By_Button_Type(QObject* xcSender);
    void P_on_Click_For_PopUpMenu(QObject* xcSender);
    void P_on_Click_For_Check(QObject* xcSender);
    void P_on_Popup_For_Value(QObject* xcSender);
    void P_on_Action_Delete_Value(QObject* xcSender);
    void P_on_Action_Copy_Name_To_Clipboard(QObject* xcSender);

protected:
    // A new name becomes aLabel and the caption.
    void P_Apply_Name(const QString& xcName) override;

private:
    void P_Install_Typed_Click();
    void P_Create_Action_Delete();
    void P_Create_Action_Copy_Name_To_Clipboard();
    void P_Set_Hint_By_Value();
    void P_Do_Check_ImageIndex();
    void P_Update_Icon();
    void P_Apply_Look();
    void P_Write_Email();
    void P_Browse_File();
    // The value without the home country prefix for the phone types; the value itself otherwise.
    QString F_Value_Without_Country_Code() const;
    // Frees the chooser, unbinding it first so that it leaves the button alone.
    void P_Free_vnEnum();

    QPointer<QWidget> fForm;
    QString fHidden_Text;
    int fHidden_Text_Amount = 0;
    QString fValue;
    bool fIs_Cellular = false;
    TEnum_Button_Type fButton_Type = TEnum_Button_Type::bt_None;
    std::unique_ptr<TvnTimer> fTimer_For_Email;
    QString fsDateTime;
    QString fAddress;
    QString fLatitude;
    QString fLongitude;
    QString fDefault_Country_Code;
    quint16 fZoom = 0;
    std::unique_ptr<IBlink_Animator> fvnBlink;
    qint64 fUnixTime = 0;
    TEvent_For_File_Selected fOn_File_Selected;
    bool fIs_ReadOnly = true;
    QPointer<TvnPopUpMenu> fvnPopUpMenu;
    int fTag_For_vnPopUpMenu = 0;
    bool fIs_On_Click_PopUpMenu = false;
    bool fIs_Use_vnEnum = false;
    std::unique_ptr<TvnEnum> fvnEnum;
    TEnum_Type_of_Select_DateTime fType_of_Select_DateTime = TEnum_Type_of_Select_DateTime::tosd_DateTime;
    QString fvnDEFINE_Form_Select_DateTime_Title;
    int fDay = 0;
    int fHour = 0;
    int fMinute = 0;
    TEnum_Button_Style fButton_Style = TEnum_Button_Style::bs_Button;
    bool fIs_Checked = false;

    TNotifyEvent fOnClick;
    QPointer<TvnImageList> fImages;
    int fImageIndex = -1;
    int fModalResult = 0;
    TRecord_Button_Look fLook;
};
