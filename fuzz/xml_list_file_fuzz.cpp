// The loader of the program's XML list files on any file content. Oracle: a file it refuses shows one message and
// gives no lines; the lines of a file it accepts, saved as a list file and loaded again, come back unchanged.

#include "core/formats/xml_list_file.h"
#include "fuzz/fuzz_support.h"

#include <QFile>

namespace {

const QString cData_Name = QStringLiteral("Fuzz_List");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* xcData, size_t xcSize)
{
    const QString fd_Input = vnfuzz::F_Folder() + QStringLiteral("input.xml");
    const QString fd_Saved = vnfuzz::F_Folder() + QStringLiteral("saved.xml");
    QFile input(fd_Input);
    if (!input.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        vnfuzz::P_Fail("the input file can be written");
    }
    input.write(vnfuzz::F_Bytes(xcData, xcSize));
    input.close();
    QFile::remove(fd_Saved);

    TvnXML_Save_n_Load list_file;
    list_file.P_Set_Data_Name(cData_Name);
    vnfuzz::F_Take_Message_Count();
    const std::optional<QStringList> lines = list_file.F_Load_Data(fd_Input);
    const int messages = vnfuzz::F_Take_Message_Count();
    vnfuzz::P_Check(lines.has_value(), "without a load event the loader always gives a list");
    vnfuzz::P_Check(messages <= 1, "a refused file shows at most one message");
    if (messages == 1) {
        vnfuzz::P_Check(lines->isEmpty(), "a refused file gives no lines");
    }
    for (const QString& line : *lines) {
        vnfuzz::P_Check(!line.isEmpty(), "no line is empty");
    }
    if (lines->isEmpty()) {
        return 0;
    }

    list_file.P_Save_Data(&*lines, fd_Saved);
    const std::optional<QStringList> reloaded = list_file.F_Load_Data(fd_Saved);
    vnfuzz::P_Check(vnfuzz::F_Take_Message_Count() == 0, "a saved list file is accepted");
    vnfuzz::P_Check_Equal(lines->join(QLatin1Char('\n')), reloaded->join(QLatin1Char('\n')),
                          "saved lines load back unchanged");
    vnfuzz::P_Check(lines->size() == reloaded->size(), "saved lines load back as many lines");
    return 0;
}
