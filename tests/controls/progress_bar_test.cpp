#include "controls/progress_bar.h"

#include <gtest/gtest.h>

namespace {
using enum TEnum_Progress_Show_Type;
}

TEST(Progress_Bar, Each_Show_Type_Draws_Its_Text)
{
    struct TCase
    {
        TEnum_Progress_Show_Type _Show_Type;
        double _Maximum;
        int _Position;
        QString _Text;
    };
    const TCase cases[] = {
        {pst_Count_Down, 60, 0, QStringLiteral("60")},
        {pst_Count_Down, 60, 59, QStringLiteral("1")},
        {pst_Count_Down, 60, 60, QStringLiteral("0")},
        {pst_Count_Down, 2.5, 1, QStringLiteral("1.5")},
        {pst_Number, 10, 7, QStringLiteral("7")},
        {pst_Item_n_Total, 12, 3, QStringLiteral("3 / 12")},
        {pst_Item_n_Total, 12.25, 3, QStringLiteral("3 / 12.25")},
        {pst_Percent, 200, 50, QStringLiteral("25%")},
        {pst_Percent, 100, 150, QStringLiteral("100%")},
        {pst_Percent, 0, 0, QStringLiteral("0%")},
        {pst_Caption, 100, 40, QString()},
    };
    for (const TCase& c : cases) {
        TvnProgressBar bar;
        bar.P_Set_Show_Type(c._Show_Type);
        bar.P_Set_Maximum(c._Maximum);
        bar.P_Set_Position(c._Position);
        EXPECT_TRUE(bar.isTextVisible());
        EXPECT_EQ(bar.text(), c._Text) << F_Enum_Name(c._Show_Type).toStdString() << " " << c._Maximum << " at "
                                       << c._Position;
    }
}

TEST(Progress_Bar, A_Count_Down_Follows_P_Next_To_Its_End)
{
    TvnProgressBar bar;
    bar.P_Set(TEnum_Progress_Design_Style::pds_Red, 60, 1);
    bar.P_Set_Show_Type(pst_Count_Down);
    bar.P_Set_Position(0);
    EXPECT_EQ(bar.text(), QStringLiteral("60"));
    for (int step = 0; step < 59; ++step) {
        bar.P_Next();
    }
    EXPECT_EQ(bar.text(), QStringLiteral("1"));
    bar.P_Next();
    EXPECT_EQ(bar.text(), QStringLiteral("0"));
    EXPECT_EQ(bar.aPosition(), 60);
}

TEST(Progress_Bar, The_Caption_Is_Cleared_By_A_New_Show_Type_And_Written_By_The_Caller)
{
    TvnProgressBar bar;
    EXPECT_EQ(bar.aShow_Type(), pst_None);
    EXPECT_FALSE(bar.isTextVisible());
    bar.P_Set_Show_Type(pst_Number);
    bar.P_Set_Position(5);
    EXPECT_EQ(bar.aCaption(), QStringLiteral("5"));
    bar.P_Set_Show_Type(pst_Caption);
    EXPECT_EQ(bar.aCaption(), QString());
    EXPECT_EQ(bar.text(), QString());
    bar.P_Set_Position(9);
    EXPECT_EQ(bar.text(), QString());
    bar.P_Set_Caption(QStringLiteral("Copying"));
    EXPECT_EQ(bar.text(), QStringLiteral("Copying"));

    // The percentage shows the value, never the caption.
    bar.P_Set_Show_Type(pst_Percent);
    bar.P_Set_Caption(QStringLiteral("ignored"));
    EXPECT_EQ(bar.text(), QStringLiteral("9%"));
}

TEST(Progress_Bar, Init_And_Set_Prepare_The_Range)
{
    TvnProgressBar bar;
    EXPECT_EQ(bar.aStyle(), TEnum_Progress_Design_Style::pds_Gray);
    bar.P_Set_Maximum(80);
    bar.P_Set_Position(30);
    bar.P_Init(-1);
    EXPECT_EQ(bar.aPosition(), 0);
    EXPECT_DOUBLE_EQ(bar.aMaximum(), 80);
    bar.P_Init(0);
    EXPECT_DOUBLE_EQ(bar.aMaximum(), 0);
    EXPECT_DOUBLE_EQ(bar.aStep(), 1);

    bar.P_Set_Position(7);
    bar.P_Set(TEnum_Progress_Design_Style::pds_Lime, 40, 5);
    EXPECT_EQ(bar.aPosition(), 0);
    EXPECT_EQ(bar.aStyle(), TEnum_Progress_Design_Style::pds_Lime);
    EXPECT_DOUBLE_EQ(bar.aMaximum(), 40);
    EXPECT_DOUBLE_EQ(bar.aStep(), 5);
}

TEST(Progress_Bar, A_Position_Outside_The_Range_Is_Kept_And_Drawn_At_The_End)
{
    TvnProgressBar bar;
    bar.P_Set_Position(150);
    EXPECT_EQ(bar.aPosition(), 150);
    EXPECT_EQ(bar.value(), 100);
    bar.P_Init(0);
    // An empty range draws an empty bar, not a busy indicator.
    EXPECT_LT(bar.minimum(), bar.maximum());
    EXPECT_EQ(bar.value(), bar.minimum());
}

TEST(Progress_Bar, Each_Style_Has_Its_Colours)
{
    struct TCase
    {
        TEnum_Progress_Design_Style _Style;
        TColor _Border;
        TColor _Fill;
        TColor _Fill_To;
        TColor _Mirror;
    };
    const TCase cases[] = {
        {TEnum_Progress_Design_Style::pds_Lime, clWhite, 0x00FF00, 0x00CC99, clNone},
        {TEnum_Progress_Design_Style::pds_Purple, 0xFFBBBB, 0xFB8784, 0xFCA7A5, clNone},
        {TEnum_Progress_Design_Style::pds_Gray, clWhite, 0xF9F8F8, 0xE4E2DF, 0xD1CBC7},
        {TEnum_Progress_Design_Style::pds_Red, clWhite, 0x000080, 0x0000FF, clNone},
    };
    TvnProgressBar bar;
    for (const TCase& c : cases) {
        bar.P_Set_Style(c._Style);
        const TRecord_Progress_Colors& colors = bar.aProgress().aColors();
        EXPECT_EQ(colors._Background_Border, c._Border);
        EXPECT_EQ(colors._Background_Fill, 0x5C534Cu);
        EXPECT_EQ(colors._Value_Font_Color, clWhite);
        EXPECT_EQ(colors._Progress_Fill, c._Fill);
        EXPECT_EQ(colors._Progress_Fill_To, c._Fill_To);
        EXPECT_EQ(colors._Progress_Mirror, c._Mirror);
        EXPECT_TRUE(bar.styleSheet().contains(F_Color_From_BGR(c._Fill).name())) << bar.styleSheet().toStdString();
    }
}

TEST(Progress_Appearance, Copying_Leaves_The_Caption_Behind)
{
    TGDIPProgress source;
    source.P_Set_Is_Show_Caption(true);
    source.P_Set_Caption(QStringLiteral("caption"));
    source.P_Set_Value_Type(TEnum_Progress_Value_Type::vtAbsolute);
    TGDIPProgress copy;
    copy.P_Assign(source);
    EXPECT_FALSE(copy.aIs_Show_Caption());
    EXPECT_EQ(copy.aCaption(), QString());
    EXPECT_EQ(copy.aValue_Type(), TEnum_Progress_Value_Type::vtAbsolute);
}

TEST(Progress_Appearance, The_Draw_Value_Event_Gets_The_Format_And_May_Replace_The_Text)
{
    TGDIPProgress progress;
    progress.P_Set_Is_Show_Caption(true);
    progress.P_Set_Caption(QStringLiteral("caption"));
    QString seen_Format;
    double seen_Value = -1;
    progress.setOnDrawValue([&](const QString& xcFormat, double xcValue, QString& xvText) {
        seen_Format = xcFormat;
        seen_Value = xcValue;
        xvText += QStringLiteral("!");
    });
    EXPECT_EQ(progress.F_Value_Text(5, 0, 20), QStringLiteral("caption!"));
    EXPECT_EQ(seen_Format, QStringLiteral("%1%"));
    EXPECT_DOUBLE_EQ(seen_Value, 25);
}
