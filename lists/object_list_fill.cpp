// An object list's load in slices: the newest records are shown at once, the rest are read in short slices on the
// UI thread and their rows added below, and whatever needs every record ends the fill first.

#include "lists/object_list_fill.h"

#include <QTimer>

#include "controls/views/list_view.h"
#include "core/data_classes.h"
#include "core/error_boundary.h"
#include "core/errors.h"
#include "core/page_room.h"
#include "core/unique_id.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

void TvnObjectList::P_Set_Slice_Sizes(int xcFirst_Rows, int xcSlice_Rows)
{
    fFirst_Rows = std::max(1, xcFirst_Rows);
    fSlice_Rows = std::max(1, xcSlice_Rows);
}

void TvnObjectList::P_Fill_Rest_In_Slices(std::unique_ptr<IOlder_Records> xcOlder, int xcCount, int xcChecked)
{
    P_Stop_Fill();
    if (!xcOlder || xcCount <= F_Count()) {
        return;
    }
    fFill = std::make_unique<TFill_In_Slices>();
    fFill->_Older = std::move(xcOlder);
    foBy_Unique_ID.P_Set_Read(&fFill->_Read);
    // The records read become the list's, those it holds now joined below them: room for all of them at once, and
    // in the id table when it names them (ids out of order), so that neither holds its records twice while it moves
    // to larger room. The list has room for some adds beyond, which costs nothing until an add uses it; the id
    // table's room is cleared when taken, and so is sized to the count alone.
    const auto count = static_cast<std::size_t>(xcCount);
    fFill->_Read.reserve(count + count / 16);
    // The room of the count is filled by the fill, with few page faults; that of the adds beyond waits for them.
    P_Advise_Huge_Pages(fFill->_Read.data(), count * sizeof(fFill->_Read.front()));
    foBy_Unique_ID.P_Reserve(count);
    if (!fFill_Timer) {
        fFill_Timer = std::make_unique<QTimer>();
        // Single shot, started again after each slice: a slice that shows a message never runs into the next one.
        fFill_Timer->setSingleShot(true);
        fFill_Timer->setInterval(0);
        // When the table refuses a slice, the error is shown and the rest is read by the next thing that needs
        // every record.
        fFill_Timer->callOnTimeout([this] { P_Guard([this] { P_Fill_Next_Slice(); }); });
    }
    if (IObjectList_Panel_View* view = avnPV(); view != nullptr && view->avnListView() != nullptr) {
        // The rows still to come, counted from before the newest rows go in: each insertion takes its rows off.
        view->avnListView()->P_Set_Rows_To_Come(xcCount, xcChecked);
        // The view's rows are filled once the load has shown the newest ones; the slices start then.
        fFill_Timer->start();
    }
}

void TvnObjectList::P_Fill_Next_Slice()
{
    if (!fFill || fFill->_Is_Busy) {
        return;
    }
    TFill_In_Slices& fill = *fFill;
    fill._Is_Busy = true;
    try {
        std::vector<std::unique_ptr<TData_Work_Mother>> slice = fill._Older->F_Next(fSlice_Rows);
        fill._Is_All_Read = static_cast<int>(slice.size()) < fSlice_Rows;
        for (auto& data : slice) {
            TData_Work_Mother* record = data.get();
            fill._Read.push_back(std::move(data));
            // An older record stands before the newer ones in list order: the id table names it for its id.
            if (!foBy_Unique_ID.F_Add_If_New(record)) {
                foBy_Unique_ID.P_Set(record);
                ++fShared_Unique_ID_Count;
            }
            P_Note_Unique_ID(record->_Unique_ID);
        }
        // Each slice's rows go in at once, below those the view holds: its store took room there for every row to
        // come, so no row moves, and a turn of the event loop costs a slice's work whatever the list's size.
        P_Show_Filled_Rows();
    } catch (...) {
        fill._Is_Busy = false;
        throw;
    }
    if (fill._Is_All_Read) {
        P_End_Fill();
        return;
    }
    fill._Is_Busy = false;
    fFill_Timer->start();
}

void TvnObjectList::P_Show_Filled_Rows()
{
    TFill_In_Slices& fill = *fFill;
    if (fill._Shown == fill._Read.size()) {
        return;
    }
    IObjectList_Panel_View& view = F_PV();
    TvnListView* list_View = view.avnListView();
    view.P_Set_Is_Refresh(true);
    list_View->P_Init(TEnum_Clear_Type::ct_None);
    list_View->P_Gather_New_Rows(static_cast<int>(fill._Read.size() - fill._Shown));
    try {
        // Oldest first, each on top of the rows gathered so far (as a whole fill gathers them, at no cost each):
        // the newest of the slice then stands right below the rows the view holds.
        for (std::size_t index = fill._Read.size(); index-- > fill._Shown;) {
            FF_Add(fill._Read[index].get(), nullptr, 0);
        }
        fill._Shown = fill._Read.size();
    } catch (...) {
        // None of the slice's rows enter: they stay to be shown, all of them, by the next slice or the finish.
        list_View->P_Drop_Gathered_Rows();
        list_View->P_Finish(true, view.aSerial_Type());
        view.P_Set_Is_Refresh(false);
        throw;
    }
    list_View->P_Finish(true, view.aSerial_Type());
    view.P_Set_Is_Refresh(false);
}

void TvnObjectList::P_End_Fill()
{
    P_Stop_Fill();
    // Whatever the counts announced, the rows that came are the ones counted now.
    if (IObjectList_Panel_View* view = avnPV()) {
        view->P_Show_Total_n_Control();
    }
    PP_After_Fill_In_Slices();
}

void TvnObjectList::P_Finish_Fill()
{
    if (!fFill) {
        return;
    }
    if (fFill->_Is_Busy) {
        // Asked from within a slice: what needs every record must not go on with a part of them.
        throw EvnError(QStringLiteral("TvnObjectList: \"%1\" is still being filled.").arg(fName));
    }
    fFill_Timer->stop();
    const int slice_Rows = std::exchange(fSlice_Rows, std::numeric_limits<int>::max());
    try {
        P_Fill_Next_Slice();
    } catch (...) {
        fSlice_Rows = slice_Rows;
        throw;
    }
    fSlice_Rows = slice_Rows;
}

void TvnObjectList::P_Stop_Fill()
{
    if (!fFill) {
        return;
    }
    std::unique_ptr<TFill_In_Slices> fill = std::move(fFill);
    fFill_Timer->stop();
    foBy_Unique_ID.P_Set_Read(nullptr);
    // The records read, newest first, stand oldest first before those the list held; in the room of the read ones
    // when it holds them all.
    std::vector<std::unique_ptr<TData_Work_Mother>>& read = fill->_Read;
    if (read.capacity() >= read.size() + foList.size()) {
        std::reverse(read.begin(), read.end());
        read.insert(read.end(), std::make_move_iterator(foList.begin()), std::make_move_iterator(foList.end()));
        foList = std::move(read);
    } else {
        foList.insert(foList.begin(), std::make_move_iterator(read.rbegin()), std::make_move_iterator(read.rend()));
    }
    if (IObjectList_Panel_View* view = avnPV(); view != nullptr && view->avnListView() != nullptr) {
        view->avnListView()->P_Set_Rows_To_Come(0, 0);
    }
}

void TvnObjectList::PP_After_Fill_In_Slices() {}

void TvnObjectList::P_Follow_Need_Every_Row()
{
    if (fFill && !fIs_Shown_Row_Search) {
        P_Guard([this] { P_Finish_Fill(); });
    }
}

bool TvnObjectList::FF_Is_Change_During_Fill() const
{
    return false;
}

bool TvnObjectList::F_Is_Add_During_Fill() const
{
    // Records that share an id are found last first, which the places of a fill's records do not follow.
    return fFill != nullptr && !fFill->_Is_Busy && fShared_Unique_ID_Count == 0 && FF_Is_Change_During_Fill();
}

bool TvnObjectList::F_Is_Change_During_Fill(const TData_Work_Mother* xcData) const
{
    return xcData != nullptr && F_Is_Add_During_Fill() && F_Newest_Place_Of_Shown(xcData) >= 0;
}

const TData_Work_Mother* TvnObjectList::F_Shown_Record_From_Newest(std::size_t xcPlace) const
{
    if (xcPlace < foList.size()) {
        return foList[foList.size() - 1 - xcPlace].get();
    }
    // The fill's records stand below the list's, newest first.
    const std::size_t read = xcPlace - foList.size();
    return fFill && read < fFill->_Shown ? fFill->_Read[read].get() : nullptr;
}

std::ptrdiff_t TvnObjectList::F_Newest_Place_Of_Shown(const TData_Work_Mother* xcData) const
{
    if (xcData == nullptr) {
        return -1;
    }
    for (std::size_t index = foList.size(); index-- > 0;) {
        if (foList[index].get() == xcData) {
            return static_cast<std::ptrdiff_t>(foList.size() - 1 - index);
        }
    }
    if (fFill) {
        for (std::size_t index = 0; index < fFill->_Shown; ++index) {
            if (fFill->_Read[index].get() == xcData) {
                return static_cast<std::ptrdiff_t>(foList.size() + index);
            }
        }
    }
    return -1;
}

std::unique_ptr<TData_Work_Mother>* TvnObjectList::F_Shown_Holder_Of(const TData_Work_Mother* xcData)
{
    const std::ptrdiff_t place = F_Newest_Place_Of_Shown(xcData);
    if (place < 0) {
        return nullptr;
    }
    const auto at = static_cast<std::size_t>(place);
    return at < foList.size() ? &foList[foList.size() - 1 - at] : &fFill->_Read[at - foList.size()];
}

void TvnObjectList::P_Free_Shown_Record(const TData_Work_Mother* xcData)
{
    const std::ptrdiff_t place = F_Newest_Place_Of_Shown(xcData);
    if (place < 0) {
        return;
    }
    const auto at = static_cast<std::size_t>(place);
    if (at < foList.size()) {
        P_Free_Record_At(foList.size() - 1 - at);
        return;
    }
    const std::size_t read = at - foList.size();
    TData_Work_Mother* data = fFill->_Read[read].get();
    P_Raise_Event(TEnum_ObjectList_Event::oe_Free_Concern_OJ_Data, data, data->_Unique_ID);
    P_Forget_Record(data);
    fFill->_Read.erase(fFill->_Read.begin() + static_cast<std::ptrdiff_t>(read));
    --fFill->_Shown;
}

void TvnObjectList::P_Search_Shown_Row(const std::function<void()>& xcSearch)
{
    const bool was_Searching = std::exchange(fIs_Shown_Row_Search, fFill != nullptr);
    try {
        xcSearch();
    } catch (...) {
        fIs_Shown_Row_Search = was_Searching;
        throw;
    }
    fIs_Shown_Row_Search = was_Searching;
}
