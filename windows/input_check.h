#pragma once
// The check of a dialog's input fields before Save: which listed controls are empty or hold a value they must not,
// each with the text the failure list shows for it.

#include "core/message_functions.h"

#include <QList>
#include <QString>

class QWidget;

// Adds a row for the control when it fails its rule: an empty text, path, value, selection, row or node; a text
// equal to the prohibited text; an e-mail address or resident number that does not pass its check; a path that
// does not name what its browse type asks for. The row's caption is the control's title with the reason; a
// control without a title is listed under its label, object name or class name, so that no required field
// passes unseen. Controls of other kinds pass.
void P_Add_Invalid_Control(QWidget* xcControl, const QString& xcProhibit_Text, QList<TRecord_ListItem>& xvList);

// The name under which a control appears in a failure list.
QString F_Invalid_Control_Title(const QWidget* xcControl);
