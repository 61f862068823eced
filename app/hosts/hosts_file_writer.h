#pragma once
// Writes the hosts file. The file is replaced whole and atomically; any failure (no rights, a missing folder, an
// unreadable old file) shows the message that administrator rights are needed, with the hosts file's path, and is
// never reported as success.

#include "core/host_types.h"

#include <QList>
#include <QString>

class TvnHosts_File_Writer
{
public:
    // The hosts file is fixed when the writer is made: F_Hosts_File_Path() unless another file is given.
    explicit TvnHosts_File_Writer(const QString& xcd_Host_File = QString());

    const QString& ad_Host_File() const { return fd_Host_File; }

    // Writes the text to the file, or to the hosts file when no file is given. Whether it was written.
    bool P_Write_Hosts_Text(const QString& xcText, const QString& xcd_File = QString()) const;

    // Rewrites the hosts file from the entries in list order (written newest, that is last, first), keeping the
    // text above the program's section. Whether it was written.
    bool P_Save_Entries(const QList<const TData_Host_Manager*>& xcEntries) const;

private:
    void P_Show_Rights_Message() const;

    QString fd_Host_File;
};
