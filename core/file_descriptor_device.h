#pragma once
// TvnFile_Descriptor_Device: a write-only device over an open file descriptor that keeps the system's error number
// of a failed write, so that a save can tell a full disk from missing rights. It neither buffers nor closes the
// descriptor.

#include <QIODevice>

class TvnFile_Descriptor_Device : public QIODevice
{
public:
    // Opens the device for writing to the descriptor.
    explicit TvnFile_Descriptor_Device(int xcDescriptor);

    // The errno of the first failed write; 0 while every write succeeded.
    int aError() const { return fError; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* xvData, qint64 xcMax_Size) override;
    // Writes everything, resuming after interruptions; a failure keeps its errno and gives -1 (or the bytes
    // written before it).
    qint64 writeData(const char* xcData, qint64 xcSize) override;

private:
    int fDescriptor;
    int fError = 0;
};
