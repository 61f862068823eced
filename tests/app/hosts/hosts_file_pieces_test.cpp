// A hosts file rewrite goes to the file in pieces of a bounded size made in one buffer, whatever the sizes of the
// bytes and lines given, and the pieces joined are exactly the bytes given in their order. Bytes of another file
// join them in their place, copied from file to file or through the pieces, and one that ends too soon is an
// error, never a shorter file.

#include "app/hosts/hosts_file_pieces.h"
#include "app/hosts/hosts_file_text.h"
#include "app/hosts/hosts_file_writer.h"
#include "core/errors.h"
#include "core/file_descriptor_device.h"
#include "core/globals.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryFile>
#include <cerrno>
#include <deque>
#include <gtest/gtest.h>
#include <variant>
#include <vector>

namespace {

// A piece.
constexpr qsizetype cPiece = 256 * 1024;
// The largest write: a piece and the line that crossed its end, at most the longest line of these cases.
constexpr qsizetype cLargest_Write = cPiece + 5100;

// A device that keeps each write apart.
class TRecording_Device : public QIODevice
{
public:
    TRecording_Device() { open(QIODevice::WriteOnly); }
    std::vector<QByteArray> aWrites;

protected:
    qint64 readData(char* /*xvData*/, qint64 /*xcMax_Size*/) override { return -1; }
    qint64 writeData(const char* xcData, qint64 xcSize) override
    {
        aWrites.emplace_back(xcData, static_cast<qsizetype>(xcSize));
        return xcSize;
    }
};

TData_Host_Manager F_Entry(int xcIndex, bool xcIs_Use = true)
{
    TData_Host_Manager entry;
    entry._IP = QStringLiteral("10.0.%1.%2").arg(xcIndex / 256).arg(xcIndex % 256);
    entry._Domain = QStringLiteral("host%1.example").arg(xcIndex);
    entry._Is_Use = xcIs_Use;
    return entry;
}

// Bytes to add, or an entry whose line is added.
using TPart = std::variant<QByteArray, TData_Host_Manager>;

struct TPieces_Case
{
    const char* _Name;
    std::vector<TPart> _Parts;
};

std::vector<TPart> F_Lines(int xcCount)
{
    std::vector<TPart> parts;
    for (int index = 0; index < xcCount; ++index) {
        parts.emplace_back(F_Entry(index, index % 3 != 0));
    }
    return parts;
}

TEST(Hosts_File_Pieces, The_Pieces_Joined_Are_The_Bytes_Given_And_None_Is_Larger_Than_A_Piece)
{
    const QByteArray piece(cPiece, 'p');
    TData_Host_Manager long_Line = F_Entry(1);
    long_Line._Domain = QString(5000, QLatin1Char('d'));
    std::vector<TPart> lines_Between = F_Lines(20000);
    lines_Between.insert(lines_Between.begin(), QByteArray(300 * 1024, 'a'));
    lines_Between.emplace_back(QByteArray(270 * 1024, 'b'));
    const TPieces_Case cases[] = {
        {"nothing", {}},
        {"one byte", {QByteArray("x")}},
        {"one byte short of a piece", {QByteArray(cPiece - 1, 'x')}},
        {"exactly a piece", {piece}},
        {"a piece and one byte", {piece + 'x'}},
        {"many pieces in one", {QByteArray(1000 * 1000, 'm')}},
        {"empty bytes between", {QByteArray("a"), QByteArray(), QByteArray("b")}},
        {"a line that crosses the piece's end", {QByteArray(cPiece - 5, 'x'), F_Entry(7)}},
        {"a line longer than the room after a piece", {QByteArray(cPiece - 1, 'x'), long_Line}},
        {"lines between large blocks", lines_Between},
    };
    for (const TPieces_Case& c : cases) {
        SCOPED_TRACE(c._Name);
        QByteArray expected;
        TRecording_Device device;
        {
            TvnHosts_File_Pieces pieces(device);
            for (const TPart& part : c._Parts) {
                if (const auto* bytes = std::get_if<QByteArray>(&part)) {
                    expected += *bytes;
                    pieces.P_Add_Bytes(*bytes);
                } else {
                    const auto& entry = std::get<TData_Host_Manager>(part);
                    expected += F_Hosts_Entry_Line_Bytes(entry);
                    EXPECT_EQ(pieces.F_Add_Entry_Line(entry), F_Hosts_Entry_Line_Bytes(entry).size());
                }
            }
            pieces.P_Flush();
        }
        QByteArray joined;
        for (const QByteArray& write : device.aWrites) {
            EXPECT_GT(write.size(), 0);
            EXPECT_LE(write.size(), cLargest_Write);
            joined += write;
        }
        EXPECT_EQ(joined, expected);
    }
}

TEST(Hosts_File_Pieces, Bytes_Of_Another_File_Join_In_Their_Place_On_Every_Device)
{
    QByteArray source_Bytes(3 * cPiece + 123, Qt::Uninitialized);
    for (qsizetype at = 0; at < source_Bytes.size(); ++at) {
        source_Bytes[at] = static_cast<char>('a' + (at * 7 + at / 251) % 26);
    }
    // The source in the test's folder, and where there is one, on another file system (the system cannot copy
    // between them, so the bytes go through this process). Each is removed when it goes.
    QStringList source_Templates{vntest::F_Temp_Folder() + QStringLiteral("source-XXXXXX")};
    if (QDir(QStringLiteral("/dev/shm")).exists()) {
        source_Templates.append(QStringLiteral("/dev/shm/velnor-pieces-test-XXXXXX"));
    }
    struct TRange
    {
        qint64 _Offset;
        qint64 _Count;
    };
    const TRange ranges[] = {{0, 0}, {0, 1}, {5, cPiece + 10}, {0, source_Bytes.size()}, {source_Bytes.size() - 1, 1}};
    for (const QString& source_Template : source_Templates) {
        QTemporaryFile source(source_Template);
        ASSERT_TRUE(source.open());
        ASSERT_EQ(source.write(source_Bytes), source_Bytes.size());
        ASSERT_TRUE(source.flush());
        const QString d_Source = source.fileName();
        for (const bool is_File : {false, true}) {
            for (const TRange& range : ranges) {
                SCOPED_TRACE(QStringLiteral("%1, %2 bytes at %3, %4")
                                 .arg(d_Source)
                                 .arg(range._Count)
                                 .arg(range._Offset)
                                 .arg(is_File ? QStringLiteral("to a file") : QStringLiteral("to a device"))
                                 .toStdString());
                const QByteArray expected = "head" + source_Bytes.mid(range._Offset, range._Count) + "tail";
                const QString d_Target = vntest::F_Temp_Folder() + QStringLiteral("target");
                QFile target(d_Target);
                ASSERT_TRUE(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
                TvnFile_Descriptor_Device file_Device(target.handle());
                TRecording_Device recording;
                QIODevice& device = is_File ? static_cast<QIODevice&>(file_Device) : recording;
                TvnHosts_File_Pieces pieces(device);
                pieces.P_Add_Bytes("head");
                pieces.P_Add_File_Bytes(source.handle(), range._Offset, range._Count);
                pieces.P_Add_Bytes("tail");
                pieces.P_Flush();
                target.close();
                QByteArray joined = vntest::F_Read_File(d_Target);
                for (const QByteArray& write : recording.aWrites) {
                    joined += write;
                }
                EXPECT_EQ(joined, expected);
            }
            // Past the source's end: an error with its cause, on either device.
            QFile target(vntest::F_Temp_Folder() + QStringLiteral("target"));
            ASSERT_TRUE(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
            TvnFile_Descriptor_Device file_Device(target.handle());
            TRecording_Device recording;
            TvnHosts_File_Pieces pieces(is_File ? static_cast<QIODevice&>(file_Device) : recording);
            try {
                pieces.P_Add_File_Bytes(source.handle(), source_Bytes.size() - 10, 11);
                pieces.P_Flush();
                ADD_FAILURE() << "a source that ends too soon was taken";
            } catch (const EFile_Error& error) {
                EXPECT_EQ(error.aCode(), EIO);
            }
        }
    }
}

// A large file, with lines above and below the section larger than a piece, is rewritten with the same bytes as its
// text made whole, from kept lines and from the entries alike.
TEST(Hosts_File_Pieces, A_Large_File_Is_Rewritten_With_The_Whole_Text)
{
    vntest::P_Use_Temp_Core_Folder();
    const QString d_System = vntest::F_Temp_Folder() + QStringLiteral("Windows/system32/");
    ASSERT_TRUE(QDir().mkpath(d_System + QStringLiteral("drivers/etc")));
    qputenv("COMSPEC", (d_System + QStringLiteral("cmd.exe")).toUtf8());
    const QString d_Hosts = d_System + QStringLiteral("drivers/etc/hosts");
    gNow_Text = QStringLiteral("2013-12-19 14:30:00");
    const QByteArray above = QByteArray("127.0.0.1 localhost\n").repeated(15000);
    const QByteArray below = QByteArray("10.1.1.1 nas\n").repeated(25000);
    ASSERT_TRUE(vntest::F_Write_File(d_Hosts, above + F_Hosts_Section({}, gNow_Text).toUtf8() + below));
    std::deque<TData_Host_Manager> entries;
    QList<const TData_Host_Manager*> entry_List;
    QList<const TData_Work_Mother*> records;
    for (int index = 0; index < 20000; ++index) {
        entries.push_back(F_Entry(index, index % 4 != 0));
        entry_List.append(&entries.back());
        records.append(&entries.back());
    }
    const QByteArray expected =
        F_Hosts_File_Text(vntest::F_Read_File(d_Hosts), entry_List, gNow_Text).toUtf8();

    TvnHosts_File_Writer writer;
    ASSERT_TRUE(writer.P_Save_Records(records));
    EXPECT_EQ(vntest::F_Read_File(d_Hosts), expected);
    ASSERT_TRUE(writer.P_Save_Entries(entry_List));
    EXPECT_EQ(vntest::F_Read_File(d_Hosts), expected);
    qunsetenv("COMSPEC");
}

}  // namespace
