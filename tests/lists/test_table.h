#pragma once
// The small table of the panel-view tests: an id and a name per row, in the program database of the test's core
// folder, with the core tables the views' settings need.

#include "core/globals.h"
#include "core/storage/create_table.h"
#include "tests/support/test_environment.h"

namespace vntest {

inline void P_Create_Name_Table(const QString& xcTable_Name)
{
    P_Use_Temp_Core_Folder();
    gIs_Need_Table_Update = true;
    TvnCreate_Table().P_Create_Core_Tables();
    TvnCreate_Table table;
    table.P_Set_d_Database(gd_Program_Database);
    table.P_Set_Table_Name(xcTable_Name);
    table.P_Add_Unique_ID();
    table.P_Add_Text(QStringLiteral("_Name"), QString(), false, false);
    table.P_Create();
}

}  // namespace vntest
