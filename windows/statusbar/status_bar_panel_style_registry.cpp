/*
 * Maps style class names to the class records from which panels create their styles. The list
 * keeps pointers to the records and does not own them, so a registered record must outlive its
 * entry. Registration, removal and lookup share one list, and lookup scans it in order of
 * registration.
 */
#include "windows/statusbar/status_bar_panel_style_registry.h"

#include "windows/statusbar/status_bar_container_panel_style.h"
#include "windows/statusbar/status_bar_keyboard_state_panel_style.h"
#include "windows/statusbar/status_bar_state_indicator_panel_style.h"
#include "windows/statusbar/status_bar_text_panel_style.h"

namespace {

QVector<TRecord_Registered_Panel_Style>& F_Registry()
{
    // A function-local static is built on the first call, so static initialisers elsewhere can
    // register styles without depending on initialisation order.
    static QVector<TRecord_Registered_Panel_Style> sRegistry{
        {TvnStatusBar_Text_Panel_Style::ClassRef(), QStringLiteral("Text Panel")},
        {TvnStatusBar_Container_Panel_Style::ClassRef(), QStringLiteral("Container Panel")},
        {TvnStatusBar_Keyboard_State_Panel_Style::ClassRef(), QStringLiteral("Keyboard State Panel")},
        {TvnStatusBar_State_Indicator_Panel_Style::ClassRef(), QStringLiteral("State Indicator Panel")}};
    return sRegistry;
}

} // namespace

const QVector<TRecord_Registered_Panel_Style>& F_Registered_Panel_Styles()
{
    return F_Registry();
}

void P_Register_Panel_Style(TvnStatusBar_Panel_Style_ClassRef xcClass, const QString& xcDisplay_Name)
{
    // Registering the same record again does nothing, and refusing null lets the lookup
    // dereference each entry's class.
    if (!xcClass || F_Find_Panel_Style_Class(xcClass->_Class_Name) == xcClass)
        return;
    F_Registry().append({xcClass, xcDisplay_Name});
}

void P_Unregister_Panel_Style(TvnStatusBar_Panel_Style_ClassRef xcClass)
{
    F_Registry().removeIf([xcClass](const TRecord_Registered_Panel_Style& xcEntry) {
        return xcEntry._Class == xcClass;
    });
}

TvnStatusBar_Panel_Style_ClassRef F_Find_Panel_Style_Class(const QString& xcClass_Name)
{
    for (const TRecord_Registered_Panel_Style& lEntry : F_Registry()) {
        // The first match wins, so a built-in style hides a later class registered under the same
        // name.
        if (lEntry._Class->_Class_Name == xcClass_Name)
            return lEntry._Class;
    }
    return nullptr;
}
