#pragma once
// The process-wide list of registered panel style classes, each with a display name. Created at its first use
// with the four styles of the bar: "Text Panel", "Container Panel", "Keyboard State Panel" and
// "State Indicator Panel", in that order.

#include "windows/statusbar/status_bar_panel_style.h"

#include <QVector>

struct TRecord_Registered_Panel_Style
{
    TvnStatusBar_Panel_Style_ClassRef _Class = nullptr;
    QString _Display_Name;
};

const QVector<TRecord_Registered_Panel_Style>& F_Registered_Panel_Styles();
void P_Register_Panel_Style(TvnStatusBar_Panel_Style_ClassRef xcClass, const QString& xcDisplay_Name);
void P_Unregister_Panel_Style(TvnStatusBar_Panel_Style_ClassRef xcClass);
// The registered class of that class name (exact spelling), or nullptr.
TvnStatusBar_Panel_Style_ClassRef F_Find_Panel_Style_Class(const QString& xcClass_Name);
