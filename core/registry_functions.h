#pragma once
// Creating registry objects and reading single values of the family's registry key.

#include "core/registry.h"

// A new registry object owned by the caller; none for rt_Basic_Configuration and rt_Download.
std::unique_ptr<TvnRegistry> F_Create_vnRegistry(TEnum_Reg_Type xcReg_Type, const QString& xcProgram_Name = QString(),
                                                 const QString& xcForm_Name = QString(),
                                                 const QString& xcComponent_Name = QString());

// Reads one text value through a registry object of the type; the default when the type has no object.
QString F_Read_Registry(TEnum_Reg_Type xcReg_Type, const QString& xcName, const QString& xcDefault);

// The value "Velnor_Folder" of the sub-key "Common"; empty when absent.
QString F_Read_Velnor_Folder();
