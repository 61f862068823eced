#pragma once
// TvnSmoothSpinner: a drum-style picker of dates, times and durations. Its style chooses the columns it shows
// (year, month, day, hour, minute, second); the user turns a column with the mouse wheel or by clicking a value
// above or below the selection, and every column turns round from its last value to its first. The spinner turns
// its columns into a date and time, Unix seconds, a time of day or day, hour and minute parts, keeps the day
// within the days of the chosen month, and reports every change through three events.
//
// Columns by style, left to right (ranges: year 1900 to 2100, month 1 to 12, day 1 to 31 or, as a count of days,
// 0 to 365, hour 0 to 23, minute and second 0 to 59):
//   ss_Year_Month_Day_Hour_Minute  year, month, day, hour, minute
//   ss_Year_Month_Day              year, month, day
//   ss_Day_Hour_Minute             day count, hour, minute
//   ss_Hour_Minute                 hour, minute
//   ss_Hour_Minute_Second          hour, minute, second
//   ss_Minute, ss_Month, ss_Day    the one column

#include "core/enums.h"

#include <QDateTime>
#include <QList>
#include <QTime>
#include <QWidget>
#include <functional>

VN_ENUM(TEnum_Spinner_Style, ss_Year_Month_Day_Hour_Minute, ss_Year_Month_Day, ss_Day_Hour_Minute, ss_Hour_Minute,
        ss_Hour_Minute_Second, ss_Minute, ss_Month, ss_Day)

using TEvent_For_Time_Change = std::function<void(const QTime& xcTime)>;
using TEvent_For_DateTime_Change = std::function<void(const QDateTime& xcDateTime)>;
using TEvent_For_UnixTime_Change = std::function<void(qint64 xcUnixTime)>;

// One column: its range and its selected value.
struct TRecord_Spinner_Column
{
    int _Minimum = 0;
    int _Maximum = 0;
    int _Value = 0;
};

// One fill of the spinner: a vertical gradient from _Color to _Color_To over the upper half and from _Mirror to
// _Mirror_To over the lower half (the whole height without mirror colours), with its opacities (0 to 255) and a
// border. An invalid colour draws nothing.
struct TRecord_Spinner_Fill
{
    QColor _Color;
    QColor _Color_To;
    QColor _Mirror;
    QColor _Mirror_To;
    QColor _Border;
    int _Opacity = 255;
    int _Opacity_To = 255;
};

// The fills of the spinner's parts.
struct TRecord_Spinner_Appearance
{
    TRecord_Spinner_Fill _Column;
    TRecord_Spinner_Fill _Column_Hover;
    TRecord_Spinner_Fill _Column_Disabled;
    TRecord_Spinner_Fill _Selection;
    TRecord_Spinner_Fill _Top_Layer;
    TRecord_Spinner_Fill _Bottom_Layer;
    TRecord_Spinner_Fill _Background;
};

class TvnSmoothSpinner : public QWidget
{
    Q_OBJECT

public:
    // 200 wide, skin ps_White_Snow, no columns until the style is written.
    explicit TvnSmoothSpinner(QWidget* xcParent = nullptr);

    QString aName() const;
    // The aName rule (component_identity.h).
    void P_Set_Name(const QString& xcValue);

    TEnum_Spinner_Style aStyle() const { return fStyle; }
    // Stores the style and puts its columns in place of any others, each at its first value; with ps_White_Snow
    // the skin's colours are applied.
    void P_Set_Style(TEnum_Spinner_Style xcStyle);

    TEnum_Program_Skin aProgram_Skin() const { return fProgram_Skin; }
    // Stores the skin and, for ps_White_Snow, applies its colours again (ps_Dark_Night sets none); the columns stay.
    void P_Set_Program_Skin(TEnum_Program_Skin xcProgram_Skin);
    const TRecord_Spinner_Appearance& aAppearance() const { return fAppearance; }

    // The columns, left to right.
    const QList<TRecord_Spinner_Column>& aColumns() const { return fColumns; }

    // From the columns: the date and time (seconds 0) with year, month and day columns; the date of the last clock
    // tick with the time of the hour, minute (and second) columns; the last written or changed value in the
    // styles of parts (ss_Day_Hour_Minute, ss_Minute, ss_Month, ss_Day). Writing stores the value with its time of
    // day and its Unix seconds, sets the columns from it (a day column takes the day of the month), keeps the day
    // within its month and raises the three events.
    QDateTime aDateTime() const;
    void P_Set_DateTime(const QDateTime& xcDateTime);
    // The Unix seconds of aDateTime; writing writes aDateTime with their moment.
    qint64 aUnixTime() const;
    void P_Set_UnixTime(qint64 xcUnixTime);
    // The time of day of the last write or change. Writing it has no effect: the columns give the time.
    const QTime& aTime() const { return fTime; }
    void P_Set_Time(const QTime& xcTime);

    // The parts: aDay, aHour and aMinute read the first, second and third column (aMinute the first in ss_Minute),
    // 0 without that column; aMonth the first column in ss_Month, else 0. Writing one stores it, selects it in
    // that column (aMonth only in ss_Month) and raises aOn_DateTime_Change with the stored date and time.
    int aMonth() const;
    void P_Set_Month(int xcMonth);
    int aDay() const;
    void P_Set_Day(int xcDay);
    int aHour() const;
    void P_Set_Hour(int xcHour);
    int aMinute() const;
    void P_Set_Minute(int xcMinute);

    const TEvent_For_Time_Change& aOn_Time_Change() const { return fOn_Time_Change; }
    void P_Set_On_Time_Change(TEvent_For_Time_Change xcEvent) { fOn_Time_Change = std::move(xcEvent); }
    const TEvent_For_DateTime_Change& aOn_DateTime_Change() const { return fOn_DateTime_Change; }
    void P_Set_On_DateTime_Change(TEvent_For_DateTime_Change xcEvent) { fOn_DateTime_Change = std::move(xcEvent); }
    const TEvent_For_UnixTime_Change& aOn_UnixTime_Change() const { return fOn_UnixTime_Change; }
    void P_Set_On_UnixTime_Change(TEvent_For_UnixTime_Change xcEvent) { fOn_UnixTime_Change = std::move(xcEvent); }

    // The user turns a column to a value (held within the column's range); the change handler follows.
    void P_Turn_Column(int xcColumn, int xcValue);
    // The user turns a column by a number of steps, round from one end to the other.
    void P_Step_Column(int xcColumn, int xcSteps);
    // The change handler: the day limit after a year or month change, the stored values from the columns by
    // style, then aOn_Time_Change, aOn_DateTime_Change and aOn_UnixTime_Change, each when set, in that order.
    void P_on_Selected_Value_Changed(int xcColumn, int xcValue);

protected:
    void paintEvent(QPaintEvent* xcEvent) override;
    void wheelEvent(QWheelEvent* xcEvent) override;
    void mousePressEvent(QMouseEvent* xcEvent) override;
    void mouseMoveEvent(QMouseEvent* xcEvent) override;
    void leaveEvent(QEvent* xcEvent) override;

private:
    enum class TColumn_Kind { Year, Month, Day, Day_Count, Hour, Minute, Second };

    bool F_Has_Date_Columns() const;
    // The selected value of the column; 0 without it.
    int F_Value(int xcColumn) const;
    // Selects the value (held within the range) without raising anything.
    void P_Select(int xcColumn, int xcValue);
    // The day column's last value becomes the number of days of the selected month; a later day is lowered to it.
    void P_Limit_Day();
    void P_Raise_Events();
    void P_Raise_DateTime_Change();
    void P_Apply_Skin_Colors();
    // The column under a point of the spinner; -1 for none.
    int F_Column_At(const QPoint& xcPoint) const;
    QRect F_Column_Rect(int xcColumn) const;

    TEnum_Spinner_Style fStyle = TEnum_Spinner_Style::ss_Year_Month_Day_Hour_Minute;
    QTime fTime;
    QDateTime fDateTime;
    qint64 fUnixTime = 0;
    TEvent_For_Time_Change fOn_Time_Change;
    TEvent_For_DateTime_Change fOn_DateTime_Change;
    TEvent_For_UnixTime_Change fOn_UnixTime_Change;
    TEnum_Program_Skin fProgram_Skin = TEnum_Program_Skin::ps_White_Snow;
    int fDay = 0;
    int fHour = 0;
    int fMinute = 0;

    QList<TColumn_Kind> fKinds;
    QList<TRecord_Spinner_Column> fColumns;
    TRecord_Spinner_Appearance fAppearance;
    int fHover_Column = -1;
};
