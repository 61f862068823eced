#pragma once
// The hosts manager started in a floor bench child as its entry starts it: the start-up steps, the data modules and
// the main window shown, offscreen, until the hosts list's rows are painted after its first load. The program is
// freed again with this object.

#include "bench/bench_program.h"

#include <QtGlobal>
#include <memory>

class TDM_Main;
class TForm_Main_Host_Manager;
class TvnHost_Manager_ObjectList;

class TProgram_Start
{
public:
    TProgram_Start();
    ~TProgram_Start();
    TProgram_Start(const TProgram_Start&) = delete;
    TProgram_Start& operator=(const TProgram_Start&) = delete;

    // The monotonic times of creating the data module, of the main window's first paint and of the list's rows
    // painted after the first load.
    qint64 aLoad_Start_ns() const { return fLoad_Start_ns; }
    qint64 aFirst_Paint_ns() const { return fFirst_Paint_ns; }
    qint64 aRows_Painted_ns() const { return fRows_Painted_ns; }
    TForm_Main_Host_Manager& aForm() const { return *fForm; }
    TvnHost_Manager_ObjectList& aHosts() const;

private:
    TFailing_Message_Service fMessages;
    std::unique_ptr<TDM_Main> fDM_Main;
    std::unique_ptr<TForm_Main_Host_Manager> fForm;
    qint64 fLoad_Start_ns = 0;
    qint64 fFirst_Paint_ns = 0;
    qint64 fRows_Painted_ns = 0;
};

// Whether the widget is the area or lies inside it.
bool F_Is_In(const QObject* xcWidget, const QWidget* xcArea);
