#pragma once
// The state of the lock keys as the keyboard-state panels read it: the low byte is 1 while the key is toggled on
// (Caps Lock, Num Lock, Scroll Lock lit; Insert switched to overwrite), else 0. Key codes are the original
// platform's virtual-key codes: 20 Caps Lock, 144 Num Lock, 145 Scroll Lock, 45 Insert.
//
// The default reader takes the three lock keys from the keyboard lights of the system (/sys/class/leds) and the
// Insert state from the Insert key presses that the application has seen. Tests install a reader of their own.

#include <QtGlobal>

inline constexpr int VK_CAPITAL = 20;
inline constexpr int VK_NUMLOCK = 144;
inline constexpr int VK_SCROLL = 145;
inline constexpr int VK_INSERT = 45;

class IKeyboard_Key_State
{
public:
    virtual ~IKeyboard_Key_State() = default;
    virtual quint16 F_Key_State(int xcKey_Code) = 0;
};

// Installs the reader (not owned); nullptr restores the default reader.
void P_Install_Keyboard_Key_State(IKeyboard_Key_State* xcReader);
quint16 F_Key_State(int xcKey_Code);
