#pragma once
// Fakes and helpers of the text-control tests: a bound button that records its clicks, a form that counts the
// Enter keys reaching it, and typing a text key by key.

#include "controls/labelled_control.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

namespace vntest {

// A bound button: records who clicked it in place of the user.
class TFake_Enter_Target : public QPushButton, public IEnter_Target
{
public:
    using QPushButton::QPushButton;
    void P_Click_From(QObject* xcSender) override { aSenders.append(xcSender); }

    QList<QObject*> aSenders;
};

// Counts the Enter keys that reach the object it watches.
class TEnter_Counter : public QObject
{
public:
    int aCount = 0;

protected:
    bool eventFilter(QObject*, QEvent* xcEvent) override
    {
        if (xcEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(xcEvent)->key() == Qt::Key_Return) {
            ++aCount;
        }
        return false;
    }
};

// Types the text character by character, each as the key press that gives it.
inline void P_Type_Text(QWidget* xcWidget, const QString& xcText)
{
    for (const QChar character : xcText) {
        const int key = character.unicode() < 128 ? character.toUpper().unicode() : int(Qt::Key_unknown);
        QTest::sendKeyEvent(QTest::Click, xcWidget, Qt::Key(key), QString(character), Qt::NoModifier);
    }
}

}  // namespace vntest
