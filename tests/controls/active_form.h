#pragma once
// Shows a form and makes it the active window, so that its controls take the focus and the keyboard.

#include <QTest>
#include <QWidget>

inline bool F_Show_Active(QWidget& xvForm)
{
    xvForm.show();
    xvForm.activateWindow();
    return QTest::qWaitForWindowActive(&xvForm);
}
