#pragma once
// Writes the hosts file. The file is replaced whole and atomically and synced to the disk (core/text_file.h); a
// symbolic link is written through to its file. When the folder refuses the replacement but the file itself may
// be written, it is rewritten in place after its old bytes are kept in the program's data folder. When this user
// may not write the system hosts file at all, the entries go to the privileged hosts writer through pkexec (the
// platform's F_Start_Write_Hosts_As_Administrator), which splices them into the file with the same bytes. That write
// runs beside the event loop while the password is asked: one at a time; a rewrite asked for meanwhile is not
// started but noted, and the owner is told when the write ends (P_Set_On_Waited_Save_End) so that it rewrites the
// file once more from the list as it then stands. Any failure is shown as a notice with one button naming its real
// cause, with the hosts file's path, and is never reported as success: only a refusal of rights (the password not
// given or not accepted, an account not allowed, no authentication agent, no writer) says that administrator rights
// are needed; a file marked immutable or on a read-only file system, a full disk and a file that another writer
// held say so in words of their own. While a write waits and after a failed rewrite of the entries the main status
// bar says that the hosts file is behind the list, until a rewrite succeeds.
// A rewrite reads the file for the lines around the program's section only when it may have changed since the last
// rewrite (hosts_file_sides.h).

#include "app/hosts/hosts_file_behind_notice.h"
#include "app/hosts/hosts_file_mark.h"
#include "app/hosts/hosts_file_sides.h"
#include "app/hosts/hosts_file_text.h"
#include "app/hosts/hosts_left_out_notice.h"
#include "app/hosts/hosts_line_places.h"
#include "app/hosts/hosts_section_check.h"
#include "core/host_types.h"
#include "hosts_writer/hosts_write_request.h"
#include "platform/owned_descriptor.h"
#include "platform/privileged_hosts_write.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QTimer;
class TvnHosts_File_Pieces;
class TvnHosts_Prepared_Lines;
class TvnWork_Thread;
class EvnError;

// One entry's change as a splice of the hosts file's section: below so many lines of the section, the old line (none
// for an add) gives way to the new one (none for a delete).
struct THosts_Line_Splice
{
    qsizetype _Lines_Above = 0;
    QByteArray _Old_Line;
    QByteArray _New_Line;
};

class TvnHosts_File_Writer
{
public:
    // The hosts file is fixed when the writer is made: F_Hosts_File_Path() unless another file is given.
    explicit TvnHosts_File_Writer(const QString& xcd_Host_File = QString());

    const QString& ad_Host_File() const { return fd_Host_File; }

    // Ends a write that waits for the privileged writer (hosts_rewrite_pending.h keeps its change for the next start),
    // and a reading of the file's lines around the section.
    ~TvnHosts_File_Writer();
    TvnHosts_File_Writer(const TvnHosts_File_Writer&) = delete;
    TvnHosts_File_Writer& operator=(const TvnHosts_File_Writer&) = delete;

    // Writes the text to the file, or to the hosts file when no file is given. Whether it was written.
    bool P_Write_Hosts_Text(const QString& xcText, const QString& xcd_File = QString()) const;

    // Rewrites the hosts file from the entries in list order (written newest, that is last, first), keeping the
    // text above and below the program's section. An entry that fails the hosts file's rule (hosts_entry_rule.h)
    // is left out, by the privileged writer's request as by the program's own write, and told once
    // (hosts_left_out_notice.h). Whether it was written now: false too while the write waits for the privileged
    // writer (aIs_Waiting_For_Administrator), or, when one waited already, this rewrite was only noted.
    bool P_Save_Entries(const QList<const TData_Host_Manager*>& xcEntries);
    // The same for the records of the hosts list: each line is made from its record as the file is written, and no
    // line is kept after it; a record that is no hosts entry gives no line. When every record gave one line, the
    // lines' places are known after the write (P_Set_Line_Places), so that the next change is spliced by them.
    bool P_Save_Records(TvnRecords_View xcRecords);

    // Writes one entry's change into the file as the writer last wrote it from every entry, the section's other
    // lines copied as they stand (from the old file to the new one, within the system) and its head stamped anew:
    // the bytes a rewrite from every entry would write, when the file was that rewrite's. The changed line is found
    // by the lines' places when they are known, else by a walk over the lines above it. Nothing is written, and
    // nothing shown, when the file does not stand as written (hosts_file_mark.h) or its lines there are not the
    // splice's: false, the places forgotten, and a rewrite from every entry is left to the caller, which also
    // reports what fails. Nothing either while a write waits for the privileged writer.
    bool F_Save_Spliced(const THosts_Line_Splice& xcSplice);
    // Writes the first change after a load as a splice of the lines made for it (hosts_prepared_lines.h): the lines
    // around the section as noted when they were made, the section's head stamped anew, the prepared lines copied
    // (from file to file, within the system) with the change's line in place of its old one. The bytes a rewrite
    // from every entry would write, when the lines are every record's as the list stood before the change. Nothing
    // is written, and nothing shown, when the file changed since its lines around the section were noted, or the
    // prepared lines there are not the splice's: false, and a rewrite from every entry is left to the caller.
    // Nothing either while a write waits for the privileged writer. Once written, the lines' places are known.
    bool F_Save_Prepared_Splice(const THosts_Line_Splice& xcSplice, const TvnHosts_Prepared_Lines& xcLines);
    // Writes the file from the lines made for it with no change among them (a rewrite left pending by an earlier
    // run): the lines around the section as noted, the section's head stamped anew, the prepared lines copied whole.
    // The bytes a rewrite from every entry would write, when the lines are every record's as the list stands. The
    // same refusals as F_Save_Prepared_Splice, with a rewrite from every entry left to the caller.
    bool F_Save_Prepared_Lines(const TvnHosts_Prepared_Lines& xcLines);
    // The places of the section's lines (hosts_line_places.h), when the file's section holds one line for each
    // record of the list, in the records' order: a check of the section found so, right before. A splice's lines
    // above are then the record's place in the list. Each splice keeps them; any other write forgets them.
    void P_Set_Line_Places(TvnHosts_Line_Places xvPlaces) { fLine_Places = std::move(xvPlaces); }
    bool aHas_Line_Places() const { return fLine_Places.has_value(); }
    // Whether the file stands as this writer, or one before it, last wrote it from every entry.
    bool F_Is_File_As_Written() const { return fMark.F_Is_As_Written(fd_Host_File); }
    // A check, in parts, that the file's section holds exactly the records' lines (hosts_section_check.h), begun
    // when the lines around the section are noted for the file as it stands (P_Note_File_Sides): a file written
    // from every entry, or any other with the program's section (a copy restored, another program's edit); none
    // when they are not noted or the file holds no section.
    std::unique_ptr<TvnHosts_Section_Check> F_Start_Section_Check() const;
    // The check found the section holding exactly the records' lines: when the file still stands as its lines around
    // the section were noted, it counts from now on as written from every entry, and takes splices. Whether it does.
    bool F_Note_Checked_Section();

    // The entries' records were all made anew (a load): the places of the lines of the old ones are dropped.
    void P_Forget_Line_Places() { fLine_Places.reset(); }
    // Notes the lines around the section of the file as it stands, unless they are known: a file that stands as
    // last written from every entry has only those lines read, any other is read piece by piece (a reading under
    // way is waited for). A file that cannot be read is left to the next rewrite, which reports it.
    void P_Note_File_Sides();
    // The same for a file that stands as last written from every entry alone, whose lines around the section are
    // all that is read: whether they are noted now.
    bool F_Note_File_Sides_If_As_Written();
    // Reads the file for the lines around its section on a thread of its own, piece by piece (the window goes on
    // answering, and no more than a piece of the file is held beside those lines), unless they are noted; once the
    // reading ends, its lines are noted, unless the file changed meanwhile or the writer noted or dropped lines of
    // its own, and the end is told from the event loop. A reading under way tells the given end instead (when one
    // is given). Whether a reading goes on: false when the lines are noted, and nothing is then told.
    bool F_Start_Noting_File_Sides(std::function<void()> xcOn_Noted);
    // Whether the lines around the section are noted for the file as it stands now.
    bool aHas_File_Sides() const { return fSides.F_Unchanged_Sides(fd_Host_File).has_value(); }

    // Whether a write waits for the privileged writer (the password is asked, or the writer runs).
    bool aIs_Waiting_For_Administrator() const { return fAdministrator_Run != nullptr; }
    // What is told when a waiting write ended (before its failure is shown): whether it was written, and whether a
    // rewrite was asked for meanwhile (the owner then rewrites, since the list may be ahead of what was written).
    // Told inside the error boundary.
    using TOn_Waited_Save_End = std::function<void(bool xcIs_Written, bool xcIs_Asked_Meanwhile)>;
    void P_Set_On_Waited_Save_End(TOn_Waited_Save_End xcOn_End) { fOn_Waited_Save_End = std::move(xcOn_End); }

    // Whether the last rewrite of the entries failed or still waits, so the hosts file lacks changes the list shows.
    bool aIs_File_Behind() const { return fBehind_Notice.aIs_Behind(); }
    // The main status bar's panel that says so; nullptr before it was first needed.
    TvnStatusBar_Panel* avnBehind_Panel() const { return fBehind_Notice.avnPanel(); }

    // The message shown when saving the file (the hosts file when none is given) failed with the error: its cause,
    // then the hosts file's path.
    QString F_Failure_Text(const EvnError& xcError, const QString& xcd_File = QString()) const;
    // The message shown when the privileged writer did not write: its cause, then the hosts file's path.
    QString F_Administrator_Failure_Text(const TRecord_Hosts_Write& xcWrite) const;

private:
    // Rewrites the file with the section's entries' lines that the writer gives; when this user may not write the
    // file, hands the request that the maker gives to the privileged writer.
    // Each notes the entries it leaves out. The left-out entries of the one that ran are told.
    bool F_Save(const std::function<void(TvnHosts_File_Pieces& xvPieces, TvnHosts_Left_Out& xvLeft_Out)>& xcWrite_Entries,
                const std::function<THosts_Write_Request(TvnHosts_Left_Out& xvLeft_Out)>& xcMake_Request);
    // Hands the request to the privileged writer (platform/privileged_hosts_write.h), unless the file holds its
    // entries already; a writer that cannot start is shown with its cause. Whether the file holds the entries now.
    bool F_Save_As_Administrator(THosts_Write_Request xvRequest);
    // The privileged writer's end, told from the event loop.
    void P_on_Administrator_Write_End(const TRecord_Hosts_Write& xcWrite);
    void P_Show_Failure(const EvnError& xcError, const QString& xcd_File = QString()) const;
    // The file, open, with its size, the lines around its section and where the entries' lines stand (found from
    // the bytes at its ends alone: the file is neither mapped nor read whole), when it stands as its lines around the
    // section were noted; nullptr when it does not. The written section asks as well that the file stands as last
    // written from every entry.
    struct TWritten_Section
    {
        std::unique_ptr<QFile> _File;
        qsizetype _Size = 0;
        TvnHosts_File_Sides::TSides _Sides;
        THosts_Section_Lines_Place _Lines;
    };
    std::unique_ptr<TWritten_Section> F_Noted_Section() const;
    std::unique_ptr<TWritten_Section> F_Written_Section() const;
    // Bytes of an open file, from one offset to another.
    struct TBytes_Range
    {
        qsizetype _From = 0;
        qsizetype _To = 0;
    };
    // Writes the file from the prepared lines, with the splice's change among them when one is given.
    bool F_Save_Prepared(const TvnHosts_Prepared_Lines& xcLines, const THosts_Line_Splice* xcSplice);
    // Where the splice's old line stands among the lines of the open file in the range, when it stands there as
    // made: the lines of its block (by the places, when given; else every line above it) are read from the file,
    // from the block on, and nothing else.
    static std::optional<qsizetype> F_Line_At(int xcDescriptor, TBytes_Range xcLines, const TvnHosts_Line_Places* xcPlaces,
                                              const THosts_Line_Splice& xcSplice);
    // Writes the file as one change's splice: the lines around the section, the section's head stamped anew, the
    // open file's bytes above the changed line, the new line, its bytes below it, then the section's closing and the
    // lines below it when the copied bytes are the section's lines alone; the file noted as written. Whether it was
    // written. Raises EFile_Error as F_Save_To_File does.
    bool F_Write_Splice(const TvnHosts_File_Sides::TSides& xcSides, int xcDescriptor, TBytes_Range xcAbove,
                        const QByteArray& xcNew_Line, TBytes_Range xcBelow, bool xcIs_Lines_Alone);
    static void P_Show_Text(const QString& xcText);
    // A refusal of rights: the rights sentence, the cause, the path. Any other cause: its words, then the path.
    QString F_Rights_Text(const QString& xcCause) const;
    QString F_Cause_Text(const QString& xcCause) const;

    // Keeps the file that a splice replaced open until the window is quiet, then closes it on a thread of its own: a
    // large file's pages and blocks are freed when its last descriptor closes, which takes milliseconds that no change
    // should wait for or write beside. The file kept for the change before goes at once (on that thread, once this
    // change's write is done), so that no more than one is ever kept.
    void P_Release_Replaced_File(std::unique_ptr<QFile> xvFile);
    // Closes the kept file on the thread, after the last one closed there; nothing when none is kept.
    void P_Release_Kept_File();

    // Waits for the reading of the lines around the section under way, and notes what it found unless the lines
    // noted changed since it began.
    void P_Take_Sides_Reading();
    // The reading's end, told from the event loop.
    void P_on_Sides_Reading_End();

    QString fd_Host_File;
    TvnHosts_File_Behind_Notice fBehind_Notice;
    // The lines kept above and below the section as last written, while the file stands as written.
    TvnHosts_File_Sides fSides;
    // The reading of those lines on a thread of its own, what it found, and what its end tells.
    struct TSides_Reading;
    std::shared_ptr<TSides_Reading> fSides_Read;
    std::unique_ptr<TvnWork_Thread> fSides_Reading;
    std::function<void()> fOn_Sides_Noted;
    // The file the last splice replaced, kept open until the window is quiet, the timer that waits for that, and the
    // closing of the file kept before it.
    TvnOwned_Descriptor fKept_Replaced_File;
    std::unique_ptr<QTimer> fKept_File_Timer;
    std::unique_ptr<TvnWork_Thread> fReplaced_File_Release;
    // Where the section's lines stand, while it holds one for each record.
    std::optional<TvnHosts_Line_Places> fLine_Places;
    // The write that waits for the privileged writer, and whether a rewrite was asked for meanwhile.
    std::unique_ptr<IHosts_Write_Run> fAdministrator_Run;
    bool fIs_Asked_Meanwhile = false;
    TOn_Waited_Save_End fOn_Waited_Save_End;
    TvnHosts_Left_Out_Notice fLeft_Out_Notice;
    // The file as last written from every entry.
    TvnHosts_File_Mark fMark;
};
