#pragma once
// Another program running beside the test program: the test peer (tests/services/peer/test_peer.cpp) or the
// program itself, started with the test's environment. While the test waits for it, the test program's event
// loop runs, so that its own windows answer the other program.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace vntest {

class TPeer_Process
{
public:
    // Starts the test peer with the arguments.
    explicit TPeer_Process(const QStringList& xcArguments);
    // Starts the program file with the arguments.
    TPeer_Process(const QString& xcd_Program, const QStringList& xcArguments);
    ~TPeer_Process();
    TPeer_Process(const TPeer_Process&) = delete;
    TPeer_Process& operator=(const TPeer_Process&) = delete;

    // Waits until the program has written the line; False when it did not within the time.
    bool F_Wait_For_Line(const QString& xcLine, int xcTimeout_ms = 10000);
    // Waits until the program has ended; False when it did not within the time.
    bool F_Wait_For_End(int xcTimeout_ms = 10000);
    // The lines written so far.
    QStringList F_Lines();
    int F_Exit_Code() const { return fProcess.exitCode(); }
    // Ends the program at once, as a crash or kill -9 would, and waits for it.
    void P_Kill();

private:
    void P_Read_Lines();

    QProcess fProcess;
    QStringList fLines;
};

}  // namespace vntest
