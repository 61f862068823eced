#pragma once
// Numbers as texts: counts with thousands separators, byte sizes, version stamps, and the check of a resident
// registration number.

#include <QString>
#include <array>

// The names of the version-information entries of a program file.
inline constexpr std::array<const char*, 10> cVersion_Info_Key_Names = {
    "CompanyName", "FileDescription", "FileVersion",      "InternalName",   "LegalCopyright",
    "LegalTradeMarks", "OriginalFilename", "ProductName", "ProductVersion", "Comments"};

// The value with the user's thousands separator and minus sign ("1,234,567"); 0 gives an empty text, or "0" when
// xcIs_Zero_As_0 is set.
QString F_Number_With_Comma(qint64 xcValue, bool xcIs_Zero_As_0);

// A byte count with at most one decimal ("." as the point) and its unit: "GB" above 1 GiB, "MB" above 1 MiB,
// "Bytes" up to 1,024 bytes and "KB" between ("1.5 KB", "1024 Bytes").
QString F_Size_Text(qint64 xcSize);
// F_Size_Text of the file's size (0 for a missing file or a folder).
QString F_File_Size_Text(const QString& xcd_File);

// The local moment of the Unix second as "yyyy.m.d", or "yyyy.m.d.h.n" with the hour and minute, without leading
// zeros except the four-digit year.
QString F_Version_Text(qint64 xcUnixTime, bool xcIs_Date_Only);

// The published check of the 13-digit resident registration number; hyphens are ignored.
bool F_Is_Valid_Resident_Number(const QString& xcText);
