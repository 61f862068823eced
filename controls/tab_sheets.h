#pragma once
// Tab sheets are the pages of a QTabWidget (the page control).

class QTabWidget;
class QWidget;

// The tab widget whose page the widget is; nullptr when it is not a page.
QTabWidget* F_Tab_Widget_Of_Sheet(const QWidget* xcWidget);
