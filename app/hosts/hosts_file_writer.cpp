#include "app/hosts/hosts_file_writer.h"

#include "app/hosts/hosts_file_path.h"
#include "app/hosts/hosts_file_text.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/message_functions.h"
#include "core/text_file.h"

#include <QFile>
#include <optional>

namespace {
// The bytes of the hosts file above the program's section; nothing when there is no file. Only the head of the
// file up to the section is read, in pieces that double in size. An existing file that cannot be read gives an
// error, since writing without its lines would drop them.
std::optional<QByteArray> F_Read_Above_Section(const QString& xcd_File)
{
    QFile file(xcd_File);
    if (!file.exists()) {
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw EFile_Error(file.errorString());
    }
    QByteArray head;
    qint64 piece = 64 * 1024;
    while (!file.atEnd() && F_Hosts_Section_Start(head) < 0) {
        const QByteArray bytes = file.read(piece);
        if (bytes.isEmpty() && file.error() != QFileDevice::NoError) {
            throw EFile_Error(file.errorString());
        }
        head += bytes;
        piece *= 2;
    }
    return F_Hosts_Bytes_Above_Section(head);
}
}  // namespace

TvnHosts_File_Writer::TvnHosts_File_Writer(const QString& xcd_Host_File)
    : fd_Host_File(xcd_Host_File.isEmpty() ? F_Hosts_File_Path() : xcd_Host_File)
{
}

bool TvnHosts_File_Writer::P_Write_Hosts_Text(const QString& xcText, const QString& xcd_File) const
{
    try {
        return F_Save_Text_To_File(xcd_File.isEmpty() ? fd_Host_File : xcd_File, xcText);
    } catch (const EvnError&) {
        P_Show_Rights_Message();
        return false;
    }
}

bool TvnHosts_File_Writer::P_Save_Entries(const QList<const TData_Host_Manager*>& xcEntries) const
{
    try {
        const std::optional<QByteArray> above = F_Read_Above_Section(fd_Host_File);
        return F_Save_To_File(fd_Host_File, [&](QIODevice& xvFile) {
            P_Write_Bytes(xvFile, above ? *above : F_Hosts_Sample_Comment_Block().toUtf8());
            P_Generate_Hosts_Section(xcEntries, gNow_Text,
                                     [&xvFile](const QString& xcPiece) { P_Write_Bytes(xvFile, xcPiece.toUtf8()); });
        });
    } catch (const EvnError&) {
        P_Show_Rights_Message();
        return false;
    }
}

void TvnHosts_File_Writer::P_Show_Rights_Message() const
{
    F_Show_Message(QStringLiteral("관리자 권한이 있어야 저장이 가능합니다.\r\n본 프로그램을 관리자 권한으로 띄워 주세요.\r\n")
                   + fd_Host_File);
}
