#pragma once
// The settings functions: each opens a store of its own for one operation. A read never inserts and gives its
// default when the row is missing, its value is empty or unreadable (an integer that is not decimal) or the file
// is busy or damaged; a write updates the key's row, or inserts it when there is none. A database file that
// cannot be opened is passed over silently (a read then gives its default); any other error of a write rises.

#include "core/storage/settings_store.h"

TRecord_Result F_Read_Setting(const TParameter_Read& xcParameter);
void P_Write_Setting(const TParameter_Read& xcParameter);

// Program database, vnComponent.
bool F_Read_Component_Boolean(const QString& xcComponent, const QString& xcKey, bool xcDefault);
int F_Read_Component_Integer(const QString& xcComponent, const QString& xcKey, int xcDefault);
QString F_Read_Component_String(const QString& xcComponent, const QString& xcKey, const QString& xcDefault);
void P_Write_Component_Boolean(const QString& xcComponent, const QString& xcKey, bool xcValue);
void P_Write_Component_Integer(const QString& xcComponent, const QString& xcKey, int xcValue);
void P_Write_Component_String(const QString& xcComponent, const QString& xcKey, const QString& xcValue);

// Program database, vnConfiguration.
int F_Read_Configuration_Integer(const QString& xcKey, int xcDefault);
QString F_Read_Configuration_String(const QString& xcKey, const QString& xcDefault);
void P_Write_Configuration_Boolean(const QString& xcKey, bool xcValue);
void P_Write_Configuration_Integer(const QString& xcKey, int xcValue);
void P_Write_Configuration_String(const QString& xcKey, const QString& xcValue);

// "Velnor Common.wdb", vnConfiguration.
bool F_Read_Common_Configuration_Boolean(const QString& xcKey, bool xcDefault);
QString F_Read_Common_Configuration_String(const QString& xcKey, const QString& xcDefault);
void P_Write_Common_Configuration_Boolean(const QString& xcKey, bool xcValue);
void P_Write_Common_Configuration_String(const QString& xcKey, const QString& xcValue);
