#include "core/error_boundary.h"

#include "core/errors.h"
#include "core/message_functions.h"
#include "core/storage/database_error_text.h"

namespace {
void P_Show_Error(const QString& xcContext, const QString& xcText)
{
    F_Show_Message(xcContext.isEmpty() ? xcText : xcContext + QStringLiteral("\r\n") + xcText);
}
}  // namespace

bool P_Guard(const std::function<void()>& xcWork, const QString& xcContext)
{
    try {
        xcWork();
        return true;
    } catch (const ESQLite_Error& error) {
        P_Show_Error(xcContext, F_Database_Error_Text(error.aCode(), error.aMessage()));
    } catch (const EvnError& error) {
        P_Show_Error(xcContext, error.aMessage());
    } catch (const std::exception& error) {
        P_Show_Error(xcContext, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        P_Show_Error(xcContext, QStringLiteral("Unknown error"));
    }
    return false;
}
