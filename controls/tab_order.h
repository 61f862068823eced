#pragma once
// The tab order of a container's controls: by their vertical position, and for a control made after the others.

#include <QList>

class QWidget;

// The container's direct children in tab order: those that are not hidden, not tagged 99 and of the kinds
// TvnCheckBox, TvnListView, TvnTreeView, TvnMemo, TvnImage, TvnRadioGroup, TvnEdit, TvnSpinEdit, TvnComboBox and
// TvnButton, ordered by their top edge; of two at the same height the later child comes first. Each of them that
// takes the focus by Tab is put into the window's tab chain in that order.
QList<QWidget*> P_Arrange_Tab_Order(QWidget* xcContainer);

// Puts a control made after the others in the tab chain right after the container it was made in, as if it had been
// made first: the controls the Tab key reached between the container and it are moved to follow it, in their order.
void P_Follow_In_Tab_Order(QWidget* xcContainer, QWidget* xvControl);
