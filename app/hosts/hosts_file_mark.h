#pragma once
// TvnHosts_File_Mark: the note, kept beside the program's data, of the hosts file as the program last wrote it from
// every entry of the table: its path, device, inode, size, and modification and change times, and how many bytes
// stand above and below the program's section. A file whose status is still the noted one holds the section as
// written then, each entry's line newest first; anything else
// (another program's edit, a replaced or restored file, a write of the file tab's text, a failed check) does not
// match, and neither does a note of an older form. The note is not synced: one lost leaves only a full rewrite.

#include <QString>
#include <optional>

class TvnHosts_File_Mark
{
public:
    // The note's file is fixed when made: F_Hosts_File_Mark_File() unless another is given.
    explicit TvnHosts_File_Mark(const QString& xcd_Note = QString());

    // How many bytes of the file stand above and below the section.
    struct TSides_Size
    {
        qint64 _Above = 0;
        qint64 _Below = 0;
    };
    // Notes the file at the path as just written from every entry, with the sizes of the lines around the section;
    // a file that cannot be looked at is not noted.
    void P_Note_Written(const QString& xcd_File, TSides_Size xcSides) const;
    // The sizes noted with the file at the path, when it stands as last noted.
    std::optional<TSides_Size> F_Sides_If_As_Written(const QString& xcd_File) const;
    bool F_Is_As_Written(const QString& xcd_File) const { return F_Sides_If_As_Written(xcd_File).has_value(); }
    // Forgets the note.
    void P_Forget() const;

private:
    QString fd_Note;
};

// The note's file in the program's data folder.
QString F_Hosts_File_Mark_File();
