#pragma once
// The platform of this desktop: QProcess and QDesktopServices for programs and addresses, the freedesktop file
// manager interface over D-Bus, QFile::moveToTrash, /proc for processes, logind for power-off,
// pkexec for the privileged hosts writer beside the program's executable.

#include "platform/platform.h"

class TSystem_Platform : public IPlatform
{
public:
    bool F_Start_Program(const QString& xcd_File, const QStringList& xcArguments) override;
    bool F_Open_Url(const QUrl& xcUrl) override;
    bool F_Show_In_File_Manager(const QStringList& xcPaths) override;
    bool F_Move_To_Trash(const QString& xcPath) override;
    QList<TProcess_Info> F_Processes() override;
    QString F_Process_Path(qint64 xcPid) override;
    bool F_Kill_Process(qint64 xcPid) override;
    bool F_Power_Off(bool xcIs_Restart) override;
    std::unique_ptr<IHosts_Write_Run> F_Start_Write_Hosts_As_Administrator(const QString& xcd_File,
                                                                           const QByteArray& xcRequest,
                                                                           TOn_Hosts_Write_End xcOn_End,
                                                                           TRecord_Hosts_Write& xvNot_Started) override;
};
