#pragma once
// TGDIPProgress: the appearance of a progress bar (TvnProgressBar): its colours and the value text drawn inside it.
// The value text is the value in the value format, or, when aIs_Show_Caption is set, the caption in its place.

#include "controls/vcl_colors.h"

#include <QString>
#include <functional>

// How the value of the bar is measured: as a percentage of its range, or as the position itself.
enum class TEnum_Progress_Value_Type { vtPercentage, vtAbsolute };

// Raised with the value format and the value just before the text is drawn; it may replace the text.
using TEvent_For_Draw_Value = std::function<void(const QString& xcValue_Format, double xcValue, QString& xvText)>;

// The colours of a bar, each 0x00BBGGRR; clNone stands for "no fill".
struct TRecord_Progress_Colors
{
    TColor _Background_Border = clNone;
    TColor _Background_Fill = clNone;
    TColor _Background_Fill_To = clNone;
    TColor _Value_Font_Color = clBlack;
    TColor _Progress_Fill = clNone;
    TColor _Progress_Fill_To = clNone;
    TColor _Progress_Mirror = clNone;
    TColor _Progress_Mirror_To = clNone;
};

class TGDIPProgress
{
public:
    const TRecord_Progress_Colors& aColors() const { return fColors; }
    void P_Set_Colors(const TRecord_Progress_Colors& xcColors) { fColors = xcColors; }

    bool aIs_Value_Visible() const { return fIs_Value_Visible; }
    void P_Set_Is_Value_Visible(bool xcValue) { fIs_Value_Visible = xcValue; }
    TEnum_Progress_Value_Type aValue_Type() const { return fValue_Type; }
    void P_Set_Value_Type(TEnum_Progress_Value_Type xcValue_Type) { fValue_Type = xcValue_Type; }
    // The value's text with %1 for the value without decimals; "%1%" after creation.
    const QString& aValue_Format() const { return fValue_Format; }
    void P_Set_Value_Format(const QString& xcValue_Format) { fValue_Format = xcValue_Format; }
    const TEvent_For_Draw_Value& OnDrawValue() const { return fOnDrawValue; }
    void setOnDrawValue(TEvent_For_Draw_Value xcEvent) { fOnDrawValue = std::move(xcEvent); }

    // Draw the caption in place of the value.
    bool aIs_Show_Caption() const { return fIs_Show_Caption; }
    void P_Set_Is_Show_Caption(bool xcValue) { fIs_Show_Caption = xcValue; }
    const QString& aCaption() const { return fCaption; }
    void P_Set_Caption(const QString& xcCaption) { fCaption = xcCaption; }

    // Copies another appearance, all but its caption and aIs_Show_Caption.
    void P_Assign(const TGDIPProgress& xcSource);

    // The text drawn inside the bar: the position is held within the range; its value is the percentage of the
    // range (the maximum itself for an empty range) or the position; the text is the caption when asked, else
    // the value in the value format; OnDrawValue may then replace it.
    QString F_Value_Text(double xcPosition, double xcMinimum, double xcMaximum) const;

private:
    TRecord_Progress_Colors fColors;
    bool fIs_Value_Visible = true;
    TEnum_Progress_Value_Type fValue_Type = TEnum_Progress_Value_Type::vtPercentage;
    QString fValue_Format = QStringLiteral("%1%");
    TEvent_For_Draw_Value fOnDrawValue;
    bool fIs_Show_Caption = false;
    QString fCaption;
};
