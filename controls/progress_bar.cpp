#include "controls/progress_bar.h"

#include "controls/component_identity.h"

namespace {

using enum TEnum_Progress_Show_Type;

// The colours of each design style, in the order of TEnum_Progress_Design_Style.
const TRecord_Progress_Colors cStyle_Colors[] = {
    {clWhite, 0x5C534C, 0x5C534C, clWhite, 0x00FF00, 0x00CC99, clNone, clNone},     // pds_Lime
    {0xFFBBBB, 0x5C534C, 0x5C534C, clWhite, 0xFB8784, 0xFCA7A5, clNone, clNone},    // pds_Purple
    {clWhite, 0x5C534C, 0x5C534C, clWhite, 0xF9F8F8, 0xE4E2DF, 0xD1CBC7, 0xE2DEDB}, // pds_Gray
    {clWhite, 0x5C534C, 0x5C534C, clWhite, 0x000080, 0x0000FF, clNone, clNone},     // pds_Red
};

// The shortest decimal text of the value, with at most four decimals ("60", "2.5").
QString F_Shortest_Text(double xcValue)
{
    QString text = QString::number(xcValue, 'f', 4);
    while (text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

// A vertical fill from one colour to another, the lower half in the mirror colours when there are any.
QString F_Gradient(TColor xcFrom, TColor xcTo, TColor xcMirror, TColor xcMirror_To)
{
    if (xcMirror == clNone) {
        return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
            .arg(F_Color_Name(xcFrom), F_Color_Name(xcTo));
    }
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:0.5 %2, stop:0.5 %3, stop:1 %4)")
        .arg(F_Color_Name(xcFrom), F_Color_Name(xcTo), F_Color_Name(xcMirror), F_Color_Name(xcMirror_To));
}

}  // namespace

TvnProgressBar::TvnProgressBar(QWidget* xcParent)
    : QProgressBar(xcParent)
{
    setAlignment(Qt::AlignCenter);
    P_Set_Style(TEnum_Progress_Design_Style::pds_Gray);
    P_Set_Show_Type(pst_None);
    P_Update_Bar();
}

QString TvnProgressBar::aName() const
{
    return F_Component_Name(this);
}

void TvnProgressBar::P_Set_Name(const QString& xcValue)
{
    F_Set_Component_Name(this, xcValue);
}

void TvnProgressBar::P_Init(int xcMax)
{
    fPosition = 0;
    fStep = 1;
    if (xcMax >= 0) {
        fMaximum = xcMax;
    }
    P_Update_Bar();
}

void TvnProgressBar::P_Set(TEnum_Progress_Design_Style xcStyle, int xcMax, int xcStep)
{
    fPosition = 0;
    P_Set_Style(xcStyle);
    fMaximum = xcMax;
    fStep = xcStep;
    P_Update_Bar();
}

void TvnProgressBar::P_Next()
{
    P_Set_Position(aPosition() + 1);
}

void TvnProgressBar::P_Set_Position(int xcPosition)
{
    fPosition = xcPosition;
    switch (fShow_Type) {
    case pst_Count_Down: P_Set_Caption(F_Shortest_Text(fMaximum - xcPosition)); break;
    case pst_Number: P_Set_Caption(QString::number(xcPosition)); break;
    case pst_Item_n_Total:
        P_Set_Caption(QString::number(xcPosition) + QStringLiteral(" / ") + F_Shortest_Text(fMaximum));
        break;
    default: break;
    }
    P_Update_Bar();
}

void TvnProgressBar::P_Set_Maximum(double xcMaximum)
{
    fMaximum = xcMaximum;
    P_Update_Bar();
}

void TvnProgressBar::P_Set_Minimun(double xcMinimum)
{
    fMinimum = xcMinimum;
    P_Update_Bar();
}

void TvnProgressBar::P_Set_Show_Type(TEnum_Progress_Show_Type xcShow_Type)
{
    fShow_Type = xcShow_Type;
    fProgress.P_Set_Is_Value_Visible(xcShow_Type != pst_None);
    fProgress.P_Set_Is_Show_Caption(xcShow_Type == pst_Caption || xcShow_Type == pst_Count_Down
                                    || xcShow_Type == pst_Number || xcShow_Type == pst_Item_n_Total);
    fProgress.P_Set_Value_Type(xcShow_Type == pst_Percent ? TEnum_Progress_Value_Type::vtPercentage
                                                          : TEnum_Progress_Value_Type::vtAbsolute);
    fProgress.P_Set_Caption(QString());
    setTextVisible(fProgress.aIs_Value_Visible());
    update();
}

void TvnProgressBar::P_Set_Style(TEnum_Progress_Design_Style xcStyle)
{
    fStyle = xcStyle;
    fProgress.P_Set_Colors(cStyle_Colors[static_cast<int>(xcStyle)]);
    P_Apply_Colors();
}

void TvnProgressBar::P_Apply_Colors()
{
    const TRecord_Progress_Colors& colors = fProgress.aColors();
    setStyleSheet(
        QStringLiteral("QProgressBar { border: 1px solid %1; background: %2; color: %3; }"
                       " QProgressBar::chunk { background: %4; }")
            .arg(F_Color_Name(colors._Background_Border),
                 F_Gradient(colors._Background_Fill, colors._Background_Fill_To, clNone, clNone),
                 F_Color_Name(colors._Value_Font_Color),
                 F_Gradient(colors._Progress_Fill, colors._Progress_Fill_To, colors._Progress_Mirror,
                            colors._Progress_Mirror_To)));
}

void TvnProgressBar::P_Update_Bar()
{
    const int low = qRound(fMinimum);
    const int high = qMax(qRound(fMaximum), low + 1);
    setRange(low, high);
    setValue(qBound(low, aPosition(), qRound(fMaximum) > low ? high : low));
    update();
}

QString TvnProgressBar::text() const
{
    return fProgress.F_Value_Text(fPosition, fMinimum, fMaximum);
}
