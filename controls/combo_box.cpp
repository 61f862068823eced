#include "controls/combo_box.h"

#include "controls/editor_styles.h"
#include "controls/form_access.h"
#include "controls/text_input.h"
#include "core/storage/settings_functions.h"
#include "core/string_lists.h"
#include "core/words.h"

#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {
// How the history's items are joined in the settings store.
const QString cHistory_Delimiter = QStringLiteral("[$]");
}

TvnComboBox::TvnComboBox(QWidget* xcParent)
    : TvnLabelled(xcParent)
{
    setEditable(true);
    // Enter adds nothing by itself; the completer keeps the case of what is typed.
    setInsertPolicy(QComboBox::NoInsert);
    completer()->setCaseSensitivity(Qt::CaseSensitive);
    resize(200, 21);
    setMaxVisibleItems(20);
    setStyleSheet(F_Editor_Style_Sheet(QStringLiteral("QComboBox"), false));
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { P_Update_Font_Color(); });
    connect(this, &QComboBox::editTextChanged, this, [this] {
        if (fOnChange) {
            fOnChange(this);
        }
    });
}

TvnComboBox::~TvnComboBox() = default;

QWidget* TvnComboBox::aForm() const
{
    return fForm ? fForm.data() : F_Form_Of(this);
}

void TvnComboBox::P_Set_Is_Use_Comment_Text(bool xcValue)
{
    fIs_Use_Comment_Text = xcValue;
    if (xcValue) {
        fIs_Enter_Exit_On = true;
    }
}

void TvnComboBox::P_Set_Comment_Text(const QString& xcComment_Text)
{
    fComment_Text = xcComment_Text;
    setEditText(xcComment_Text);
    setToolTip(xcComment_Text);
    P_Update_Font_Color();
}

bool TvnComboBox::F_Is_Showing_Comment() const
{
    return !fComment_Text.isEmpty() && currentText() == fComment_Text;
}

void TvnComboBox::P_Update_Font_Color()
{
    P_Set_Comment_Color(lineEdit(), F_Is_Showing_Comment());
}

void TvnComboBox::P_Set_IME_Mode(TEnum_IME_Mode xcIME_Mode)
{
    fIME_Mode = xcIME_Mode;
    lineEdit()->setInputMethodHints(F_IME_Input_Hints(lineEdit()->inputMethodHints(), xcIME_Mode));
}

void TvnComboBox::P_Assign_Enter_Event(QWidget* xcControl)
{
    fWinControl_For_Enter_Event = xcControl;
    fIs_Enter_Exit_On = true;
    setToolTip(F_Word(QStringLiteral("WD1025")));
}

QString TvnComboBox::aText() const
{
    return F_Is_Showing_Comment() ? QString() : currentText().trimmed();
}

QString TvnComboBox::aPhone() const
{
    const QString text = currentText();
    const qsizetype plus = text.indexOf(QLatin1Char('+'));
    return plus < 0 ? text : text.mid(plus);
}

void TvnComboBox::P_Null_on_Change()
{
    if (fOnChange) {
        fOn_Change_Temp = std::move(fOnChange);
        fOnChange = nullptr;
    }
}

void TvnComboBox::P_Assign_on_Change()
{
    if (fOn_Change_Temp) {
        fOnChange = std::move(fOn_Change_Temp);
        fOn_Change_Temp = nullptr;
    }
}

int TvnComboBox::F_Index_Of(const QString& xcText) const
{
    for (int index = 0; index < count(); ++index) {
        if (itemText(index) == xcText) {
            return index;
        }
    }
    return -1;
}

int TvnComboBox::F_Search(const QString& xcKey) const
{
    return xcKey.isEmpty() ? -1 : F_Index_Of(xcKey);
}

int TvnComboBox::F_Search_n_Select(const QString& xcKey)
{
    return F_Select_If(F_Search(xcKey), true);
}

int TvnComboBox::F_Search_n_Select_Sufix(const QString& xcKey, bool xcIs_Select)
{
    if (xcKey.isEmpty()) {
        return -1;
    }
    for (int index = 0; index < count(); ++index) {
        if (itemText(index).endsWith(xcKey)) {
            return F_Select_If(index, xcIs_Select);
        }
    }
    return -1;
}

bool TvnComboBox::F_Delete(const QString& xcKey)
{
    const int index = F_Index_Of(xcKey);
    if (index < 0) {
        return false;
    }
    P_Change_Items_Keeping_Text([&] { removeItem(index); });
    return true;
}

int TvnComboBox::F_Add(const QString& xcText, bool xcIs_Select)
{
    P_Change_Items_Keeping_Text([&] { addItem(xcText); });
    return F_Select_If(count() - 1, xcIs_Select);
}

int TvnComboBox::F_Add_n_Select_Uniquely(const QString& xcText, bool xcIs_Select)
{
    const int index = F_Index_Of(xcText);
    return index >= 0 ? F_Select_If(index, xcIs_Select) : F_Add(xcText, xcIs_Select);
}

int TvnComboBox::F_Insert(const QString& xcText, int xcIndex, bool xcIs_Select)
{
    const int index = xcIndex < 0 || xcIndex > count() ? count() : xcIndex;
    P_Change_Items_Keeping_Text([&] { insertItem(index, xcText); });
    return F_Select_If(index, xcIs_Select);
}

int TvnComboBox::F_Insert_n_Select_Uniquely(const QString& xcText, int xcIndex, bool xcIs_Select)
{
    const int index = F_Index_Of(xcText);
    return index >= 0 ? F_Select_If(index, xcIs_Select) : F_Insert(xcText, xcIndex, xcIs_Select);
}

int TvnComboBox::F_Select_First_o_Last(bool xcIs_First)
{
    if (count() > 0) {
        setCurrentIndex(xcIs_First ? 0 : count() - 1);
    }
    return currentIndex();
}

int TvnComboBox::F_Select_If(int xcIndex, bool xcIs_Select)
{
    if (xcIs_Select && xcIndex >= 0) {
        setCurrentIndex(xcIndex);
    }
    return xcIndex;
}

void TvnComboBox::P_Change_Items_Keeping_Text(const std::function<void()>& xcChange)
{
    const QString text = currentText();
    const QSignalBlocker blocker(this);
    xcChange();
    // A Qt combo box selects the first item added to it, and another item when the selected one goes.
    setCurrentIndex(F_Index_Of(text));
    setEditText(text);
}

void TvnComboBox::P_Clear()
{
    clear();
    clearEditText();
}

void TvnComboBox::P_Save()
{
    QStringList items;
    for (int index = 0; index < count(); ++index) {
        items.append(itemText(index));
    }
    P_Write_Configuration_String(objectName(), F_Join_sList(items, cHistory_Delimiter));
}

void TvnComboBox::P_Load()
{
    const QString history = F_Read_Configuration_String(objectName(), QString());
    if (history.isEmpty()) {
        return;
    }
    P_Change_Items_Keeping_Text([&] {
        clear();
        addItems(F_Split_To_sList(history, cHistory_Delimiter));
    });
}

void TvnComboBox::P_on_Enter_For_Comment()
{
    if (F_Is_Showing_Comment()) {
        clearEditText();
    }
    if (fWinControl_For_Enter_Event) {
        P_Set_Form_Key_Preview(aForm(), false);
        fIs_Enter_Handler_On = true;
        fIs_Save_Key_Handler_On = fIs_Use_Control_Save_Key;
    }
    P_Force_IME_Mode(fIME_Mode);
}

void TvnComboBox::P_on_Exit_For_Comment()
{
    if (currentText().isEmpty() && !fComment_Text.isEmpty()) {
        setEditText(fComment_Text);
    }
    if (fWinControl_For_Enter_Event) {
        P_Set_Form_Key_Preview(aForm(), true);
        fIs_Enter_Handler_On = false;
        fIs_Save_Key_Handler_On = false;
    }
}

void TvnComboBox::P_on_KeyPress_For_Enter(QChar& xvKey)
{
    if (xvKey != cKey_Enter || !fWinControl_For_Enter_Event) {
        return;
    }
    xvKey = QChar();
    P_Click_Enter_Target(fWinControl_For_Enter_Event, this);
    if (!fIs_Save) {
        return;
    }
    const QString text = aText();
    P_Change_Items_Keeping_Text([&] {
        const int index = F_Index_Of(text);
        if (index >= 0) {
            removeItem(index);
        }
        addItem(text);
    });
    P_Save();
}

void TvnComboBox::P_on_KeyDown_For_Save_Key(int xcKey, Qt::KeyboardModifiers xcModifiers)
{
    if (fWinControl_For_Enter_Event && (xcModifiers & Qt::ControlModifier) && xcKey == Qt::Key_S) {
        P_Click_Enter_Target(fWinControl_For_Enter_Event, this);
    }
}

void TvnComboBox::focusInEvent(QFocusEvent* xcEvent)
{
    QComboBox::focusInEvent(xcEvent);
    if (fIs_Enter_Exit_On && F_Is_Focus_Change_Of_The_Form(xcEvent)) {
        P_on_Enter_For_Comment();
    }
}

void TvnComboBox::focusOutEvent(QFocusEvent* xcEvent)
{
    QComboBox::focusOutEvent(xcEvent);
    if (fIs_Enter_Exit_On && F_Is_Focus_Change_Of_The_Form(xcEvent)) {
        P_on_Exit_For_Comment();
    }
}

void TvnComboBox::keyPressEvent(QKeyEvent* xcEvent)
{
    if (fIs_Save_Key_Handler_On) {
        P_on_KeyDown_For_Save_Key(xcEvent->key(), xcEvent->modifiers());
    }
    QChar key = F_Typed_Character(xcEvent);
    if (fIs_Enter_Handler_On && !key.isNull()) {
        P_on_KeyPress_For_Enter(key);
        if (key.isNull()) {
            xcEvent->accept();
            return;
        }
    }
    QComboBox::keyPressEvent(xcEvent);
}
