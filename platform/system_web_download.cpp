// The net module (velnor_net): the one part of the program that links Qt Network.

#include "platform/web_download.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QUrl>

// The C linkage keeps the exported name unmangled, so that it can be looked up by its plain text.
extern "C" Q_DECL_EXPORT bool velnor_start_web_download(const QString& xcURL, int xcTimeout_ms, QObject* xcOwner,
                                                        const TWeb_Download_Done& xcDone)
{
    auto* manager = new QNetworkAccessManager(xcOwner);
    QObject::connect(manager, &QNetworkAccessManager::finished, manager,
                     [manager, xcDone](QNetworkReply* xcReply) {
                         // Both objects are still in use while this signal is handled, so their
                         // deletion waits for the event loop.
                         xcReply->deleteLater();
                         manager->deleteLater();
                         if (xcReply->error() != QNetworkReply::NoError) {
                             xcDone(nullptr);
                             return;
                         }
                         const QByteArray bytes = xcReply->readAll();
                         // The bytes live only until this call returns; a callback that needs them
                         // longer must copy them.
                         xcDone(&bytes);
                     });
    QNetworkRequest request{QUrl(xcURL)};
    request.setTransferTimeout(xcTimeout_ms);
    manager->get(request);
    // True means only that the fetch was started; its failure arrives later as nullptr.
    return true;
}
