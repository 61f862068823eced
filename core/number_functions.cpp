#include "core/number_functions.h"

#include "core/file_functions.h"
#include "core/unix_time.h"

#include <QLocale>
#include <cmath>
#include <optional>

namespace {
constexpr qint64 cKB = 1024;
constexpr qint64 cMB = cKB * 1024;
constexpr qint64 cGB = cMB * 1024;

// The pattern "##0.#": rounded to one decimal, the decimal left out when it is 0.
QString F_One_Decimal_Text(double xcValue)
{
    const double rounded = std::round(xcValue * 10.0) / 10.0;
    QString text = QString::number(rounded, 'f', 1);
    if (text.endsWith(QLatin1String(".0"))) {
        text.chop(2);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}
}  // namespace

QString F_Number_With_Comma(qint64 xcValue, bool xcIs_Zero_As_0)
{
    if (xcValue == 0) {
        return xcIs_Zero_As_0 ? QStringLiteral("0") : QString();
    }
    // Long lists number every row: the locale's grouping is worked out again only when the default locale
    // changed. A locale that writes Latin digits in groups of three gets them straight from the digits.
    struct TGrouping
    {
        QLocale _Default;
        QLocale _Grouping;
        QString _Separator;
        bool _Is_Plain = false;
    };
    thread_local std::optional<TGrouping> grouping;
    if (const QLocale current; !grouping || current != grouping->_Default) {
        QLocale with_Separators = current;
        with_Separators.setNumberOptions(current.numberOptions() & ~QLocale::OmitGroupSeparator);
        const QString separator = with_Separators.groupSeparator();
        const bool is_Plain = with_Separators.toString(-1234567) ==
                              with_Separators.negativeSign() + "1" + separator + "234" + separator + "567";
        grouping = TGrouping{current, with_Separators, separator, is_Plain};
    }
    if (!grouping->_Is_Plain) {
        return grouping->_Grouping.toString(xcValue);
    }
    QString text = QString::number(xcValue);
    const qsizetype first_Digit = xcValue < 0 ? 1 : 0;
    for (qsizetype at = text.size() - 3; at > first_Digit; at -= 3) {
        text.insert(at, grouping->_Separator);
    }
    if (xcValue < 0) {
        text.replace(0, 1, grouping->_Grouping.negativeSign());
    }
    return text;
}

QString F_Size_Text(qint64 xcSize)
{
    const double size = static_cast<double>(xcSize);
    if (xcSize > cGB) {
        return F_One_Decimal_Text(size / cGB) + QStringLiteral(" GB");
    }
    if (xcSize > cMB) {
        return F_One_Decimal_Text(size / cMB) + QStringLiteral(" MB");
    }
    if (xcSize <= cKB) {
        return QString::number(xcSize) + QStringLiteral(" Bytes");
    }
    return F_One_Decimal_Text(size / cKB) + QStringLiteral(" KB");
}

QString F_File_Size_Text(const QString& xcd_File)
{
    return F_Size_Text(F_File_Size(xcd_File));
}

QString F_Version_Text(qint64 xcUnixTime, bool xcIs_Date_Only)
{
    return F_DateTime_From_UnixTime(xcUnixTime)
        .toString(xcIs_Date_Only ? QStringLiteral("yyyy.M.d") : QStringLiteral("yyyy.M.d.H.m"));
}

bool F_Is_Valid_Resident_Number(const QString& xcText)
{
    static constexpr int cWeights[12] = {2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5};
    const QString digits = QString(xcText).remove(QLatin1Char('-'));
    if (digits.size() != 13) {
        return false;
    }
    int sum = 0;
    for (int at = 0; at < 12; ++at) {
        const QChar digit = digits.at(at);
        if (digit < QLatin1Char('0') || digit > QLatin1Char('9')) {
            return false;
        }
        sum += (digit.unicode() - '0') * cWeights[at];
    }
    const int check = (11 - sum % 11) % 10;
    return digits.at(12) == QLatin1Char(static_cast<char>('0' + check));
}
