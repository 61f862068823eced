#pragma once
// TvnHost_Manager_ObjectList: the hosts list. It binds the hosts entries (TData_Host_Manager) to the list tab's
// list view (serial number, IP, domain; the check box is the entry's use), to the table vnHost_Manager and to the
// file tab's memo, which shows the hosts file. Each thing the user does with the entries (add, change, switch,
// delete, delete all) is one operation of the object list: the table first, then the entry, its row, and then the
// hosts file rewritten (PP_After_Change), so a deleted or switched-off mapping never stays in force; the memo is
// then reloaded from the file. A change the table refuses is shown and leaves the list, the table and the hosts
// file as they were.

#include "app/hosts/hosts_counts_ahead.h"
#include "app/hosts/hosts_file_memo.h"
#include "app/hosts/hosts_file_writer.h"
#include "app/hosts/hosts_prepared_lines.h"
#include "app/hosts/hosts_rewrite_pending.h"
#include "controls/after_paint.h"
#include "controls/memo.h"
#include "controls/panel.h"
#include "core/host_types.h"
#include "lists/object_list_list_view.h"

#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>

class QObject;
class TvnBasic_Action;
class TvnButton_Font_Size;
class TvnPanel_SpeedButton;
class TvnSort_Keys;
struct TRecord_Application_Protocol;

class TvnHost_Manager_ObjectList : public TvnListView_ObjectList
{
public:
    // Fixes the hosts file's path and makes the go-to-web-with-restart action.
    TvnHost_Manager_ObjectList();
    ~TvnHost_Manager_ObjectList() override;

    std::unique_ptr<TvnBasic_Action> Action_Open_n_Select_File;
    std::unique_ptr<TvnBasic_Action> Action_Go_To_Web_With_Recreate;

    const QString& ad_Host_File() const { return fd_Host_File; }
    TvnMemo* avnMemo_Document() const { return fHosts_File_Memo.avnMemo(); }
    void P_Set_vnMemo_Document(TvnMemo* xcMemo) { fHosts_File_Memo.P_Set_vnMemo(xcMemo); }
    TvnPanel* avnPanel_Client_on_List() const { return fvnPanel_Client_on_List; }
    void P_Set_vnPanel_Client_on_List(TvnPanel* xcPanel) { fvnPanel_Client_on_List = xcPanel; }
    QWidget* aTabSheet_Document() const { return fTabSheet_Document; }
    void P_Set_TabSheet_Document(QWidget* xcTabSheet)
    {
        fTabSheet_Document = xcTabSheet;
        fHosts_File_Memo.P_Set_TabSheet(xcTabSheet);
    }
    const TvnHosts_File_Writer& aHosts_File_Writer() const { return fHosts_File_Writer; }
    const TvnHosts_Rewrite_Pending& aRewrite_Pending() const { return fRewrite_Pending; }
    // Gets the writer's first rewrite after a load ready: run once the list's rows are painted and every entry is
    // loaded, or now (a fill in slices ended first). A hosts file as last written from every entry whose section
    // holds exactly the entries' lines takes the changes as splices; for any other, every entry's line is made into
    // a file of the lines' own (hosts_prepared_lines.h, none of the program's memory) and the file's lines around
    // the section noted, and its first change is a splice of those lines. Nothing when it is ready. When a rewrite is still noted as pending (a run that ended between a
    // table change and its rewrite), the file is rewritten then; a file that cannot be written is then shown as
    // behind again. Ready when it returns.
    void P_Prepare_For_Changes();
    // The same, with the check of the file's section, or the making of every line, in parts on the event loop's
    // turns, so that the window keeps answering; a change meanwhile is spliced into the file, as during the fill,
    // and the check starts over (while lines are made, the change is written from every entry).
    // What the rows' paint and the fill's end run.
    void P_Prepare_For_Changes_In_Parts();
    // How long a part of that check may run before the event loop has its turn (a test's zero: one batch of
    // records a part).
    void P_Set_Section_Check_Part(std::chrono::nanoseconds xcPart) { fSection_Check_Part = xcPart; }
    // Whether the first rewrite after the last load is ready (or has been done): not while its check runs.
    bool aIs_Prepared_For_Changes() const { return !fIs_Waiting_To_Prepare; }
    // Whether every entry's line is made for the first change, which is then written as a splice of them.
    bool aHas_Prepared_Lines() const { return !fIs_Waiting_To_Prepare && fPrepared_Lines && fPrepared_Lines->aIs_Usable(); }
    // The file tab's view of the hosts file.
    TvnHosts_File_Memo& aHosts_File_Memo() { return fHosts_File_Memo; }
    TvnPanel_SpeedButton* avnPanel_SpeedButton() const;
    TvnButton_Font_Size* avnButton_Font_Size() const;

    // Starts counting the table of the database on a thread of its own, for the first load to take: only when the
    // file exists and its table needs no migration by this build.
    void P_Count_Ahead(const QString& xcd_Database);

    // The base preparation, the table (created or migrated on a new build), the panel view and its actions, the
    // columns and gestures, the file tab's strip and memo, and the web browser's receive handler.
    void PP_Prepare() override;
    // The rows of the table in _Unique_ID order; True when one was read. A table of more than aFirst_Rows entries
    // gives the newest at once and the rest in slices. The first rewrite is made ready once the rows are painted
    // and every entry is loaded (P_Prepare_For_Changes).
    bool FF_Load_Datas(TvnSQLite& xvSQLite) override;
    // The fill's end: the first rewrite is made ready when the rows were painted meanwhile.
    void PP_After_Fill_In_Slices() override;
    // An entry's insert or update through the hosts table's statements.
    void PP_Query(const TData_Work_Mother* xcData, TvnSQLite& xvSQLite, TEnum_Query_Type xcType) override;
    using TvnListView_ObjectList::FF_Add;
    // A new row at the index carrying the entry's id, with two empty sub-items, filled by the base.
    TvnListItem* FF_Add(TData_Work_Mother* xcData, TvnListItem* xcListItem, int xcIndex) override;
    // Check box = _Is_Use, sub-item 0 = _IP, sub-item 1 = _Domain: the row keeps the check state, and the view
    // makes the texts from the entry (F_Row_Text) when it needs them.
    void PP_Fill_ListItem(TData_Work_Mother* xcData, TvnListItem* xcListItem) override;
    // The text of the column of the row of the entry with the id: sub-item 0 the IP, sub-item 1 the domain; none
    // for the caption.
    QString F_Row_Text(const QString& xcUnique_ID, int xcColumn) const;
    // The same texts as the entries of the ids hold them, for a header sort's keys (TvnRow_View::TSort_Texts): no
    // text is made, and the entries are read together.
    void P_Add_Row_Sort_Texts(TvnSort_Keys& xvKeys, int xcColumn,
                              std::span<const TvnCompact_Text* const> xcUnique_IDs) const;
    // The field of the entry with the id shown in the column; nullptr for none.
    const TvnCompact_Text* F_Row_Field(QStringView xcUnique_ID, int xcColumn) const;
    // The entry's field shown in the column; nullptr for none (or no entry).
    static const TvnCompact_Text* F_Entry_Field(const TData_Host_Manager* xcEntry, int xcColumn);
    // Ignores every event.
    void PP_on_ObjectList_Event(const TRecord_Event& xcRecord_Event, TData_Work_Mother* xcData) override;
    // A copy of the entry with _Is_Use set.
    std::unique_ptr<TData_Work_Mother> FF_Switched_Data(const TData_Work_Mother& xcData, bool xcIs_On) const override;
    // Notes a pending rewrite of the hosts file (hosts_rewrite_pending.h) before the table changes, and, while a
    // fill goes on and the file stands as written from every entry, how the change is spliced into it.
    void PP_Before_Table_Change() override;
    // Rewrites the hosts file after every change of the entries: while a fill goes on, the change spliced into the
    // file as last written from every entry when it can be (the same bytes), else from every entry, the fill ended
    // first.
    void PP_After_Change() override;

    // A new entry in use with the values and a new unique id, added (F_Add_Data). Whether it was stored.
    bool F_Add_Entry(const TRecord_Host_Entry_Values& xcValues);
    // The entry of the id takes the values (F_Change_Data). Whether it was stored.
    bool F_Change_Entry(const QString& xcUnique_ID, const TRecord_Host_Entry_Values& xcValues);
    // The add dialog over the list's form; its values, when confirmed, become a new entry.
    void P_on_Action_Add(QObject* xcSender);
    // The selected entry in the modify dialog; its values, when confirmed, change the entry.
    void P_on_Action_Edit(QObject* xcSender);
    // The user switched the row's check box: the entry's use follows it (F_Switch_Data); when the table refuses,
    // the check box goes back.
    void P_on_Item_Checked(QObject* xcSender, TvnListItem* xcListItem, bool xcIs_Checked);
    // Rewrites the hosts file from the entries, then reloads the file tab from the file when it exists (after a
    // failed write too; while the tab is hidden, once it is shown). A written file clears the pending note. A write
    // that waits for the administrator's password goes on beside the event loop: the note stays until it is written,
    // and a change made meanwhile is written once more when it ends.
    void P_Save_To_d_Hosts();
    // Writes the text to the file (the hosts file when none is given); a failure is shown. Whether it was written.
    bool P_Write_Hosts_Text(const QString& xcText, const QString& xcd_File = QString()) const;
    // Another row than the selected one changed (or none): the main status bar's hint is cleared.
    void P_on_Change_ListItem(QObject* xcSender, TvnListItem* xcListItem);
    // Shows the hosts file selected in the file manager.
    void P_on_Action_Open_n_Select_File(QObject* xcSender);
    // Sends the selected entry's domain to the web browser; nothing without a selection.
    void P_on_Action_Go_To_Web(QObject* xcSender);
    // Ends a running web browser first, so it starts anew with the domain.
    void P_on_Action_Go_To_Web_With_Recreate(QObject* xcSender);
    // Sends {"URL": text} to "Velnor Web Browser" (started when it does not run), placed at the main window's
    // right edge. The messenger reports no success: always False.
    bool F_Send_URL_To_Web_Browser(const QString& xcURL);
    // The browser asks again once started: the selected domain is sent once more.
    void P_on_Receive_From_Web_Browser(const TRecord_Application_Protocol& xcRecord);
    // The memo's text, unless empty, written to the hosts file.
    void P_on_Action_Save(QObject* xcSender);
    // The memo's text, unless empty, written to a file chosen in the save dialog.
    void P_on_Action_Save_As(QObject* xcSender);
    void P_on_Font_Size_Select(int xcSize);

protected:
    // An add, or a change, switch or delete of a shown row, is made while the fill goes on: its rewrite is a splice
    // of the file, or else ends the fill.
    bool FF_Is_Change_During_Fill() const override;

private:
    // The change in hand as a splice of the hosts file's lines, one for each record when so told; none when it is
    // none of one entry (a delete of all).
    std::optional<THosts_Line_Splice> F_Splice_Of(const TRecord_Change& xcChange, bool xcIs_Line_Per_Record) const;
    // The rewrite from the entries, the pending note cleared when it was written, and the file tab reloaded.
    void P_Rewrite_Entries();
    // The check that the hosts file's section holds exactly the entries' lines: begun anew, one part of it (until
    // the time; its end once every record was compared), its end (the first rewrite made ready: nothing more when
    // the file holds the lines, else the lines around the section noted), and stopped (a load, a rewrite).
    void P_Start_Section_Check();
    void P_Check_Section_Part(TvnHosts_Section_Check::TClock::time_point xcUntil);
    void P_End_Section_Check(bool xcIs_Section_Of);
    // The check's parts, or those of the lines made for the first change, each run by the timer.
    void P_Start_Section_Part_Timer();
    // Makes the lines of the next records for the first change (hosts_prepared_lines.h), from the newest, until
    // the time (every record's once they are all made); the first rewrite is then ready and the lines around the
    // file's section noted.
    void P_Prepare_Lines_Part(TvnHosts_Section_Check::TClock::time_point xcUntil);
    // Every line is made and the file's lines around the section noted (or found not to be had): the rewrite left
    // pending is written, else the first rewrite is ready.
    void P_End_Prepared_Lines();
    // Runs what follows once the file's lines around the section are noted: at once when they are, else at the end
    // of their reading, on its own thread meanwhile (a stop drops what waits).
    void P_After_File_Sides(std::function<void()> xvNext);
    // Writes the file from the lines made for it, for a rewrite an earlier run left pending; else rewrites it from
    // every entry.
    void P_Write_Pending_Rewrite();
    // Stops the check or the making of the lines, and drops the lines made.
    void P_Stop_Section_Check();
    // A rewrite that waited for the privileged writer ended: the note cleared when it was written, the file
    // rewritten again when the list changed meanwhile, else the file tab reloaded.
    void P_on_Waited_Rewrite_End(bool xcIs_Written, bool xcIs_Asked_Meanwhile);
    void P_Wire_Actions();
    void P_Prepare_ListView();
    void P_Prepare_File_Tab();
    const TData_Host_Manager* F_Selected_Entry();
    // The memo's text, brought up to date first.
    QString F_Memo_Text();

    // The table's counts: those read ahead for the database of the load, else counted now.
    THost_Entry_Counts F_Table_Counts(TvnSQLite& xvSQLite);

    QString fd_Host_File;
    // The counts being read ahead for the first load.
    std::unique_ptr<TvnHost_Counts_Ahead> fCounts_Ahead;
    TvnHosts_File_Writer fHosts_File_Writer;
    TvnHosts_Rewrite_Pending fRewrite_Pending;
    // The hosts file holds the section as written from every entry the list holds or is still to load, so a change
    // may be spliced into it.
    bool fIs_File_As_Entries = false;
    // The splice of the change whose table change is under way, and the prepared lines it splices (none: the
    // file's own).
    std::optional<THosts_Line_Splice> fSplice;
    std::unique_ptr<TvnHosts_Prepared_Lines> fSplice_Lines;
    // The lines made for the first change after a load of a file that does not hold them, while no change came.
    std::unique_ptr<TvnHosts_Prepared_Lines> fPrepared_Lines;
    // The first rewrite's preparation, waiting for the rows of the last load to be painted.
    std::unique_ptr<TvnAfter_Paint> fPrepare_After_Paint;
    // The check of the file's section under way, and the timer that runs its parts.
    std::unique_ptr<TvnHosts_Section_Check> fSection_Check;
    std::unique_ptr<QTimer> fSection_Check_Timer;
    std::chrono::nanoseconds fSection_Check_Part = std::chrono::milliseconds(8);
    bool fIs_Waiting_To_Prepare = false;
    // What waits for the reading of the file's lines around the section: the check of a file that this program did
    // not write as it stands, or the end of the lines made for the first change.
    std::function<void()> fAfter_Sides_Noted;
    // A change was spliced into the file as last written before the check found that its section holds the
    // entries' lines: the pending note stays until it does, so that a table changed behind the file (by another
    // program, since the file was written) still has the file rewritten, at once when the check fails, or at the
    // next start when this run ends first.
    bool fIs_Spliced_Unchecked = false;
    // The rows of the last load have been painted.
    bool fIs_Painted_After_Load = false;
    TvnHosts_File_Memo fHosts_File_Memo;
    QPointer<TvnPanel> fvnPanel_Client_on_List;
    QPointer<QWidget> fTabSheet_Document;
    QPointer<TvnPanel_SpeedButton> fvnPanel_SpeedButton;
    QPointer<TvnButton_Font_Size> fvnButton_Font_Size;
};

inline TvnHost_Manager_ObjectList* gvnHost_Manager_ObjectList = nullptr;
