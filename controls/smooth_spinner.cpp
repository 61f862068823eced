/*
 * Shows the parts of a date or time as columns of numbers that turn by wheel or click. The style
 * decides which columns exist, and other methods find a part by its column position. A user's turn
 * runs from P_Step_Column through P_Turn_Column to P_on_Selected_Value_Changed, which refreshes
 * the stored date, time or parts and then raises the callbacks. P_Set_DateTime fills all columns
 * at once and raises the same callbacks. Choosing a style resets the columns, so the style has to
 * be set before the value.
 */
#include "controls/smooth_spinner.h"

#include "controls/component_identity.h"
#include "controls/vcl_colors.h"
#include "core/clock.h"
#include "core/globals.h"
#include "core/unix_time.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

// The rows a column shows: the selected value in the middle, two neighbours above and two below.
constexpr int cVisible_Rows = 5;
// Pixels left free around the columns and between them.
constexpr int cColumn_Gap = 2;
// One notch of a mouse wheel.
constexpr int cWheel_Notch = 120;
// The day column's last value before the day limit lowers it.
constexpr int cLast_Day = 31;

QColor F_Color(TColor xcColor)
{
    return F_Color_From_BGR(xcColor);
}

// Both opacities are 255, so a fill made here is opaque.
TRecord_Spinner_Fill F_Fill(TColor xcColor, TColor xcColor_To, TColor xcMirror, TColor xcMirror_To, TColor xcBorder)
{
    return {F_Color(xcColor), F_Color(xcColor_To), F_Color(xcMirror), F_Color(xcMirror_To), F_Color(xcBorder),
            255, 255};
}

// A white layer without mirror or border, its opacity running from one value to the other.
TRecord_Spinner_Fill F_White_Layer(int xcOpacity, int xcOpacity_To, TColor xcBorder)
{
    return {F_Color(clWhite), F_Color(clWhite), QColor(), QColor(), F_Color(xcBorder), xcOpacity, xcOpacity_To};
}

const TRecord_Spinner_Appearance& F_White_Snow_Appearance()
{
    // Built once, at the first call. The entries fill the record by position, so their order must
    // follow its members.
    static const TRecord_Spinner_Appearance appearance = {
        F_Fill(0xFFEFE3, 0xFFDDC4, 0xFFD1AD, 0xFFDBC0, 0xFFD1AD),
        F_Fill(0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF, 0x99CEDB),
        F_Fill(0xF2F2F2, 0xB6B6B6, 0xB6B6B6, 0xF2F2F2, 0xFFD1AD),
        F_White_Layer(40, 60, 0xC0C0C0),
        F_White_Layer(200, 10, clNone),
        F_White_Layer(10, 200, clNone),
        F_Fill(0xDDDDDD, 0xDDDDDD, 0xDDDDDD, 0xDDDDDD, 0xDDDDDD),
    };
    return appearance;
}

QColor F_With_Opacity(QColor xcColor, int xcOpacity)
{
    xcColor.setAlpha(xcOpacity);
    return xcColor;
}

// Paints a vertical gradient and then a one-pixel border; an invalid colour leaves its part out.
// With a mirror colour the area splits into two gradients, the upper from _Color to _Color_To and
// the lower from _Mirror to _Mirror_To, and the opacity runs from _Opacity to _Opacity_To in each
// half.
void P_Paint_Fill(QPainter& xvPainter, const QRect& xcRect, const TRecord_Spinner_Fill& xcFill)
{
    if (xcFill._Color.isValid()) {
        QLinearGradient gradient(xcRect.topLeft(), xcRect.bottomLeft());
        const QColor to = xcFill._Color_To.isValid() ? xcFill._Color_To : xcFill._Color;
        gradient.setColorAt(0, F_With_Opacity(xcFill._Color, xcFill._Opacity));
        if (xcFill._Mirror.isValid()) {
            const QColor mirror_To = xcFill._Mirror_To.isValid() ? xcFill._Mirror_To : xcFill._Mirror;
            gradient.setColorAt(0.5, F_With_Opacity(to, xcFill._Opacity_To));
            // The stop just after 0.5 makes the colour jump at the middle instead of blending from
            // one half into the other.
            gradient.setColorAt(0.5001, F_With_Opacity(xcFill._Mirror, xcFill._Opacity));
            gradient.setColorAt(1, F_With_Opacity(mirror_To, xcFill._Opacity_To));
        } else {
            gradient.setColorAt(1, F_With_Opacity(to, xcFill._Opacity_To));
        }
        xvPainter.fillRect(xcRect, gradient);
    }
    if (xcFill._Border.isValid()) {
        xvPainter.setPen(xcFill._Border);
        xvPainter.setBrush(Qt::NoBrush);
        // The outline of a rectangle drawn with a one-pixel pen reaches one pixel past its width
        // and height, so it is shrunk to stay inside.
        xvPainter.drawRect(xcRect.adjusted(0, 0, -1, -1));
    }
}

// The value the given number of steps away, round from one end of the range to the other.
int F_Stepped(const TRecord_Spinner_Column& xcColumn, int xcSteps)
{
    const int span = xcColumn._Maximum - xcColumn._Minimum + 1;
    // The remainder keeps the sign of a negative number, hence the correction below. Hour 23 with
    // 2 steps gives 25 % 24 = 1; month 1 with -1 step gives offset -1, then 11, which is month 12.
    const int offset = (xcColumn._Value - xcColumn._Minimum + xcSteps) % span;
    return xcColumn._Minimum + (offset < 0 ? offset + span : offset);
}

}  // namespace

TvnSmoothSpinner::TvnSmoothSpinner(QWidget* xcParent)
    : QWidget(xcParent)
{
    resize(200, 150);
    // Without tracking, move events come only while a button is held, and the hovered column could
    // not follow the pointer.
    setMouseTracking(true);
    setFont(QFont(QStringLiteral("Century Gothic")));
}

QString TvnSmoothSpinner::aName() const
{
    return F_Component_Name(this);
}

void TvnSmoothSpinner::P_Set_Name(const QString& xcValue)
{
    F_Set_Component_Name(this, xcValue);
}

void TvnSmoothSpinner::P_Set_Style(TEnum_Spinner_Style xcStyle)
{
    using enum TEnum_Spinner_Style;
    using enum TColumn_Kind;
    fStyle = xcStyle;
    switch (xcStyle) {
    // The order in these lists is the column order on screen and the index that F_Value and
    // P_Select take, so the methods that read columns by number depend on it.
    case ss_Year_Month_Day_Hour_Minute: fKinds = {Year, Month, Day, Hour, Minute}; break;
    case ss_Year_Month_Day: fKinds = {Year, Month, Day}; break;
    case ss_Day_Hour_Minute: fKinds = {Day_Count, Hour, Minute}; break;
    case ss_Hour_Minute: fKinds = {Hour, Minute}; break;
    case ss_Hour_Minute_Second: fKinds = {Hour, Minute, Second}; break;
    case ss_Minute: fKinds = {Minute}; break;
    case ss_Month: fKinds = {Month}; break;
    case ss_Day: fKinds = {Day}; break;
    }
    // Every column starts again at its minimum; the stored date is not copied back into the new
    // columns.
    fColumns.clear();
    for (TColumn_Kind kind : fKinds) {
        switch (kind) {
        case Year: fColumns.append({1900, 2100, 1900}); break;
        case Month: fColumns.append({1, 12, 1}); break;
        case Day: fColumns.append({1, cLast_Day, 1}); break;
        case Day_Count: fColumns.append({0, 365, 0}); break;
        case Hour: fColumns.append({0, 23, 0}); break;
        case Minute:
        case Second: fColumns.append({0, 59, 0}); break;
        }
    }
    P_Apply_Skin_Colors();
    update();
}

void TvnSmoothSpinner::P_Set_Program_Skin(TEnum_Program_Skin xcProgram_Skin)
{
    fProgram_Skin = xcProgram_Skin;
    P_Apply_Skin_Colors();
    update();
}

void TvnSmoothSpinner::P_Apply_Skin_Colors()
{
    // For another skin the current appearance stays as it is.
    if (fProgram_Skin == TEnum_Program_Skin::ps_White_Snow) {
        fAppearance = F_White_Snow_Appearance();
    }
}

bool TvnSmoothSpinner::F_Has_Date_Columns() const
{
    // In these two styles columns 0, 1 and 2 are year, month and day, which P_Limit_Day relies on.
    return fStyle == TEnum_Spinner_Style::ss_Year_Month_Day_Hour_Minute
           || fStyle == TEnum_Spinner_Style::ss_Year_Month_Day;
}

int TvnSmoothSpinner::F_Value(int xcColumn) const
{
    return xcColumn >= 0 && xcColumn < fColumns.size() ? fColumns.at(xcColumn)._Value : 0;
}

// Clamps the value to the column's range, so 75 in a minute column becomes 59. It raises no
// callback; the callers do that.
void TvnSmoothSpinner::P_Select(int xcColumn, int xcValue)
{
    if (xcColumn < 0 || xcColumn >= fColumns.size()) {
        return;
    }
    TRecord_Spinner_Column& column = fColumns[xcColumn];
    column._Value = qBound(column._Minimum, xcValue, column._Maximum);
    update();
}

void TvnSmoothSpinner::P_Limit_Day()
{
    if (!F_Has_Date_Columns() || fColumns.size() < 3) {
        return;
    }
    TRecord_Spinner_Column& day = fColumns[2];
    // Day 31 with February 2023 chosen becomes 28. The value is only ever lowered: turning on to
    // March raises the limit to 31 but leaves the day at 28.
    day._Maximum = QDate(F_Value(0), F_Value(1), 1).daysInMonth();
    day._Value = qMin(day._Value, day._Maximum);
}

QDateTime TvnSmoothSpinner::aDateTime() const
{
    using enum TEnum_Spinner_Style;
    // The date is built from the columns only for styles that hold a whole date or a time with its
    // hour; the others give the stored fDateTime.
    if (fColumns.isEmpty()) {
        return fDateTime;
    }
    // Styles with only a time take their date from gNow while it is valid, otherwise from the
    // clock.
    const QDate today = gNow.isValid() ? gNow.date() : F_Now().date();
    switch (fStyle) {
    case ss_Year_Month_Day_Hour_Minute:
        return QDateTime(QDate(F_Value(0), F_Value(1), F_Value(2)), QTime(F_Value(3), F_Value(4)));
    case ss_Year_Month_Day: return QDateTime(QDate(F_Value(0), F_Value(1), F_Value(2)), QTime(0, 0));
    case ss_Hour_Minute: return QDateTime(today, QTime(F_Value(0), F_Value(1)));
    case ss_Hour_Minute_Second: return QDateTime(today, QTime(F_Value(0), F_Value(1), F_Value(2)));
    default: return fDateTime;
    }
}

void TvnSmoothSpinner::P_Set_DateTime(const QDateTime& xcDateTime)
{
    // The stored fields take the value as given, while the columns clamp it to their ranges.
    fDateTime = xcDateTime;
    fTime = xcDateTime.time();
    fUnixTime = F_UnixTime_From_DateTime(xcDateTime);
    const QDate date = xcDateTime.date();
    for (int column = 0; column < fKinds.size(); ++column) {
        switch (fKinds.at(column)) {
        case TColumn_Kind::Year: P_Select(column, date.year()); break;
        case TColumn_Kind::Month: P_Select(column, date.month()); break;
        case TColumn_Kind::Day:
            // The new month's limit follows below; the day of the former month's limit must not cut it first.
            fColumns[column]._Maximum = cLast_Day;
            P_Select(column, date.day());
            break;
        case TColumn_Kind::Day_Count: P_Select(column, date.day()); break;
        case TColumn_Kind::Hour: P_Select(column, fTime.hour()); break;
        case TColumn_Kind::Minute: P_Select(column, fTime.minute()); break;
        case TColumn_Kind::Second: P_Select(column, fTime.second()); break;
        }
    }
    // Needs the new year and month, so it runs after the loop has set every column.
    P_Limit_Day();
    P_Raise_Events();
}

qint64 TvnSmoothSpinner::aUnixTime() const
{
    // Computed from the columns rather than read from fUnixTime.
    return F_UnixTime_From_DateTime(aDateTime());
}

void TvnSmoothSpinner::P_Set_UnixTime(qint64 xcUnixTime)
{
    fUnixTime = xcUnixTime;
    P_Set_DateTime(F_DateTime_From_UnixTime(xcUnixTime));
}

void TvnSmoothSpinner::P_Set_Time(const QTime&) {}

int TvnSmoothSpinner::aMonth() const
{
    return fStyle == TEnum_Spinner_Style::ss_Month ? F_Value(0) : 0;
}

void TvnSmoothSpinner::P_Set_Month(int xcMonth)
{
    if (fStyle == TEnum_Spinner_Style::ss_Month) {
        P_Select(0, xcMonth);
    }
    P_Raise_DateTime_Change();
}

int TvnSmoothSpinner::aDay() const
{
    return F_Value(0);
}

void TvnSmoothSpinner::P_Set_Day(int xcDay)
{
    fDay = xcDay;
    P_Select(0, xcDay);
    P_Raise_DateTime_Change();
}

int TvnSmoothSpinner::aHour() const
{
    return F_Value(1);
}

void TvnSmoothSpinner::P_Set_Hour(int xcHour)
{
    fHour = xcHour;
    P_Select(1, xcHour);
    P_Raise_DateTime_Change();
}

int TvnSmoothSpinner::aMinute() const
{
    // The minute is column 0 when it stands alone and column 2 in ss_Day_Hour_Minute.
    return F_Value(fStyle == TEnum_Spinner_Style::ss_Minute ? 0 : 2);
}

void TvnSmoothSpinner::P_Set_Minute(int xcMinute)
{
    fMinute = xcMinute;
    P_Select(fStyle == TEnum_Spinner_Style::ss_Minute ? 0 : 2, xcMinute);
    P_Raise_DateTime_Change();
}

void TvnSmoothSpinner::P_Turn_Column(int xcColumn, int xcValue)
{
    if (xcColumn < 0 || xcColumn >= fColumns.size()) {
        return;
    }
    P_Select(xcColumn, xcValue);
    // Reads the value back from the column, so the handler receives it after clamping.
    P_on_Selected_Value_Changed(xcColumn, fColumns.at(xcColumn)._Value);
}

void TvnSmoothSpinner::P_Step_Column(int xcColumn, int xcSteps)
{
    // Zero steps, as from a click on the middle row, raise no callbacks.
    if (xcColumn >= 0 && xcColumn < fColumns.size() && xcSteps != 0) {
        P_Turn_Column(xcColumn, F_Stepped(fColumns.at(xcColumn), xcSteps));
    }
}

void TvnSmoothSpinner::P_on_Selected_Value_Changed(int xcColumn, int xcValue)
{
    using enum TEnum_Spinner_Style;
    P_Select(xcColumn, xcValue);
    switch (fStyle) {
    case ss_Year_Month_Day_Hour_Minute:
    case ss_Year_Month_Day:
        // Only the year and the month decide the length of the month. The limit must be applied
        // before aDateTime reads the columns, or a date such as 31 February would be built, which
        // is not valid.
        if (xcColumn <= 1) {
            P_Limit_Day();
        }
        fDateTime = aDateTime();
        fUnixTime = F_UnixTime_From_DateTime(fDateTime);
        break;
    // This style has no calendar date, so its parts are kept separately and fDateTime stays
    // unchanged.
    case ss_Day_Hour_Minute:
        fDay = F_Value(0);
        fHour = F_Value(1);
        fMinute = F_Value(2);
        break;
    case ss_Hour_Minute: fTime = QTime(F_Value(0), F_Value(1)); break;
    case ss_Hour_Minute_Second: fTime = QTime(F_Value(0), F_Value(1), F_Value(2)); break;
    default: break;
    }
    P_Raise_Events();
}

// Passes on the stored fields, so callers update these first. All callbacks that are set run,
// whichever part changed, in the order time, date with time, Unix time.
void TvnSmoothSpinner::P_Raise_Events()
{
    if (fOn_Time_Change) {
        fOn_Time_Change(fTime);
    }
    P_Raise_DateTime_Change();
    if (fOn_UnixTime_Change) {
        fOn_UnixTime_Change(fUnixTime);
    }
}

// Separate from P_Raise_Events because the setters of single parts raise this callback alone.
void TvnSmoothSpinner::P_Raise_DateTime_Change()
{
    if (fOn_DateTime_Change) {
        fOn_DateTime_Change(fDateTime);
    }
}

QRect TvnSmoothSpinner::F_Column_Rect(int xcColumn) const
{
    // At least 1, so that the division holds while there are no columns. With a width of 200 and
    // three columns each gets 198 / 3 = 66 pixels: column 1 starts at 2 + 66 = 68 and is 64 wide.
    const int count = qMax(1, static_cast<int>(fColumns.size()));
    const int width_Each = (width() - cColumn_Gap) / count;
    return QRect(cColumn_Gap + xcColumn * width_Each, cColumn_Gap, width_Each - cColumn_Gap,
                 height() - 2 * cColumn_Gap);
}

// Gives -1 for a point in a gap or outside the columns.
int TvnSmoothSpinner::F_Column_At(const QPoint& xcPoint) const
{
    for (int column = 0; column < fColumns.size(); ++column) {
        if (F_Column_Rect(column).contains(xcPoint)) {
            return column;
        }
    }
    return -1;
}

void TvnSmoothSpinner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    P_Paint_Fill(painter, rect(), fAppearance._Background);
    for (int column = 0; column < fColumns.size(); ++column) {
        const QRect area = F_Column_Rect(column);
        // Without a column colour in the appearance, the palette's base colour serves as
        // background.
        if (!fAppearance._Column._Color.isValid()) {
            painter.fillRect(area, palette().base());
        }
        // The disabled look takes precedence over the hover look.
        P_Paint_Fill(painter, area,
                     !isEnabled()               ? fAppearance._Column_Disabled
                     : column == fHover_Column ? fAppearance._Column_Hover
                                               : fAppearance._Column);
        // A height of 150 leaves an area of 146 and rows of 29 pixels; the middle row starts at 2
        // + 2 x 29 = 60, and one pixel remains at the bottom.
        const int row_Height = area.height() / cVisible_Rows;
        const int middle_Top = area.top() + row_Height * (cVisible_Rows / 2);
        painter.setPen(palette().color(QPalette::Text));
        for (int row = 0; row < cVisible_Rows; ++row) {
            const QRect row_Area(area.left(), area.top() + row * row_Height, area.width(), row_Height);
            // The rows stand for -2 to 2 steps from the selected value and wrap like a turn does:
            // hour 23 shows 21, 22, 23, 0, 1.
            const int value = F_Stepped(fColumns.at(column), row - cVisible_Rows / 2);
            painter.drawText(row_Area, Qt::AlignCenter, QString::number(value));
        }
        // The two layers and the selection go over the numbers, so their fills must be partly
        // transparent for the numbers to show through.
        P_Paint_Fill(painter, QRect(area.left(), area.top(), area.width(), middle_Top - area.top()),
                     fAppearance._Top_Layer);
        P_Paint_Fill(painter, QRect(area.left(), middle_Top + row_Height, area.width(),
                                    area.bottom() - middle_Top - row_Height),
                     fAppearance._Bottom_Layer);
        P_Paint_Fill(painter, QRect(area.left(), middle_Top, area.width(), row_Height), fAppearance._Selection);
    }
}

void TvnSmoothSpinner::wheelEvent(QWheelEvent* xcEvent)
{
    const int column = F_Column_At(xcEvent->position().toPoint());
    // The integer division makes less than a full notch 0, and such an event is ignored, which
    // lets the parent handle it; a delta of 240 turns two values.
    const int notches = xcEvent->angleDelta().y() / cWheel_Notch;
    if (column < 0 || notches == 0 || !isEnabled()) {
        xcEvent->ignore();
        return;
    }
    // Turning the wheel away from the user shows the earlier values.
    P_Step_Column(column, -notches);
    xcEvent->accept();
}

void TvnSmoothSpinner::mousePressEvent(QMouseEvent* xcEvent)
{
    const QPoint point = xcEvent->position().toPoint();
    const int column = F_Column_At(point);
    if (column < 0 || xcEvent->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(xcEvent);
        return;
    }
    const QRect area = F_Column_Rect(column);
    // At least 1, as a very low widget would otherwise lead to a division by zero.
    const int row_Height = qMax(1, area.height() / cVisible_Rows);
    // The pixels left over below the fifth row count as that row: in an area of 146, offset 145
    // gives 145 / 29 = 5, limited to 4.
    const int row = qMin(cVisible_Rows - 1, (point.y() - area.top()) / row_Height);
    // Brings the clicked value to the middle: the top row turns by -2, the bottom row by 2.
    P_Step_Column(column, row - cVisible_Rows / 2);
}

void TvnSmoothSpinner::mouseMoveEvent(QMouseEvent* xcEvent)
{
    const int column = F_Column_At(xcEvent->position().toPoint());
    // Repaints only when the pointer enters another column, not at every move.
    if (column != fHover_Column) {
        fHover_Column = column;
        update();
    }
    QWidget::mouseMoveEvent(xcEvent);
}

void TvnSmoothSpinner::leaveEvent(QEvent* xcEvent)
{
    // No move event follows once the pointer is outside, so the highlight has to be cleared here.
    fHover_Column = -1;
    update();
    QWidget::leaveEvent(xcEvent);
}
