#include "controls/spin_edit.h"

#include "controls/editor_styles.h"
#include "controls/form_access.h"

#include <limits>

namespace {
// The decimals a floating-point spin edit keeps.
constexpr int cFloat_Decimals = 4;
// The range that stands for "no limits": every whole number of 32 bits, or, with fractions, the numbers that a
// double holds to the unit.
constexpr double cNo_Limit_Integer = std::numeric_limits<int>::max();
constexpr double cNo_Limit_Float = 1e15;
}  // namespace

TvnSpinEdit::TvnSpinEdit(QWidget* xcParent)
    : TvnLabelled(xcParent)
{
    resize(200, 21);
    setStyleSheet(F_Editor_Style_Sheet(QStringLiteral("QDoubleSpinBox"), false));
    // fIs_Float is already false, but the call is needed to bring Qt's default of two decimals
    // down to 0.
    P_Set_Is_Float(false);
    P_Apply_Range();
    connect(this, &QDoubleSpinBox::valueChanged, this, [this] {
        if (fOnChange) {
            fOnChange(this);
        }
    });
}

TvnSpinEdit::~TvnSpinEdit() = default;

QWidget* TvnSpinEdit::aForm() const
{
    return fForm ? fForm.data() : F_Form_Of(this);
}

void TvnSpinEdit::P_Apply_Name(const QString& xcName)
{
    P_Set_Label(xcName);
    clear();
}

void TvnSpinEdit::P_Set_Maximum(double xcValue)
{
    fMaximum = xcValue;
    P_Apply_Range();
}

void TvnSpinEdit::P_Set_Minimum(double xcValue)
{
    fMinimum = xcValue;
    P_Apply_Range();
}

void TvnSpinEdit::P_Apply_Range()
{
    if (fMinimum == fMaximum) {
        const double limit = fIs_Float ? cNo_Limit_Float : cNo_Limit_Integer;
        setRange(-limit, limit);
    } else {
        setRange(fMinimum, fMaximum);
    }
}

void TvnSpinEdit::P_Set_Is_Float(bool xcValue)
{
    fIs_Float = xcValue;
    // The decimals come before the range because Qt rounds the limits to the decimals in force.
    setDecimals(xcValue ? cFloat_Decimals : 0);
    P_Apply_Range();
}

QString TvnSpinEdit::textFromValue(double xcValue) const
{
    QString text = locale().toString(xcValue, 'f', decimals());
    // With 4 decimals, 2.5 goes from "2.5000" to "2.5", and 3 from "3.0000" over "3." to "3".
    // Without decimals nothing may be cut, or 100 would become "1".
    if (decimals() > 0) {
        const QString point = locale().decimalPoint();
        while (text.endsWith(QLatin1Char('0'))) {
            text.chop(1);
        }
        if (text.endsWith(point)) {
            text.chop(point.size());
        }
    }
    if (!isGroupSeparatorShown()) {
        text.remove(locale().groupSeparator());
    }
    return text;
}
