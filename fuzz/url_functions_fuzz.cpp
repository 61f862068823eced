// The web-address functions on any text. Oracle: each normaliser gives an empty text or its scheme followed by a
// host, with no "\" or ";" left; normalising or stripping a result again changes nothing; the domain for the
// hosts file never grows.

#include "core/url_functions.h"
#include "fuzz/fuzz_support.h"

#include <QStringList>

namespace {

const QStringList cSchemes = {QStringLiteral("http://"), QStringLiteral("https://"), QStringLiteral("ftp://"),
                              QStringLiteral("ftps://")};

void P_Check_Normalised(const QString& xcResult, const QString& xcScheme)
{
    if (xcResult.isEmpty()) {
        return;
    }
    vnfuzz::P_Check(xcResult.startsWith(xcScheme), "a normalised address starts with its scheme");
    const QString rest = xcResult.mid(xcScheme.size());
    vnfuzz::P_Check(!rest.trimmed().isEmpty() && rest == rest.trimmed(), "the scheme is followed by a trimmed host");
    vnfuzz::P_Check(!xcResult.contains(QLatin1Char('\\')) && !xcResult.contains(QLatin1Char(';')),
                    "no \"\\\" or \";\" is left");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* xcData, size_t xcSize)
{
    const QString text = vnfuzz::F_Text(xcData, xcSize);

    const QString stripped = F_Strip_Scheme(text);
    vnfuzz::P_Check(!stripped.contains(QStringLiteral("//")), "a stripped address holds no \"//\"");
    vnfuzz::P_Check_Equal(stripped, F_Strip_Scheme(stripped), "stripping twice changes nothing");

    for (int kind = 0; kind < cSchemes.size(); ++kind) {
        const QString normalised = F_Normalize_URL(text, kind);
        P_Check_Normalised(normalised, cSchemes.at(kind));
        vnfuzz::P_Check_Equal(normalised, F_Normalize_URL(normalised, kind), "normalising twice changes nothing");

        const QString with_Scheme = F_Normalize_URL_With_Scheme(text, cSchemes.at(kind));
        P_Check_Normalised(with_Scheme, cSchemes.at(kind));
        vnfuzz::P_Check_Equal(with_Scheme, F_Normalize_URL_With_Scheme(with_Scheme, cSchemes.at(kind)),
                              "normalising with a scheme twice changes nothing");
    }
    vnfuzz::P_Check(F_Normalize_URL(text, cSchemes.size()).isEmpty(), "an unknown kind gives an empty text");

    for (const bool is_Keep_Secure : {false, true}) {
        const QString homepage = F_Valid_Homepage(text, is_Keep_Secure);
        vnfuzz::P_Check(homepage.isEmpty() || homepage.startsWith(QStringLiteral("http://")) ||
                            (is_Keep_Secure && homepage.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive)),
                        "a homepage starts with its scheme");
        vnfuzz::P_Check_Equal(homepage, F_Valid_Homepage(homepage, is_Keep_Secure), "a valid homepage stays valid");
        const QString ftp = F_Valid_FTP(text, is_Keep_Secure);
        vnfuzz::P_Check_Equal(ftp, F_Valid_FTP(ftp, is_Keep_Secure), "a valid FTP address stays valid");
    }

    vnfuzz::P_Check(F_Domain_From_URL(text).size() <= text.size(), "the domain never grows");
    return 0;
}
