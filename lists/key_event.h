#pragma once
// The program-wide key bindings. Each binding ties a virtual-key code (the original platform's codes: F5 116,
// Insert 45, F2 113, letters their capital's code) to a handler, either for the whole program or only while its
// tab sheet is the active page of its page control. Every key pressed without Ctrl on a base form reaches the one
// set of bindings, gvnKey_Event, through the window framework's hook; a key is never consumed by a binding.

#include "core/data_classes.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

class QKeyEvent;

class TvnKey_Event : public QObject
{
    Q_OBJECT

public:
    explicit TvnKey_Event(QObject* xcOwner = nullptr);
    // The bindings go with the set; when it is gvnKey_Event, the global and the base forms' hook are cleared.
    ~TvnKey_Event() override;

    // Appends a binding.
    void P_Add(const TData_Key& xcData_Key);
    // Runs, in registration order, every binding of the key that has a handler: a program-wide one always, any
    // other only while its tab sheet is the active page of its page control. The key is left unchanged.
    void P_on_KeyDown(quint16& xvKey);

    int F_Count() const { return static_cast<int>(foList.size()); }

private:
    // A binding and a guard of its tab sheet: a binding whose tab sheet is gone no longer runs.
    struct TBinding
    {
        TData_Key _Data;
        QPointer<QWidget> _TabSheet_Guard;
    };
    std::vector<TBinding> foList;
};

// The one set of the program; nullptr until the data module makes it with F_Create_gvnKey_Event.
inline QPointer<TvnKey_Event> gvnKey_Event;

// Makes gvnKey_Event (owned by xcOwner) and has every base form hand its keys to it.
TvnKey_Event* F_Create_gvnKey_Event(QObject* xcOwner);

// The virtual-key code of a key of a key event; 0 for a key that has none.
quint16 F_Virtual_Key(const QKeyEvent* xcEvent);
