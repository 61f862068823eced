// The borrowing of a TvnStatusBar by long work, and the saving of the main bar's type in the settings store.

#include "windows/statusbar/framework_status_bar.h"

#include "core/configuration_records.h"
#include "core/storage/settings_functions.h"
#include "core/timer.h"

#include <algorithm>

void TvnStatusBar::P_Save_Current_StatusBar_Type(const void* xcBorrower)
{
    fvnTimer->setEnabled(false);
    const TRecord_Fermor_State state{xcBorrower, !isHidden(), fStatusBar_Type};
    const auto found = std::find_if(fFermor_States.begin(), fFermor_States.end(),
                                    [&](const TRecord_Fermor_State& xcState) { return xcState._Borrower == xcBorrower; });
    if (found != fFermor_States.end()) {
        *found = state;
    } else {
        fFermor_States.push_back(state);
    }
    P_Set_Is_Visible(true);
}

void TvnStatusBar::P_Back_To_Fermor_StatusBar_Type(const void* xcBorrower)
{
    const auto found = std::find_if(fFermor_States.begin(), fFermor_States.end(),
                                    [&](const TRecord_Fermor_State& xcState) { return xcState._Borrower == xcBorrower; });
    if (found == fFermor_States.end()) {
        return;
    }
    const TRecord_Fermor_State state = *found;
    const auto next = fFermor_States.erase(found);
    if (next != fFermor_States.end()) {
        // A later borrower still works on the bar: it now gives back what this one found.
        next->_Is_Visible = state._Is_Visible;
        next->_StatusBar_Type = state._StatusBar_Type;
        return;
    }
    P_Set_StatusBar_Type(state._StatusBar_Type);
    P_Set_Is_Visible(state._Is_Visible);
}

void TvnStatusBar::P_Write_StatusBar_Type()
{
    gBasic_Configuration._StatusBar_Type = fStatusBar_Type;
    P_Write_Configuration_String(QStringLiteral("_StatusBar_Type"), F_Enum_Name(fStatusBar_Type));
}
