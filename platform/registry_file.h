#pragma once
// The registry of this platform: one INI file, $XDG_CONFIG_HOME/Velnor/registry.ini, holding the keys below
// HKEY_CURRENT_USER. A key is a group path ("Software/Velnor/Programs"); a key exists while it holds a value or a
// sub-key, so creating an empty key leaves nothing to store. A value name is not empty and holds no "/"; other
// names read as missing and are not written. Every read looks at the file as it is now, so objects of this and of
// other processes see each other's writes; a read never creates the file.

#include <QSettings>
#include <QString>
#include <QStringList>
#include <optional>

class TRegistry_File
{
public:
    TRegistry_File();

    // The file's full path.
    static QString F_Path();

    bool F_Key_Exists(const QString& xcKey);
    // The value's text; none when the value does not exist.
    std::optional<QString> F_Read_Value(const QString& xcKey, const QString& xcName);
    void P_Write_Value(const QString& xcKey, const QString& xcName, const QString& xcValue);
    void P_Delete_Value(const QString& xcKey, const QString& xcName);

    QStringList F_Value_Names(const QString& xcKey);
    QStringList F_Sub_Key_Names(const QString& xcKey);
    // Deletes the key with its values and sub-keys.
    void P_Delete_Key(const QString& xcKey);

private:
    // The names that the lister gives inside the key, the file read afresh.
    QStringList F_Names_In(const QString& xcKey, QStringList (QSettings::*xcNames)() const);

    QSettings fSettings;
};
