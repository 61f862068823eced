#pragma once
// TvnHosts_File_Memo: the file tab's view of the hosts file. It loads the file into the tab's memo (a byte-order
// mark decides the encoding, else the system's) after every rewrite. While the file tab is hidden the load waits
// until the tab is shown, so that a long file is not decoded and laid out for nobody; a memo unchanged since the
// last load takes only the lines that differ.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class TvnMemo;

class TvnHosts_File_Memo : public QObject
{
public:
    explicit TvnHosts_File_Memo(QString xcd_File);

    TvnMemo* avnMemo() const { return fvnMemo; }
    void P_Set_vnMemo(TvnMemo* xcMemo) { fvnMemo = xcMemo; }
    // The tab that holds the memo; nullptr: the memo counts as always shown.
    void P_Set_TabSheet(QWidget* xcTabSheet);

    // The memo shows the file now, or, while its tab is hidden, once the tab is shown. Nothing when the file does
    // not exist or there is no memo.
    void P_Reload();
    // A load that waits for the tab is done now (before the memo's text is used).
    void P_Bring_Up_To_Date();
    bool aIs_Waiting() const { return fIs_Waiting; }

protected:
    bool eventFilter(QObject* xcWatched, QEvent* xcEvent) override;

private:
    void P_Load();
    void P_Show(const QString& xcText);

    const QString fd_File;
    QPointer<TvnMemo> fvnMemo;
    QPointer<QWidget> fTabSheet;
    bool fIs_Waiting = false;
    // The text of the last load (as the memo holds it), the memo it went to and that memo's revision after it.
    QString fText;
    QPointer<TvnMemo> fShown_In;
    int fRevision = -1;
    // The room that the next load reads the file into and decodes it into: a long file is read again at every
    // rewrite, and fresh room for it costs more than the reading.
    QByteArray fFile_Bytes;
    QString fSpare_Text;
};
