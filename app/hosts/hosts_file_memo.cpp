#include "app/hosts/hosts_file_memo.h"

#include "controls/memo.h"

#include <QEvent>
#include <QFile>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>

namespace {

// The text as a memo holds it: each line end (CR LF, CR or LF) is one character.
QString F_Text_As_Memo_Holds_It(const QString& xcText)
{
    if (!xcText.contains(QLatin1Char('\r'))) {
        return xcText;
    }
    QString text = xcText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Turns the document, which holds xcOld (as a memo holds it), into xcNew: the part between their common head and
// common tail is replaced, without an undo step and with the document unmodified, as after a whole new text.
void P_Replace_Changed_Part(QTextDocument& xvDocument, QStringView xcOld, QStringView xcNew)
{
    if (xcOld == xcNew) {
        return;
    }
    const qsizetype shorter = std::min(xcOld.size(), xcNew.size());
    qsizetype head = std::mismatch(xcOld.begin(), xcOld.begin() + shorter, xcNew.begin()).first - xcOld.begin();
    // The part starts and ends between characters, never inside a surrogate pair.
    const auto is_Inside_Pair = [](QStringView xcText, qsizetype xcAt) {
        return xcAt > 0 && xcAt < xcText.size() && xcText[xcAt].isLowSurrogate();
    };
    if (is_Inside_Pair(xcOld, head) || is_Inside_Pair(xcNew, head)) {
        --head;
    }
    qsizetype tail = std::mismatch(xcOld.rbegin(), xcOld.rbegin() + (shorter - head), xcNew.rbegin()).first
                     - xcOld.rbegin();
    if (tail > 0 && xcOld[xcOld.size() - tail].isLowSurrogate()) {
        --tail;
    }
    const bool is_Undo = xvDocument.isUndoRedoEnabled();
    xvDocument.setUndoRedoEnabled(false);
    QTextCursor cursor(&xvDocument);
    cursor.setPosition(static_cast<int>(head));
    cursor.setPosition(static_cast<int>(xcOld.size() - tail), QTextCursor::KeepAnchor);
    cursor.insertText(xcNew.mid(head, xcNew.size() - tail - head).toString());
    xvDocument.setUndoRedoEnabled(is_Undo);
    xvDocument.setModified(false);
}

}  // namespace

TvnHosts_File_Memo::TvnHosts_File_Memo(QString xcd_File)
    : fd_File(std::move(xcd_File))
{
}

void TvnHosts_File_Memo::P_Set_TabSheet(QWidget* xcTabSheet)
{
    if (fTabSheet) {
        fTabSheet->removeEventFilter(this);
    }
    fTabSheet = xcTabSheet;
    if (fTabSheet) {
        fTabSheet->installEventFilter(this);
    }
}

void TvnHosts_File_Memo::P_Reload()
{
    if (fTabSheet && fTabSheet->isHidden()) {
        fIs_Waiting = true;
        return;
    }
    P_Load();
}

void TvnHosts_File_Memo::P_Bring_Up_To_Date()
{
    if (fIs_Waiting) {
        P_Load();
    }
}

bool TvnHosts_File_Memo::eventFilter(QObject* xcWatched, QEvent* xcEvent)
{
    if (xcWatched == fTabSheet && xcEvent->type() == QEvent::Show) {
        P_Bring_Up_To_Date();
    }
    return false;
}

void TvnHosts_File_Memo::P_Load()
{
    fIs_Waiting = false;
    if (fvnMemo == nullptr) {
        return;
    }
    QFile file(fd_File);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        return;
    }
    fFile_Bytes.resize(file.size());
    fFile_Bytes.resize(std::max<qint64>(file.read(fFile_Bytes.data(), fFile_Bytes.size()), 0));
    fFile_Bytes += file.readAll();
    const auto encoding = QStringConverter::encodingForData(fFile_Bytes);
    QStringDecoder decoder(encoding.value_or(QStringConverter::System));
    QString text = std::move(fSpare_Text);
    text.resize(decoder.requiredSpace(fFile_Bytes.size()));
    const QChar* end = decoder.appendToBuffer(text.data(), fFile_Bytes);
    text.resize(end - text.constData());
    P_Show(text);
}

void TvnHosts_File_Memo::P_Show(const QString& xcText)
{
    QTextDocument& document = *fvnMemo->document();
    QString shown = F_Text_As_Memo_Holds_It(xcText);
    if (fRevision == document.revision() && fvnMemo == fShown_In) {
        // A rewrite changes a few lines of a file that may hold many: only the lines between the unchanged head and
        // tail are replaced, and the memo ends as a whole new text would leave it.
        P_Replace_Changed_Part(document, fText, shown);
        fvnMemo->moveCursor(QTextCursor::Start);
    } else if (document.isEmpty()) {
        // Not loaded yet (or emptied by the user): the text goes in as one insertion, which leaves the memo as a
        // whole new text would, without the memo's second pass over a long text that sets its format again.
        document.clearUndoRedoStacks();
        P_Replace_Changed_Part(document, QStringView(), shown);
        fvnMemo->moveCursor(QTextCursor::Start);
    } else {
        // Changed since the last load (by the user, say): the whole text.
        fvnMemo->P_Set_Text(xcText);
    }
    fSpare_Text = std::exchange(fText, std::move(shown));
    fRevision = document.revision();
    fShown_In = fvnMemo;
}
