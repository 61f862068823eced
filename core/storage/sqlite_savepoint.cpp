#include "core/storage/sqlite_savepoint.h"

#include "core/errors.h"
#include "core/storage/sqlite_engine.h"

namespace {

const QString cBegin = QStringLiteral("SAVEPOINT vn_together;");
const QString cRelease = QStringLiteral("RELEASE vn_together;");
// Inside another transaction, only what came after the savepoint is undone. Outermost, the whole transaction ends:
// a failed release (the commit) may have ended the savepoint but not the transaction.
const QString cUndo_Nested = QStringLiteral("ROLLBACK TO vn_together; RELEASE vn_together;");
const QString cUndo_Outermost = QStringLiteral("ROLLBACK;");

}  // namespace

TvnSQLite_Savepoint::TvnSQLite_Savepoint(TvnSQLite_Database& xvDatabase)
    : fDatabase(xvDatabase)
{
    if (!fDatabase.F_Is_Open()) {
        return;
    }
    try {
        fIs_Nested = fDatabase.F_Is_In_Transaction();
        fDatabase.P_Execute(cBegin);
        fIs_Open = true;
    } catch (const ESQLite_Error&) {
        // The statements then stand alone, each kept as it runs.
    }
}

TvnSQLite_Savepoint::~TvnSQLite_Savepoint()
{
    if (fIs_Open) {
        P_Undo();
    }
}

void TvnSQLite_Savepoint::P_Keep()
{
    if (!fIs_Open) {
        return;
    }
    try {
        fDatabase.P_Execute(cRelease);
        fIs_Open = false;
    } catch (const ESQLite_Error&) {
        P_Undo();
        throw;
    }
}

void TvnSQLite_Savepoint::P_Undo() noexcept
{
    fIs_Open = false;
    try {
        if (fIs_Nested) {
            fDatabase.P_Execute(cUndo_Nested);
        } else if (fDatabase.F_Is_In_Transaction()) {
            fDatabase.P_Execute(cUndo_Outermost);
        }
    } catch (const EvnError&) {
        // The engine has rolled the transaction back itself (a failed write can), and nothing is left to undo.
    }
}
