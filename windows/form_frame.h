#pragma once
// TvnForm: the frame that every form of the program carries (component name "vnForm_Main"). Besides the frame
// mechanics of TvnForm_Basic it keeps the window's type and size, the title, two small progress bars in the title
// bar and the frame's blink animator.

#include "controls/progress_bar.h"
#include "core/enums.h"
#include "windows/form_frame_basic.h"

#include <QPointer>
#include <memory>

class IBlink_Animator;

class TvnForm : public TvnForm_Basic
{
    Q_OBJECT

public:
    // The frame of the form with its blink animator; type wt_Default, size ws_800x600 (stored, the form keeps its
    // size), height type bt_No_Use.
    explicit TvnForm(QWidget* xcForm);
    ~TvnForm() override;

    TEnum_Window_Type aWindow_Type() const { return fWindow_Type; }
    // Stored only.
    void P_Set_Window_Type(TEnum_Window_Type xcValue) { fWindow_Type = xcValue; }
    TEnum_Window_Size aWindow_Size() const { return fWindow_Size; }
    // Stores the size and gives the form the width and height that the size's name carries.
    void P_Set_Window_Size(TEnum_Window_Size xcValue);
    // The form's width and height; 0 without a form.
    int aForm_Width() const;
    void P_Set_Form_Width(int xcValue);
    int aForm_Height() const;
    void P_Set_Form_Height(int xcValue);
    // Kept for the form designer only: at run time writing it changes nothing.
    TEnum_Body_Type aWindow_Height_Type() const { return fWindow_Height_Type; }
    void P_Set_Window_Height_Type(TEnum_Body_Type) {}

    QWidget* aForm() const { return aOwner_Form(); }
    // The title bar's two progress bars while they are shown; nullptr otherwise.
    TvnProgressBar* avnProgressBar() const { return fvnProgressBar; }
    TvnProgressBar* avnProgressBar_2() const { return fvnProgressBar_2; }
    IBlink_Animator& avnBlink() const { return *fvnBlink; }

    const QString& aTitle() const { return fTitle; }
    // Sets the caption (title bar text and form caption) and keeps the title.
    void P_Set_Title(const QString& xcTitle);

    // The first progress bar of the title bar, made when missing (at its left end, top 1, 40 wide, the bar's
    // height - 4 high, minimum 0, showing its position); then, made or not, position 0 and the maximum, style and
    // step given, shown. nullptr for a frame without a title bar.
    TvnProgressBar* F_Create_vnProgressBar(int xcMaximum, quint16 xcStep,
                                           TEnum_Progress_Design_Style xcProgress_Design_Style);
    // The same for the second progress bar, in the same place.
    TvnProgressBar* F_Create_vnProgressBar_2(int xcMaximum, quint16 xcStep,
                                             TEnum_Progress_Design_Style xcProgress_Design_Style);
    // Hides each progress bar that is shown and forgets it; the title bar keeps owning it.
    void P_Hide_vnProgressBar();

private:
    TvnProgressBar* F_Prepare_Progress_Bar(QPointer<TvnProgressBar>& xvBar, int xcMaximum, quint16 xcStep,
                                           TEnum_Progress_Design_Style xcProgress_Design_Style);

    TEnum_Window_Type fWindow_Type = TEnum_Window_Type::wt_Default;
    TEnum_Window_Size fWindow_Size = TEnum_Window_Size::ws_800x600;
    TEnum_Body_Type fWindow_Height_Type = TEnum_Body_Type::bt_No_Use;
    QPointer<TvnProgressBar> fvnProgressBar;
    QPointer<TvnProgressBar> fvnProgressBar_2;
    std::unique_ptr<IBlink_Animator> fvnBlink;
    QString fTitle;
};
