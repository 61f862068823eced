// The floor of the file tab's showing: in a fresh process, a main window whose hidden page holds a plain-text editor;
// once the window is painted, the hosts file is read and decoded, given to the editor whole, and its page shown,
// until the editor is painted. Offscreen.
//
//   memo_floor --hosts <file> --results <file>
//
// The results: that showing in milliseconds, and the editor's lines.

#include "bench/bench_child.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextDocument>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QMainWindow window;
    auto* pages = new QStackedWidget(&window);
    pages->addWidget(new QWidget);
    auto* editor = new QPlainTextEdit;
    pages->addWidget(editor);
    window.setCentralWidget(pages);
    window.resize(638, 491);
    TPaint_Watch window_Paints([&](const QObject* xcWidget) { return xcWidget == &window; });
    window.show();
    window_Paints.F_Wait_For_Paint();

    TPaint_Watch editor_Paints(
        [&](const QObject* xcWidget) { return xcWidget == editor || xcWidget == editor->viewport(); });
    const qint64 start = F_Monotonic_ns();
    QFile file(F_Argument(arguments, QStringLiteral("--hosts")));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read the hosts file");
    }
    editor->setPlainText(QString::fromUtf8(file.readAll()));
    pages->setCurrentIndex(1);
    const double shown = static_cast<double>(editor_Paints.F_Wait_For_Paint() - start) / 1e6;
    P_Write_Results(F_Argument(arguments, QStringLiteral("--results")),
                    {QStringLiteral("file_tab_ms %1").arg(shown, 0, 'f', 3),
                     QStringLiteral("memo_lines %1").arg(editor->document()->blockCount())});
    return 0;
}
