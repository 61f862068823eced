/*
 * Adds window size, title and two small progress bars to the frame of TvnForm_Basic. The size
 * setters resize the form itself, if there is one. Both progress bars go through
 * F_Prepare_Progress_Bar, which makes a bar when none is kept and sets it up anew on each call,
 * until P_Hide_vnProgressBar drops it.
 */
#include "windows/form_frame.h"

#include "controls/control_hooks.h"
#include "controls/progress_bar.h"
#include "core/system_functions.h"
#include "windows/title_bar.h"

TvnForm::TvnForm(QWidget* xcForm) : TvnForm_Basic(xcForm), fvnBlink(F_New_Blink_Animator(this))
{
    setObjectName(QStringLiteral("vnForm_Main"));
}

TvnForm::~TvnForm()
{
    // The progress bars are children of the title bar; deleting them here takes them out of it, so
    // they are not deleted twice. A dropped bar is null, and deleting null does nothing.
    fvnBlink.reset();
    delete fvnProgressBar.data();
    delete fvnProgressBar_2.data();
}

void TvnForm::P_Set_Window_Size(TEnum_Window_Size xcValue)
{
    fWindow_Size = xcValue;
    if (aForm() != nullptr) {
        aForm()->resize(F_Size_From_Window_Size(xcValue));
    }
}

int TvnForm::aForm_Width() const
{
    return aForm() != nullptr ? aForm()->width() : 0;
}

void TvnForm::P_Set_Form_Width(int xcValue)
{
    if (aForm() != nullptr) {
        aForm()->resize(xcValue, aForm()->height());
    }
}

int TvnForm::aForm_Height() const
{
    return aForm() != nullptr ? aForm()->height() : 0;
}

void TvnForm::P_Set_Form_Height(int xcValue)
{
    if (aForm() != nullptr) {
        aForm()->resize(aForm()->width(), xcValue);
    }
}

void TvnForm::P_Set_Title(const QString& xcTitle)
{
    setCaption(xcTitle);
    fTitle = xcTitle;
}

TvnProgressBar* TvnForm::F_Create_vnProgressBar(int xcMaximum, quint16 xcStep,
                                                TEnum_Progress_Design_Style xcProgress_Design_Style)
{
    return F_Prepare_Progress_Bar(fvnProgressBar, xcMaximum, xcStep, xcProgress_Design_Style);
}

TvnProgressBar* TvnForm::F_Create_vnProgressBar_2(int xcMaximum, quint16 xcStep,
                                                  TEnum_Progress_Design_Style xcProgress_Design_Style)
{
    return F_Prepare_Progress_Bar(fvnProgressBar_2, xcMaximum, xcStep, xcProgress_Design_Style);
}

TvnProgressBar* TvnForm::F_Prepare_Progress_Bar(QPointer<TvnProgressBar>& xvBar, int xcMaximum, quint16 xcStep,
                                                TEnum_Progress_Design_Style xcProgress_Design_Style)
{
    if (aTitleBar() == nullptr) {
        return nullptr;
    }
    // Place and size are set only at creation, from the title bar's height at that moment: 26
    // gives a bar 22 high.
    if (xvBar == nullptr) {
        xvBar = new TvnProgressBar(aTitleBar());
        xvBar->setGeometry(0, 1, 40, aTitleBar()->height() - 4);
        xvBar->P_Set_Minimun(0);
        xvBar->P_Set_Show_Type(TEnum_Progress_Show_Type::pst_Number);
    }
    xvBar->P_Set(xcProgress_Design_Style, xcMaximum, xcStep);
    xvBar->show();
    return xvBar;
}

void TvnForm::P_Hide_vnProgressBar()
{
    // The loop runs over the members' addresses because it must clear the members themselves; with
    // the pointer cleared, the next create call builds a new bar.
    for (QPointer<TvnProgressBar>* bar : {&fvnProgressBar, &fvnProgressBar_2}) {
        if (*bar != nullptr) {
            (*bar)->hide();
            *bar = nullptr;
        }
    }
}
