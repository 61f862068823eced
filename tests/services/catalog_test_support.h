#pragma once
// The family as the catalog and messenger tests set it up: catalog rows written into "Velnor Programs.wdb" and
// executables placed in the core folder (call vntest::P_Use_Temp_Core_Folder first).

#include "core/database_types.h"
#include "core/globals.h"
#include "core/program_executable.h"
#include "core/storage/sql_text.h"
#include "core/storage/sqlite_query.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace vntest {

// One catalog row in column order: name, category, code name, distribution terms, hot key, birthday, core flag.
using TCatalog_Row = QStringList;

inline void P_Write_Catalog(const QList<TCatalog_Row>& xcRows)
{
    const TRecord_Database_n_Table place = F_Database_n_Table_By_DB_Type(TEnum_DB_Type::dt_Velnor_Programs);
    TvnSQLite query;
    query.P_Set_d_Database(place._d_Database);
    query.P_Execute(QStringLiteral("CREATE TABLE ") + place._Table_Name
                    + QStringLiteral(" (_Program_Name TEXT, _Category TEXT, _Code_Name TEXT, _License_Type TEXT, "
                                     "_Default_Hot_Key TEXT, _Birthday INTEGER, _Is_Core TEXT)"));
    for (const TCatalog_Row& row : xcRows) {
        QStringList values;
        for (const QString& value : row) {
            values.append(F_SQL_Literal(value));
        }
        query.P_Execute(QStringLiteral("INSERT INTO ") + place._Table_Name + QStringLiteral(" VALUES (")
                        + values.join(QLatin1Char(',')) + QLatin1Char(')'));
    }
}

// Places an executable file of the program in the core folder and gives its path.
inline QString F_Install_Executable(const QString& xcProgram_Name)
{
    QDir().mkpath(gd_Core_Folder);
    QFile file(F_d_Executable(xcProgram_Name));
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n");
    return file.fileName();
}

}  // namespace vntest
