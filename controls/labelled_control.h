#pragma once
// The labelled-control pattern shared by every labelled control of the library (TvnEdit, TvnMemo, TvnComboBox,
// TvnSpinEdit, TvnTrackBar, TvnButton): the control carries a caption label (TvnLabel) that stays beside it.
//
// - The label is created once, with the control as its owner (its buddy), in the control's parent, and it is
//   freed with the control. When the label is deleted by someone else, the control forgets it.
// - When the control gets a parent, the label gets the same parent and the control's own visibility.
// - After the control is placed or resized, the label keeps its own size and is placed 2 px right of the
//   control's left edge with its bottom 3 px above the control's top (top = control top - label height - 3).
// - The label follows the control's layout direction, its own enabled state (setEnabled) and its own visibility
//   (!isHidden(): shown and hidden with the control).
// - aLabel reads the label's caption; writing it sets the trimmed value. aTitle stores the title and sets the
//   caption as given (untrimmed).
//
// How a labelled control uses it: it derives from TvnLabelled over its Qt widget and declares Q_OBJECT itself
// (moc takes no template class), for the aName rule of component_identity.h:
//
//     class TvnSpinEdit : public TvnLabelled<QDoubleSpinBox>
//     {
//         Q_OBJECT
//     public:
//         explicit TvnSpinEdit(QWidget* xcParent = nullptr) : TvnLabelled(xcParent) {}
//     protected:
//         void P_Apply_Name(const QString& xcName) override { P_Set_Label(xcName); clear(); }  // its own extras
//     };
//
// A control that is the Enter target of an edit, a memo or a combo box (the typed button) implements
// IEnter_Target, through which those controls click it.

#include "controls/component_identity.h"
#include "controls/label.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <utility>

class QWidget;

class TvnLabelled_Control : public QObject
{
public:
    // Creates the label (P_Create_Label) and starts following the control.
    explicit TvnLabelled_Control(QWidget* xcControl);
    // Frees the label.
    ~TvnLabelled_Control() override;

    TvnLabelled_Control(const TvnLabelled_Control&) = delete;
    TvnLabelled_Control& operator=(const TvnLabelled_Control&) = delete;

    // The label; nullptr once it was deleted elsewhere.
    TvnLabel* avnLabel() const { return fvnLabel; }
    // Creates the label when there is none yet (at most once while it lives).
    void P_Create_Label();

    // The label's caption (empty without a label).
    QString aLabel() const;
    // Sets the trimmed value as the label's caption.
    void P_Set_Label(const QString& xcValue);

    const QString& aTitle() const { return fTitle; }
    // Stores the title and sets it, untrimmed, as the label's caption.
    void P_Set_Title(const QString& xcValue);

    // Places the label above the control again (the control does this by itself on every move and resize).
    void P_Place_Label();

protected:
    bool eventFilter(QObject* xcWatched, QEvent* xcEvent) override;

private:
    void P_Follow_Parent();
    void P_Follow_Visibility();

    QWidget* fControl;
    QPointer<TvnLabel> fvnLabel;
    QString fTitle;
};

// The labelled control over the Qt widget TWidget: it owns the label (made right after the widget, which it
// watches) and gives the control its label, title and name.
template <class TWidget>
class TvnLabelled : public TWidget
{
public:
    // Takes the widget's own constructor arguments.
    template <class... TArgs>
    explicit TvnLabelled(TArgs&&... xcArgs)
        : TWidget(std::forward<TArgs>(xcArgs)...)
    {
    }

    TvnLabel* avnLabel() const { return fLabelled.avnLabel(); }
    QString aLabel() const { return fLabelled.aLabel(); }
    virtual void P_Set_Label(const QString& xcValue) { fLabelled.P_Set_Label(xcValue); }
    const QString& aTitle() const { return fLabelled.aTitle(); }
    void P_Set_Title(const QString& xcTitle) { fLabelled.P_Set_Title(xcTitle); }
    QString aName() const { return F_Component_Name(this); }
    // The aName rule (component_identity.h), then P_Apply_Name with the trimmed value.
    void P_Set_Name(const QString& xcValue)
    {
        if (F_Set_Component_Name(this, xcValue)) {
            P_Apply_Name(xcValue.trimmed());
        }
    }

protected:
    // What a new name does to the control: the name becomes aLabel; a control with more to do replaces it.
    virtual void P_Apply_Name(const QString& xcName) { P_Set_Label(xcName); }

    TvnLabelled_Control fLabelled{this};
};

// A control that other controls click in place of the user (the Enter key of an edit clicks its bound button).
class IEnter_Target
{
public:
    virtual ~IEnter_Target() = default;
    // Runs the control's click handler, if it has one, as if xcSender had been clicked.
    virtual void P_Click_From(QObject* xcSender) = 0;
};

// Clicks the target, from the sender, when it is an IEnter_Target.
void P_Click_Enter_Target(QWidget* xcTarget, QObject* xcSender);
