/*
 * Answers key-state queries through a replaceable reader. F_Key_State asks F_Reader on each call,
 * which prefers an installed reader and otherwise creates the system reader on first use. That
 * reader looks up the lock lights afresh for each query, but has to keep a running state for
 * Insert, fed by an event filter on the application.
 */
#include "windows/statusbar/keyboard_key_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>

namespace {

// The lock keys from the keyboard lights; Insert from the Insert presses the application sees (each press toggles).
class TSystem_Keyboard_Key_State : public QObject, public IKeyboard_Key_State
{
public:
    quint16 F_Key_State(int xcKey_Code) override
    {
        switch (xcKey_Code) {
        case VK_CAPITAL:
            return F_Is_Light_On(QStringLiteral("capslock")) ? 1 : 0;
        case VK_NUMLOCK:
            return F_Is_Light_On(QStringLiteral("numlock")) ? 1 : 0;
        case VK_SCROLL:
            return F_Is_Light_On(QStringLiteral("scrolllock")) ? 1 : 0;
        case VK_INSERT:
            // Watching starts with the first query for Insert, and the state counts from off.
            P_Watch_Insert_Key();
            return fIs_Insert_Toggled ? 1 : 0;
        default:
            return 0;
        }
    }

protected:
    bool eventFilter(QObject* xcWatched, QEvent* xcEvent) override
    {
        if (xcEvent->type() == QEvent::KeyPress) {
            const auto* lKey = static_cast<QKeyEvent*>(xcEvent);
            // A key event reaches the filter once per widget it passes; one press toggles once.
            if (lKey->key() == Qt::Key_Insert && !lKey->isAutoRepeat() && lKey->timestamp() != fLast_Insert_Time) {
                fLast_Insert_Time = lKey->timestamp();
                fIs_Insert_Toggled = !fIs_Insert_Toggled;
            }
        }
        // The base filter returns false, so the key press still reaches its widget.
        return QObject::eventFilter(xcWatched, xcEvent);
    }

private:
    static bool F_Is_Light_On(const QString& xcName)
    {
        const QDir lLeds(QStringLiteral("/sys/class/leds"));
        for (const QString& lEntry : lLeds.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            // An entry such as input3::capslock matches capslock. With several keyboards, one lit
            // light is enough; without a matching entry the key counts as off.
            if (!lEntry.endsWith(QStringLiteral("::") + xcName))
                continue;
            QFile lFile(lLeds.filePath(lEntry + QStringLiteral("/brightness")));
            if (lFile.open(QIODevice::ReadOnly) && lFile.readAll().trimmed().toInt() > 0)
                return true;
        }
        return false;
    }

    void P_Watch_Insert_Key()
    {
        // Without an application object the flag stays false, so a later query tries again.
        if (fIs_Watching || !QCoreApplication::instance())
            return;
        fIs_Watching = true;
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool fIs_Watching = false;
    bool fIs_Insert_Toggled = false;
    quint64 fLast_Insert_Time = 0;
};

IKeyboard_Key_State* gInstalled_Reader = nullptr;

IKeyboard_Key_State& F_Reader()
{
    if (gInstalled_Reader)
        return *gInstalled_Reader;
    // Never deleted, so the reader outlives the application object it filters for.
    static TSystem_Keyboard_Key_State* sSystem_Reader = new TSystem_Keyboard_Key_State;
    return *sSystem_Reader;
}

} // namespace

void P_Install_Keyboard_Key_State(IKeyboard_Key_State* xcReader)
{
    // The caller must keep xcReader alive until it installs another reader or nullptr.
    gInstalled_Reader = xcReader;
}

quint16 F_Key_State(int xcKey_Code)
{
    return F_Reader().F_Key_State(xcKey_Code);
}
