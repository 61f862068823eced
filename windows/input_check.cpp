#include "windows/input_check.h"

#include "controls/button.h"
#include "controls/combo_box.h"
#include "controls/group_box.h"
#include "controls/memo.h"
#include "controls/path_editor.h"
#include "controls/radio_group.h"
#include "controls/views/list_view.h"
#include "controls/views/tree_view.h"
#include "core/email_functions.h"
#include "core/number_functions.h"
#include "core/words.h"

namespace {

QString F_Fallback_Title(const QWidget* xcControl)
{
    if (!xcControl->objectName().isEmpty()) {
        return xcControl->objectName();
    }
    return QString::fromLatin1(xcControl->metaObject()->className());
}

QString F_Group_Box_Title(const QWidget* xcControl)
{
    for (auto* parent = xcControl->parentWidget(); parent; parent = parent->parentWidget()) {
        if (const auto* group_box = qobject_cast<const TvnGroupBox*>(parent)) {
            return group_box->aTitle().isEmpty() ? group_box->title() : group_box->aTitle();
        }
    }
    return {};
}

QString F_Own_Title(const QWidget* xcControl)
{
    if (const auto* edit = qobject_cast<const TvnEdit*>(xcControl)) {
        return edit->aTitle().isEmpty() ? edit->aLabel() : edit->aTitle();
    }
    if (const auto* memo = qobject_cast<const TvnMemo*>(xcControl)) {
        return memo->aTitle().isEmpty() ? memo->aLabel() : memo->aTitle();
    }
    if (const auto* combo = qobject_cast<const TvnComboBox*>(xcControl)) {
        return combo->aTitle().isEmpty() ? combo->aLabel() : combo->aTitle();
    }
    if (const auto* button = qobject_cast<const TvnButton*>(xcControl)) {
        return button->aTitle().isEmpty() ? button->aLabel() : button->aTitle();
    }
    if (const auto* radio = qobject_cast<const TvnRadioGroup*>(xcControl)) {
        return radio->aTitle().isEmpty() ? radio->Caption() : radio->aTitle();
    }
    if (qobject_cast<const TvnListView*>(xcControl) || qobject_cast<const TvnTreeView*>(xcControl)) {
        return F_Group_Box_Title(xcControl);
    }
    return {};
}

QString F_With_Reason(const QWidget* xcControl, const QString& xcReason)
{
    return F_Invalid_Control_Title(xcControl) + " (" + xcReason + ")";
}

QString F_Prohibited(const QWidget* xcControl, const QString& xcProhibit_Text)
{
    return F_With_Reason(xcControl, F_Word("WD0674") + " : " + xcProhibit_Text);
}

// The caption of the control's failure, or an empty text when it passes.
QString F_Failure_Text(QWidget* xcControl, const QString& xcProhibit_Text)
{
    if (auto* browse = qobject_cast<TvnBrowse*>(xcControl)) {
        if (browse->aText().isEmpty()) {
            return F_Invalid_Control_Title(xcControl);
        }
        if (!browse->F_Verify_Value()) {
            const auto type = browse->aBrowse_Type();
            const bool is_file = type == TEnum_Browse_Type::bt_File_Open || type == TEnum_Browse_Type::bt_File_Save;
            return F_Invalid_Control_Title(xcControl) + "   (" + F_Word(is_file ? "WD0676" : "WD0677") + ")";
        }
        return {};
    }
    if (auto* edit = qobject_cast<TvnEdit*>(xcControl)) {
        const QString text = edit->aText();
        if (text.isEmpty()) {
            return F_Invalid_Control_Title(xcControl);
        }
        if (!xcProhibit_Text.isEmpty() && text == xcProhibit_Text) {
            return F_Prohibited(xcControl, xcProhibit_Text);
        }
        if (edit->aEdit_Type() == TEnum_Edit_Type::et_Email && !F_Is_Valid_Email_Address(text)) {
            return F_With_Reason(xcControl, F_Word("WD0675"));
        }
        if (edit->aEdit_Type() == TEnum_Edit_Type::et_Korean_SSN && !F_Is_Valid_Resident_Number(text)) {
            return F_With_Reason(xcControl, F_Word("WD0678"));
        }
        return {};
    }
    if (auto* button = qobject_cast<TvnButton*>(xcControl)) {
        const bool has_value = !button->aValue().isEmpty() || !button->aAddress().isEmpty() ||
                               button->aUnix_DateTime() != 0;
        return has_value ? QString() : F_Invalid_Control_Title(xcControl);
    }
    if (auto* memo = qobject_cast<TvnMemo*>(xcControl)) {
        return memo->aText().isEmpty() ? F_Invalid_Control_Title(xcControl) : QString();
    }
    if (auto* radio = qobject_cast<TvnRadioGroup*>(xcControl)) {
        return radio->ItemIndex() < 0 ? F_Invalid_Control_Title(xcControl) : QString();
    }
    if (auto* combo = qobject_cast<TvnComboBox*>(xcControl)) {
        const QString text = combo->aText();
        if (text.isEmpty()) {
            return F_Invalid_Control_Title(xcControl);
        }
        if (!xcProhibit_Text.isEmpty() && text == xcProhibit_Text) {
            return F_Prohibited(xcControl, xcProhibit_Text);
        }
        return {};
    }
    if (auto* list_view = qobject_cast<TvnListView*>(xcControl)) {
        return list_view->topLevelItemCount() == 0 ? F_Invalid_Control_Title(xcControl) : QString();
    }
    if (auto* tree_view = qobject_cast<TvnTreeView*>(xcControl)) {
        return tree_view->topLevelItemCount() == 0 ? F_Invalid_Control_Title(xcControl) : QString();
    }
    return {};
}

}  // namespace

QString F_Invalid_Control_Title(const QWidget* xcControl)
{
    const QString title = F_Own_Title(xcControl).trimmed();
    return title.isEmpty() ? F_Fallback_Title(xcControl) : title;
}

void P_Add_Invalid_Control(QWidget* xcControl, const QString& xcProhibit_Text, QList<TRecord_ListItem>& xvList)
{
    if (!xcControl) {
        return;
    }
    const QString failure = F_Failure_Text(xcControl, xcProhibit_Text);
    if (!failure.isEmpty()) {
        TRecord_ListItem item;
        item._CaptionText = failure;
        item._WinControl = xcControl;
        xvList.append(item);
    }
}
