#pragma once
// A platform that records what the program asks of the desktop (launches, addresses, the file manager, the
// trash, power-off, the privileged hosts writer) instead of doing it. Processes are the real ones, so tests can start a child and find,
// test and stop it.

#include "platform/system_platform.h"

namespace vntest {

class TFake_Platform : public TSystem_Platform
{
public:
    struct TLaunch
    {
        QString _d_File;
        QStringList _Arguments;
    };

    bool F_Start_Program(const QString& xcd_File, const QStringList& xcArguments) override;
    bool F_Open_Url(const QUrl& xcUrl) override;
    bool F_Show_In_File_Manager(const QStringList& xcPaths) override;
    bool F_Power_Off(bool xcIs_Restart) override;
    // Records the request and gives the next queued answer (hwr_Not_Available when none is queued); an answer of
    // hwr_Written writes the request's section into the file, as the writer would.
    TRecord_Hosts_Write F_Write_Hosts_As_Administrator(const QString& xcd_File, const QByteArray& xcRequest) override;
    // Records the path, then moves it to the trash of the test's own data folder.
    bool F_Move_To_Trash(const QString& xcPath) override;

    void P_Reset();

    QList<TLaunch> aLaunches;
    QList<QUrl> aOpened_Urls;
    QList<QStringList> aShown_In_File_Manager;
    QList<bool> aPower_Offs;  // one entry per request: whether it asked for a restart
    QStringList aMoved_To_Trash;
    bool aLaunch_Result = true;
    QList<QByteArray> aHosts_Requests;
    QList<TRecord_Hosts_Write> aHosts_Write_Answers;
    // What opening an address or showing files answers: false stands for a desktop without a handler.
    bool aOpen_Result = true;
};

}  // namespace vntest
