#include "platform/privileged_hosts_write.h"

#include "hosts_writer/hosts_folder_write.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <utility>

namespace {
constexpr int cPkexec_Dismissed = 126;
constexpr int cPkexec_Not_Authorised = 127;
// How long a dropped run waits for a writer that already runs as root (and so cannot be stopped) to end: the
// writer's own input deadline and lock wait are shorter.
constexpr int cDropped_Run_Wait_ms = 10000;

// pkexec and the writer, running beside the event loop.
class TvnPrivileged_Hosts_Run final : public IHosts_Write_Run
{
public:
    explicit TvnPrivileged_Hosts_Run(TOn_Hosts_Write_End xcOn_End)
        : fOn_End(std::make_shared<TOn_Hosts_Write_End>(std::move(xcOn_End)))
    {
    }
    TvnPrivileged_Hosts_Run(const TvnPrivileged_Hosts_Run&) = delete;
    TvnPrivileged_Hosts_Run& operator=(const TvnPrivileged_Hosts_Run&) = delete;

    ~TvnPrivileged_Hosts_Run() override
    {
        fIs_Ended = true;
        if (fProcess.state() != QProcess::NotRunning) {
            fProcess.kill();
            fProcess.waitForFinished(cDropped_Run_Wait_ms);
        }
    }

    void P_Start(const QString& xcd_Pkexec, const QString& xcd_Writer, const QByteArray& xcRequest)
    {
        using enum TEnum_Hosts_Write_Result;
        fProcess.setProcessChannelMode(QProcess::SeparateChannels);
        fProcess.setStandardOutputFile(QProcess::nullDevice());
        QObject::connect(&fProcess, &QProcess::started, &fProcess, [this, xcRequest] {
            fProcess.write(xcRequest);
            fProcess.closeWriteChannel();
        });
        QObject::connect(&fProcess, &QProcess::errorOccurred, &fProcess, [this](QProcess::ProcessError xcError) {
            if (xcError == QProcess::FailedToStart) {
                P_End({hwr_Not_Available, fProcess.errorString()});
            }
        });
        QObject::connect(&fProcess, &QProcess::finished, &fProcess,
                         [this](int xcExit_Code, QProcess::ExitStatus xcStatus) {
                             P_End(xcStatus == QProcess::NormalExit
                                       ? F_Hosts_Write_Result(xcExit_Code, fProcess.readAllStandardError())
                                       : TRecord_Hosts_Write{hwr_Refused, fProcess.errorString()});
                         });
        fProcess.start(xcd_Pkexec, {xcd_Writer});
    }

private:
    // The end is told from a call of its own on the event loop, so that the one told may drop the run (and the
    // process with it) while no signal of the process is being delivered; a run dropped first tells nothing.
    void P_End(const TRecord_Hosts_Write& xcWrite)
    {
        if (std::exchange(fIs_Ended, true)) {
            return;
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [on_End = std::weak_ptr<TOn_Hosts_Write_End>(fOn_End), xcWrite] {
                if (const std::shared_ptr<TOn_Hosts_Write_End> told = on_End.lock()) {
                    (*told)(xcWrite);
                }
            },
            Qt::QueuedConnection);
    }

    QProcess fProcess;
    std::shared_ptr<TOn_Hosts_Write_End> fOn_End;
    bool fIs_Ended = false;
};

// The writer's reason: the last line of its error output, else its exit code.
QString F_Writer_Reason(int xcExit_Code, const QString& xcOutput)
{
    return xcOutput.isEmpty() ? QStringLiteral("exit code %1").arg(xcExit_Code)
                              : xcOutput.section(QLatin1Char('\n'), -1);
}
}  // namespace

TRecord_Hosts_Write F_Hosts_Write_Result(int xcExit_Code, const QByteArray& xcError_Output)
{
    using enum TEnum_Hosts_Write_Result;
    const QString output = QString::fromLocal8Bit(xcError_Output).trimmed();
    switch (xcExit_Code) {
    case static_cast<int>(TEnum_Hosts_Writer_Exit::hwe_Written): return {hwr_Written, QString()};
    case cPkexec_Dismissed: return {hwr_Cancelled, output};
    case cPkexec_Not_Authorised:
        // pkexec says which in its error output alone.
        return {output.contains(QLatin1String("authentication agent"), Qt::CaseInsensitive) ? hwr_No_Agent
                                                                                              : hwr_Not_Authorised,
                output};
    case static_cast<int>(TEnum_Hosts_Writer_Exit::hwe_Busy): return {hwr_Busy, F_Writer_Reason(xcExit_Code, output)};
    case static_cast<int>(TEnum_Hosts_Writer_Exit::hwe_Read_Only):
        return {hwr_Read_Only, F_Writer_Reason(xcExit_Code, output)};
    case static_cast<int>(TEnum_Hosts_Writer_Exit::hwe_Disk_Full):
        return {hwr_Disk_Full, F_Writer_Reason(xcExit_Code, output)};
    default: return {hwr_Refused, F_Writer_Reason(xcExit_Code, output)};
    }
}

std::unique_ptr<IHosts_Write_Run> F_Start_Privileged_Hosts_Writer(const QString& xcd_Pkexec, const QString& xcd_Writer,
                                                                  const QByteArray& xcRequest,
                                                                  TOn_Hosts_Write_End xcOn_End,
                                                                  TRecord_Hosts_Write& xvNot_Started)
{
    for (const QString& d_file : {xcd_Pkexec, xcd_Writer}) {
        if (!QFileInfo(d_file).isExecutable()) {
            xvNot_Started = {TEnum_Hosts_Write_Result::hwr_Not_Available, QStringLiteral("%1 is missing").arg(d_file)};
            return nullptr;
        }
    }
    auto run = std::make_unique<TvnPrivileged_Hosts_Run>(std::move(xcOn_End));
    run->P_Start(xcd_Pkexec, xcd_Writer, xcRequest);
    return run;
}
