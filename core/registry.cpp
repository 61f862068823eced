/*
 * Reads and writes named settings as text in the family's registry file. The typed reads and
 * writes convert to or from text and meet in F_Read_Value and P_Write_Value, which go to the file
 * only when the object's section exists. The section is chosen once, at construction; the calls
 * that list or erase a given section take its name instead and make no such check.
 */
#include "core/registry.h"

#include "platform/registry_file.h"

namespace {
const QString cFamily_Key = QStringLiteral("Software/Velnor");

// Sets name=value in the strings: replaces the pair of that name (names compared without case) or appends one.
void P_Set_Pair(QStringList& xvStrings, const QString& xcName, const QString& xcValue)
{
    const QString pair = xcName + QLatin1Char('=') + xcValue;
    // The "=" belongs to the prefix, so that setting "Size" does not replace "SizeMax=3".
    const QString prefix = xcName + QLatin1Char('=');
    for (QString& item : xvStrings) {
        if (item.startsWith(prefix, Qt::CaseInsensitive)) {
            item = pair;
            return;
        }
    }
    xvStrings.append(pair);
}
}  // namespace

TvnRegistry::TvnRegistry(TEnum_Reg_Type xcReg_Type, const QString&, const QString&, const QString&)
    : fSection(xcReg_Type == TEnum_Reg_Type::rt_Progrms ? QStringLiteral("Programs") : QString()),
      fFile(std::make_unique<TRegistry_File>())
{
}

// Defined here, where TRegistry_File is complete: the unique_ptr cannot delete the type the header
// only declares.
TvnRegistry::~TvnRegistry() = default;

QString TvnRegistry::F_Key_Of(const QString& xcSection)
{
    // "Programs" gives "Software/Velnor/Programs".
    return xcSection.isEmpty() ? cFamily_Key : cFamily_Key + QLatin1Char('/') + xcSection;
}

bool TvnRegistry::F_Is_Section_Exists() const
{
    // The family key itself always opens: every object stands on it.
    return fSection.isEmpty() || fFile->F_Key_Exists(F_Key_Of(fSection));
}

std::optional<QString> TvnRegistry::F_Read_Value(const QString& xcName) const
{
    if (!F_Is_Section_Exists()) {
        return std::nullopt;
    }
    return fFile->F_Read_Value(F_Key_Of(fSection), xcName);
}

void TvnRegistry::P_Write_Value(const QString& xcName, const QString& xcValue)
{
    if (F_Is_Section_Exists()) {
        fFile->P_Write_Value(F_Key_Of(fSection), xcName, xcValue);
    }
}

QString TvnRegistry::F_Read(const QString& xcName, const QString& xcDefault) const
{
    return F_Read_Value(xcName).value_or(xcDefault);
}

int TvnRegistry::F_Read(const QString& xcName, int xcDefault) const
{
    const std::optional<QString> text = F_Read_Value(xcName);
    if (!text) {
        return xcDefault;
    }
    bool is_number = false;
    // Text beyond the range of int fails as well: "3000000000" gives the default, not a cut-off
    // number.
    const int value = text->toInt(&is_number, 10);
    return is_number ? value : xcDefault;
}

bool TvnRegistry::F_Read(const QString& xcName, bool xcDefault) const
{
    // Goes through the integer read, so a stored "true" is no number and gives the default, while
    // "2" reads as True.
    return F_Read(xcName, xcDefault ? 1 : 0) != 0;
}

QDateTime TvnRegistry::F_Read_Time(const QString& xcName, const QDateTime& xcDefault) const
{
    const std::optional<QString> text = F_Read_Value(xcName);
    if (!text) {
        return xcDefault;
    }
    const QDateTime value = QDateTime::fromString(*text, Qt::ISODateWithMs);
    return value.isValid() ? value : xcDefault;
}

void TvnRegistry::P_Write(const QString& xcName, const QString& xcValue)
{
    P_Write_Value(xcName, xcValue);
}

void TvnRegistry::P_Write(const QString& xcName, int xcValue)
{
    P_Write_Value(xcName, QString::number(xcValue));
}

void TvnRegistry::P_Write(const QString& xcName, bool xcValue)
{
    P_Write_Value(xcName, xcValue ? QStringLiteral("1") : QStringLiteral("0"));
}

void TvnRegistry::P_Write_Time(const QString& xcName, const QDateTime& xcValue)
{
    // An invalid time becomes empty text, which F_Read_Time later answers with its default.
    P_Write_Value(xcName, xcValue.toString(Qt::ISODateWithMs));
}

void TvnRegistry::P_Read_Section(const QString& xcSection, QStringList& xvStrings) const
{
    // Replaces what the list held, whereas P_Read_Section_Values merges into it and leaves pairs
    // of other names in place.
    xvStrings = fFile->F_Value_Names(F_Key_Of(xcSection));
}

void TvnRegistry::P_Read_Sections(QStringList& xvStrings) const
{
    xvStrings = fFile->F_Sub_Key_Names(cFamily_Key);
}

void TvnRegistry::P_Read_Section_Values(const QString& xcSection, QStringList& xvStrings) const
{
    const QString key = F_Key_Of(xcSection);
    for (const QString& name : fFile->F_Value_Names(key)) {
        // A value that cannot be read after its name was listed still appears, as "name=".
        P_Set_Pair(xvStrings, name, fFile->F_Read_Value(key, name).value_or(QString()));
    }
}

void TvnRegistry::P_Erase_Section(const QString& xcSection)
{
    // An empty name would address the family key itself.
    if (!xcSection.isEmpty()) {
        fFile->P_Delete_Key(F_Key_Of(xcSection));
    }
}

void TvnRegistry::P_Delete_Key(const QString& xcName)
{
    if (F_Is_Section_Exists()) {
        fFile->P_Delete_Value(F_Key_Of(fSection), xcName);
    }
}
