#pragma once
// TvnComboBox: the drop-down text field of the framework. It carries a caption label above itself (the
// labelled-control pattern), shows a grey comment text while it is empty, forwards Enter and Ctrl+S to a bound
// button, keeps an item history that Enter can extend, and offers item searches and unique additions.
//
// The history lives in the program's configuration table under the combo's Name alone (so two combos of one Name
// on different forms share it), its items in list order joined by "[$]". The combo reads it only on P_Load and
// writes it on P_Save or on Enter with aIs_Save.
//
// Unlike a plain Qt combo box, Enter never adds the text to the items by itself, and adding, inserting or
// deleting items leaves the text as it is unless an item is selected.

#include "controls/control_events.h"
#include "controls/labelled_control.h"
#include "core/enums.h"

#include <QComboBox>
#include <QPointer>
#include <functional>

class TvnComboBox : public TvnLabelled<QComboBox>
{
    Q_OBJECT

public:
    // Editable, 200 x 21, 20 rows in the drop-down list, the editors' look (editor_styles.h).
    explicit TvnComboBox(QWidget* xcParent = nullptr);
    ~TvnComboBox() override;

    // The form the combo sits on: the one set with P_Set_Form, else the window it is in (see form_access.h).
    QWidget* aForm() const;
    void P_Set_Form(QWidget* xcForm) { fForm = xcForm; }

    bool aIs_Use_Comment_Text() const { return fIs_Use_Comment_Text; }
    // Stores the flag; true switches the enter and exit handling on.
    void P_Set_Is_Use_Comment_Text(bool xcValue);
    const QString& aComment_Text() const { return fComment_Text; }
    // Shows the comment text in grey in place of any text, as the hint too.
    void P_Set_Comment_Text(const QString& xcComment_Text);

    // Stored only.
    bool aIs_Editable() const { return fIs_Editable; }
    void P_Set_Is_Editable(bool xcValue) { fIs_Editable = xcValue; }

    // Forced on entering: ime_English asks for Latin input only.
    TEnum_IME_Mode aIME_Mode() const { return fIME_Mode; }
    void P_Set_IME_Mode(TEnum_IME_Mode xcIME_Mode);

    // The Enter target, set by P_Assign_Enter_Event.
    QWidget* aWinControl_For_Enter_Event() const { return fWinControl_For_Enter_Event; }
    // Stores the Enter target (an IEnter_Target, the typed button) and switches the enter and exit handling on:
    // Enter clicks the target, and with aIs_Use_Control_Save_Key Ctrl+S too. The hint becomes the word "WD1025".
    void P_Assign_Enter_Event(QWidget* xcControl);

    // Enter (with an Enter target) moves the text to the end of the items and saves the history.
    bool aIs_Save() const { return fIs_Save; }
    void P_Set_Is_Save(bool xcValue) { fIs_Save = xcValue; }
    bool aIs_Use_Control_Save_Key() const { return fIs_Use_Control_Save_Key; }
    void P_Set_Is_Use_Control_Save_Key(bool xcValue) { fIs_Use_Control_Save_Key = xcValue; }

    // The trimmed text; empty while the comment text shows.
    QString aText() const;
    // The text from its first "+" on, or the whole text when it holds none.
    QString aPhone() const;
    // Whether the text differs from the comment text.
    bool aIs_Modified() const { return currentText() != fComment_Text; }

    // Raised with the combo whenever its text changes.
    const TNotifyEvent& OnChange() const { return fOnChange; }
    void setOnChange(TNotifyEvent xcEvent) { fOnChange = std::move(xcEvent); }
    // Parks OnChange (when one is set) and removes it; P_Assign_on_Change puts a parked one back.
    void P_Null_on_Change();
    void P_Assign_on_Change();

    // The index of the first item equal to the key (letters of one case); -1 for an empty key or no match.
    int F_Search(const QString& xcKey) const;
    // The same, and a found item is selected.
    int F_Search_n_Select(const QString& xcKey);
    // The index of the first item ending with the key (letters of one case), selected when asked; -1 for an empty
    // key or no match.
    int F_Search_n_Select_Sufix(const QString& xcKey, bool xcIs_Select);
    // Removes the first item equal to the key; false when there is none.
    bool F_Delete(const QString& xcKey);
    // Appends the text, selected when asked; its index.
    int F_Add(const QString& xcText, bool xcIs_Select);
    // The index of an equal item, else of the text appended; selected when asked.
    int F_Add_n_Select_Uniquely(const QString& xcText, bool xcIs_Select);
    // Inserts the text at the index (appended for -1 or an index outside the items), selected when asked; the
    // index where it now stands.
    int F_Insert(const QString& xcText, int xcIndex, bool xcIs_Select);
    // The index of an equal item, else F_Insert's.
    int F_Insert_n_Select_Uniquely(const QString& xcText, int xcIndex, bool xcIs_Select);
    // Selects the first or the last item; the selected index (-1 without items).
    int F_Select_First_o_Last(bool xcIs_First);
    // Removes all items and clears the text.
    void P_Clear();

    // Writes every item to the history; P_Load replaces the items by a non-empty stored history.
    void P_Save();
    void P_Load();

    // The combo's handlers, run by its focus and key events.
    void P_on_Enter_For_Comment();
    void P_on_Exit_For_Comment();
    // Enter with an Enter target: clicks it, then (with aIs_Save) extends and saves the history.
    void P_on_KeyPress_For_Enter(QChar& xvKey);
    // Ctrl+S clicks the Enter target.
    void P_on_KeyDown_For_Save_Key(int xcKey, Qt::KeyboardModifiers xcModifiers);

protected:
    void focusInEvent(QFocusEvent* xcEvent) override;
    void focusOutEvent(QFocusEvent* xcEvent) override;
    void keyPressEvent(QKeyEvent* xcEvent) override;

private:
    // The first item equal to the text, the empty text included; -1 for none.
    int F_Index_Of(const QString& xcText) const;
    // Runs the change of the items and gives the text back as it was, without raising OnChange.
    void P_Change_Items_Keeping_Text(const std::function<void()>& xcChange);
    // Selects the item when asked; the index.
    int F_Select_If(int xcIndex, bool xcIs_Select);
    bool F_Is_Showing_Comment() const;
    void P_Update_Font_Color();

    QPointer<QWidget> fForm;
    bool fIs_Use_Comment_Text = false;
    QString fComment_Text;
    bool fIs_Editable = false;
    TNotifyEvent fOn_Change_Temp;
    TEnum_IME_Mode fIME_Mode = TEnum_IME_Mode::ime_None;
    QPointer<QWidget> fWinControl_For_Enter_Event;
    bool fIs_Save = false;
    bool fIs_Use_Control_Save_Key = false;
    TNotifyEvent fOnChange;

    // The handlers in use, switched on entering and leaving.
    bool fIs_Enter_Exit_On = false;
    bool fIs_Enter_Handler_On = false;
    bool fIs_Save_Key_Handler_On = false;
};
