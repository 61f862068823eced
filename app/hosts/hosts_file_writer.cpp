#include "app/hosts/hosts_file_writer.h"

#include "app/hosts/hosts_file_path.h"
#include "app/hosts/hosts_file_text.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/message_functions.h"
#include "core/text_file.h"

#include <QFileInfo>
#include <QIODevice>
#include <cerrno>
#include <cstring>
#include <optional>

namespace {
const QString cRights_Text =
    QStringLiteral("관리자 권한이 있어야 저장이 가능합니다.\r\n본 프로그램을 관리자 권한으로 띄워 주세요.\r\n");
const QString cDisk_Full_Text = QStringLiteral("디스크 공간이 부족하여 저장하지 못했습니다.\r\n");
const QString cOther_Text = QStringLiteral("저장하지 못했습니다 : %1\r\n");

// Where the old bytes of a file are kept before it is rewritten in place: the program's data folder; nothing
// while that folder is not known, so the file is then never rewritten in place.
QString F_Copy_Of(const QString& xcd_File)
{
    if (gd_Program_Data_Folder.isEmpty()) {
        return QString();
    }
    return gd_Program_Data_Folder + QFileInfo(xcd_File).fileName() + QStringLiteral(".bak");
}

// The bytes gathered before they are written: about 64 KB.
constexpr qsizetype cBytes_Per_Write = 64 * 1024;

// The program's section around its entries' lines, last entry first, in pieces of about cBytes_Per_Write.
void P_Write_Section(QIODevice& xvFile, const QList<const TData_Host_Manager*>& xcEntries)
{
    QByteArray piece = F_Hosts_Section_Head(gNow_Text).toUtf8();
    piece.reserve(cBytes_Per_Write + 4096);
    for (auto entry = xcEntries.crbegin(); entry != xcEntries.crend(); ++entry) {
        P_Append_Hosts_Entry_Line_Bytes(piece, **entry);
        if (piece.size() >= cBytes_Per_Write) {
            P_Write_Bytes(xvFile, piece);
            piece.truncate(0);  // keeps its room for the next piece
        }
    }
    piece += F_Hosts_Section_Closing().toUtf8();
    P_Write_Bytes(xvFile, piece);
}

// The same with the lines joined already.
void P_Write_Section(QIODevice& xvFile, const QByteArray& xcLines)
{
    P_Write_Bytes(xvFile, F_Hosts_Section_Head(gNow_Text).toUtf8());
    P_Write_Bytes(xvFile, xcLines);
    P_Write_Bytes(xvFile, F_Hosts_Section_Closing().toUtf8());
}
}  // namespace

TvnHosts_File_Writer::TvnHosts_File_Writer(const QString& xcd_Host_File)
    : fd_Host_File(xcd_Host_File.isEmpty() ? F_Hosts_File_Path() : xcd_Host_File)
{
}

bool TvnHosts_File_Writer::P_Write_Hosts_Text(const QString& xcText, const QString& xcd_File) const
{
    const QString d_file = xcd_File.isEmpty() ? fd_Host_File : xcd_File;
    try {
        return F_Save_Text_To_File(d_file, xcText, F_Copy_Of(d_file));
    } catch (const EvnError& error) {
        P_Show_Failure(error);
        return false;
    }
}

bool TvnHosts_File_Writer::P_Save_Entries(const QList<const TData_Host_Manager*>& xcEntries)
{
    return F_Save([&](QIODevice& xvFile) { P_Write_Section(xvFile, xcEntries); });
}

bool TvnHosts_File_Writer::P_Save_Kept_Records(TvnRecords_View xcRecords)
{
    return F_Save([&](QIODevice& xvFile) { P_Write_Section(xvFile, fSection_Lines.F_Lines(xcRecords)); });
}

bool TvnHosts_File_Writer::F_Save(const std::function<void(QIODevice& xvFile)>& xcWrite_Section)
{
    bool is_written = false;
    try {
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
                P_Write_Bytes(xvFile, sides->_Above);
                xcWrite_Section(xvFile);
                P_Write_Bytes(xvFile, sides->_Below);
            },
            F_Copy_Of(fd_Host_File));
        if (is_written) {
            fSides.P_Note_Written(fd_Host_File, sides->_Above, sides->_Below);
        }
    } catch (const EvnError& error) {
        P_Show_Failure(error);
    }
    if (!is_written) {
        // The next rewrite makes every line again: the list may have changed without these lines following it, and
        // a record freed meanwhile may have left its place to a new one.
        fSection_Lines.P_Forget();
    }
    fBehind_Notice.P_Set_Is_Behind(!is_written);
    return is_written;
}

void TvnHosts_File_Writer::P_Prepare_Rewrite(TvnRecords_View xcRecords)
{
    fSection_Lines.F_Lines(xcRecords);
    P_Note_File_Sides();
}

void TvnHosts_File_Writer::P_Note_File_Sides()
{
    try {
        if (!fSides.F_Unchanged_Sides(fd_Host_File)) {
            fSides.P_Note_Read(fd_Host_File);
        }
    } catch (const EvnError&) {
        fSides.P_Forget();
    }
}

QString TvnHosts_File_Writer::F_Failure_Text(const EvnError& xcError) const
{
    const auto* file_error = dynamic_cast<const EFile_Error*>(&xcError);
    const int code = file_error ? file_error->aCode() : 0;
    if (code == EACCES || code == EPERM) {
        return cRights_Text + fd_Host_File;
    }
    if (code == ENOSPC || code == EDQUOT) {
        return cDisk_Full_Text + fd_Host_File;
    }
    const QString cause = code != 0 ? QString::fromLocal8Bit(std::strerror(code)) : xcError.aMessage();
    return cOther_Text.arg(cause) + fd_Host_File;
}

void TvnHosts_File_Writer::P_Show_Failure(const EvnError& xcError) const
{
    TRecord_Message record;
    record._Message_Type = TEnum_Message_Type::mt_Warning;
    record._Text = F_Failure_Text(xcError);
    F_Show_Message_Record(record);
}
