#pragma once
// What a screen reader finds in a window: its accessible tree walked from the window down. A control that a user
// can work (a button, a field, a box, a list, a tab, a link, a menu entry) needs a name to be read out; the rows
// inside a list, table or tree are that control's content.

#include "core/language_files.h"
#include "core/words.h"

#include <QAccessible>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace vntest {

struct TAccessible_Walk
{
    int _Interactive = 0;  // shown interactive controls, named or not
    QStringList _Unnamed;  // of those, the ones without a name, each as "role class 'object name'"
};

inline void P_Walk_Accessible(QAccessibleInterface* xcInterface, TAccessible_Walk& xvWalk, int xcDepth = 0)
{
    static const QSet<QAccessible::Role> cInteractive = {
        QAccessible::PushButton,   QAccessible::CheckBox,   QAccessible::RadioButton,    QAccessible::ComboBox,
        QAccessible::EditableText, QAccessible::SpinBox,    QAccessible::Slider,         QAccessible::Dial,
        QAccessible::PageTab,      QAccessible::Link,       QAccessible::ButtonMenu,     QAccessible::ButtonDropDown,
        QAccessible::ButtonDropGrid, QAccessible::HotkeyField, QAccessible::List,        QAccessible::Table,
        QAccessible::Tree,         QAccessible::MenuItem,
    };
    if (xcInterface == nullptr || !xcInterface->isValid() || xcDepth > 64 || xcInterface->state().invisible) {
        return;
    }
    const QAccessible::Role role = xcInterface->role();
    if (cInteractive.contains(role)) {
        ++xvWalk._Interactive;
        if (xcInterface->text(QAccessible::Name).trimmed().isEmpty()) {
            const QObject* object = xcInterface->object();
            xvWalk._Unnamed.append(
                QStringLiteral("%1 %2 '%3'")
                    .arg(QString::number(role, 16),
                         object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("-"),
                         object ? object->objectName() : QString()));
        }
    }
    if (role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree) {
        return;
    }
    for (int index = 0; index < xcInterface->childCount(); ++index) {
        P_Walk_Accessible(xcInterface->child(index), xvWalk, xcDepth + 1);
    }
}

// The words the program ships in its first language, in place of a test's own word table: the names a screen
// reader finds are the program's.
inline void P_Load_Program_Words()
{
    P_Set_Word_Table({});
    P_Load_Shipped_Words(QStringLiteral("Korean"));
}

inline TAccessible_Walk F_Walk_Accessible(QWidget* xcWindow)
{
    TAccessible_Walk walk;
    P_Walk_Accessible(QAccessible::queryAccessibleInterface(xcWindow), walk);
    return walk;
}

}  // namespace vntest
