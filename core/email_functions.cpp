/*
 * Checks an e-mail address with a small state machine that reads the text once from left to right.
 * F_Next_State holds the grammar: it takes the current state and one character and gives the next
 * state, or nothing when the character is not allowed there. F_Is_Valid_Email_Address drives it,
 * stops at the first refusal and counts the domain labels, which the states themselves do not
 * remember. The text is not trimmed, so a blank before or after the address makes it invalid.
 */
#include "core/email_functions.h"

#include <optional>
#include <string_view>

namespace {

// The scanner's states.
enum class TEmail_State {
    // A text may end validly in Inside_Label alone; ending in another state means that something
    // is still open or missing.
    Start,
    Local_Part,
    Inside_Quotes,
    After_Backslash_In_Quotes,
    After_Closing_Quote,
    After_Dot_In_Local_Part,
    Label_Start,
    Inside_Label,
    After_Hyphen
};

// Limited to the ASCII letters, so a domain label written in another script is refused.
bool F_Is_Letter(char16_t xcChar)
{
    return (xcChar >= u'A' && xcChar <= u'Z') || (xcChar >= u'a' && xcChar <= u'z');
}

bool F_Is_Letter_o_Digit(char16_t xcChar)
{
    return F_Is_Letter(xcChar) || (xcChar >= u'0' && xcChar <= u'9');
}

// A character that a word of the local part may hold without quotes.
bool F_Is_Local_Char(char16_t xcChar)
{
    // The dot, the quotation mark and "@" are left out because they steer the state machine;
    // adding one here would make it part of a word instead.
    static constexpr std::u16string_view cSpecials = u"!#$%&'*+-=?\\^_`{|}~";
    // Characters above 255, such as Hangul syllables, match none of the three tests.
    return F_Is_Letter_o_Digit(xcChar) || (xcChar >= 128 && xcChar <= 255) ||
           cSpecials.find(xcChar) != std::u16string_view::npos;
}

// The state after xcChar, or nothing when the state does not accept it.
std::optional<TEmail_State> F_Next_State(TEmail_State xcState, char16_t xcChar)
{
    using S = TEmail_State;
    switch (xcState) {
    // Both states demand the beginning of a word, so a leading dot, two dots in a row and a dot
    // right before "@" are refused.
    case S::Start:
    case S::After_Dot_In_Local_Part:
        if (F_Is_Local_Char(xcChar)) {
            return S::Local_Part;
        }
        if (xcChar == u'"') {
            return S::Inside_Quotes;
        }
        break;
    case S::Local_Part:
        if (F_Is_Local_Char(xcChar)) {
            return S::Local_Part;
        }
        // After a plain word the same two characters may follow as after a closing quote. A quoted
        // string enters below this point, so it cannot run on into plain characters: "ab"c@ is
        // refused at the c.
        [[fallthrough]];
    case S::After_Closing_Quote:
        if (xcChar == u'@') {
            return S::Label_Start;
        }
        if (xcChar == u'.') {
            return S::After_Dot_In_Local_Part;
        }
        break;
    case S::Inside_Quotes:
        // The backslash and the quotation mark must be tested before the general range below,
        // which would otherwise take them as ordinary quoted characters.
        if (xcChar == u'\\') {
            return S::After_Backslash_In_Quotes;
        }
        if (xcChar == u'"') {
            return S::After_Closing_Quote;
        }
        if (xcChar <= 255 && xcChar != u'\r') {
            return S::Inside_Quotes;
        }
        break;
    case S::After_Backslash_In_Quotes:
        // Whatever follows the backslash is accepted, even a quotation mark, which then does not
        // close the string, or a character above 255.
        return S::Inside_Quotes;
    case S::Label_Start:
        // A label must begin with a letter, so a digit, a hyphen or a second dot here ends the
        // check.
        if (F_Is_Letter(xcChar)) {
            return S::Inside_Label;
        }
        break;
    case S::Inside_Label:
        if (xcChar == u'.') {
            return S::Label_Start;
        }
        if (xcChar == u'-') {
            return S::After_Hyphen;
        }
        if (F_Is_Letter_o_Digit(xcChar)) {
            return S::Inside_Label;
        }
        break;
    // A run of hyphens stays in this state until a letter or digit follows. A dot is not accepted
    // and the state is not a valid end, so a label cannot close with a hyphen.
    case S::After_Hyphen:
        if (xcChar == u'-') {
            return S::After_Hyphen;
        }
        if (F_Is_Letter_o_Digit(xcChar)) {
            return S::Inside_Label;
        }
        break;
    }
    return std::nullopt;
}

}  // namespace

bool F_Is_Valid_Email_Address(const QString& xcText)
{
    TEmail_State state = TEmail_State::Start;
    // The first label is entered through "@", which the count in the loop does not see, so it is
    // counted in advance.
    int label_count = 1;
    for (const QChar character : xcText) {
        const std::optional<TEmail_State> next = F_Next_State(state, character.unicode());
        if (!next) {
            return false;
        }
        // Inside a label just a dot leads to Label_Start, so this counts the dots of the domain
        // and not those of the local part.
        if (state == TEmail_State::Inside_Label && *next == TEmail_State::Label_Start) {
            ++label_count;
        }
        state = *next;
    }
    return state == TEmail_State::Inside_Label && label_count >= 2;
}
