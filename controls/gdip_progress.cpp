/*
 * Copies a bar's look from one instance to another and turns a position into the text drawn inside
 * it; the position and range come from the caller at each call.
 */
#include "controls/gdip_progress.h"

#include <QtGlobal>

void TGDIPProgress::P_Assign(const TGDIPProgress& xcSource)
{
    fColors = xcSource.fColors;
    fIs_Value_Visible = xcSource.fIs_Value_Visible;
    fValue_Type = xcSource.fValue_Type;
    fValue_Format = xcSource.fValue_Format;
    fOnDrawValue = xcSource.fOnDrawValue;
}

QString TGDIPProgress::F_Value_Text(double xcPosition, double xcMinimum, double xcMaximum) const
{
    const double position = qMax(xcMinimum, qMin(xcPosition, xcMaximum));
    double value = position;
    if (fValue_Type == TEnum_Progress_Value_Type::vtPercentage) {
        const double range = xcMaximum - xcMinimum;
        // Position 30 in the range 20 to 60 gives 10 / 40 * 100 = 25.
        value = range > 0 ? (position - xcMinimum) / range * 100 : xcMaximum;
    }
    QString text = fIs_Show_Caption ? fCaption : fValue_Format.arg(QString::number(value, 'f', 0));
    if (fOnDrawValue) {
        fOnDrawValue(fValue_Format, value, text);
    }
    return text;
}
