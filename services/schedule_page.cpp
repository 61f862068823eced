/*
 * Builds the input controls that schedule pages share and moves values between them and plain
 * spans, moments and times of day. The constructor only creates and places the widgets; a derived
 * page then calls P_Prepare_Schedule_Controls, which gives the type button its chooser, before it
 * sets a type. Choosing or setting a type runs the page's PP_on_Type_Switch, where the page can
 * use the P_Prepare_ methods to turn the one date/time button into the picker the type needs. That
 * button holds the span itself, so F_Span reads it back from there.
 */
#include "services/schedule_page.h"

#include "controls/button.h"
#include "controls/check_box.h"
#include "controls/control_align.h"
#include "controls/enumeration_chooser.h"
#include "controls/group_box.h"
#include "controls/group_box_check_box.h"
#include "controls/image_list.h"
#include "controls/panel.h"
#include "controls/views/list_view.h"
#include "core/date_time_texts.h"
#include "core/globals.h"
#include "core/unix_time.h"
#include "core/words.h"

namespace {

using enum TEnum_Period_Event_Type;

constexpr int cSchedule_Left = 10;
constexpr int cSchedule_Row_Height = 21;
constexpr int cType_Top = 60;
constexpr int cDateTime_Top = 100;
constexpr int cType_ImageIndex = 40;

}  // namespace

QString F_Period_Type_Text(TEnum_Period_Event_Type xcType)
{
    switch (xcType) {
    case pet_After_Time: return F_Word(QStringLiteral("WD0214"));
    case pet_Fixed_Time: return F_Word(QStringLiteral("WD0130"));
    case pet_Everyday: return F_Word(QStringLiteral("WD0131"));
    case pet_Every_Hour: return F_Word(QStringLiteral("WD0033"));
    case pet_Every_Week: return F_Word(QStringLiteral("WD0035"));
    case pet_Every_Month: return F_Word(QStringLiteral("WD0036"));
    }
    return QString();
}

TFrame_Schedule_For_Conf::TFrame_Schedule_For_Conf(const char* xcSwitch_Name, const char* xcType_Button_Name,
                                                   QWidget* xcParent)
    : TFrame_Mother_For_Conf(xcParent)
{
    // The switch box comes first because F_New_Button and the hint button use it as their parent,
    // and F_New_Button also reads its width.
    fSwitch = new TvnGroupBoxCheckBox(vnPanel_Main);
    fSwitch->setObjectName(QLatin1String(xcSwitch_Name));
    P_Set_Align(fSwitch, TAlign::alClient);
    fType_Button = F_New_Button(xcType_Button_Name, cType_Top);
    fDateTime_Button = F_New_Button("vnButton_DateTime", cDateTime_Top);
    fHint_Button = new TvnButton(fSwitch);
    fHint_Button->setObjectName(QStringLiteral("vnButton_Hint_Time"));
    P_Set_Align(fHint_Button, TAlign::alBottom);
}

TvnButton* TFrame_Schedule_For_Conf::F_New_Button(const char* xcName, int xcTop)
{
    auto* button = new TvnButton(fSwitch);
    button->setObjectName(QLatin1String(xcName));
    // The margin of 10 is taken off both sides, so a box 400 wide gives a button 380 wide; the
    // anchors tie it to both edges for later resizing.
    button->setGeometry(cSchedule_Left, xcTop, fSwitch->width() - 2 * cSchedule_Left, cSchedule_Row_Height);
    P_Set_Anchors(button, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
    return button;
}

void TFrame_Schedule_For_Conf::P_Prepare_Schedule_Controls(const QString& xcType_Title, bool xcIs_All_Types)
{
    vnGroupBox_Main->hide();
    fType_Button->P_Set_Title(xcType_Title);
    fType_Button->P_Set_Is_Use_vnEnum(true);
    fType_Button->P_Set_Is_Assign_DM_Mother_vnImageList(true);
    fType_Button->P_Set_ImageIndex(cType_ImageIndex);
    TvnEnum* chooser = fType_Button->avnEnum();
    chooser->P_Set_Count(static_cast<int>(pet_Every_Month));
    chooser->P_Set_On_Enum_Text([xcIs_All_Types](int xcValue, QString& xvText) {
        // A type the page does not offer gets no text here; the handler below hides its row.
        if (xcIs_All_Types || xcValue <= static_cast<int>(pet_Everyday)) {
            xvText = F_Period_Type_Text(static_cast<TEnum_Period_Event_Type>(xcValue));
        }
    });
    if (!xcIs_All_Types) {
        chooser->P_Set_On_Enum_Is_Popup_Hide(
            [](int xcValue, bool& xvIs_Hide) { xvIs_Hide = xcValue > static_cast<int>(pet_Everyday); });
    }
    chooser->P_Set_On_Select([this](int xcValue) {
        const auto type = static_cast<TEnum_Period_Event_Type>(xcValue);
        // The former type is copied before fShown_Type is overwritten, so the page's handler
        // receives both. On the first run the former type is empty.
        const std::optional<TEnum_Period_Event_Type> former = fShown_Type;
        fShown_Type = type;
        PP_on_Type_Switch(type, former);
    });
    fDateTime_Button->P_Set_Button_Type(TEnum_Button_Type::bt_DateTime);
}

TEnum_Period_Event_Type TFrame_Schedule_For_Conf::aPeriod_Type() const
{
    // Without a chooser the result is 0 cast to the type. P_Set_Period_Type has no such fallback
    // and needs the chooser in place.
    return static_cast<TEnum_Period_Event_Type>(fType_Button->avnEnum() ? fType_Button->avnEnum()->aType() : 0);
}

void TFrame_Schedule_For_Conf::P_Set_Period_Type(TEnum_Period_Event_Type xcType)
{
    fType_Button->avnEnum()->P_Set_Type(static_cast<int>(xcType));
}

TRecord_Day_Hour_Minute TFrame_Schedule_For_Conf::F_Span() const
{
    return {fDateTime_Button->aDay(), fDateTime_Button->aHour(), fDateTime_Button->aMinute()};
}

void TFrame_Schedule_For_Conf::P_Set_Span(const TRecord_Day_Hour_Minute& xcSpan)
{
    fDateTime_Button->P_Set_Day(xcSpan._Day);
    fDateTime_Button->P_Set_Hour(xcSpan._Hour);
    fDateTime_Button->P_Set_Minute(xcSpan._Minute);
}

void TFrame_Schedule_For_Conf::P_Prepare_Span_Input()
{
    fDateTime_Button->P_Set_Type_of_Select_DateTime(
        TEnum_Type_of_Select_DateTime::tosd_Day_Hour_Minute_With_UnSupport_Zero);
    // The span is read after the kind has been set: 0/0/0 becomes 0 days, 1 hour, 0 minutes, while
    // 2/0/0 stays as it is.
    P_Set_Span(F_Span().F_Is_Zero() ? cDefault_Schedule_Span : F_Span());
}

void TFrame_Schedule_For_Conf::P_Prepare_Moment_Input()
{
    fDateTime_Button->P_Set_Type_of_Select_DateTime(TEnum_Type_of_Select_DateTime::tosd_DateTime);
    const QDateTime later = F_DateTime_From_UnixTime(gNow_UnixTime + cSeconds_Per_Hour);
    // QTime with only hour and minute drops the seconds: at 14:25:40 the button gets 15:25:00. The
    // date comes from the shifted moment, so 23:30 gives 00:30 of the next day.
    fDateTime_Button->P_Set_DateTime(
        QDateTime(later.date(), QTime(later.time().hour(), later.time().minute())));
}

void TFrame_Schedule_For_Conf::P_Set_Time_Of_Day(TvnButton* xvButton, const QTime& xcTime)
{
    xvButton->P_Set_Type_of_Select_DateTime(TEnum_Type_of_Select_DateTime::tosd_Time);
    xvButton->P_Set_DateTime(QDateTime(gNow.date(), QTime(xcTime.hour(), xcTime.minute())));
}

void TFrame_Schedule_For_Conf::P_Show_Span_Target()
{
    const TRecord_Day_Hour_Minute span = F_Span();
    fHint_Button->setText(F_DateTime_After(span._Day, span._Hour, span._Minute));
}

void TFrame_Schedule_For_Conf::P_Show_Remaining_Time(qint64 xcUnixTime)
{
    fHint_Button->setText(F_Remaining_Time_Text(F_DateTime_From_UnixTime(xcUnixTime)));
}
