#include "core/file_deletion.h"

#include "core/message_functions.h"
#include "core/path_functions.h"
#include "core/program_functions.h"
#include "core/words.h"
#include "platform/platform.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {
const QString cKill_Question = QStringLiteral("현재 파일이 실행중입니다.\r\n강제로 실행을 중지하고 삭제 할까요 ?");
const QString cRetry_Question = QStringLiteral("강제 종료에 실패했습니다.\r\n다시 시도할까요 ?");
constexpr unsigned long cWait_After_First_Kill_ms = 500;
constexpr unsigned long cWait_After_Later_Kill_ms = 1000;

bool F_Is_Running(const QString& xcd_File)
{
    return F_Is_Running_Program(xcd_File, false);
}

void P_Stop_n_Wait(const QString& xcd_File, unsigned long xcWait_ms)
{
    F_Kill_Program(xcd_File);
    QThread::msleep(xcWait_ms);
}

int F_Remove(const QString& xcd_File)
{
    return QFile::remove(xcd_File) ? cDelete_Done : cDelete_Failed;
}

// Asks while the file runs: OK checks again, No stops the program, any other answer cancels. Whether it ended
// with the program no longer running.
bool F_Is_Stopped_By_Question(const QString& xcd_File)
{
    TRecord_Message record;
    record._Button_Type = TEnum_Message_Button_Type::bt_YesNoCancel;
    record._Caption_For_Button_OK = F_Word(QStringLiteral("WD0300"));
    record._Caption_For_Button_No = F_Word(QStringLiteral("WD0311"));
    record._Caption_For_Button_Cancel = F_Word(QStringLiteral("WD0264"));
    record._Text = F_Word(QStringLiteral("WD0833")) + QStringLiteral("\r\n") + F_Word(QStringLiteral("WD0834"));
    record._Is_Auto_Terminate = true;
    while (F_Is_Running(xcd_File)) {
        const int answer = F_Show_Message_Record(record);
        if (answer == mrNo) {
            P_Stop_n_Wait(xcd_File, cWait_After_First_Kill_ms);
        } else if (answer != mrOk) {
            return false;
        }
    }
    return true;
}
}  // namespace

bool F_Delete_To_Recycle_Bin(const QString& xcPath)
{
    try {
        return F_Platform().F_Move_To_Trash(F_Arrange_Last_Backslash(xcPath, false));
    } catch (...) {
        return false;
    }
}

int F_Delete_File_With_Kill_Process(const QString& xcd_File, bool xcIs_Ask)
{
    if (!QFileInfo(xcd_File).isFile()) {
        return cDelete_No_File;
    }
    if (xcIs_Ask && !F_Show_Delete_Question(nullptr, 2)) {
        return cDelete_Cancelled;
    }
    bool is_first_try = true;
    while (F_Is_Running(xcd_File)) {
        if (!xcIs_Ask) {
            return cDelete_Running_Not_Asked;
        }
        if (is_first_try) {
            if (!F_Show_Question(cKill_Question)) {
                return cDelete_Cancelled;
            }
            P_Stop_n_Wait(xcd_File, cWait_After_First_Kill_ms);
            is_first_try = false;
        } else {
            if (!F_Show_Question(cRetry_Question)) {
                return cDelete_Could_Not_Stop;
            }
            P_Stop_n_Wait(xcd_File, cWait_After_Later_Kill_ms);
        }
    }
    return F_Remove(xcd_File);
}

int F_Delete_File_With_Question(const QString& xcd_File, bool xcIs_Ask)
{
    if (!QFileInfo(xcd_File).isFile()) {
        return cDelete_No_File;
    }
    if (xcIs_Ask && !F_Is_Stopped_By_Question(xcd_File)) {
        return cDelete_Cancelled;
    }
    const int result = F_Remove(xcd_File);
    if (result == cDelete_Failed && xcIs_Ask) {
        F_Show_Message(F_Word(QStringLiteral("WD0838")), nullptr, true);
    }
    return result;
}
