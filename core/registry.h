#pragma once
// The family's registry key, HKEY_CURRENT_USER\Software\Velnor, kept in the platform layer's registry file. A
// registry object addresses one section (sub-key) of that key: "Programs" for rt_Progrms, the key itself for every
// other type. Reads never create a key; a missing section or value gives the default, and a write into a section
// that does not exist is dropped. Integers and Booleans are stored as decimal text.

#include "core/enums.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class TRegistry_File;

class TvnRegistry
{
public:
    // The three names are accepted for the family's other callers and not used.
    TvnRegistry(TEnum_Reg_Type xcReg_Type, const QString& xcProgram_Name = QString(),
                const QString& xcForm_Name = QString(), const QString& xcComponent_Name = QString());
    ~TvnRegistry();

    // The sub-key that the value operations address; empty for the family key itself.
    const QString& aSection() const { return fSection; }

    QString F_Read(const QString& xcName, const QString& xcDefault) const;
    QString F_Read(const QString& xcName, const char* xcDefault) const { return F_Read(xcName, QString::fromUtf8(xcDefault)); }
    // The default also when the text is not a decimal integer.
    int F_Read(const QString& xcName, int xcDefault) const;
    // Non-zero is True.
    bool F_Read(const QString& xcName, bool xcDefault) const;
    // Times are stored as ISO 8601 text with milliseconds; text that is no such time gives the default.
    QDateTime F_Read_Time(const QString& xcName, const QDateTime& xcDefault) const;

    void P_Write(const QString& xcName, const QString& xcValue);
    void P_Write(const QString& xcName, const char* xcValue) { P_Write(xcName, QString::fromUtf8(xcValue)); }
    void P_Write(const QString& xcName, int xcValue);
    // "1" for True, "0" for False.
    void P_Write(const QString& xcName, bool xcValue);
    void P_Write_Time(const QString& xcName, const QDateTime& xcValue);

    // The value names of a sub-key of the family key.
    void P_Read_Section(const QString& xcSection, QStringList& xvStrings) const;
    // The names of the sub-keys of the family key.
    void P_Read_Sections(QStringList& xvStrings) const;
    // Sets name=value in the strings for each value of a sub-key of the family key.
    void P_Read_Section_Values(const QString& xcSection, QStringList& xvStrings) const;
    // Deletes a sub-key of the family key with everything in it.
    void P_Erase_Section(const QString& xcSection);
    // Deletes a value of this object's section.
    void P_Delete_Key(const QString& xcName);

private:
    // The full key of a sub-key of the family key; the family key itself for an empty name.
    static QString F_Key_Of(const QString& xcSection);
    // The value's text in this object's section; none when the section or the value does not exist.
    std::optional<QString> F_Read_Value(const QString& xcName) const;
    void P_Write_Value(const QString& xcName, const QString& xcValue);
    bool F_Is_Section_Exists() const;

    QString fSection;
    std::unique_ptr<TRegistry_File> fFile;
};
