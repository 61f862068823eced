// The program's own palette leaves no colour to the desktop's theme, and setting the look takes it over whatever
// palette and style the desktop gave.

#include "controls/program_look.h"

#include "controls/vcl_colors.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

// The colour roles that a palette can hold, the unused NoRole left out.
QList<QPalette::ColorRole> F_Roles()
{
    QList<QPalette::ColorRole> roles;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        if (role != QPalette::NoRole) {
            roles.append(static_cast<QPalette::ColorRole>(role));
        }
    }
    return roles;
}

// Keeps the application's style and palette and gives them back, so that no other test meets this one's look.
class Program_Look : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fStyle_Name = QApplication::style()->name();
        fPalette = QApplication::palette();
    }
    void TearDown() override
    {
        QApplication::setStyle(fStyle_Name);
        QApplication::setPalette(fPalette);
    }

    QString fStyle_Name;
    QPalette fPalette;
};

TEST_F(Program_Look, The_Palette_Sets_Every_Role_In_Every_Group)
{
    const QPalette palette = F_Program_Palette();
    for (const QPalette::ColorRole role : F_Roles()) {
        EXPECT_TRUE(palette.isBrushSet(QPalette::Active, role)) << role;
        EXPECT_TRUE(palette.isBrushSet(QPalette::Inactive, role)) << role;
        EXPECT_TRUE(palette.isBrushSet(QPalette::Disabled, role)) << role;
    }
}

TEST_F(Program_Look, A_Field_Shows_Dark_Text_On_The_Window_Colour_And_Greys_It_When_Disabled)
{
    const QPalette palette = F_Program_Palette();
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Base), F_Color_From_BGR(clWindow));
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Text), F_Color_From_BGR(clWindowText));
    EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Text), F_Color_From_BGR(clWindowText));
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Text), F_Color_From_BGR(clGrayText));
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Window), F_Color_From_BGR(clBtnFace));
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::HighlightedText), F_Color_From_BGR(clHighlightText));
}

TEST_F(Program_Look, Setting_The_Look_Replaces_A_Dark_Desktop_Palette_And_Style)
{
    QPalette dark(QColor(35, 38, 41));
    dark.setColor(QPalette::Text, QColor(239, 240, 241));
    dark.setColor(QPalette::Base, QColor(27, 30, 32));
    QApplication::setStyle(QStringLiteral("Windows"));
    QApplication::setPalette(dark);

    P_Set_Program_Look();

    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    QLineEdit field;
    for (const QPalette::ColorRole role : F_Roles()) {
        EXPECT_EQ(field.palette().color(QPalette::Active, role), F_Program_Palette().color(QPalette::Active, role))
            << role;
    }
}

}  // namespace
