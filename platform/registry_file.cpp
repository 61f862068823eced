#include "platform/registry_file.h"

#include "platform/xdg_folders.h"

namespace {
// The file separates keys with "/": a name holding one, or no name at all, would address another key's value.
bool F_Is_Value_Name(const QString& xcName)
{
    return !xcName.isEmpty() && !xcName.contains(QLatin1Char('/'));
}

QString F_Value_Path(const QString& xcKey, const QString& xcName)
{
    return xcKey + QLatin1Char('/') + xcName;
}
}  // namespace

TRegistry_File::TRegistry_File() : fSettings(F_Path(), QSettings::IniFormat) {}

QString TRegistry_File::F_Path()
{
    return F_Xdg_Config_Home() + QStringLiteral("/Velnor/registry.ini");
}

QStringList TRegistry_File::F_Names_In(const QString& xcKey, QStringList (QSettings::*xcNames)() const)
{
    fSettings.sync();
    fSettings.beginGroup(xcKey);
    const QStringList names = (fSettings.*xcNames)();
    fSettings.endGroup();
    return names;
}

bool TRegistry_File::F_Key_Exists(const QString& xcKey)
{
    return !F_Names_In(xcKey, &QSettings::allKeys).isEmpty();
}

std::optional<QString> TRegistry_File::F_Read_Value(const QString& xcKey, const QString& xcName)
{
    if (!F_Is_Value_Name(xcName)) {
        return std::nullopt;
    }
    fSettings.sync();
    const QVariant value = fSettings.value(F_Value_Path(xcKey, xcName));
    if (!value.isValid()) {
        return std::nullopt;
    }
    // A text edited by hand with an unquoted comma reads as a list: it is still one text.
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(QStringLiteral(", "));
    }
    return value.toString();
}

void TRegistry_File::P_Write_Value(const QString& xcKey, const QString& xcName, const QString& xcValue)
{
    if (!F_Is_Value_Name(xcName)) {
        return;
    }
    fSettings.setValue(F_Value_Path(xcKey, xcName), xcValue);
    fSettings.sync();
}

void TRegistry_File::P_Delete_Value(const QString& xcKey, const QString& xcName)
{
    // Removing what is not there would still write the file.
    fSettings.sync();
    if (!F_Is_Value_Name(xcName) || !fSettings.contains(F_Value_Path(xcKey, xcName))) {
        return;
    }
    fSettings.remove(F_Value_Path(xcKey, xcName));
    fSettings.sync();
}

QStringList TRegistry_File::F_Value_Names(const QString& xcKey)
{
    return F_Names_In(xcKey, &QSettings::childKeys);
}

QStringList TRegistry_File::F_Sub_Key_Names(const QString& xcKey)
{
    return F_Names_In(xcKey, &QSettings::childGroups);
}

void TRegistry_File::P_Delete_Key(const QString& xcKey)
{
    if (!F_Key_Exists(xcKey)) {
        return;
    }
    fSettings.remove(xcKey);
    fSettings.sync();
}
