#pragma once
// Web and FTP addresses as the user types them: normalising them to one scheme, cutting the host name out of an
// address for the hosts file, and opening an address, file or folder with the desktop.
//
// An address whose scheme is followed by nothing but blanks and "/" names no host: the normalisers give an empty
// text for it, so a field holding only "http://" or blanks counts as empty wherever a form asks for an address.

#include <QString>
#include <QStringView>

// Opens the trimmed text (a web address, a file or a folder) with the desktop's handler. An empty text, or a web
// or FTP scheme with no host after it, opens nothing.
void P_Shell_Open(const QString& xcText);

// The address with "http://" in front. With xcIs_Keep_Https an address that starts with "https://" (in any case)
// stays as it is; otherwise a secure address becomes a plain one. The text is trimmed first; a text that names no
// host gives an empty text.
QString F_Valid_Homepage(const QString& xcText, bool xcIs_Keep_Https);

// The same rules with "ftp://" and, kept with xcIs_Keep_Ftps, "ftps://".
QString F_Valid_FTP(const QString& xcText, bool xcIs_Keep_Ftps);

// "\" becomes "/" and ";" becomes ":"; every "http://", "https://", "ftp://" and "ftps://" (in any case) is
// removed, also one that a removal forms, and the blanks around the rest trimmed; the lower-cased scheme goes in front of the rest. A rest of
// nothing but "/" gives an empty text.
QString F_Normalize_URL_With_Scheme(const QString& xcText, const QString& xcScheme);

// The trimmed address with the scheme of the kind: 0 "http://", 1 "https://", 2 "ftp://", 3 "ftps://". Its own
// leading scheme is dropped first (F_Strip_Scheme). A text that names no host, or another kind, gives an empty text.
QString F_Normalize_URL(const QString& xcText, int xcKind);

// "\" becomes "/" and ";" becomes ":"; one leading "ftp://", "ftps://", "http://" or "https://" (in any case) is
// dropped, then every "//" left in the text is removed.
QString F_Strip_Scheme(const QString& xcText);

// The domain as the hosts file holds it: every "http://" and "https://" removed (in any case, also one that a
// removal forms), then one trailing "/" removed.
QString F_Domain_From_URL(const QString& xcText);
// The same domain, without a copy when it is a part of the text (no scheme in it, or one scheme in front); else it is
// made in xvRoom. Valid while both live unchanged.
QStringView F_Domain_From_URL(const QString& xcText, QString& xvRoom);
// The same by the removals themselves, repeated until none is left; F_Domain_From_URL gives its result without them
// for a text that holds "://" once or not at all.
QString F_Domain_From_URL_By_Removals(const QString& xcText);
