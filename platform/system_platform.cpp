/*
 * Carries out desktop requests by handing each one to Qt, D-Bus, a signal or a helper function,
 * and keeps no state between calls. The two D-Bus requests block the calling thread until a reply
 * or a timeout, and only a normal reply counts as success. The hosts write differs: it returns a
 * run object and passes on a callback for its end.
 */
#include "platform/system_platform.h"

#include "platform/proc_processes.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <utility>
#include <sys/types.h>

bool TSystem_Platform::F_Start_Program(const QString& xcd_File, const QStringList& xcArguments)
{
    return QProcess::startDetached(xcd_File, xcArguments);
}

bool TSystem_Platform::F_Open_Url(const QUrl& xcUrl)
{
    return QDesktopServices::openUrl(xcUrl);
}

bool TSystem_Platform::F_Show_In_File_Manager(const QStringList& xcPaths)
{
    if (xcPaths.isEmpty()) {
        return false;
    }
    QStringList uris;
    for (const QString& path : xcPaths) {
        uris.append(QUrl::fromLocalFile(path).toString());
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes the list of URIs and then a startup id, in this order.
    call << uris << QString();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
    if (reply.type() == QDBusMessage::ReplyMessage) {
        return true;
    }
    // After an error or 3 seconds without a reply only the first path's folder is opened: for
    // /tmp/a/b.txt that is /tmp/a, with nothing selected.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(xcPaths.first()).absolutePath()));
}

bool TSystem_Platform::F_Move_To_Trash(const QString& xcPath)
{
    return QFile::moveToTrash(xcPath);
}

QList<TProcess_Info> TSystem_Platform::F_Processes()
{
    return F_Proc_Processes();
}

QString TSystem_Platform::F_Process_Path(qint64 xcPid)
{
    return F_Proc_Executable_Path(xcPid);
}

bool TSystem_Platform::F_Kill_Process(qint64 xcPid)
{
    // kill reads 0 and negative numbers as process groups, and -1 as every process it may signal,
    // so they are turned away first.
    return xcPid > 0 && ::kill(static_cast<pid_t>(xcPid), SIGKILL) == 0;
}

bool TSystem_Platform::F_Power_Off(bool xcIs_Restart)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"),
        xcIs_Restart ? QStringLiteral("Reboot") : QStringLiteral("PowerOff"));
    // This is logind's interactive flag: with false, a request that needs authentication fails
    // instead of prompting.
    call << false;
    const QDBusMessage reply = QDBusConnection::systemBus().call(call, QDBus::Block, 5000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

std::unique_ptr<IHosts_Write_Run> TSystem_Platform::F_Start_Write_Hosts_As_Administrator(
    const QString& xcd_File, const QByteArray& xcRequest, TOn_Hosts_Write_End xcOn_End,
    TRecord_Hosts_Write& xvNot_Started)
{
    if (QFileInfo(xcd_File).absoluteFilePath() != cd_System_Hosts_File) {
        xvNot_Started = {TEnum_Hosts_Write_Result::hwr_Not_Available, QString()};
        return nullptr;
    }
    const QString d_writer = QCoreApplication::applicationDirPath() + QLatin1Char('/') + cHosts_Writer_Name;
    return F_Start_Privileged_Hosts_Writer(cd_Pkexec, d_writer, xcRequest, std::move(xcOn_End), xvNot_Started);
}
