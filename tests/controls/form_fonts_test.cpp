/*
 * Checks which widgets take the caption font and which the text font when the fonts of a whole
 * form are set. A table of builders puts one kind of control on a form and returns the widgets to
 * watch, each with the font expected for it; the main test runs the table against four pairs of
 * font names and compares the families before and after. P_Set_Family_Fonts_For_All_Controls gets
 * its names from the global gCommon_Configuration, so the test that changes that record uses a
 * fixture that restores it.
 */
#include "controls/form_fonts.h"

#include "controls/button.h"
#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/edit.h"
#include "controls/group_box.h"
#include "controls/group_box_check_box.h"
#include "controls/panel.h"
#include "controls/path_editor.h"
#include "controls/spin_edit.h"
#include "controls/views/list_view.h"
#include "core/configuration_records.h"
#include "tests/support/test_environment.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The families need not be installed, since QFont::family() returns the requested name and not
// that of the font actually matched.
const QString cCaption_Font = QStringLiteral("Caption Family");
const QString cText_Font = QStringLiteral("Text Family");

enum class TExpected_Font { Caption, Text, Unchanged };

struct TFont_Check
{
    // The widget belongs to the form given to the builder, directly or through its parent, so the
    // pointer is valid only while that form lives.
    QWidget* fWidget;
    TExpected_Font fExpected;
};

struct TFont_Case
{
    const char* fName;
    // Builds the control on the form and names the widgets whose font to check.
    std::function<std::vector<TFont_Check>(QWidget& xvForm)> fBuild;
};

// For controls with a label of their own: the control takes the text font but its label the
// caption font. The control comes first in the result because the main test reads the point size
// from the first entry.
template <class TControl>
std::vector<TFont_Check> F_Labelled(QWidget& xvForm)
{
    auto* control = new TControl(&xvForm);
    control->P_Set_Label(QStringLiteral("Caption"));
    return {{control, TExpected_Font::Text}, {control->avnLabel(), TExpected_Font::Caption}};
}

template <class TControl>
std::vector<TFont_Check> F_Alone(QWidget& xvForm, TExpected_Font xcExpected)
{
    return {{new TControl(&xvForm), xcExpected}};
}

// A new kind of control is covered by adding a row. A plain QGroupBox takes the text font while
// TvnGroupBox takes the caption font, so the two rows cannot be merged.
const std::vector<TFont_Case> cFont_Cases = {
    {"group box", [](QWidget& xvForm) { return F_Alone<TvnGroupBox>(xvForm, TExpected_Font::Caption); }},
    {"group box with check box",
     [](QWidget& xvForm) { return F_Alone<TvnGroupBoxCheckBox>(xvForm, TExpected_Font::Caption); }},
    {"edit", [](QWidget& xvForm) { return F_Labelled<TvnEdit>(xvForm); }},
    {"path editor", [](QWidget& xvForm) { return F_Labelled<TvnBrowse>(xvForm); }},
    {"platform group box", [](QWidget& xvForm) { return F_Alone<QGroupBox>(xvForm, TExpected_Font::Text); }},
    {"list view", [](QWidget& xvForm) { return F_Alone<TvnListView>(xvForm, TExpected_Font::Text); }},
    {"combo box", [](QWidget& xvForm) { return F_Labelled<TvnComboBox>(xvForm); }},
    {"spin edit", [](QWidget& xvForm) { return F_Labelled<TvnSpinEdit>(xvForm); }},
    {"button", [](QWidget& xvForm) { return F_Alone<TvnButton>(xvForm, TExpected_Font::Caption); }},
    {"check box", [](QWidget& xvForm) { return F_Alone<TvnCheckBox>(xvForm, TExpected_Font::Caption); }},
    {"panel", [](QWidget& xvForm) { return F_Alone<TvnPanel>(xvForm, TExpected_Font::Caption); }},
    {"tab sheet",
     [](QWidget& xvForm) {
         // The sheet is created without a parent and is taken over by addTab. The page takes the
         // caption font, but the tab widget around it keeps its own.
         auto* pages = new QTabWidget(&xvForm);
         auto* sheet = new QWidget();
         pages->addTab(sheet, QStringLiteral("Page"));
         return std::vector<TFont_Check>{{sheet, TExpected_Font::Caption}, {pages, TExpected_Font::Unchanged}};
     }},
    {"anything else", [](QWidget& xvForm) { return F_Alone<QLineEdit>(xvForm, TExpected_Font::Unchanged); }},
};

// The family a widget should have after the fonts were applied: the font its kind names, unless that name is
// empty.
QString F_Expected_Family(TExpected_Font xcExpected, const QString& xcBefore, const QString& xcCaption_Font_Name,
                          const QString& xcText_Font_Name)
{
    // With an empty caption name and "Text Family", a Text widget is expected to have "Text
    // Family" and a Caption widget the family it had before. Unchanged gives an empty name and so
    // the earlier family too.
    const QString name = xcExpected == TExpected_Font::Caption ? xcCaption_Font_Name
                         : xcExpected == TExpected_Font::Text  ? xcText_Font_Name
                                                                : QString();
    return name.isEmpty() ? xcBefore : name;
}

// The families of the checked widgets.
std::vector<QString> F_Families(const std::vector<TFont_Check>& xcChecks)
{
    // Keeps the order of the checks, so that the same index later finds a widget and its earlier
    // family.
    std::vector<QString> families;
    for (const TFont_Check& check : xcChecks) {
        families.push_back(check.fWidget->font().family());
    }
    return families;
}

// Restores the family's font settings after a test.
class Family_Font_Settings : public ::testing::Test
{
protected:
    void TearDown() override { gCommon_Configuration = fSaved; }
    // Copied when the fixture is constructed, which is before the test body changes the global
    // record.
    TRecord_Common_Configuration fSaved = gCommon_Configuration;
};

}  // namespace

TEST(Form_Fonts, Each_Kind_Of_Control_Takes_The_Font_Its_Kind_Names_And_An_Empty_Name_Changes_Nothing)
{
    // Both names, neither, text only and caption only, so each name is also left out on its own.
    const std::vector<std::pair<QString, QString>> name_Pairs = {
        {cCaption_Font, cText_Font}, {QString(), QString()}, {QString(), cText_Font}, {cCaption_Font, QString()}};
    for (const auto& [caption_Font, text_Font] : name_Pairs) {
        for (const TFont_Case& font_Case : cFont_Cases) {
            SCOPED_TRACE(QStringLiteral("%1 / %2 / %3").arg(font_Case.fName, caption_Font, text_Font).toStdString());
            // A new form for each combination keeps a font set in one round from becoming the
            // "before" of the next.
            QWidget form;
            const std::vector<TFont_Check> checks = font_Case.fBuild(form);
            const std::vector<QString> before = F_Families(checks);
            const int point_Size = checks.front().fWidget->font().pointSize();
            P_Set_Font_Name_For_All_Controls(&form, caption_Font, text_Font);
            for (size_t index = 0; index < checks.size(); ++index) {
                EXPECT_EQ(checks[index].fWidget->font().family(),
                          F_Expected_Family(checks[index].fExpected, before[index], caption_Font, text_Font))
                    << index;
            }
            // Only the family may change; the size set on the control has to stay.
            EXPECT_EQ(checks.front().fWidget->font().pointSize(), point_Size);
        }
    }
}

TEST(Form_Fonts, Controls_Inside_Containers_Are_Reached)
{
    QWidget form;
    auto* frame = new TvnPanel(&form);
    // A plain widget between the panel and the edit makes sure that the walk goes down more than
    // one level and through containers that are not of the program's own kinds.
    auto* inner = new QWidget(frame);
    auto* edit = new TvnEdit(inner);
    P_Set_Font_Name_For_All_Controls(&form, cCaption_Font, cText_Font);
    EXPECT_EQ(edit->font().family(), cText_Font);
    EXPECT_EQ(edit->avnLabel()->font().family(), cCaption_Font);
}

TEST_F(Family_Font_Settings, The_Family_Fonts_Apply_Only_While_The_Font_Switch_Is_On)
{
    gCommon_Configuration._Caption_Font = cCaption_Font;
    gCommon_Configuration._Text_Font = cText_Font;
    QWidget form;
    auto* edit = new TvnEdit(&form);
    auto* button = new TvnButton(&form);
    const QString edit_Before = edit->font().family();
    const QString button_Before = button->font().family();

    // The names are already filled in, so the unchanged fonts can be due only to the switch. The
    // second half uses the same form to show that turning it on is enough.
    gCommon_Configuration._Is_Font = false;
    P_Set_Family_Fonts_For_All_Controls(&form);
    EXPECT_EQ(edit->font().family(), edit_Before);
    EXPECT_EQ(button->font().family(), button_Before);

    gCommon_Configuration._Is_Font = true;
    P_Set_Family_Fonts_For_All_Controls(&form);
    EXPECT_EQ(edit->font().family(), cText_Font);
    EXPECT_EQ(button->font().family(), cCaption_Font);
}
