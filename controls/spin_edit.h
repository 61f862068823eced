#pragma once
// TvnSpinEdit: the number field with up and down buttons, with a caption label above itself (the labelled-control
// pattern). It holds whole numbers until aIs_Float is set. A minimum equal to the maximum (both
// 0 after creation) means no limits.

#include "controls/control_events.h"
#include "controls/labelled_control.h"

#include <QDoubleSpinBox>
#include <QPointer>

class TvnSpinEdit : public TvnLabelled<QDoubleSpinBox>
{
    Q_OBJECT

public:
    // 200 x 21, the editors' look (editor_styles.h), whole numbers, no limits.
    explicit TvnSpinEdit(QWidget* xcParent = nullptr);
    ~TvnSpinEdit() override;

    // The form the spin edit sits on: the one set with P_Set_Form, else the window it is in (see form_access.h).
    QWidget* aForm() const;
    void P_Set_Form(QWidget* xcForm) { fForm = xcForm; }

    double aMaximum() const { return fMaximum; }
    void P_Set_Maximum(double xcValue);
    double aMinimum() const { return fMinimum; }
    void P_Set_Minimum(double xcValue);

    // Floating-point values when true, whole numbers when false.
    bool aIs_Float() const { return fIs_Float; }
    void P_Set_Is_Float(bool xcValue);

    // Raised with the spin edit whenever its value changes.
    const TNotifyEvent& OnChange() const { return fOnChange; }
    void setOnChange(TNotifyEvent xcEvent) { fOnChange = std::move(xcEvent); }

    // The value as text: whole numbers without decimals, fractions without trailing zeros.
    QString textFromValue(double xcValue) const override;

protected:
    // A new name becomes aLabel and clears the text.
    void P_Apply_Name(const QString& xcName) override;

private:
    void P_Apply_Range();

    QPointer<QWidget> fForm;
    bool fIs_Float = false;
    double fMaximum = 0;
    double fMinimum = 0;
    TNotifyEvent fOnChange;
};
