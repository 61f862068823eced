/*
 * Exercises the helper that gives a control its own caption label, along with the functions that
 * derive an object name and a tag for a widget. A small line edit holds the helper as a member and
 * forwards to it. The label is a sibling of the control, not its child, so the tests change the
 * control's geometry, visibility, enabled state, direction or parent and then check that the label
 * has followed. Lifetime is covered from both ends: the control dying first and the label dying
 * first.
 */
#include "controls/component_identity.h"
#include "controls/labelled_control.h"

#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The smallest labelled control: what every labelled control of the library does with the pattern.
class TvnSample : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;
    TvnLabel* avnLabel() const { return fLabelled.avnLabel(); }
    QString aLabel() const { return fLabelled.aLabel(); }
    void P_Set_Label(const QString& xcValue) { fLabelled.P_Set_Label(xcValue); }
    const QString& aTitle() const { return fLabelled.aTitle(); }
    void P_Set_Title(const QString& xcValue) { fLabelled.P_Set_Title(xcValue); }
    TvnLabelled_Control& aLabelled() { return fLabelled; }

private:
    // The QLineEdit base is complete before this member is built, so the helper receives a usable
    // widget. On destruction the helper goes first, while the base still exists.
    TvnLabelled_Control fLabelled{this};
};

class Labelled_Control : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The position and size set here are the numbers that the label's expected place is worked
        // out from.
        fForm.resize(400, 300);
        fControl = new TvnSample(&fForm);
        fControl->setGeometry(50, 60, 120, 21);
        fForm.show();
    }

    QWidget fForm;
    TvnSample* fControl = nullptr;
};

}  // namespace

TEST(Component_Name, The_Name_Is_The_Class_Name_Without_T_And_The_Value_With_Underscores)
{
    struct TCase
    {
        QString _Value;
        QString _Object_Name;
        QString _Read_Back;
    };
    // In the second row the outer spaces are cut and the inner one becomes an underscore, giving
    // vnSample_Host_Name. Reading back drops the prefix and turns the underscore into a space
    // again.
    const TCase cases[] = {
        {"Domain", "vnSample_Domain", "Domain"},
        {"  Host Name  ", "vnSample_Host_Name", "Host Name"},
        {"Main Over", "vnSample_Main_Over", "Main Over"},
    };
    for (const TCase& c : cases) {
        TvnSample sample;
        EXPECT_TRUE(F_Set_Component_Name(&sample, c._Value)) << c._Value.toStdString();
        EXPECT_EQ(sample.objectName(), c._Object_Name);
        EXPECT_EQ(F_Component_Name(&sample), c._Read_Back);
    }
}

TEST(Component_Name, An_Empty_Or_Blank_Value_Changes_Nothing)
{
    TvnSample sample;
    // A name is set first so that a refused value can be seen to leave it alone.
    sample.setObjectName(QStringLiteral("vnSample_Kept"));
    EXPECT_FALSE(F_Set_Component_Name(&sample, QString()));
    EXPECT_FALSE(F_Set_Component_Name(&sample, QStringLiteral("   ")));
    EXPECT_EQ(sample.objectName(), QStringLiteral("vnSample_Kept"));
}

TEST(Component_Tag, Is_Zero_Until_Set)
{
    QWidget widget;
    EXPECT_EQ(F_Tag(&widget), 0);
    P_Set_Tag(&widget, 99);
    EXPECT_EQ(F_Tag(&widget), 99);
}

TEST_F(Labelled_Control, The_Label_Sits_In_The_Controls_Parent_Above_It)
{
    TvnLabel* label = fControl->avnLabel();
    ASSERT_NE(label, nullptr);
    fControl->P_Set_Label(QStringLiteral("Domain"));
    EXPECT_EQ(label->parentWidget(), &fForm);
    EXPECT_EQ(label->buddy(), fControl);
    // The label starts 2 to the right of the control's left edge, 50 + 2 = 52, and its bottom ends
    // 3 above the control's top at 60.
    EXPECT_EQ(label->pos(), QPoint(52, 60 - label->height() - 3));

    const QSize label_Size = label->size();
    // The control grows from 120x21 to 300x40 as it moves. The label follows the corner but keeps
    // its own size.
    fControl->setGeometry(10, 100, 300, 40);
    EXPECT_EQ(label->pos(), QPoint(12, 100 - label->height() - 3));
    EXPECT_EQ(label->size(), label_Size);
}

TEST_F(Labelled_Control, The_Label_Follows_Visibility_Enabled_State_And_Direction)
{
    TvnLabel* label = fControl->avnLabel();
    EXPECT_FALSE(label->isHidden());
    fControl->hide();
    EXPECT_TRUE(label->isHidden());
    fControl->show();
    EXPECT_FALSE(label->isHidden());

    // The control's own visibility counts, not whether its window is on the screen.
    fForm.hide();
    // The form is hidden at this point, so isVisible() would be false for the label in both
    // states; isHidden() still tells them apart.
    fControl->hide();
    EXPECT_TRUE(label->isHidden());
    fControl->show();
    EXPECT_FALSE(label->isHidden());

    // Qt hands the enabled state and the layout direction down to children, not to siblings, so
    // the helper has to copy both to the label.
    fControl->setEnabled(false);
    EXPECT_FALSE(label->isEnabled());
    fControl->setEnabled(true);
    EXPECT_TRUE(label->isEnabled());

    fControl->setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(label->layoutDirection(), Qt::RightToLeft);
}

TEST_F(Labelled_Control, A_Control_Without_Parent_Keeps_Its_Label_Hidden_Until_It_Gets_One)
{
    auto control = std::make_unique<TvnSample>();
    TvnLabel* label = control->avnLabel();
    EXPECT_EQ(label->parentWidget(), nullptr);
    EXPECT_TRUE(label->isHidden());

    // The form becomes the parent while the unique_ptr still owns the control. The pointer is
    // local, so it deletes the control before the fixture's form goes, and the control then takes
    // itself off the form.
    control->setParent(&fForm);
    control->show();
    EXPECT_EQ(label->parentWidget(), &fForm);
    EXPECT_FALSE(label->isHidden());
}

TEST_F(Labelled_Control, The_Label_Is_Created_Once_And_Freed_With_The_Control)
{
    QPointer<TvnLabel> label = fControl->avnLabel();
    // A second call must keep the existing label instead of replacing it.
    fControl->aLabelled().P_Create_Label();
    EXPECT_EQ(fControl->avnLabel(), label.data());
    // A deleted child leaves its parent's list, so the form does not free the control a second
    // time.
    delete fControl;
    EXPECT_TRUE(label.isNull());
}

TEST_F(Labelled_Control, A_Label_Deleted_Elsewhere_Is_Forgotten)
{
    delete fControl->avnLabel();
    EXPECT_EQ(fControl->avnLabel(), nullptr);
    EXPECT_EQ(fControl->aLabel(), QString());
    // With the label gone, setting the caption, moving and hiding must not touch the old pointer.
    // Getting through these calls is the check.
    fControl->P_Set_Label(QStringLiteral("x"));
    fControl->move(5, 5);
    fControl->hide();
    SUCCEED();
}

TEST_F(Labelled_Control, The_Label_Is_Trimmed_The_Title_Is_Not)
{
    fControl->P_Set_Label(QStringLiteral("  Domain  "));
    EXPECT_EQ(fControl->aLabel(), QStringLiteral("Domain"));
    fControl->P_Set_Title(QStringLiteral(" Title "));
    EXPECT_EQ(fControl->aTitle(), QStringLiteral(" Title "));
    // Setting the title also writes the label, and on this path the spaces are kept, unlike in
    // P_Set_Label.
    EXPECT_EQ(fControl->aLabel(), QStringLiteral(" Title "));
}

#include "labelled_control_test.moc"
