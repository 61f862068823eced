#include "app/hosts/hosts_prepared_lines.h"

#include "app/hosts/hosts_file_text.h"
#include "core/host_types.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A new file in the folder, open to read and write, that no name leads to; -1 when the folder gives none.
int F_Open_Unnamed_File(const QString& xcd_Folder)
{
    if (xcd_Folder.isEmpty()) {
        return -1;
    }
    // Unnamed: nothing is left behind by a process that ends in any way, and nothing else can open it.
    const int unnamed = ::open(QFile::encodeName(xcd_Folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (unnamed >= 0) {
        return unnamed;
    }
    // A file system without unnamed files: a named one, its name removed at once.
    QByteArray name = QFile::encodeName(xcd_Folder + QStringLiteral("/.velnor-lines-XXXXXX"));
    const int named = ::mkostemp(name.data(), O_CLOEXEC);
    if (named >= 0) {
        ::unlink(name.constData());
    }
    return named;
}

}  // namespace

TvnHosts_Prepared_Lines::TvnHosts_Prepared_Lines(const QString& xcd_Folder)
    : fDescriptor(F_Open_Unnamed_File(xcd_Folder))
{
    if (fDescriptor < 0) {
        // The folder may not be made yet.
        fDescriptor = F_Open_Unnamed_File(QDir::tempPath());
    }
}

TvnHosts_Prepared_Lines::~TvnHosts_Prepared_Lines()
{
    P_Close();
}

void TvnHosts_Prepared_Lines::P_Close()
{
    if (fDescriptor >= 0) {
        ::close(fDescriptor);
        fDescriptor = -1;
    }
}

bool TvnHosts_Prepared_Lines::F_Append_Below(TvnRecords_View xcRecords)
{
    if (fDescriptor < 0) {
        return false;
    }
    fPart.truncate(0);
    // The last record's line first: it stands right below the lines made.
    for (std::size_t place = xcRecords.size(); place-- > 0;) {
        const TData_Host_Manager* entry = F_As_Host_Entry(xcRecords[place]);
        const qsizetype start = fPart.size();
        if (entry == nullptr || !P_Append_Hosts_Entry_Line_Bytes(fPart, *entry)) {
            P_Close();
            return false;
        }
        fPlaces.P_Append(fPart.size() - start);
    }
    for (qsizetype written = 0; written < fPart.size();) {
        const ssize_t count = ::write(fDescriptor, fPart.constData() + written,
                                      static_cast<std::size_t>(fPart.size() - written));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            P_Close();
            return false;
        }
        written += count;
    }
    return true;
}

