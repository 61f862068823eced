#pragma once
// The catalog of the family's programs: name, category, code name, distribution terms, default hot key, birthday
// and core flag of each, read from the table vnVelnor_Programs of "Velnor Programs.wdb" in the database folder.
// Another family program writes that table; this program only reads it. A missing file or table is the normal
// case and gives an empty catalog: the file is then not created.

#include "core/enums.h"

#include <QList>
#include <QString>
#include <memory>
#include <vector>

// One family program of the catalog.
class TData_Velnor
{
public:
    QString _Program_Name;  // the executable's name without folder and extension
    QString _Code_Name;
    QString _d_File;  // full path of the executable, set by the installed-program scan
    TEnum_Velnor_Program_Category _Program_Category = TEnum_Velnor_Program_Category::vpt_Utility;
    bool _Is_Core = false;
    QString _version;
    qint64 _UnixTime_Version = 0;
    QString _Date;
    qint64 _Size = 0;
    TEnum_License_Type _License_Type = TEnum_License_Type::lt_All_Free;
    QString _Default_Hot_Key;
    qint64 _Birthday = 0;
};

class TvnVelnor_Programs
{
public:
    // Reads the catalog at once.
    TvnVelnor_Programs();
    ~TvnVelnor_Programs();
    TvnVelnor_Programs(const TvnVelnor_Programs&) = delete;
    TvnVelnor_Programs& operator=(const TvnVelnor_Programs&) = delete;

    // The entries in table order (by program name); the catalog owns them.
    const std::vector<std::unique_ptr<TData_Velnor>>& aoList_for_Velnor_Program() const { return foList_for_Velnor; }
    // How many installed family executables (F_aoList_for_Exist_Velnor_Program's places) have a catalog entry.
    int aTotal_Of_Exist_Velnor_Program() const;

    // Appends one entry per row of the catalog table, ordered by "_Program_Name". Columns are read by position:
    // name, category (vpt_Utility for a text that is no value name), code name, distribution terms (lt_All_Free
    // for a text that is no value name), default hot key, birthday (0 when empty), core flag ("1").
    void P_Load_Data();

    // The first entry whose name equals the file name of the argument without folder and extension; none when
    // there is no such entry.
    TData_Velnor* F_Data_Velnor_From_Program_Name(const QString& xcProgram) const;
    TData_Velnor* F_Data_Velnor_From_Exist_Program_Name(const QString& xcProgram) const;
    // The category of that entry; vpt_None when there is none.
    TEnum_Velnor_Program_Category F_Category_Of_Velnor_Program(const QString& xcProgram) const;
    // The installed family programs: each file of the program folder (core/program_executable.h), then of the core
    // folder for a program not found there (or, with xcIs_on_Local, of the developer's build folder), that is the
    // executable of a catalog entry whose category is not vpt_None, in file-name order.
    // Each entry's _d_File is set to the file's path. The list does not own the entries.
    QList<TData_Velnor*> F_aoList_for_Exist_Velnor_Program(bool xcIs_on_Local) const;

    // "_" read as blanks; a name that begins with "Velnor" loses its first seven characters.
    static QString F_Short_Program_Name(const QString& xcProgram);
    // Whether the program's executable exists in the program folder or the core folder.
    static bool F_Is_Exist_Velnor_Program(const QString& xcProgram_Name);
    // The core flag of the last matching entry; False when none matches.
    bool F_Is_Core_Of_Velnor(const QString& xcProgram) const;
    // The category's value name without its "vpt_" prefix.
    QString F_String_Type_Of_Velnor_Program(const QString& xcProgram) const;
    // The entry's distribution terms; lt_Non_Commercial_Free when there is no entry.
    TEnum_License_Type F_License_Of_Velnor_Program(const QString& xcProgram) const;
    QString F_License_String_Of_Velnor_Program(const QString& xcProgram) const;
    // The first entry whose default hot key equals the text.
    TData_Velnor* F_Data_Velnor_From_Hotkey(const QString& xcHotkey) const;
    // Deletes the program's row from the catalog table and its entry from the list.
    void P_Delete(const QString& xcProgram);

private:
    // The family executables of the folder, with the catalog entry of each (entries of any category).
    QList<QPair<QString, TData_Velnor*>> F_Executables_With_Entry(const QString& xcd_Folder) const;
    // Those of the program folder, then those of the core folder whose entry is not among them, in file-name order.
    QList<QPair<QString, TData_Velnor*>> F_Installed_Executables_With_Entry() const;

    std::vector<std::unique_ptr<TData_Velnor>> foList_for_Velnor;
};

// The program-wide catalog, created by the data module.
inline TvnVelnor_Programs* gvnVelnor_Programs = nullptr;
