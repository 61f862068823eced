/*
 * Builds one environment per process, shared by every input, and turns a failed oracle into an
 * abort. Preparation runs first: F_Folder dereferences the folder made there, and the message
 * count reads the fake service installed there.
 */
#include "fuzz/fuzz_support.h"

#include "core/globals.h"
#include "core/unix_time.h"
#include "tests/support/fake_message_service.h"
#include "tests/support/fixed_clock.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace vnfuzz {

namespace {

vntest::TFake_Message_Service gMessages;
vntest::TFixed_Clock gClock;
// Also the mark that preparation has run; its destruction at normal exit removes the folder.
std::unique_ptr<QTemporaryDir> gFolder;

}  // namespace

void P_Prepare_Environment()
{
    if (gFolder) {
        return;
    }
    gFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/velnor-fuzz-XXXXXX"));
    const QString root = gFolder->path();
    for (const char* folder : {"config", "data", "cache", "runtime"}) {
        QDir().mkpath(root + QLatin1Char('/') + QLatin1String(folder));
    }
    // Home and XDG lookups made from here on lead into the temporary folder.
    qputenv("HOME", root.toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/cache")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (root + QStringLiteral("/runtime")).toUtf8());
    P_Install_Message_Service(&gMessages);
    gClock.P_Set(QDateTime(QDate(2013, 12, 19), QTime(14, 30, 0)));
    P_Install_Clock(&gClock);
    // Both globals come from the fixed clock, so they name the same moment in every run.
    gNow = gClock.F_Now();
    gNow_UnixTime = F_UnixTime_From_DateTime(gNow);
}

QString F_Folder()
{
    return gFolder->path() + QLatin1Char('/');
}

int F_Take_Message_Count()
{
    // Counted before the reset, which starts the next count.
    const int count = static_cast<int>(gMessages.aShown().size());
    gMessages.P_Reset();
    return count;
}

QByteArray F_Bytes(const uint8_t* xcData, size_t xcSize)
{
    return QByteArray(reinterpret_cast<const char*>(xcData), static_cast<qsizetype>(xcSize));
}

QString F_Text(const uint8_t* xcData, size_t xcSize)
{
    // Invalid UTF-8 becomes replacement characters, so the text need not convert back to the
    // input's bytes.
    return QString::fromUtf8(reinterpret_cast<const char*>(xcData), static_cast<qsizetype>(xcSize));
}

void P_Fail(const char* xcOracle, const QString& xcExpected, const QString& xcActual)
{
    std::fprintf(stderr, "Oracle failed: %s\n", xcOracle);
    // P_Check passes two null texts and prints no values; P_Check_Equal's differing texts are
    // never both null, since null equals empty.
    if (!xcExpected.isNull() || !xcActual.isNull()) {
        std::fprintf(stderr, "  expected: %s\n  actual:   %s\n", qPrintable(xcExpected), qPrintable(xcActual));
    }
    std::abort();
}

}  // namespace vnfuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vnfuzz::P_Prepare_Environment();
    return 0;
}
