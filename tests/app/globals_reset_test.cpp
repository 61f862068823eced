// Every global of the layers above the core, and every service installer, is put back by the tests' reset before
// and after each test: a global added without its reset fails here instead of leaking from one test to the next.
// The globals of the controls and windows belong to the widget reset, which the widget tests run alone.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

struct TLayer_Case
{
    const char* _Folders;
    const char* _Reset_Files;
};

QString F_Source(const QString& xcRelative_Path)
{
    QFile file(QStringLiteral(VELNOR_SOURCE_DIR "/") + xcRelative_Path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The globals (inline variables named g...) and the installers that take a service, declared in the folders'
// headers.
QSet<QString> F_Declared_Globals(const QStringList& xcFolders)
{
    static const QRegularExpression global(
        QStringLiteral(R"(^inline .*\b(g[A-Za-z]\w*)\s*(;|=[^;]*;|\{[^}]*\};)\s*$)"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression installer(QStringLiteral(R"(^void (P_Install_\w+)\((?!\)))"),
                                              QRegularExpression::MultilineOption);
    QSet<QString> names;
    for (const QString& folder : xcFolders) {
        QDirIterator headers(QStringLiteral(VELNOR_SOURCE_DIR "/") + folder, {QStringLiteral("*.h")}, QDir::Files,
                             QDirIterator::Subdirectories);
        while (headers.hasNext()) {
            QFile file(headers.next());
            if (!file.open(QIODevice::ReadOnly)) {
                continue;
            }
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpression* pattern : {&global, &installer}) {
                for (const QRegularExpressionMatch& match : pattern->globalMatch(text)) {
                    names.insert(match.captured(1));
                }
            }
        }
    }
    return names;
}

}  // namespace

TEST(Globals_Reset, Every_Global_Of_A_Layer_Is_Reset_By_That_Layers_Reset)
{
    const TLayer_Case cases[] = {
        {"controls windows", "tests/support/widgets/widget_globals_reset.cpp"},
        {"lists services app",
         "tests/support/ui/upper_globals_reset.cpp tests/support/widgets/widget_globals_reset.cpp"},
    };
    for (const TLayer_Case& test_case : cases) {
        const QStringList folders = QString::fromLatin1(test_case._Folders).split(QLatin1Char(' '));
        QString resets;
        for (const QString& file : QString::fromLatin1(test_case._Reset_Files).split(QLatin1Char(' '))) {
            resets += F_Source(file);
        }
        ASSERT_FALSE(resets.isEmpty()) << test_case._Reset_Files;
        const QSet<QString> declared = F_Declared_Globals(folders);
        // The scan finds the globals it is meant to find.
        EXPECT_GT(declared.size(), 10) << test_case._Folders;
        for (const QString& name : declared) {
            const QRegularExpression used(QStringLiteral(R"(\b%1\b)").arg(name));
            EXPECT_TRUE(used.match(resets).hasMatch())
                << name.toStdString() << " (" << test_case._Folders << ") is not reset by " << test_case._Reset_Files;
        }
    }
}
