#pragma once
// A scripted message service: records every message record and answers with scripted modal results.

#include "core/message_functions.h"

#include <QList>
#include <QQueue>

namespace vntest {

class TFake_Message_Service : public IMessageService
{
public:
    int F_ShowModal(const TRecord_Message& xcRecord) override;

    // Queues answers given in order; when none is queued the default answer is given.
    void P_Queue_Answers(std::initializer_list<int> xcAnswers);
    void P_Set_Default_Answer(int xcAnswer) { fDefault_Answer = xcAnswer; }
    void P_Reset();

    const QList<TRecord_Message>& aShown() const { return fShown; }
    QStringList F_Texts() const;

private:
    QList<TRecord_Message> fShown;
    QQueue<int> fAnswers;
    int fDefault_Answer = mrNone;
};

}  // namespace vntest
