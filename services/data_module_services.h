#pragma once
// The data module's small services (new record ids are core/unique_id.h): the text-to-speech relay, the balloon hint (installed as the
// controls' balloon-hint seam), the stay-on-top band (installed as the controls' stay-on-top seam) and the sound
// relays.

#include "controls/control_hooks.h"

#include <QPoint>
#include <QString>
#include <memory>

class QAction;
class QLabel;
class QTimer;
class QWidget;

// Sends the text to "Velnor TTS" (event ae_TTS, payload {"Text": text} with the text escaped). The send result.
bool F_Send_Text_To_Speech_Program(const QString& xcText);

// Plays the event sound st_Work_Done.
void P_Play_Sound_Work_Done();

// The check-mark image of a menu item: 5 when checked, -1 for none.
int F_Check_ImageIndex(bool xcIs_Checked);

// Whether the window (nullptr: the main window) is in the stay-on-top band.
bool F_Is_Window_Stay_on_The_Top(QWidget* xcWindow);

// The look of the balloon hint.
enum class TEnum_Balloon_Hint_Style { bhs_Standard, bhs_Balloon };

// The balloon hint: a small window beside a control that hides itself after a time.
class TvnBalloon_Hint : public IBalloon_Hint
{
public:
    // Show delay 0, hide after 1000 ms.
    TvnBalloon_Hint();
    ~TvnBalloon_Hint() override;
    TvnBalloon_Hint(const TvnBalloon_Hint&) = delete;
    TvnBalloon_Hint& operator=(const TvnBalloon_Hint&) = delete;

    int aDelay() const { return fDelay; }
    int aHide_After() const { return fHide_After; }
    void P_Set_Hide_After(int xcMilliseconds) { fHide_After = xcMilliseconds; }
    const QString& aDescription() const { return fDescription; }
    void P_Set_Description(const QString& xcDescription) { fDescription = xcDescription; }
    TEnum_Balloon_Hint_Style aStyle() const { return fStyle; }
    void P_Set_Style(TEnum_Balloon_Hint_Style xcStyle) { fStyle = xcStyle; }
    bool aIs_Showing() const;

    // Shows the description at the screen point (its top-left corner) and starts the hide time.
    void P_Show_Hint(const QPoint& xcScreen_Point);
    void P_Hide_Hint();

    // An empty text clears the description, hides the hint and leaves a hide time of 1000 ms for the next
    // showing; otherwise the balloon shows the text beside the edit's right edge for the given time.
    void P_Show_Balloon_Hint_For_Edit(QWidget* xcEdit, const QString& xcText, int xcMilliseconds) override;
    void P_Hide_Balloon_Hint() override;
    // The menu item's hint for 2000 ms in the standard look, 20 pixels above the point where its menu popped up;
    // nothing for no item.
    void P_Show_MenuItem_Hint(QAction* xcMenuItem);

private:
    int fDelay = 0;
    int fHide_After = 1000;
    QString fDescription;
    TEnum_Balloon_Hint_Style fStyle = TEnum_Balloon_Hint_Style::bhs_Standard;
    std::unique_ptr<QLabel> fWindow;
    std::unique_ptr<QTimer> fHide_Timer;
};

// The data module's balloon hint (nullptr before the main window's creation and after the data module).
inline TvnBalloon_Hint* gBalloonHint = nullptr;

// The stay-on-top band of the program's windows.
class TvnStay_On_Top : public IStay_On_Top
{
public:
    bool F_Is_Stay_on_The_Top(QWidget* xcForm) override;
    // Sets the window's stay-on-top flag; a visible window is shown again without being activated.
    void P_Set_Stay_on_The_Top(QWidget* xcForm, bool xcIs_On_Top) override;
};
