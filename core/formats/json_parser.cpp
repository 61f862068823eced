#include "core/formats/json_parser.h"

#include "core/formats/json_escapes.h"

#include <QByteArray>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

// The code unit of exactly four hexadecimal digits; -1 for anything else.
int F_Hex_Code_Unit(QStringView xcDigits)
{
    if (xcDigits.size() != 4) {
        return -1;
    }
    int code_unit = 0;
    for (const QChar digit : xcDigits) {
        const int value = QStringLiteral("0123456789abcdef").indexOf(digit, 0, Qt::CaseInsensitive);
        if (value < 0) {
            return -1;
        }
        code_unit = code_unit * 16 + value;
    }
    return code_unit;
}

// Reads one JSON value from a text. A failure that only means "no value of this kind here" lets the caller try
// something else and keeps the message of the furthest position reached; a fatal one (too deep, a bad escape, a
// lone surrogate, a number out of range) ends the whole parse.
class TJSON_Reader
{
public:
    explicit TJSON_Reader(const QString& xcText) : fText(xcText) {}

    std::unique_ptr<TJSON_Base> F_Parse(QString& xvError);

private:
    std::unique_ptr<TJSON_Base> F_Value(int xcDepth);
    bool F_Literal(QLatin1StringView xcLiteral);
    std::unique_ptr<TJSON_Base> F_Number();
    std::unique_ptr<TJSON_Base> F_String();
    bool F_String_Text(QString& xvText);
    bool F_Unescape(const QString& xcRaw, qsizetype xcRaw_Start, QString& xvText);
    std::unique_ptr<TJSON_Base> F_Array(int xcDepth);
    std::unique_ptr<TJSON_Base> F_Object(int xcDepth);
    template <class TRead_Item>
    bool F_List_Items(TRead_Item xcRead_Item, char16_t xcClose);
    qsizetype F_Digits();
    void P_Skip_Whitespace();
    bool F_Is_At(char16_t xcCharacter) const
    {
        return fPosition < fText.size() && fText.at(fPosition) == xcCharacter;
    }
    bool F_Is_Digit_At(qsizetype xcPosition) const
    {
        return xcPosition < fText.size() && fText.at(xcPosition) >= u'0' && fText.at(xcPosition) <= u'9';
    }
    bool F_Has_Lone_Surrogate(const QString& xcText, qsizetype xcString_Start);
    bool F_Is_Nesting_Allowed(int xcDepth);

    void P_Expected(const QString& xcWhat);
    void P_Fail(qsizetype xcPosition, const QString& xcMessage);
    void P_Fail_Fatal(const QString& xcMessage);
    QString F_Position_Text(qsizetype xcPosition) const { return QString::number(xcPosition + 1); }

    const QString& fText;
    qsizetype fPosition = 0;
    bool fIs_Fatal = false;
    qsizetype fError_Position = -1;
    QString fError;
};

std::unique_ptr<TJSON_Base> TJSON_Reader::F_Parse(QString& xvError)
{
    if (fText.isEmpty()) {
        xvError = QStringLiteral("the text is empty");
        return nullptr;
    }
    // Text after the value is ignored: the family's programs send their payloads with what follows them.
    std::unique_ptr<TJSON_Base> value = F_Value(0);
    if (value) {
        return value;
    }
    xvError = fError;
    return nullptr;
}

// The kinds are tried in order from the same position: true, false, null, a number, a string, an array, an
// object. A literal is matched by its characters alone; the other kinds are told apart by their first character.
std::unique_ptr<TJSON_Base> TJSON_Reader::F_Value(int xcDepth)
{
    P_Skip_Whitespace();
    if (F_Literal(QLatin1StringView("true"))) {
        return TJSON_Boolean::F_Generate(true);
    }
    if (F_Literal(QLatin1StringView("false"))) {
        return TJSON_Boolean::F_Generate(false);
    }
    if (F_Literal(QLatin1StringView("null"))) {
        return std::make_unique<TJSON_Null>();
    }
    if (F_Is_At(u'+') || F_Is_At(u'-') || F_Is_Digit_At(fPosition)) {
        return F_Number();
    }
    if (F_Is_At(u'"')) {
        return F_String();
    }
    if (F_Is_At(u'[')) {
        return F_Array(xcDepth + 1);
    }
    if (F_Is_At(u'{')) {
        return F_Object(xcDepth + 1);
    }
    P_Expected(QStringLiteral("a value"));
    return nullptr;
}

bool TJSON_Reader::F_Literal(QLatin1StringView xcLiteral)
{
    if (QStringView(fText).mid(fPosition).startsWith(xcLiteral)) {
        fPosition += xcLiteral.size();
        return true;
    }
    return false;
}

qsizetype TJSON_Reader::F_Digits()
{
    const qsizetype start = fPosition;
    while (F_Is_Digit_At(fPosition)) {
        ++fPosition;
    }
    return fPosition - start;
}

// An optional sign, digits, optionally "." and digits, optionally "E" or "e", a sign and digits.
std::unique_ptr<TJSON_Base> TJSON_Reader::F_Number()
{
    const qsizetype start = fPosition;
    if (F_Is_At(u'+') || F_Is_At(u'-')) {
        ++fPosition;
    }
    if (F_Digits() == 0) {
        P_Expected(QStringLiteral("a digit"));
        return nullptr;
    }
    if (F_Is_At(u'.')) {
        ++fPosition;
        if (F_Digits() == 0) {
            P_Expected(QStringLiteral("a digit after the decimal point"));
            return nullptr;
        }
    }
    if (F_Is_At(u'e') || F_Is_At(u'E')) {
        ++fPosition;
        if (F_Is_At(u'+') || F_Is_At(u'-')) {
            ++fPosition;
        }
        if (F_Digits() == 0) {
            P_Expected(QStringLiteral("a digit of the exponent"));
            return nullptr;
        }
    }
    // The number's characters are plain ASCII; they are read in the "C" locale whatever the user's locale is.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
    const QByteArray digits = fText.mid(start, fPosition - start).toLatin1();
    const long double value = strtold_l(digits.constData(), nullptr, c_locale);
    // A number's value is read as a double: beyond its range the number would turn into an infinity (and be written
    // back as null).
    if (!std::isfinite(static_cast<double>(value))) {
        fPosition = start;
        P_Fail_Fatal(QStringLiteral("the number at position %1 is out of range").arg(F_Position_Text(start)));
        return nullptr;
    }
    return TJSON_Number::F_Generate(value);
}

std::unique_ptr<TJSON_Base> TJSON_Reader::F_String()
{
    QString text;
    if (!F_String_Text(text)) {
        return nullptr;
    }
    return TJSON_String::F_Generate(text);
}

// From the opening double quote to the next one that is not escaped (a backslash escapes the character after it).
bool TJSON_Reader::F_String_Text(QString& xvText)
{
    const qsizetype start = fPosition;
    qsizetype end = start + 1;
    while (end < fText.size() && fText.at(end) != u'"') {
        end += fText.at(end) == u'\\' ? 2 : 1;
    }
    if (end >= fText.size()) {
        P_Fail(fText.size(),
               QStringLiteral("the string starting at position %1 is not closed").arg(F_Position_Text(start)));
        return false;
    }
    fPosition = end + 1;
    return F_Unescape(fText.mid(start + 1, end - start - 1), start + 1, xvText);
}

// A backslash with the character after it: \" \' \/ \\ stand for themselves, \b \f \n \r \t for their control
// characters, \uXXXX for one UTF-16 code unit; before any other character both are dropped.
bool TJSON_Reader::F_Unescape(const QString& xcRaw, qsizetype xcRaw_Start, QString& xvText)
{
    xvText.reserve(xcRaw.size());
    for (qsizetype index = 0; index < xcRaw.size(); ++index) {
        const QChar character = xcRaw.at(index);
        if (character != u'\\') {
            xvText.append(character);
            continue;
        }
        const char16_t escaped = xcRaw.at(++index).unicode();
        if (escaped == u'"' || escaped == u'\'' || escaped == u'/' || escaped == u'\\') {
            xvText.append(QChar(escaped));
        } else if (escaped == u'u') {
            const int code_unit = F_Hex_Code_Unit(QStringView(xcRaw).mid(index + 1, 4));
            if (code_unit < 0) {
                fPosition = xcRaw_Start + index - 1;
                P_Fail_Fatal(QStringLiteral("invalid \\u escape at position %1").arg(F_Position_Text(fPosition)));
                return false;
            }
            xvText.append(QChar(static_cast<char16_t>(code_unit)));
            index += 4;
        } else {
            for (const auto& [letter, control] : cJSON_Letter_Escapes) {
                if (letter == escaped) {
                    xvText.append(QChar(control));
                }
            }
        }
    }
    return !F_Has_Lone_Surrogate(xvText, xcRaw_Start - 1);
}

// Escaped or written as they are, the two halves of a surrogate pair must stand together.
bool TJSON_Reader::F_Has_Lone_Surrogate(const QString& xcText, qsizetype xcString_Start)
{
    for (qsizetype index = 0; index < xcText.size(); ++index) {
        const QChar character = xcText.at(index);
        if (character.isHighSurrogate() && index + 1 < xcText.size() && xcText.at(index + 1).isLowSurrogate()) {
            ++index;
        } else if (character.isSurrogate()) {
            fPosition = xcString_Start;
            const QString code = QString::number(character.unicode(), 16).toUpper();
            P_Fail_Fatal(QStringLiteral("the string starting at position %1 holds a lone surrogate U+%2")
                             .arg(F_Position_Text(xcString_Start), code));
            return true;
        }
    }
    return false;
}

bool TJSON_Reader::F_Is_Nesting_Allowed(int xcDepth)
{
    if (xcDepth <= cJSON_Max_Depth) {
        return true;
    }
    P_Fail_Fatal(QStringLiteral("nesting deeper than %1 levels at position %2")
                     .arg(cJSON_Max_Depth)
                     .arg(F_Position_Text(fPosition)));
    return false;
}

// The items of an array or an object after its opening bracket, each optionally followed by ",", as long as one
// can be read (an item that cannot be read leaves the position where it started), then the closing bracket.
template <class TRead_Item>
bool TJSON_Reader::F_List_Items(TRead_Item xcRead_Item, char16_t xcClose)
{
    ++fPosition;
    while (true) {
        const qsizetype start = fPosition;
        if (!xcRead_Item()) {
            fPosition = start;
            break;
        }
        P_Skip_Whitespace();
        if (F_Is_At(u',')) {
            ++fPosition;
        }
    }
    if (fIs_Fatal) {
        return false;
    }
    P_Skip_Whitespace();
    if (!F_Is_At(xcClose)) {
        P_Expected(QLatin1Char('"') + QChar(xcClose) + QLatin1Char('"'));
        return false;
    }
    ++fPosition;
    return true;
}

// "[", values, "]".
std::unique_ptr<TJSON_Base> TJSON_Reader::F_Array(int xcDepth)
{
    if (!F_Is_Nesting_Allowed(xcDepth)) {
        return nullptr;
    }
    auto array = TJSON_Array::F_Generate();
    const auto read_value = [&] { return array->F_Add(F_Value(xcDepth)) >= 0; };
    return F_List_Items(read_value, u']') ? std::move(array) : nullptr;
}

// "{", members (a string, ":" and a value), "}". A repeated name keeps the first member's position in the name
// index; both members stay.
std::unique_ptr<TJSON_Base> TJSON_Reader::F_Object(int xcDepth)
{
    if (!F_Is_Nesting_Allowed(xcDepth)) {
        return nullptr;
    }
    auto object = TJSON_Object::F_Generate(true);
    const auto read_member = [&] {
        P_Skip_Whitespace();
        QString name;
        if (!F_Is_At(u'"') || !F_String_Text(name)) {
            return false;
        }
        P_Skip_Whitespace();
        if (!F_Is_At(u':')) {
            P_Expected(QStringLiteral("\":\""));
            return false;
        }
        ++fPosition;
        return object->F_Add(name, F_Value(xcDepth)) >= 0;
    };
    return F_List_Items(read_member, u'}') ? std::move(object) : nullptr;
}

void TJSON_Reader::P_Skip_Whitespace()
{
    while (fPosition < fText.size() && fText.at(fPosition).unicode() <= 32) {
        ++fPosition;
    }
}

void TJSON_Reader::P_Expected(const QString& xcWhat)
{
    if (fPosition >= fText.size()) {
        P_Fail(fPosition, QStringLiteral("the text ends where %1 is expected").arg(xcWhat));
    } else {
        P_Fail(fPosition, QStringLiteral("%1 expected at position %2").arg(xcWhat, F_Position_Text(fPosition)));
    }
}

// Keeps the message of the furthest position that a failure reached; at one position the last check made, which
// is the one that ended the enclosing array or object.
void TJSON_Reader::P_Fail(qsizetype xcPosition, const QString& xcMessage)
{
    if (!fIs_Fatal && xcPosition >= fError_Position) {
        fError_Position = xcPosition;
        fError = xcMessage;
    }
}

void TJSON_Reader::P_Fail_Fatal(const QString& xcMessage)
{
    if (!fIs_Fatal) {
        fIs_Fatal = true;
        fError = xcMessage;
    }
}

}  // namespace

std::unique_ptr<TJSON_Base> TJSON::F_Parse_Text(const QString& xcText, QString* xvError)
{
    QString error;
    std::unique_ptr<TJSON_Base> value = TJSON_Reader(xcText).F_Parse(error);
    if (xvError != nullptr) {
        *xvError = value ? QString() : QStringLiteral("Invalid JSON text: ") + error;
    }
    return value;
}
