#pragma once
// TvnStatusBar_Keyboard_State_Panel_Style: the lock-key indicators CAPS, NUM, SCRL and INS/OVR side by side, each
// in its own framed cell (unless FullRect), the caption in the active colour while the key is on. The panel's
// width follows the captions (the style is not sizable); with no key shown it is 50 pixels wide and draws nothing.
// A notifier reads the keys every 100 ms and relays out the bar when one of them changed.

#include "windows/statusbar/status_bar_panel_style.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QBasicTimer;
class QFontMetrics;

using TvnStatusBar_KeyboardStates = QSet<TvnStatusBar_KeyboardState>;

// The look of one key's cell.
class TvnStatusBar_KeyStateAppearance
{
public:
    TvnStatusBar_KeyStateAppearance(TvnStatusBar_KeyboardState xcId, int xcCode, TColor xcActiveFontColor,
                                    const QString& xcActiveCaption, const QString& xcInactiveCaption);
    virtual ~TvnStatusBar_KeyStateAppearance() = default;

    TvnStatusBar_KeyboardState Id() const { return fId; }
    int Code() const { return fCode; }
    TColor ActiveFontColor() const { return fActiveFontColor; }
    void setActiveFontColor(TColor xcValue);
    TColor InactiveFontColor() const { return fInactiveFontColor; }
    void setInactiveFontColor(TColor xcValue);
    const QString& ActiveCaption() const { return fActiveCaption; }
    void setActiveCaption(const QString& xcValue);
    const QString& InactiveCaption() const { return fInactiveCaption; }
    void setInactiveCaption(const QString& xcValue);
    const std::function<void()>& OnChange() const { return fOnChange; }
    void setOnChange(std::function<void()> xcEvent) { fOnChange = std::move(xcEvent); }

    // Copies colours and captions.
    void Assign(const TvnStatusBar_KeyStateAppearance& xcSource);
    // The wider of the two captions + 4.
    int GetRectWidth(const QFontMetrics& xcMetrics) const;

protected:
    // Raises OnChange.
    virtual void AppearanceChanged();

private:
    TvnStatusBar_KeyboardState fId;
    int fCode;
    TColor fActiveFontColor;
    TColor fInactiveFontColor = clBtnShadow;
    QString fActiveCaption;
    QString fInactiveCaption;
    std::function<void()> fOnChange;
};

// One key that the notifier watches, with the low byte of its state when last read.
struct TvnStatusBar_KeyboardStateWatchedKey
{
    int FKeyCode = 0;
    quint8 FKeyState = 0;
};

// Reads the watched keys every 100 ms and runs the change handler when any of them changed.
class TvnStatusBar_KeyboardStateNotifier : public QObject
{
    Q_OBJECT

public:
    explicit TvnStatusBar_KeyboardStateNotifier(std::function<void()> xcOn_Change);
    ~TvnStatusBar_KeyboardStateNotifier() override;

    // Watches the key (again, at the end of the list), reading its current state.
    void SubScribeKey(int xcKey_Code);
    // Stops watching the first key of that code.
    void UnSubScribeKey(int xcKey_Code);
    const std::vector<TvnStatusBar_KeyboardStateWatchedKey>& Keys() const { return fKeys; }
    // One reading of the keys (what the timer runs).
    void P_Check_Keys();

protected:
    void timerEvent(QTimerEvent* xcEvent) override;

private:
    std::vector<TvnStatusBar_KeyboardStateWatchedKey> fKeys;
    std::function<void()> fOn_Change;
    std::unique_ptr<QBasicTimer> fTimer;
};

class TvnStatusBar_Keyboard_State_Panel_Style : public TvnStatusBar_Panel_Style
{
public:
    // All four keys shown, the four appearances, a notifier watching the four keys.
    explicit TvnStatusBar_Keyboard_State_Panel_Style(TvnStatusBar_Panel* xcOwner);
    ~TvnStatusBar_Keyboard_State_Panel_Style() override;

    static TvnStatusBar_Panel_Style_ClassRef ClassRef();
    TvnStatusBar_Panel_Style_ClassRef StyleClass() const override { return ClassRef(); }

    bool FullRect() const { return fFullRect; }
    void setFullRect(bool xcValue);
    const TvnStatusBar_KeyboardStates& KeyboardStates() const { return fKeyboardStates; }
    void setKeyboardStates(const TvnStatusBar_KeyboardStates& xcValue);
    TvnStatusBar_KeyStateAppearance* CapsLockKeyAppearance() const { return fKeyInfos[0].get(); }
    TvnStatusBar_KeyStateAppearance* NumLockKeyAppearance() const { return fKeyInfos[1].get(); }
    TvnStatusBar_KeyStateAppearance* ScrollLockKeyAppearance() const { return fKeyInfos[2].get(); }
    TvnStatusBar_KeyStateAppearance* InsertKeyAppearance() const { return fKeyInfos[3].get(); }
    TvnStatusBar_KeyboardStateNotifier* Notifier() const { return fNotifier.get(); }

    bool IsSizable() const override { return false; }
    void CopyFrom(const TvnStatusBar_Panel_Style& xcStyle) override;
    void PaintContent(QPainter& xvCanvas, const QRect& xcR, const TvnStatusBar_Painter* xcPainter) override;
    int DefaultMinWidth() const override;
    bool DrawsOwnBorders() const override { return !fFullRect; }
    void RestoreDefaults() override;

    // The caption shown for the key now (active or inactive by the key's state).
    QString F_Caption(TvnStatusBar_KeyboardState xcKey) const;

private:
    bool F_Is_Key_Active(const TvnStatusBar_KeyStateAppearance& xcKey) const;

    bool fFullRect = false;
    TvnStatusBar_KeyboardStates fKeyboardStates;
    std::array<std::unique_ptr<TvnStatusBar_KeyStateAppearance>, 4> fKeyInfos;
    std::unique_ptr<TvnStatusBar_KeyboardStateNotifier> fNotifier;
};
