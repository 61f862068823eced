/*
 * Ties a settings store to one savepoint, and lets a load go on when its inserted defaults cannot
 * be kept.
 */
#include "core/setting_rows.h"

#include "core/errors.h"

#include <QDebug>

TSetting_Store::TSetting_Store(TEnum_DB_Type xcDB_Type)
{
    fStore.P_Set_DB_Type(xcDB_Type);
    // Opened only after the type is set on the store.
    fTogether.emplace(fStore.aDatabase());
}

void TSetting_Store::P_Keep_Defaults()
{
    try {
        fTogether->P_Keep();
    } catch (const ESQLite_Error& error) {
        qWarning().noquote() << "The settings file" << fStore.ad_Database()
                             << "could not keep the defaults read from it:" << error.aMessage();
    }
}
