#include "app/hosts/hosts_file_writer.h"

#include "app/hosts/hosts_entry_rule.h"
#include "app/hosts/hosts_file_path.h"
#include "app/hosts/hosts_file_pieces.h"
#include "app/hosts/hosts_file_text.h"
#include "app/hosts/hosts_prepared_lines.h"
#include "core/error_boundary.h"
#include "core/file_descriptor_device.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/message_functions.h"
#include "core/text_file.h"
#include "core/work_thread.h"
#include "core/words.h"
#include "platform/platform.h"
#include "platform/write_protection.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <utility>
#include <unistd.h>

namespace {
// The message for missing rights: this sentence, then the real cause (a word of the language file), each on a line.
const QString cRights_Text = QStringLiteral("관리자 권한이 있어야 저장이 가능합니다.\r\n");
const QString cOther_Text = QStringLiteral("저장하지 못했습니다 : %1\r\n");
// The causes that are no matter of rights, in words of the language file.
const QString cWord_Write_Protected = QStringLiteral("WD2720");
const QString cWord_Disk_Full = QStringLiteral("WD2721");
const QString cWord_Busy = QStringLiteral("WD2722");
// How long the window stays without another splice before the file the last one replaced is closed.
constexpr std::chrono::milliseconds cQuiet_Before_Release(250);

// Where the old bytes of a file are kept before it is rewritten in place: the program's data folder; nothing
// while that folder is not known, so the file is then never rewritten in place.
QString F_Copy_Of(const QString& xcd_File)
{
    if (gd_Program_Data_Folder.isEmpty()) {
        return QString();
    }
    return gd_Program_Data_Folder + QFileInfo(xcd_File).fileName() + QStringLiteral(".bak");
}

// Adds the entry to the request when it passes the hosts file's rule, else to the left-out ones.
void P_Add_Request_Entry(THosts_Write_Request& xvRequest, TvnHosts_Left_Out& xvLeft_Out,
                         const TData_Host_Manager& xcEntry)
{
    THosts_Request_Entry written = F_Hosts_Request_Entry(xcEntry);
    if (F_Hosts_Entry_Fault(written._IP, written._Host) == TEnum_Hosts_Entry_Fault::hef_None) {
        xvRequest._Entries.push_back(std::move(written));
    } else {
        xvLeft_Out.push_back(F_Left_Out_Record(xcEntry));
    }
}

// The errno of a refusal.
int F_Error_Code(const EvnError& xcError)
{
    const auto* file_error = dynamic_cast<const EFile_Error*>(&xcError);
    return file_error != nullptr ? file_error->aCode() : 0;
}

// The refusal's errno may mean that this user may not write the file.
bool F_Is_Refused(int xcCode)
{
    return xcCode == EACCES || xcCode == EPERM;
}

// The file is marked immutable or append-only, or lies on a read-only mount: no account may write it.
bool F_Is_Write_Protected_File(const QString& xcd_File)
{
    return F_Is_Write_Protected_Path(QFile::encodeName(xcd_File).constData());
}

}  // namespace

TvnHosts_File_Writer::TvnHosts_File_Writer(const QString& xcd_Host_File)
    : fd_Host_File(xcd_Host_File.isEmpty() ? F_Hosts_File_Path() : xcd_Host_File)
{
}

// A reading of the file's lines around the section: told to stop, and what it found, for the window's thread once it
// ended.
struct TvnHosts_File_Writer::TSides_Reading
{
    std::atomic<bool> _Stop{false};
    std::optional<TvnHosts_File_Sides::TWritten> _Read;
    // The lines noted changed when this count moved on.
    quint64 _Changes_At_Start = 0;
    bool _Is_Taken = false;
};

TvnHosts_File_Writer::~TvnHosts_File_Writer()
{
    if (fSides_Read) {
        fSides_Read->_Stop = true;
    }
}

bool TvnHosts_File_Writer::P_Write_Hosts_Text(const QString& xcText, const QString& xcd_File) const
{
    const QString d_file = xcd_File.isEmpty() ? fd_Host_File : xcd_File;
    try {
        return F_Save_Text_To_File(d_file, xcText, F_Copy_Of(d_file));
    } catch (const EvnError& error) {
        P_Show_Failure(error, d_file);
        return false;
    }
}

bool TvnHosts_File_Writer::P_Save_Entries(const QList<const TData_Host_Manager*>& xcEntries)
{
    return F_Save(
        [&](TvnHosts_File_Pieces& xvPieces, TvnHosts_Left_Out& xvLeft_Out) {
            for (auto entry = xcEntries.crbegin(); entry != xcEntries.crend(); ++entry) {
                if (xvPieces.F_Add_Entry_Line(**entry) == 0) {
                    xvLeft_Out.push_back(F_Left_Out_Record(**entry));
                }
            }
        },
        [&](TvnHosts_Left_Out& xvLeft_Out) {
            THosts_Write_Request request{gNow_Text.toUtf8(), {}};
            request._Entries.reserve(static_cast<std::size_t>(xcEntries.size()));
            for (auto entry = xcEntries.crbegin(); entry != xcEntries.crend(); ++entry) {
                P_Add_Request_Entry(request, xvLeft_Out, **entry);
            }
            return request;
        });
}

bool TvnHosts_File_Writer::P_Save_Records(TvnRecords_View xcRecords)
{
    // The places of the lines as written, while every record gave one line.
    std::optional<TvnHosts_Line_Places> places;
    const bool is_Written = F_Save(
        [&](TvnHosts_File_Pieces& xvPieces, TvnHosts_Left_Out& xvLeft_Out) {
            TvnHosts_Line_Places made;
            bool is_Line_Per_Record = true;
            for (std::size_t index = xcRecords.size(); index-- > 0;) {
                const TData_Host_Manager* entry = F_As_Host_Entry(xcRecords[index]);
                const qsizetype size = entry != nullptr ? xvPieces.F_Add_Entry_Line(*entry) : 0;
                if (size > 0) {
                    made.P_Append(size);
                } else {
                    is_Line_Per_Record = false;
                    if (entry != nullptr) {
                        xvLeft_Out.push_back(F_Left_Out_Record(*entry));
                    }
                }
            }
            if (is_Line_Per_Record) {
                places = std::move(made);
            }
        },
        [&](TvnHosts_Left_Out& xvLeft_Out) {
            THosts_Write_Request request{gNow_Text.toUtf8(), {}};
            request._Entries.reserve(xcRecords.size());
            for (std::size_t index = xcRecords.size(); index-- > 0;) {
                if (const TData_Host_Manager* entry = F_As_Host_Entry(xcRecords[index])) {
                    P_Add_Request_Entry(request, xvLeft_Out, *entry);
                }
            }
            return request;
        });
    // The section as the write made it holds those lines, whichever way the file came to hold them.
    if (is_Written && places) {
        fLine_Places = std::move(places);
    }
    return is_Written;
}

bool TvnHosts_File_Writer::F_Save(
    const std::function<void(TvnHosts_File_Pieces& xvPieces, TvnHosts_Left_Out& xvLeft_Out)>& xcWrite_Entries,
    const std::function<THosts_Write_Request(TvnHosts_Left_Out& xvLeft_Out)>& xcMake_Request)
{
    // The lines are written whole, or the list moved on without them: where each stands is known no more.
    fLine_Places.reset();
    if (fAdministrator_Run) {
        // One write at a time: this one is made once the waiting one ends, from the list as it then stands.
        fIs_Asked_Meanwhile = true;
        return false;
    }
    bool is_written = false;
    // The entries left out, once the entries were gone through (by the write or for the request).
    std::optional<TvnHosts_Left_Out> left_Out;
    try {
        P_Remove_Stale_Temporary_Files_Of(fd_Host_File);
        // The lines around the section that a reading under way finds serve this rewrite: the file is not read
        // twice.
        P_Take_Sides_Reading();
        std::optional<TvnHosts_File_Sides::TSides> sides = fSides.F_Unchanged_Sides(fd_Host_File);
        if (!sides) {
            // An existing file that cannot be read gives an error, since writing without its lines would drop them.
            const std::optional<QByteArray> old_file = F_Read_File_If_Exists(fd_Host_File);
            sides = TvnHosts_File_Sides::TSides{
                old_file ? F_Hosts_Bytes_Above_Section(*old_file) : F_Hosts_New_File_Head().toUtf8(),
                old_file ? F_Hosts_Bytes_Below_Section(*old_file) : QByteArray()};
        }
        fSides.P_Forget();
        is_written = F_Save_To_File(
            fd_Host_File,
            [&](QIODevice& xvFile) {
                TvnHosts_File_Pieces pieces(xvFile);
                pieces.P_Add_Bytes(sides->_Above);
                pieces.P_Add_Bytes(F_Hosts_Section_Head(gNow_Text).toUtf8());
                xcWrite_Entries(pieces, left_Out.emplace());
                pieces.P_Add_Bytes(F_Hosts_Section_Closing().toUtf8());
                pieces.P_Add_Bytes(sides->_Below);
                pieces.P_Flush();
            },
            F_Copy_Of(fd_Host_File));
        if (is_written) {
            fSides.P_Note_Written(fd_Host_File, sides->_Above, sides->_Below);
            fMark.P_Note_Written(fd_Host_File, {sides->_Above.size(), sides->_Below.size()});
        }
    } catch (const EvnError& error) {
        if (F_Is_Refused(F_Error_Code(error)) && !F_Is_Write_Protected_File(fd_Host_File)) {
            is_written = F_Save_As_Administrator(xcMake_Request(left_Out.emplace()));
        } else {
            P_Show_Failure(error);
        }
    }
    fBehind_Notice.P_Set_Is_Behind(!is_written);
    if (left_Out) {
        fLeft_Out_Notice.P_Tell(std::move(*left_Out));
    }
    return is_written;
}

bool TvnHosts_File_Writer::F_Save_As_Administrator(THosts_Write_Request xvRequest)
{
    // Nothing is handed over when the file holds these entries already, under another time alone: no password is
    // asked for nothing. A file this user cannot read is left to the writer.
    std::optional<QByteArray> old_file;
    try {
        old_file = F_Read_File_If_Exists(fd_Host_File);
    } catch (const EvnError&) {
        old_file.reset();
    }
    if (old_file && F_Hosts_Section_Start(*old_file) >= 0) {
        QByteArray now_Text = F_Hosts_Section_Time_Bytes(*old_file);
        std::swap(now_Text, xvRequest._Now_Text);
        if (F_Spliced_Hosts_File(old_file, F_Hosts_Request_Section(xvRequest)) == *old_file) {
            return true;
        }
        std::swap(now_Text, xvRequest._Now_Text);
    }
    // An entry that the writer would refuse is named without asking for a password first.
    const QByteArray request_Text = F_Hosts_Request_Text(xvRequest);
    const THosts_Request_Reading reading = F_Read_Hosts_Request(request_Text);
    TRecord_Hosts_Write not_Started{TEnum_Hosts_Write_Result::hwr_Refused, reading._Refusal};
    if (reading._Request) {
        fAdministrator_Run = F_Platform().F_Start_Write_Hosts_As_Administrator(
            fd_Host_File, request_Text,
            [this](const TRecord_Hosts_Write& xcWrite) { P_on_Administrator_Write_End(xcWrite); }, not_Started);
    }
    if (!fAdministrator_Run) {
        P_Show_Text(F_Administrator_Failure_Text(not_Started));
    }
    return false;
}

void TvnHosts_File_Writer::P_on_Administrator_Write_End(const TRecord_Hosts_Write& xcWrite)
{
    P_Guard(
        [&] {
            // The run ends here: a rewrite asked for by what follows starts anew.
            fAdministrator_Run.reset();
            const bool is_Asked_Meanwhile = std::exchange(fIs_Asked_Meanwhile, false);
            const bool is_written = xcWrite._Result == TEnum_Hosts_Write_Result::hwr_Written;
            fBehind_Notice.P_Set_Is_Behind(!is_written || is_Asked_Meanwhile);
            if (fOn_Waited_Save_End) {
                fOn_Waited_Save_End(is_written, is_Asked_Meanwhile);
            }
            // Last, since the notice waits for the user, and nothing of this writer is touched after it.
            if (!is_written) {
                P_Show_Text(F_Administrator_Failure_Text(xcWrite));
            }
        },
        QStringLiteral("TvnHosts_File_Writer.P_on_Administrator_Write_End"));
}

std::unique_ptr<TvnHosts_File_Writer::TWritten_Section> TvnHosts_File_Writer::F_Written_Section() const
{
    if (!fMark.F_Is_As_Written(fd_Host_File)) {
        return nullptr;
    }
    return F_Noted_Section();
}

std::unique_ptr<TvnHosts_File_Writer::TWritten_Section> TvnHosts_File_Writer::F_Noted_Section() const
{
    std::optional<TvnHosts_File_Sides::TSides> sides = fSides.F_Unchanged_Sides(fd_Host_File);
    if (!sides) {
        return nullptr;
    }
    auto written = std::make_unique<TWritten_Section>();
    written->_File = std::make_unique<QFile>(fd_Host_File);
    if (!written->_File->open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    written->_Size = written->_File->size();
    written->_Sides = std::move(*sides);
    // Only the bytes at the file's ends are read: the lines above with the section's head (a few lines), and the
    // section's closing with the lines below. Mapping the file whole cost its pages' mapping and unmapping, about
    // as much as the copy of a large file's lines.
    const int descriptor = written->_File->handle();
    constexpr qsizetype cHead_Room = 4096;
    const QByteArray closing = F_Hosts_Section_Closing().toUtf8();
    const qsizetype first_Count = std::min(written->_Size, written->_Sides._Above.size() + cHead_Room);
    const qsizetype last_Count =
        std::min(written->_Size, written->_Sides._Below.size() + static_cast<qsizetype>(closing.size()));
    QByteArray first_Bytes(first_Count, Qt::Uninitialized);
    QByteArray last_Bytes(last_Count, Qt::Uninitialized);
    if (F_Read_Whole_At(descriptor, first_Bytes.data(), first_Count, 0) != 0 ||
        F_Read_Whole_At(descriptor, last_Bytes.data(), last_Count, written->_Size - last_Count) != 0) {
        return nullptr;
    }
    const std::optional<THosts_Section_Lines_Place> lines = F_Hosts_Section_Lines_Place(
        first_Bytes, last_Bytes, written->_Size, written->_Sides._Above, written->_Sides._Below);
    if (!lines) {
        return nullptr;
    }
    written->_Lines = *lines;
    return written;
}

bool TvnHosts_File_Writer::F_Save_Spliced(const THosts_Line_Splice& xcSplice)
{
    if (fAdministrator_Run) {
        // The rewrite from every entry notes the change for the end of the waiting write.
        return false;
    }
    // Whatever ends this splice but its write forgets the places: the rewrite from every entry follows.
    std::optional<TvnHosts_Line_Places> places = std::exchange(fLine_Places, std::nullopt);
    try {
        const std::unique_ptr<TWritten_Section> written = F_Written_Section();
        if (!written) {
            return false;
        }
        const THosts_Section_Lines_Place& lines = written->_Lines;
        if (places && places->aBytes() != lines._End - lines._Begin) {
            return false;
        }
        // The changed entry's place: below the lines above it, where its old line stands as made from it.
        const int descriptor = written->_File->handle();
        const std::optional<qsizetype> at =
            F_Line_At(descriptor, {lines._Begin, lines._End}, places ? &*places : nullptr, xcSplice);
        if (!at) {
            return false;
        }
        // The file's own bytes from the section's lines on, its closing and the lines below it among them.
        if (!F_Write_Splice(written->_Sides, descriptor, {lines._Begin, *at}, xcSplice._New_Line,
                            {*at + xcSplice._Old_Line.size(), written->_Size}, false)) {
            return false;
        }
        P_Release_Replaced_File(std::move(written->_File));
    } catch (const EvnError&) {
        // The rewrite from every entry tries again, and tells the user what fails.
        fMark.P_Forget();
        return false;
    }
    if (places) {
        places->P_Splice(xcSplice._Lines_Above, xcSplice._Old_Line.size(), xcSplice._New_Line.size());
        fLine_Places = std::move(places);
    }
    fBehind_Notice.P_Set_Is_Behind(false);
    return true;
}

bool TvnHosts_File_Writer::F_Save_Prepared_Splice(const THosts_Line_Splice& xcSplice,
                                                  const TvnHosts_Prepared_Lines& xcLines)
{
    return F_Save_Prepared(xcLines, &xcSplice);
}

bool TvnHosts_File_Writer::F_Save_Prepared_Lines(const TvnHosts_Prepared_Lines& xcLines)
{
    return F_Save_Prepared(xcLines, nullptr);
}

std::optional<qsizetype> TvnHosts_File_Writer::F_Line_At(int xcDescriptor, TBytes_Range xcLines,
                                                        const TvnHosts_Line_Places* xcPlaces,
                                                        const THosts_Line_Splice& xcSplice)
{
    // The changed line's place: its block's, then the lines of the block above it, read from the block on.
    const TvnHosts_Line_Places::TBlock_Place block =
        xcPlaces != nullptr ? xcPlaces->F_Block_Place(xcSplice._Lines_Above)
                            : TvnHosts_Line_Places::TBlock_Place{0, xcSplice._Lines_Above};
    const qsizetype block_At = xcLines._From + block._Bytes_Above;
    QByteArray read;
    qsizetype in_Block = 0;
    qsizetype lines = 0;
    const auto read_More = [&] {
        const qsizetype size = read.size();
        const qsizetype count = std::min<qsizetype>(64 * 1024, xcLines._To - block_At - size);
        if (count <= 0) {
            return false;
        }
        read.resize(size + count);
        return F_Read_Whole_At(xcDescriptor, read.data() + size, count, block_At + size) == 0;
    };
    while (true) {
        if (lines < block._Lines_Above) {
            if (const qsizetype found = read.indexOf('\n', in_Block); found >= 0) {
                in_Block = found + 1;
                ++lines;
                continue;
            }
        } else if (read.size() - in_Block >= xcSplice._Old_Line.size()) {
            // The old line is read whole.
            break;
        }
        if (!read_More()) {
            return std::nullopt;
        }
    }
    if (QByteArrayView(read).sliced(in_Block, xcSplice._Old_Line.size()) != QByteArrayView(xcSplice._Old_Line)) {
        return std::nullopt;
    }
    return block_At + in_Block;
}

bool TvnHosts_File_Writer::F_Save_Prepared(const TvnHosts_Prepared_Lines& xcLines, const THosts_Line_Splice* xcSplice)
{
    if (fAdministrator_Run || !xcLines.aIs_Usable()) {
        return false;
    }
    fLine_Places.reset();
    try {
        P_Take_Sides_Reading();
        const std::optional<TvnHosts_File_Sides::TSides> sides = fSides.F_Unchanged_Sides(fd_Host_File);
        if (!sides) {
            return false;
        }
        TvnHosts_Line_Places places = xcLines.aPlaces();
        const qsizetype end = places.aBytes();
        // No change: every prepared line is copied, none put in place of another.
        qsizetype at = end;
        qsizetype old_Size = 0;
        const QByteArray no_Line;
        if (xcSplice != nullptr) {
            const std::optional<qsizetype> found = F_Line_At(xcLines.aDescriptor(), {0, end}, &places, *xcSplice);
            if (!found) {
                return false;
            }
            at = *found;
            old_Size = xcSplice->_Old_Line.size();
        }
        if (!F_Write_Splice(*sides, xcLines.aDescriptor(), {0, at}, xcSplice != nullptr ? xcSplice->_New_Line : no_Line,
                            {at + old_Size, end}, true)) {
            return false;
        }
        if (xcSplice != nullptr) {
            places.P_Splice(xcSplice->_Lines_Above, old_Size, xcSplice->_New_Line.size());
        }
        fLine_Places = std::move(places);
    } catch (const EvnError&) {
        // The rewrite from every entry tries again, and tells the user what fails.
        fMark.P_Forget();
        return false;
    }
    fBehind_Notice.P_Set_Is_Behind(false);
    return true;
}

bool TvnHosts_File_Writer::F_Write_Splice(const TvnHosts_File_Sides::TSides& xcSides, int xcDescriptor,
                                          TBytes_Range xcAbove, const QByteArray& xcNew_Line, TBytes_Range xcBelow,
                                          bool xcIs_Lines_Alone)
{
    P_Remove_Stale_Temporary_Files_Of(fd_Host_File);
    fSides.P_Forget();
    if (!F_Save_To_File(
            fd_Host_File,
            [&](QIODevice& xvFile) {
                TvnHosts_File_Pieces pieces(xvFile);
                pieces.P_Add_Bytes(xcSides._Above);
                pieces.P_Add_Bytes(F_Hosts_Section_Head(gNow_Text).toUtf8());
                pieces.P_Add_File_Bytes(xcDescriptor, xcAbove._From, xcAbove._To - xcAbove._From);
                pieces.P_Add_Bytes(xcNew_Line);
                pieces.P_Add_File_Bytes(xcDescriptor, xcBelow._From, xcBelow._To - xcBelow._From);
                if (xcIs_Lines_Alone) {
                    pieces.P_Add_Bytes(F_Hosts_Section_Closing().toUtf8());
                    pieces.P_Add_Bytes(xcSides._Below);
                }
                pieces.P_Flush();
            },
            // Never in place: the bytes copied may be read from the file itself, and a failure leaves the file as it
            // was for the rewrite from every entry.
            QString())) {
        return false;
    }
    fSides.P_Note_Written(fd_Host_File, xcSides._Above, xcSides._Below);
    fMark.P_Note_Written(fd_Host_File, {xcSides._Above.size(), xcSides._Below.size()});
    return true;
}

void TvnHosts_File_Writer::P_Note_File_Sides()
{
    P_Take_Sides_Reading();
    if (F_Note_File_Sides_If_As_Written()) {
        return;
    }
    fSides.P_Note_Read(fd_Host_File);
}

bool TvnHosts_File_Writer::F_Note_File_Sides_If_As_Written()
{
    if (fSides.F_Unchanged_Sides(fd_Host_File)) {
        return true;
    }
    // A file as last written from every entry: the lines around the section alone are read, at the sizes noted.
    if (const std::optional<TvnHosts_File_Mark::TSides_Size> size = fMark.F_Sides_If_As_Written(fd_Host_File);
        size && fSides.F_Note_Sides_Of_Size(fd_Host_File, size->_Above, size->_Below)) {
        // The sizes must still be those of the file read.
        if (fMark.F_Is_As_Written(fd_Host_File)) {
            return true;
        }
        fSides.P_Forget();
    }
    return false;
}

bool TvnHosts_File_Writer::F_Start_Noting_File_Sides(std::function<void()> xcOn_Noted)
{
    if (fSides_Reading) {
        if (xcOn_Noted) {
            fOn_Sides_Noted = std::move(xcOn_Noted);
        }
        return true;
    }
    if (fSides.F_Unchanged_Sides(fd_Host_File)) {
        return false;
    }
    fSides_Read = std::make_shared<TSides_Reading>();
    fSides_Read->_Changes_At_Start = fSides.aChanges();
    fOn_Sides_Noted = std::move(xcOn_Noted);
    fSides_Reading = std::make_unique<TvnWork_Thread>(
        [read = fSides_Read, d_File = fd_Host_File](const TvnWork_Thread::TPost&) {
            read->_Read = TvnHosts_File_Sides::F_Read(d_File, read->_Stop);
        },
        [this](std::exception_ptr) { P_on_Sides_Reading_End(); },
        QStringLiteral("TvnHosts_File_Writer.P_on_Sides_Reading_End"));
    return true;
}

void TvnHosts_File_Writer::P_Take_Sides_Reading()
{
    if (!fSides_Reading || fSides_Read->_Is_Taken) {
        return;
    }
    fSides_Reading->P_Wait();
    fSides_Read->_Is_Taken = true;
    if (fSides_Read->_Read && fSides.aChanges() == fSides_Read->_Changes_At_Start) {
        fSides.P_Note(std::move(*fSides_Read->_Read));
    }
    fSides_Read->_Read.reset();
}

void TvnHosts_File_Writer::P_on_Sides_Reading_End()
{
    P_Take_Sides_Reading();
    // The thread's object is freed from its own end; what the end tells may start another reading.
    fSides_Reading.reset();
    fSides_Read.reset();
    if (const std::function<void()> on_Noted = std::exchange(fOn_Sides_Noted, nullptr)) {
        on_Noted();
    }
}

void TvnHosts_File_Writer::P_Release_Replaced_File(std::unique_ptr<QFile> xvFile)
{
    // A descriptor of its own keeps the file once the splice's is closed.
    const int descriptor = ::dup(xvFile->handle());
    xvFile.reset();
    P_Release_Kept_File();
    if (descriptor < 0) {
        return;
    }
    fKept_Replaced_File.P_Hold(descriptor);
    if (!fKept_File_Timer) {
        fKept_File_Timer = std::make_unique<QTimer>();
        fKept_File_Timer->setSingleShot(true);
        fKept_File_Timer->setInterval(cQuiet_Before_Release);
        fKept_File_Timer->callOnTimeout([this] {
            P_Guard([this] { P_Release_Kept_File(); }, QStringLiteral("TvnHosts_File_Writer.P_Release_Kept_File"));
        });
    }
    fKept_File_Timer->start();
}

void TvnHosts_File_Writer::P_Release_Kept_File()
{
    if (fKept_File_Timer) {
        fKept_File_Timer->stop();
    }
    const int descriptor = fKept_Replaced_File.F_Let_Go();
    if (descriptor < 0) {
        return;
    }
    // The last release's end is waited for: one closing at a time.
    fReplaced_File_Release.reset();
    fReplaced_File_Release = std::make_unique<TvnWork_Thread>(
        [descriptor](const TvnWork_Thread::TPost&) { ::close(descriptor); }, [](std::exception_ptr) {},
        QStringLiteral("TvnHosts_File_Writer.P_Release_Replaced_File"));
}

std::unique_ptr<TvnHosts_Section_Check> TvnHosts_File_Writer::F_Start_Section_Check() const
{
    try {
        std::unique_ptr<TWritten_Section> noted = F_Noted_Section();
        if (!noted) {
            return nullptr;
        }
        return std::make_unique<TvnHosts_Section_Check>(std::move(noted->_File), noted->_Lines);
    } catch (const EvnError&) {
        return nullptr;
    }
}

bool TvnHosts_File_Writer::F_Note_Checked_Section()
{
    const std::optional<TvnHosts_File_Sides::TSides> sides = fSides.F_Unchanged_Sides(fd_Host_File);
    if (!sides) {
        return false;
    }
    if (!fMark.F_Is_As_Written(fd_Host_File)) {
        fMark.P_Note_Written(fd_Host_File, {sides->_Above.size(), sides->_Below.size()});
    }
    return fMark.F_Is_As_Written(fd_Host_File);
}

QString TvnHosts_File_Writer::F_Failure_Text(const EvnError& xcError, const QString& xcd_File) const
{
    const int code = F_Error_Code(xcError);
    const QString d_file = xcd_File.isEmpty() ? fd_Host_File : xcd_File;
    if ((F_Is_Refused(code) || code == EROFS) && F_Is_Write_Protected_File(d_file)) {
        return F_Cause_Text(F_Word(cWord_Write_Protected));
    }
    if (F_Is_Refused(code)) {
        return F_Rights_Text(F_Word(QStringLiteral("WD2705")));
    }
    if (code == ENOSPC || code == EDQUOT) {
        return F_Cause_Text(F_Word(cWord_Disk_Full));
    }
    const QString cause = code != 0 ? QString::fromLocal8Bit(std::strerror(code)) : xcError.aMessage();
    return cOther_Text.arg(cause) + fd_Host_File;
}

QString TvnHosts_File_Writer::F_Administrator_Failure_Text(const TRecord_Hosts_Write& xcWrite) const
{
    switch (xcWrite._Result) {
    case TEnum_Hosts_Write_Result::hwr_Cancelled: return F_Rights_Text(F_Word(QStringLiteral("WD2701")));
    case TEnum_Hosts_Write_Result::hwr_Not_Authorised: return F_Rights_Text(F_Word(QStringLiteral("WD2702")));
    case TEnum_Hosts_Write_Result::hwr_No_Agent: return F_Rights_Text(F_Word(QStringLiteral("WD2703")));
    case TEnum_Hosts_Write_Result::hwr_Refused:
        return F_Cause_Text(F_Word(QStringLiteral("WD2704")).arg(xcWrite._Reason));
    case TEnum_Hosts_Write_Result::hwr_Busy: return F_Cause_Text(F_Word(cWord_Busy));
    case TEnum_Hosts_Write_Result::hwr_Read_Only: return F_Cause_Text(F_Word(cWord_Write_Protected));
    case TEnum_Hosts_Write_Result::hwr_Disk_Full: return F_Cause_Text(F_Word(cWord_Disk_Full));
    case TEnum_Hosts_Write_Result::hwr_Not_Available:
    case TEnum_Hosts_Write_Result::hwr_Written:
        break;
    }
    return F_Rights_Text(xcWrite._Reason.isEmpty() ? F_Word(QStringLiteral("WD2705"))
                                                   : F_Word(QStringLiteral("WD2706")).arg(xcWrite._Reason));
}

QString TvnHosts_File_Writer::F_Rights_Text(const QString& xcCause) const
{
    return cRights_Text + xcCause + cLine_Break + fd_Host_File;
}

QString TvnHosts_File_Writer::F_Cause_Text(const QString& xcCause) const
{
    return xcCause + cLine_Break + fd_Host_File;
}

void TvnHosts_File_Writer::P_Show_Failure(const EvnError& xcError, const QString& xcd_File) const
{
    P_Show_Text(F_Failure_Text(xcError, xcd_File));
}

void TvnHosts_File_Writer::P_Show_Text(const QString& xcText)
{
    // A notice with its one button: nothing is left to decide.
    F_Show_Message(xcText);
}
