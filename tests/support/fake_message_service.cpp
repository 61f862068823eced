#include "tests/support/fake_message_service.h"

namespace vntest {

int TFake_Message_Service::F_ShowModal(const TRecord_Message& xcRecord)
{
    fShown.append(xcRecord);
    return fAnswers.isEmpty() ? fDefault_Answer : fAnswers.dequeue();
}

void TFake_Message_Service::P_Queue_Answers(std::initializer_list<int> xcAnswers)
{
    for (int answer : xcAnswers) {
        fAnswers.enqueue(answer);
    }
}

void TFake_Message_Service::P_Reset()
{
    fShown.clear();
    fAnswers.clear();
    fDefault_Answer = mrNone;
}

QStringList TFake_Message_Service::F_Texts() const
{
    QStringList texts;
    for (const TRecord_Message& record : fShown) {
        texts.append(record._Text);
    }
    return texts;
}

}  // namespace vntest
