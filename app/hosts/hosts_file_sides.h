#pragma once
// TvnHosts_File_Sides: the hosts file's lines above and below the program's section as the writer last wrote
// them, and whether the file still stands as written, so that a rewrite need not read the whole file again to
// keep them. The file counts as unchanged when its device, inode, size, modification and change times are those
// seen right after the write and its first and last bytes are still those written; anything else (another
// program's edit, a replaced file, a failed check) makes the writer read the file again.

#include <QByteArray>
#include <QString>
#include <atomic>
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
    // Reads the file at the path and notes the lines around its section (F_Read), or nothing.
    void P_Note_Read(const QString& xcd_File);
    // Notes the file at the path with the bytes of the given sizes at its start and at its end as the lines above
    // and below the section, read alone, when it stood still while they were read. Whether it was noted.
    bool F_Note_Sides_Of_Size(const QString& xcd_File, qint64 xcAbove_Size, qint64 xcBelow_Size);
    void P_Forget()
    {
        if (fWritten) {
            fWritten.reset();
            ++fChanges;
        }
    }

    // The lines around the section of one file as it stood, with what tells whether it still stands so.
    struct TWritten
    {
        QString _d_File;
        struct stat _Status{};
        QByteArray _Head;
        QByteArray _Tail;
        TSides _Sides;
    };
    // Reads the file at the path piece by piece and finds the lines around its section, holding those lines and one
    // piece alone, never the whole file: the lines, when the file stood still while it was read (the same status,
    // size and ends before and after); nothing when it did not, cannot be read, or the stop was set meanwhile.
    // Touches nothing of the program: any thread.
    static std::optional<TWritten> F_Read(const QString& xcd_File, const std::atomic<bool>& xcStop);
    // Notes the lines read so.
    void P_Note(TWritten xvWritten)
    {
        fWritten = std::move(xvWritten);
        ++fChanges;
    }
    // How often the lines noted have changed: what was read before a change must not be noted after it.
    quint64 aChanges() const { return fChanges; }

private:
    std::optional<TWritten> fWritten;
    quint64 fChanges = 0;
};
