#pragma once
// The errors that the core raises to its callers. Each carries the text that the error boundary shows.

#include <QString>
#include <stdexcept>

class EvnError : public std::runtime_error
{
public:
    explicit EvnError(const QString& xcMessage)
        : std::runtime_error(xcMessage.toStdString()), fMessage(xcMessage)
    {
    }
    const QString& aMessage() const { return fMessage; }

private:
    QString fMessage;
};

// A failing call of the SQLite engine; aCode is the engine's result code.
class ESQLite_Error : public EvnError
{
public:
    ESQLite_Error(const QString& xcMessage, int xcCode) : EvnError(xcMessage), fCode(xcCode) {}
    int aCode() const { return fCode; }

private:
    int fCode;
};

// The database file could not be opened (missing folder, no rights).
class ESQLite_Open_Error : public ESQLite_Error
{
public:
    using ESQLite_Error::ESQLite_Error;
};

// A stored text that is not what its reader expects (an integer setting holding "abc").
class EConvert_Error : public EvnError
{
public:
    using EvnError::EvnError;
};

// A file that could not be written or read; aCode is the system's error number (errno) of the cause, 0 when the
// cause was no system call.
class EFile_Error : public EvnError
{
public:
    explicit EFile_Error(const QString& xcMessage, int xcCode = 0) : EvnError(xcMessage), fCode(xcCode) {}
    int aCode() const { return fCode; }

private:
    int fCode;
};
