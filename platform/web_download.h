#pragma once
// Fetching a file from a web address. The fetch itself lives in the net module (velnor_net, over Qt Network), which
// is loaded at the first fetch, so that Qt Network and the libraries behind it are not loaded at every start.
// Without the module nothing is fetched, as when the address cannot be reached.

#include <QByteArray>
#include <QString>
#include <functional>

class QObject;

// What an ended fetch hands over: the bytes fetched, or nullptr when the fetch failed.
using TWeb_Download_Done = std::function<void(const QByteArray* xcBytes)>;

// The net module's exported function (see F_Start_Web_Download).
inline constexpr char cStart_Web_Download_Function[] = "velnor_start_web_download";
using TStart_Web_Download = bool (*)(const QString& xcURL, int xcTimeout_ms, QObject* xcOwner,
                                     const TWeb_Download_Done& xcDone);

// Starts fetching the address on the calling thread's event loop. xcDone is called once when the fetch has ended,
// unless xcOwner is destroyed first (the fetch goes with it); a fetch without progress for xcTimeout_ms fails. False,
// and xcDone is never called, when the net module is missing.
bool F_Start_Web_Download(const QString& xcURL, int xcTimeout_ms, QObject* xcOwner, const TWeb_Download_Done& xcDone);
