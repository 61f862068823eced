#include "lists/key_event.h"

#include "controls/page_control.h"
#include "windows/window_globals.h"

#include <QKeyEvent>

TvnKey_Event::TvnKey_Event(QObject* xcOwner)
    : QObject(xcOwner)
{
}

TvnKey_Event::~TvnKey_Event()
{
    if (gvnKey_Event == this) {
        gvnKey_Event = nullptr;
        gOn_Key_Down_For_Bindings = nullptr;
    }
}

void TvnKey_Event::P_Add(const TData_Key& xcData_Key)
{
    foList.push_back({xcData_Key, xcData_Key._TabSheet});
}

void TvnKey_Event::P_on_KeyDown(quint16& xvKey)
{
    // A handler may add bindings: the ones present when the key came run.
    const std::size_t count = foList.size();
    for (std::size_t index = 0; index < count; ++index) {
        const TBinding binding = foList[index];
        if (binding._Data._Key != xvKey || !binding._Data._On_KeyDown) {
            continue;
        }
        if (binding._Data._Is_For_Application || F_Is_ActivePage_Of_Parent(binding._TabSheet_Guard.data())) {
            binding._Data._On_KeyDown();
        }
    }
}

TvnKey_Event* F_Create_gvnKey_Event(QObject* xcOwner)
{
    gvnKey_Event = new TvnKey_Event(xcOwner);
    gOn_Key_Down_For_Bindings = [](QWidget* /*xcForm*/, QKeyEvent* xcEvent) {
        quint16 key = F_Virtual_Key(xcEvent);
        if (gvnKey_Event && key != 0) {
            gvnKey_Event->P_on_KeyDown(key);
        }
        return false;
    };
    return gvnKey_Event;
}

quint16 F_Virtual_Key(const QKeyEvent* xcEvent)
{
    const int key = xcEvent->key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return static_cast<quint16>(key);  // the same codes as the letters' capitals and the digits
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return static_cast<quint16>(112 + (key - Qt::Key_F1));
    }
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}
