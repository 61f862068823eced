#include "bench/program_start.h"

#include "app/data_module.h"
#include "app/hosts/dm_main.h"
#include "app/hosts/host_manager_object_list.h"
#include "app/hosts/main_window.h"
#include "bench/bench_child.h"
#include "lists/object_list_panel_view.h"

#include <utility>

namespace {

// The hosts list's panel (its list view, or what it shows in place of an empty list), once the list has finished
// its first load; else nothing.
const QWidget* F_Loaded_List_Panel()
{
    if (gvnHost_Manager_ObjectList == nullptr || !gvnHost_Manager_ObjectList->aIs_Finished_First_Load()) {
        return nullptr;
    }
    return dynamic_cast<const QWidget*>(gvnHost_Manager_ObjectList->avnPV());
}

}  // namespace

bool F_Is_In(const QObject* xcWidget, const QWidget* xcArea)
{
    return xcArea != nullptr && xcWidget->isWidgetType() &&
           (xcWidget == xcArea || xcArea->isAncestorOf(static_cast<const QWidget*>(xcWidget)));
}

TProgram_Start::TProgram_Start()
{
    P_Prepare_Program(fMessages);
    const QWidget* main_Window = nullptr;
    // The window's first paint: the first of any of its widgets (those it does not cover are painted for it).
    TPaint_Watch window_Paints([&](const QObject* xcWidget) { return F_Is_In(xcWidget, main_Window); });
    // The rows' paint: the first of the list's panel after the load (the rows, or the empty list's stand-in).
    TPaint_Watch row_Paints([](const QObject* xcWidget) { return F_Is_In(xcWidget, F_Loaded_List_Panel()); });
    fLoad_Start_ns = F_Monotonic_ns();
    gvnDM = new TvnDM;
    fDM_Main = std::make_unique<TDM_Main>();
    fForm = std::make_unique<TForm_Main_Host_Manager>();
    main_Window = fForm.get();
    fForm->show();
    fFirst_Paint_ns = window_Paints.F_Wait_For_Paint();
    fRows_Painted_ns = row_Paints.aPaints() > 0 ? fFirst_Paint_ns : row_Paints.F_Wait_For_Paint();
    P_Require_Whole_On_Screen(*fForm);
}

TProgram_Start::~TProgram_Start()
{
    fForm.reset();
    fDM_Main.reset();
    delete std::exchange(gvnDM, nullptr);
    P_Free_Program();
}

TvnHost_Manager_ObjectList& TProgram_Start::aHosts() const
{
    return *gvnHost_Manager_ObjectList;
}
