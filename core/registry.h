#pragma once
// The family's registry key, HKEY_CURRENT_USER\Software\Velnor, kept in the platform layer's registry file. A
// registry object addresses one section (sub-key) of that key: "Programs" for rt_Progrms, the key itself for every
// other type. Reads never create a key; a missing section or value gives the default.

#include "core/enums.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

class TRegistry_File;

class TvnRegistry
{
public:
    // The three names are accepted for the family's other callers and not used.
    TvnRegistry(TEnum_Reg_Type xcReg_Type, const QString& xcProgram_Name = QString(),
                const QString& xcForm_Name = QString(), const QString& xcComponent_Name = QString());
    ~TvnRegistry();

    const QString& fSection() const { return mSection; }

    QString F_Read(const QString& xcName, const QString& xcDefault) const;
    QString F_Read(const QString& xcName, const char* xcDefault) const { return F_Read(xcName, QString::fromUtf8(xcDefault)); }
    int F_Read(const QString& xcName, int xcDefault) const;
    bool F_Read(const QString& xcName, bool xcDefault) const;
    QDateTime F_Read_Time(const QString& xcName, const QDateTime& xcDefault) const;

    void P_Write(const QString& xcName, const QString& xcValue);
    void P_Write(const QString& xcName, const char* xcValue) { P_Write(xcName, QString::fromUtf8(xcValue)); }
    void P_Write(const QString& xcName, int xcValue);
    void P_Write(const QString& xcName, bool xcValue);
    void P_Write_Time(const QString& xcName, const QDateTime& xcValue);

    // The value names of a sub-key of the family key.
    void P_Read_Section(const QString& xcSection, QStringList& xvStrings) const;
    // The names of the sub-keys of the family key.
    void P_Read_Sections(QStringList& xvStrings) const;
    // name=value for each value name of a sub-key, each value read from this object's own section.
    void P_Read_Section_Values(const QString& xcSection, QStringList& xvStrings) const;
    void P_Erase_Section(const QString& xcSection);
    void P_Delete_Key(const QString& xcName);

private:
    QString mSection;
    std::unique_ptr<TRegistry_File> mFile;
};

// A new registry object owned by the caller; none for rt_Basic_Configuration and rt_Download.
std::unique_ptr<TvnRegistry> F_Create_vnRegistry(TEnum_Reg_Type xcReg_Type, const QString& xcProgram_Name = QString(),
                                                 const QString& xcForm_Name = QString(),
                                                 const QString& xcComponent_Name = QString());

// Reads one text value through a registry object of the type; the default when there is none.
QString F_Read_Registry(TEnum_Reg_Type xcReg_Type, const QString& xcName, const QString& xcDefault);

// The value "Velnor_Folder" of the sub-key "Common"; empty when absent.
QString F_Read_Velnor_Folder();
