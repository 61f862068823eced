#pragma once
// TForm_Select_DateTime: the small modal dialog in which the user picks a moment, a date, a time of day, a minute, a
// day, a span or a solar or lunar date for a date/time button (TvnButton of type bt_DateTime). A column spinner with a header button over each
// column, and under the Save button a status bar with a Today button, for the moment and the span a sign that
// tells whether Save will close the dialog, and the chosen value as a hint. The lunar kinds add a solar/lunar
// chooser under the spinner (the dialog is then 270 high). On Save the value is written back into
// the button; Escape or the title bar's close button leave the button as it was. What the dialog decides is in
// windows/select_datetime_values.h.
//
// The date/time buttons reach it through the picker seam of controls/control_hooks.h, which
// P_Install_Select_DateTime fills.

#include "windows/form_mother.h"
#include "windows/select_datetime_values.h"

#include <QList>
#include <memory>

class TvnBasic_Action;
class TvnButton;
class TvnSmoothSpinner;
class TvnStatusBar;
class TvnStatusBar_Text_Panel_Style;

class TForm_Select_DateTime : public TForm_Mother
{
    Q_OBJECT

public:
    // Caption "-", 294 wide; no delayed set-up.
    explicit TForm_Select_DateTime(QWidget* xcParent = nullptr);
    ~TForm_Select_DateTime() override;

    // Shows the dialog over the mother form for the button and the kind, with the start limit (a Unix second the
    // chosen moment must follow; 0 for none); on Save writes the value back into the button. A kind the dialog
    // outside the enumeration, or no button, shows nothing and gives False. True when the user
    // saved.
    static bool F_ShowModal(QWidget* xcMother_Form, const QString& xcTitle, TvnButton* xcvnButton,
                            TEnum_Type_of_Select_DateTime xcType_of_Select_DateTime, qint64 xcLImit_UnixTime);

    // Size limits (at least 250 x 245, 245 high), the base set-up.
    void FormCreate() override;

    TvnSmoothSpinner* avnSmoothSpinner() const { return fvnSmoothSpinner; }
    // The header buttons, left to right.
    const QList<TvnButton*>& aHeader_Buttons() const { return fHeader_Buttons; }
    // The status bar under the Save button.
    TvnStatusBar* avnStatusBar() const;
    // The solar/lunar chooser of the lunar kinds (value 0 solar, 1 lunar); nullptr for the others.
    TvnButton* avnButton_Solar_o_Lunar() const { return fvnButton_Solar_o_Lunar; }
    // The sign panel of the moment and the span kinds; nullptr for the others.
    TvnStatusBar_Text_Panel_Style* aPanel_For_Image() const { return fPanel_For_Image; }
    // Jumps the spinner to the clock's current second.
    TvnBasic_Action* aAction_Today() const { return Action_Today.get(); }

    // The checks of the chosen value: a moment not after now or not after the start limit asks (the question
    // closes itself after 5 seconds and counts as No), a span of zero is refused; then the base Save.
    void PP_on_Click_Save() override;

protected:
    bool eventFilter(QObject* xcWatched, QEvent* xcEvent) override;

private:
    // The spinner, the header buttons and the status bar for the kind.
    void P_Build(TEnum_Type_of_Select_DateTime xcKind, qint64 xcLImit_UnixTime);
    void P_Build_StatusBar(bool xcIs_Sign_Panel);
    // The solar/lunar chooser and the taller size limits of the lunar kinds.
    void P_Build_Lunar_Chooser();
    // The spinner's value with the chooser's calendar.
    TRecord_Picked_DateTime F_Value() const;
    // The header buttons spread evenly over the width (margin 5), the spinner across it.
    void P_Arrange();
    // The sign and the hint for the spinner's value.
    void P_on_Value_Change();

    TEnum_Type_of_Select_DateTime fType_of_Select_DateTime = TEnum_Type_of_Select_DateTime::tosd_DateTime;
    qint64 fLImit_UnixTime = 0;
    TvnSmoothSpinner* fvnSmoothSpinner = nullptr;
    QList<TvnButton*> fHeader_Buttons;
    TvnButton* fvnButton_Solar_o_Lunar = nullptr;
    TvnStatusBar_Text_Panel_Style* fPanel_For_Image = nullptr;
    std::unique_ptr<TvnBasic_Action> Action_Today;
};

// The open dialog; nullptr otherwise.
inline TForm_Select_DateTime* gForm_Select_DateTime = nullptr;

// Installs the dialog behind the date/time buttons' picker seam (F_Show_Select_DateTime).
void P_Install_Select_DateTime();
