#pragma once
// THosts_File_Seen: the hosts file as the bench last read it, to time a change to the file and to tell that the file
// holds it. A line may stand in the file more than once (several entries with the same address, name and switch, as
// a seeded table and the bench's own adds make them): a change is told by how many times its lines stand in the file
// after it against before it, never by a line being there or not.

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <sys/types.h>

class THosts_File_Seen
{
public:
    // A line the change leaves so many more times in the file (fewer: below 0) than it stood there before.
    struct TLine_Count
    {
        QByteArray _Line;
        int _Change = 0;
    };
    // Whether the file's bytes after the change hold it, against its bytes before it.
    using TIs_Shown = std::function<bool(const QByteArray& xcBefore, const QByteArray& xcAfter)>;

    // Reads the file as it stands: before the program starts, so that nothing of it falls between the program's
    // rows painted and its first change.
    explicit THosts_File_Seen(const QString& xcd_File);

    // Runs the change, then spins the event loop until a rewrite of the file holds what the change makes; the time
    // from the change's call to that rewrite seen, in milliseconds. The bench's reading and counting of the file's
    // bytes come after the rewrite is seen and fall in no time.
    double F_Change_To_File_ms(const std::function<void()>& xcChange, const TIs_Shown& xcIs_Shown);

    // The check of a change that leaves each of the lines counted so in the file.
    static TIs_Shown F_Lines_Counted(const QList<TLine_Count>& xcLines);

    const QString& ad_File() const { return fd_File; }

private:
    // The file's identity and time: a rewrite (a new file renamed over it, or its bytes replaced) changes it.
    struct TStamp
    {
        ino_t _Inode = 0;
        qint64 _Modified_ns = 0;
        qint64 _Size = -1;
        bool operator==(const TStamp&) const = default;
    };
    TStamp F_Stamp() const;
    // Reads the file's bytes with its stamp as it stands.
    void P_Read(const TStamp& xcStamp);

    QString fd_File;
    QByteArray fd_Name;
    TStamp fStamp;
    QByteArray fBytes;
};
