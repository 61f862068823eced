#pragma once
// TvnFile_Descriptor_Device: a write-only device over an open file descriptor that keeps the system's error number
// of a failed write, so that a save can tell a full disk from missing rights. It neither buffers nor closes the
// descriptor. Bytes of another open file can be copied to it within the system, without passing through the
// process.

#include <QIODevice>

class TvnFile_Descriptor_Device : public QIODevice
{
public:
    // Opens the device for writing to the descriptor.
    explicit TvnFile_Descriptor_Device(int xcDescriptor);

    // The errno of the first failed write; 0 while every write succeeded.
    int aError() const { return fError; }
    bool isSequential() const override { return true; }
    // Appends the count of bytes of the open file xcSource from the offset on: copied by the system from file to
    // file (copy_file_range) where it can, else read and written here. Whether every byte was appended; a source
    // that ends before them gives EIO. A failure keeps its errno.
    bool F_Copy_From(int xcSource, qint64 xcOffset, qint64 xcCount);

protected:
    qint64 readData(char* xvData, qint64 xcMax_Size) override;
    // Writes everything, resuming after interruptions; a failure keeps its errno and gives -1 (or the bytes
    // written before it).
    qint64 writeData(const char* xcData, qint64 xcSize) override;

private:
    // The same, read into a buffer and written.
    bool F_Copy_Through_Buffer(int xcSource, qint64 xcOffset, qint64 xcCount);
    // Keeps the errno of a failure; false.
    bool F_Fail(int xcError);

    int fDescriptor;
    int fError = 0;
};

// Reads the count of bytes of the open file from the offset on into the room, whole (an interrupted read goes on):
// 0 when they were read, else the errno (EIO for a file that ends before them).
int F_Read_Whole_At(int xcDescriptor, char* xvRoom, qint64 xcCount, qint64 xcOffset);
