#pragma once
// TvnHosts_File_Sides: the hosts file's lines above and below the program's section as the writer last wrote
// them, and whether the file still stands as written, so that a rewrite need not read the whole file again to
// keep them. The file counts as unchanged when its device, inode, size, modification and change times are those
// seen right after the write and its first and last bytes are still those written; anything else (another
// program's edit, a replaced file, a failed check) makes the writer read the file again.

#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/stat.h>

class TvnHosts_File_Sides
{
public:
    // The lines above and below the section, when the file at the path is as it was last noted.
    struct TSides
    {
        QByteArray _Above;
        QByteArray _Below;
    };
    std::optional<TSides> F_Unchanged_Sides(const QString& xcd_File) const;

    // Notes the file at the path as just written with these lines above and below the section; a file that
    // cannot be looked at is not noted.
    void P_Note_Written(const QString& xcd_File, const QByteArray& xcAbove, const QByteArray& xcBelow);
    // Reads the file at the path and notes the lines around its section, when it stood still while it was read
    // (the same status, size and ends before and after); else notes nothing. Raises EFile_Error when an existing
    // file cannot be read.
    void P_Note_Read(const QString& xcd_File);
    // Notes the file at the path with the bytes of the given sizes at its start and at its end as the lines above
    // and below the section, read alone, when it stood still while they were read. Whether it was noted.
    bool F_Note_Sides_Of_Size(const QString& xcd_File, qint64 xcAbove_Size, qint64 xcBelow_Size);
    void P_Forget() { fWritten.reset(); }

private:
    struct TWritten
    {
        QString _d_File;
        struct stat _Status{};
        QByteArray _Head;
        QByteArray _Tail;
        TSides _Sides;
    };
    std::optional<TWritten> fWritten;
};
