#include "services/program_catalog.h"

#include "core/database_types.h"
#include "core/error_boundary.h"
#include "core/file_functions.h"
#include "core/globals.h"
#include "core/path_functions.h"
#include "core/program_executable.h"
#include "core/storage/sql_text.h"
#include "core/storage/sqlite_query.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {
// Column positions of the catalog table.
enum : int { cName, cCategory, cCode_Name, cLicense, cHot_Key, cBirthday, cIs_Core };

// Opens the catalog database with its table current; False when the file or the table does not exist.
bool F_Open_Catalog(TvnSQLite& xvQuery)
{
    const TRecord_Database_n_Table place = F_Database_n_Table_By_DB_Type(TEnum_DB_Type::dt_Velnor_Programs);
    if (!QFileInfo(place._d_Database).isFile()) {
        return false;
    }
    xvQuery.P_Set_d_Database(place._d_Database);
    xvQuery.P_Set_Table_Name(place._Table_Name);
    return xvQuery.F_Is_Execute(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ")
                                + F_SQL_Literal(place._Table_Name));
}

std::unique_ptr<TData_Velnor> F_Entry_Of_Row(const TvnSQLite& xcQuery)
{
    auto entry = std::make_unique<TData_Velnor>();
    entry->_Program_Name = xcQuery.F_Text(cName);
    entry->_Program_Category =
        F_Enum_Value(xcQuery.F_Text(cCategory), TEnum_Velnor_Program_Category::vpt_Utility);
    entry->_Code_Name = xcQuery.F_Text(cCode_Name);
    entry->_License_Type = F_Enum_Value(xcQuery.F_Text(cLicense), TEnum_License_Type::lt_All_Free);
    entry->_Default_Hot_Key = xcQuery.F_Text(cHot_Key);
    entry->_Birthday = xcQuery.F_Integer(cBirthday);
    entry->_Is_Core = xcQuery.F_Boolean(cIs_Core);
    return entry;
}
}  // namespace

TvnVelnor_Programs::TvnVelnor_Programs()
{
    // A catalog file that is busy or damaged shows its error; the catalog then holds what it could read.
    P_Guard([this] { P_Load_Data(); }, QStringLiteral("TvnVelnor_Programs.P_Load_Data"));
}

TvnVelnor_Programs::~TvnVelnor_Programs() = default;

void TvnVelnor_Programs::P_Load_Data()
{
    TvnSQLite query;
    if (!F_Open_Catalog(query)) {
        return;
    }
    query.P_Set_Order_By(QStringLiteral("_Program_Name"));
    query.P_Execute_For_Next();
    while (query.F_Next()) {
        foList_for_Velnor.push_back(F_Entry_Of_Row(query));
    }
}

TData_Velnor* TvnVelnor_Programs::F_Data_Velnor_From_Program_Name(const QString& xcProgram) const
{
    const QString name = F_Pure_File_Name(xcProgram);
    for (const auto& entry : foList_for_Velnor) {
        if (entry->_Program_Name == name) {
            return entry.get();
        }
    }
    return nullptr;
}

TData_Velnor* TvnVelnor_Programs::F_Data_Velnor_From_Exist_Program_Name(const QString& xcProgram) const
{
    return F_Data_Velnor_From_Program_Name(xcProgram);
}

TEnum_Velnor_Program_Category TvnVelnor_Programs::F_Category_Of_Velnor_Program(const QString& xcProgram) const
{
    const TData_Velnor* entry = F_Data_Velnor_From_Program_Name(xcProgram);
    return entry ? entry->_Program_Category : TEnum_Velnor_Program_Category::vpt_None;
}

QList<QPair<QString, TData_Velnor*>> TvnVelnor_Programs::F_Executables_With_Entry(const QString& xcd_Folder) const
{
    QList<QPair<QString, TData_Velnor*>> executables;
    const QFileInfoList files = QDir(xcd_Folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& file : files) {
        if (!F_Is_Name_Like(file.fileName(), u"Velnor ", {})) {
            continue;
        }
        for (const auto& entry : foList_for_Velnor) {
            if (F_Executable_Name(entry->_Program_Name) == file.fileName()) {
                executables.append({file.filePath(), entry.get()});
                break;
            }
        }
    }
    return executables;
}

QList<QPair<QString, TData_Velnor*>> TvnVelnor_Programs::F_Installed_Executables_With_Entry() const
{
    QList<QPair<QString, TData_Velnor*>> executables;
    const QString d_Program_Folder = F_d_Program_Folder();
    if (!d_Program_Folder.isEmpty()) {
        executables = F_Executables_With_Entry(d_Program_Folder);
    }
    for (const auto& core : F_Executables_With_Entry(gd_Core_Folder)) {
        const bool is_Installed = std::any_of(executables.cbegin(), executables.cend(),
                                              [&core](const auto& xcFound) { return xcFound.second == core.second; });
        if (!is_Installed) {
            executables.append(core);
        }
    }
    std::stable_sort(executables.begin(), executables.end(), [](const auto& xcLeft, const auto& xcRight) {
        return QFileInfo(xcLeft.first).fileName() < QFileInfo(xcRight.first).fileName();
    });
    return executables;
}

QList<TData_Velnor*> TvnVelnor_Programs::F_aoList_for_Exist_Velnor_Program(bool xcIs_on_Local) const
{
    QList<TData_Velnor*> installed;
    const auto executables = xcIs_on_Local ? F_Executables_With_Entry(gd_Developer_Folder + QStringLiteral("Exe/Win32/"))
                                           : F_Installed_Executables_With_Entry();
    for (const auto& [d_File, entry] : executables) {
        if (entry->_Program_Category == TEnum_Velnor_Program_Category::vpt_None) {
            continue;
        }
        entry->_d_File = d_File;
        installed.append(entry);
    }
    return installed;
}

int TvnVelnor_Programs::aTotal_Of_Exist_Velnor_Program() const
{
    return static_cast<int>(F_Installed_Executables_With_Entry().size());
}

QString TvnVelnor_Programs::F_Short_Program_Name(const QString& xcProgram)
{
    QString name = xcProgram;
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    return name.startsWith(QLatin1String("Velnor")) ? name.mid(7) : name;
}

bool TvnVelnor_Programs::F_Is_Exist_Velnor_Program(const QString& xcProgram_Name)
{
    return QFileInfo::exists(F_d_Executable(xcProgram_Name));
}

bool TvnVelnor_Programs::F_Is_Core_Of_Velnor(const QString& xcProgram) const
{
    const QString name = F_Pure_File_Name(xcProgram);
    bool is_core = false;
    for (const auto& entry : foList_for_Velnor) {
        if (entry->_Program_Name == name) {
            is_core = entry->_Is_Core;
        }
    }
    return is_core;
}

QString TvnVelnor_Programs::F_String_Type_Of_Velnor_Program(const QString& xcProgram) const
{
    return F_Enum_Name(F_Category_Of_Velnor_Program(xcProgram)).mid(4);
}

TEnum_License_Type TvnVelnor_Programs::F_License_Of_Velnor_Program(const QString& xcProgram) const
{
    const TData_Velnor* entry = F_Data_Velnor_From_Program_Name(xcProgram);
    return entry ? entry->_License_Type : TEnum_License_Type::lt_Non_Commercial_Free;
}

QString TvnVelnor_Programs::F_License_String_Of_Velnor_Program(const QString& xcProgram) const
{
    return F_Enum_Name(F_License_Of_Velnor_Program(xcProgram));
}

TData_Velnor* TvnVelnor_Programs::F_Data_Velnor_From_Hotkey(const QString& xcHotkey) const
{
    for (const auto& entry : foList_for_Velnor) {
        if (entry->_Default_Hot_Key == xcHotkey) {
            return entry.get();
        }
    }
    return nullptr;
}

void TvnVelnor_Programs::P_Delete(const QString& xcProgram)
{
    TvnSQLite query;
    if (F_Open_Catalog(query)) {
        query.P_Delete_Field(query.aTable_Name(), QStringLiteral("_Program_Name"), xcProgram);
    }
    std::erase_if(foList_for_Velnor, [&xcProgram](const auto& entry) { return entry->_Program_Name == xcProgram; });
}
