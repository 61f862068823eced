#pragma once
// A platform that records what the program asks of the desktop (launches, addresses, the file manager, the
// trash, power-off, the privileged hosts writer) instead of doing it. Processes are the real ones, so tests can start a child and find,
// test and stop it.

#include "platform/system_platform.h"

#include <list>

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
    // Records the request. While aIs_Hosts_Writer_There is false the writer counts as missing: nothing starts and
    // the answer is hwr_Not_Available. Otherwise the write waits until the test ends it (P_End_Hosts_Write).
    std::unique_ptr<IHosts_Write_Run> F_Start_Write_Hosts_As_Administrator(const QString& xcd_File,
                                                                           const QByteArray& xcRequest,
                                                                           TOn_Hosts_Write_End xcOn_End,
                                                                           TRecord_Hosts_Write& xvNot_Started) override;
    // Ends the oldest waiting write with the answer, as the event loop would tell it; an answer of hwr_Written first
    // writes the request's section into the file, as the writer would. Whether a write was waiting (a run that its
    // owner dropped waits no longer).
    bool F_End_Hosts_Write(const TRecord_Hosts_Write& xcAnswer);
    // How many writes wait for their end.
    int F_Waiting_Hosts_Writes() const { return static_cast<int>(fWaiting_Hosts_Writes.size()); }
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
    bool aIs_Hosts_Writer_There = false;
    // What opening an address or showing files answers: false stands for a desktop without a handler.
    bool aOpen_Result = true;

private:
    struct TWaiting_Hosts_Write
    {
        quint64 _Number = 0;
        QString _d_File;
        QByteArray _Request;
        TOn_Hosts_Write_End _On_End;
    };
    class THosts_Write_Run;

    std::list<TWaiting_Hosts_Write> fWaiting_Hosts_Writes;
    quint64 fLast_Hosts_Write_Number = 0;
};

}  // namespace vntest
