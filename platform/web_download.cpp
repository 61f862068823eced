/*
 * Looks up the fetch function in the net module by name and forwards the call, returning false
 * when none is found.
 */
#include "platform/web_download.h"

#include "platform/program_module.h"

bool F_Start_Web_Download(const QString& xcURL, int xcTimeout_ms, QObject* xcOwner, const TWeb_Download_Done& xcDone)
{
    const auto start = reinterpret_cast<TStart_Web_Download>(
        F_Program_Module_Function(QStringLiteral("velnor_net"), cStart_Web_Download_Function));
    return start != nullptr && start(xcURL, xcTimeout_ms, xcOwner, xcDone);
}
