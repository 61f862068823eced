#pragma once
// The event types of the controls: optional handlers that a form assigns; a control checks that one is set
// before raising it.

#include <QString>
#include <QtCore/qnamespace.h>
#include <functional>

class QObject;

using TEvent_For_None = std::function<void()>;
using TEvent_For_String = std::function<void(const QString& xcText)>;
// An event that names the control that raised it.
using TNotifyEvent = std::function<void(QObject* xcSender)>;
// A question to the form: the form sets the answer (a veto sets True to allow).
using TEvent_for_Var_Boolean = std::function<void(bool& xvValue)>;
// A mouse press, move or release on a control: the button, the modifier keys and the point in the control.
using TMouseEvent = std::function<void(QObject* xcSender, Qt::MouseButton xcButton, Qt::KeyboardModifiers xcShift,
                                       int xcX, int xcY)>;
