#include "platform/privileged_hosts_write.h"

#include <QFileInfo>
#include <QProcess>

namespace {
constexpr int cPkexec_Dismissed = 126;
constexpr int cPkexec_Not_Authorised = 127;
}  // namespace

TRecord_Hosts_Write F_Hosts_Write_Result(int xcExit_Code, const QByteArray& xcError_Output)
{
    using enum TEnum_Hosts_Write_Result;
    const QString output = QString::fromLocal8Bit(xcError_Output).trimmed();
    switch (xcExit_Code) {
    case 0: return {hwr_Written, QString()};
    case cPkexec_Dismissed: return {hwr_Cancelled, output};
    case cPkexec_Not_Authorised:
        // pkexec says which in its error output alone.
        return {output.contains(QLatin1String("authentication agent"), Qt::CaseInsensitive) ? hwr_No_Agent
                                                                                              : hwr_Not_Authorised,
                output};
    default:
        return {hwr_Refused, output.isEmpty() ? QStringLiteral("exit code %1").arg(xcExit_Code)
                                              : output.section(QLatin1Char('\n'), -1)};
    }
}

TRecord_Hosts_Write F_Run_Privileged_Hosts_Writer(const QString& xcd_Pkexec, const QString& xcd_Writer,
                                                  const QByteArray& xcRequest)
{
    using enum TEnum_Hosts_Write_Result;
    for (const QString& d_file : {xcd_Pkexec, xcd_Writer}) {
        if (!QFileInfo(d_file).isExecutable()) {
            return {hwr_Not_Available, QStringLiteral("%1 is missing").arg(d_file)};
        }
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(xcd_Pkexec, {xcd_Writer});
    if (!process.waitForStarted(-1)) {
        return {hwr_Not_Available, process.errorString()};
    }
    process.write(xcRequest);
    process.closeWriteChannel();
    // The authentication dialog may stand for as long as the user takes.
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit) {
        return {hwr_Refused, process.errorString()};
    }
    return F_Hosts_Write_Result(process.exitCode(), process.readAllStandardError());
}
