#include "tests/services/peer_process.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace vntest {

TPeer_Process::TPeer_Process(const QStringList& xcArguments)
    : TPeer_Process(QStringLiteral(VELNOR_TEST_PEER_FILE), xcArguments)
{
}

TPeer_Process::TPeer_Process(const QString& xcd_Program, const QStringList& xcArguments)
{
    fProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    fProcess.start(xcd_Program, xcArguments);
    fProcess.waitForStarted();
}

TPeer_Process::~TPeer_Process()
{
    if (fProcess.state() != QProcess::NotRunning) {
        P_Kill();
    }
}

void TPeer_Process::P_Read_Lines()
{
    while (fProcess.canReadLine()) {
        fLines.append(QString::fromUtf8(fProcess.readLine()).chopped(1));
    }
}

QStringList TPeer_Process::F_Lines()
{
    P_Read_Lines();
    return fLines;
}

bool TPeer_Process::F_Wait_For_Line(const QString& xcLine, int xcTimeout_ms)
{
    const QDeadlineTimer deadline(xcTimeout_ms);
    while (!F_Lines().contains(xcLine)) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        fProcess.waitForReadyRead(10);
    }
    return true;
}

bool TPeer_Process::F_Wait_For_End(int xcTimeout_ms)
{
    const QDeadlineTimer deadline(xcTimeout_ms);
    while (fProcess.state() != QProcess::NotRunning) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        fProcess.waitForFinished(10);
    }
    P_Read_Lines();
    return true;
}

void TPeer_Process::P_Kill()
{
    fProcess.kill();
    fProcess.waitForFinished();
}

}  // namespace vntest
