#pragma once
// TvnProgressBar: the progress bar of the framework, in four colour styles, with a show type that decides the text
// drawn inside it: nothing, a caption given by the caller, a count-down, the position, a percentage, or the
// position and the total joined by " / ".

#include "controls/gdip_progress.h"
#include "core/enums.h"

#include <QProgressBar>

class TvnProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    // Style pds_Gray, range 0 to 100, step 1, no value text (pst_None).
    explicit TvnProgressBar(QWidget* xcParent = nullptr);

    QString aName() const;
    // The aName rule (component_identity.h).
    void P_Set_Name(const QString& xcValue);

    // The appearance: colours and the value text.
    TGDIPProgress& aProgress() { return fProgress; }
    const TGDIPProgress& aProgress() const { return fProgress; }

    // Position 0 and step 1; the maximum becomes xcMax when it is 0 or more (a negative one keeps the maximum).
    void P_Init(int xcMax);
    // Position 0, then the style, the maximum and the step.
    void P_Set(TEnum_Progress_Design_Style xcStyle, int xcMax, int xcStep);
    // One more than the position (so the caption follows).
    void P_Next();

    // The position, rounded; writing it writes the caption by the show type too.
    int aPosition() const { return qRound(fPosition); }
    void P_Set_Position(int xcPosition);
    // The range (the minimum's name is spelled so).
    double aMaximum() const { return fMaximum; }
    void P_Set_Maximum(double xcMaximum);
    double aMinimun() const { return fMinimum; }
    void P_Set_Minimun(double xcMinimum);
    double aStep() const { return fStep; }

    // The caption drawn for pst_Caption, pst_Count_Down, pst_Number and pst_Item_n_Total.
    const QString& aCaption() const { return fProgress.aCaption(); }
    void P_Set_Caption(const QString& xcCaption) { fProgress.P_Set_Caption(xcCaption); }

    TEnum_Progress_Show_Type aShow_Type() const { return fShow_Type; }
    // Stores the type; the value text shows unless pst_None, as the caption (pst_Caption, pst_Count_Down,
    // pst_Number, pst_Item_n_Total) or as the percentage (pst_Percent); the caption is cleared.
    void P_Set_Show_Type(TEnum_Progress_Show_Type xcShow_Type);

    TEnum_Progress_Design_Style aStyle() const { return fStyle; }
    // Stores the style and paints the bar in its colours.
    void P_Set_Style(TEnum_Progress_Design_Style xcStyle);

    // Stored only: the bar has no progress animation here.
    bool aIs_Show_Animation() const { return fIs_Show_Animation; }
    void P_Set_Is_Show_Animation(bool xcValue) { fIs_Show_Animation = xcValue; }

    // The value text of the appearance (TGDIPProgress::F_Value_Text).
    QString text() const override;

private:
    // Gives the Qt bar the range and the position held within it (an empty range stays an empty bar).
    void P_Update_Bar();
    void P_Apply_Colors();

    TEnum_Progress_Show_Type fShow_Type = TEnum_Progress_Show_Type::pst_None;
    TEnum_Progress_Design_Style fStyle = TEnum_Progress_Design_Style::pds_Gray;
    TGDIPProgress fProgress;
    double fPosition = 0;
    double fMinimum = 0;
    double fMaximum = 100;
    double fStep = 1;
    bool fIs_Show_Animation = false;
};
