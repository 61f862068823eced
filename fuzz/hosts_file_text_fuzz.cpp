// The hosts file text on any existing file and any entries. The input is the existing file, a zero byte, then one
// entry per line ("IP" TAB "domain" TAB "1" for an entry in use); without a zero byte there is no file. Oracle:
// the new text holds the program's section, keeps the existing file's text above the section, each line of the
// section maps one allowed host name to one dotted IPv4 address (whatever the entries hold), and writing the same
// entries over the new text changes nothing.

#include "app/hosts/hosts_file_text.h"
#include "core/host_types.h"
#include "fuzz/fuzz_support.h"
#include "hosts_writer/hosts_write_request.h"

#include <memory>
#include <vector>

namespace {

const QString cNow_Text = QStringLiteral("2013-12-19 14:30:00");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* xcData, size_t xcSize)
{
    const QByteArray input = vnfuzz::F_Bytes(xcData, xcSize);
    const qsizetype zero = input.indexOf('\0');
    std::optional<QByteArray> file;
    if (zero >= 0) {
        file = input.left(zero);
    }
    std::vector<std::unique_ptr<TData_Host_Manager>> entries;
    QList<const TData_Host_Manager*> entry_List;
    for (const QByteArray& line : input.mid(zero + 1).split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        auto entry = std::make_unique<TData_Host_Manager>();
        entry->_IP = QString::fromUtf8(fields.value(0));
        entry->_Domain = QString::fromUtf8(fields.value(1));
        entry->_Is_Use = fields.value(2) == "1";
        entry_List.append(entry.get());
        entries.push_back(std::move(entry));
    }

    const QString text = F_Hosts_File_Text(file, entry_List, cNow_Text);
    const QByteArray bytes = text.toUtf8();
    vnfuzz::P_Check(F_Hosts_Section_Start(bytes) >= 0, "the new text holds the program's section");
    const QString section = F_Hosts_Section(entry_List, cNow_Text);
    vnfuzz::P_Check(text.contains(section), "the new text holds the entries' section");
    const QStringList section_Lines = section.split(QLatin1Char('\n'));
    // The head's four lines, then the entries' lines, then the closing line and the end after it.
    for (qsizetype index = 4; index + 2 < section_Lines.size(); ++index) {
        QString line = section_Lines.at(index);
        if (line.startsWith(QStringLiteral("# "))) {
            line.remove(0, 2);
        }
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        vnfuzz::P_Check(words.size() == 2 && F_Hosts_Entry_Fault(words.at(0).toUtf8(), words.at(1).toUtf8())
                                                 == TEnum_Hosts_Entry_Fault::hef_None,
                        "each line of the section maps one allowed host name to one address");
    }
    if (file && QString::fromUtf8(*file).toUtf8() == *file) {
        vnfuzz::P_Check(bytes.startsWith(F_Hosts_Bytes_Above_Section(*file)),
                        "the text above the section is kept as it was");
    }
    vnfuzz::P_Check_Equal(text, F_Hosts_File_Text(bytes, entry_List, cNow_Text),
                          "writing the same entries again changes nothing");
    return 0;
}
