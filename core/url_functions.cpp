#include "core/url_functions.h"

#include "core/text_functions.h"
#include "platform/platform.h"

#include <QDir>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace {

const QString cHttp = QStringLiteral("http://");
const QString cHttps = QStringLiteral("https://");
const QString cFtp = QStringLiteral("ftp://");
const QString cFtps = QStringLiteral("ftps://");

// The schemes in the order of F_Normalize_URL's kinds.
const QStringList cSchemes_By_Kind = {cHttp, cHttps, cFtp, cFtps};

// Backslashes typed for slashes and semicolons typed for colons, as users of other systems do.
QString F_Unify_Separators(const QString& xcText)
{
    return F_Replace(F_Replace(xcText, QStringLiteral("\\"), QStringLiteral("/"), true), QStringLiteral(";"),
                     QStringLiteral(":"), true);
}

// Every occurrence of each scheme removed, letters compared without regard to case, until none is left: taking one
// out can join its neighbours into another ("hthttp://tp://x" holds "http://" again), and a scheme left behind
// would be taken out by the next normalisation, which must change nothing.
QString F_Without_Schemes(const QString& xcText, const QStringList& xcSchemes)
{
    QString text = xcText;
    QString former;
    do {
        former = text;
        for (const QString& scheme : xcSchemes) {
            text = F_Replace(text, scheme, QString(), false);
        }
    } while (text != former);
    return text;
}

// Whether what follows a scheme names no host: nothing but blanks and "/".
bool F_Is_Without_Host(const QString& xcRest)
{
    return std::all_of(xcRest.cbegin(), xcRest.cend(),
                       [](QChar xcChar) { return xcChar.isSpace() || xcChar == QLatin1Char('/'); });
}

// Whether the text is one of the four schemes followed by no host.
bool F_Is_Bare_Scheme(const QString& xcText)
{
    return std::any_of(cSchemes_By_Kind.cbegin(), cSchemes_By_Kind.cend(), [&xcText](const QString& xcScheme) {
        return xcText.startsWith(xcScheme, Qt::CaseInsensitive) && F_Is_Without_Host(xcText.mid(xcScheme.size()));
    });
}

// F_Valid_Homepage and F_Valid_FTP: the plain scheme in front, or the secure one kept when asked.
QString F_Valid_Address(const QString& xcText, bool xcIs_Keep_Secure, const QString& xcPlain_Scheme,
                        const QString& xcSecure_Scheme)
{
    const QString text = xcText.trimmed();
    if (xcIs_Keep_Secure && text.startsWith(xcSecure_Scheme, Qt::CaseInsensitive)) {
        return F_Is_Without_Host(text.mid(xcSecure_Scheme.size())) ? QString() : text;
    }
    return F_Normalize_URL_With_Scheme(text, xcPlain_Scheme);
}

}  // namespace

void P_Shell_Open(const QString& xcText)
{
    const QString text = xcText.trimmed();
    if (text.isEmpty() || F_Is_Bare_Scheme(text)) {
        return;
    }
    // An existing file or folder (also relative to the working folder) opens as such; anything else as an address.
    const QUrl url = QUrl::fromUserInput(text, QDir::currentPath());
    if (url.isValid()) {
        F_Platform().F_Open_Url(url);
    }
}

QString F_Valid_Homepage(const QString& xcText, bool xcIs_Keep_Https)
{
    return F_Valid_Address(xcText, xcIs_Keep_Https, cHttp, cHttps);
}

QString F_Valid_FTP(const QString& xcText, bool xcIs_Keep_Ftps)
{
    return F_Valid_Address(xcText, xcIs_Keep_Ftps, cFtp, cFtps);
}

QString F_Normalize_URL_With_Scheme(const QString& xcText, const QString& xcScheme)
{
    const QString rest = F_Without_Schemes(F_Unify_Separators(xcText), cSchemes_By_Kind).trimmed();
    if (F_Is_Without_Host(rest)) {
        return QString();
    }
    return F_Add_Prefix(rest, xcScheme.toLower());
}

QString F_Normalize_URL(const QString& xcText, int xcKind)
{
    if (xcKind < 0 || xcKind >= cSchemes_By_Kind.size()) {
        return QString();
    }
    const QString rest = F_Strip_Scheme(xcText.trimmed()).trimmed();
    if (F_Is_Without_Host(rest)) {
        return QString();
    }
    return F_Add_Prefix(rest, cSchemes_By_Kind.at(xcKind));
}

QString F_Strip_Scheme(const QString& xcText)
{
    QString text = F_Unify_Separators(xcText);
    // No scheme is the start of another, so at most one matches.
    for (const QString& scheme : cSchemes_By_Kind) {
        if (text.startsWith(scheme, Qt::CaseInsensitive)) {
            text.remove(0, scheme.size());
            break;
        }
    }
    return F_Replace(text, QStringLiteral("//"), QString(), true);
}

namespace {
QString F_Without_Trailing_Slash(QString xvText)
{
    if (xvText.endsWith(QLatin1Char('/'))) {
        xvText.chop(1);
    }
    return xvText;
}

QStringView F_Without_Trailing_Slash(QStringView xcText)
{
    return xcText.endsWith(QLatin1Char('/')) ? xcText.chopped(1) : xcText;
}

// Where the next "://" from xcFrom starts; -1 when there is none. A colon is rare in a domain, and a search for one
// character is the quickest there is.
qsizetype F_Scheme_Separator(QStringView xcText, qsizetype xcFrom)
{
    for (qsizetype at = xcText.indexOf(QLatin1Char(':'), xcFrom); at >= 0;
         at = xcText.indexOf(QLatin1Char(':'), at + 1)) {
        if (xcText.mid(at + 1, 2) == QLatin1String("//")) {
            return at;
        }
    }
    return -1;
}
}  // namespace

QString F_Domain_From_URL_By_Removals(const QString& xcText)
{
    return F_Without_Trailing_Slash(F_Without_Schemes(xcText, {cHttp, cHttps}));
}

QStringView F_Domain_From_URL(const QString& xcText, QString& xvRoom)
{
    // The hosts file writes every entry through here, and nearly every domain holds one "://" at most. Both schemes
    // end with it, so a text without it has nothing to remove, and in a text with one alone only the scheme that
    // ends there can be removed: nothing is left for a removal to join into another.
    const QStringView text = xcText;
    const qsizetype separator_Size = 3;
    const qsizetype at = F_Scheme_Separator(text, 0);
    if (at >= 0 && F_Scheme_Separator(text, at + separator_Size) >= 0) {
        xvRoom = F_Domain_From_URL_By_Removals(xcText);
        return xvRoom;
    }
    for (const QStringView scheme : {QStringView(cHttps), QStringView(cHttp)}) {
        const qsizetype name_Size = scheme.size() - separator_Size;
        const qsizetype start = at - name_Size;
        if (at < 0 || start < 0 ||
            text.mid(start, name_Size).compare(scheme.left(name_Size), Qt::CaseInsensitive) != 0) {
            continue;
        }
        const QStringView rest = text.mid(at + separator_Size);
        if (start == 0) {
            return F_Without_Trailing_Slash(rest);
        }
        xvRoom.clear();
        xvRoom.reserve(start + rest.size());
        xvRoom.append(text.left(start)).append(rest);
        xvRoom = F_Without_Trailing_Slash(std::move(xvRoom));
        return xvRoom;
    }
    return F_Without_Trailing_Slash(text);
}

QString F_Domain_From_URL(const QString& xcText)
{
    QString room;
    const QStringView domain = F_Domain_From_URL(xcText, room);
    if (!room.isNull() && domain.constData() == room.constData()) {
        return room;
    }
    return domain.size() == xcText.size() ? xcText : domain.toString();
}
