// "--help" ("-h") and "--version" answer on standard output and end the program before anything starts; every other
// argument is left to the program.

#include "app/information_options.h"

#include "core/program_version.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString cProgram_File = QStringLiteral("/usr/libexec/velnor/Velnor Host Manager");

struct Option_Case
{
    const char* _Situation;
    QStringList _Arguments;  // after the program
    const char* _Expected_Start;  // nullptr: no information asked for
};

const Option_Case cOption_Cases[] = {
    {"--version names the program and its version", {"--version"}, "Velnor Host Manager 2.5\n"},
    {"--help starts with the usage", {"--help"}, "Usage: velnor-host-manager [PARAMETER]\n"},
    {"-h is --help", {"-h"}, "Usage: velnor-host-manager [PARAMETER]\n"},
    {"no argument starts the program", {}, nullptr},
    {"the family's command-line parameter starts the program", {"{`^`URL`^`:`^`a.example`^`}"}, nullptr},
    {"an option after the parameter is the program's own business", {"DF[$]/tmp/x", "--help"}, nullptr},
    {"a look-alike is no option", {"--versions"}, nullptr},
};

TEST(Information_Options, Follow_The_Case_Table)
{
    for (const Option_Case& check : cOption_Cases) {
        const std::optional<QString> text = F_Information_Text(QStringList{cProgram_File} + check._Arguments,
                                                               QStringLiteral("2.5"));
        if (check._Expected_Start == nullptr) {
            EXPECT_FALSE(text.has_value()) << check._Situation;
        } else {
            ASSERT_TRUE(text.has_value()) << check._Situation;
            EXPECT_TRUE(text->startsWith(QString::fromUtf8(check._Expected_Start))) << check._Situation << ": "
                                                                                    << text->toStdString();
        }
    }
}

// The built program, without any display it could open a window on (no DISPLAY, no WAYLAND_DISPLAY, or a display
// that never answers), whether Qt chooses the platform or the command line names it: the information options
// answer; every other start ends with the message and status 1, never with Qt's abort, and leaves no window, lock
// or folder behind.
struct Program_Case
{
    const char* _Situation;
    QStringList _Arguments;
    int _Exit_Code;
    QString _Output;       // the whole standard output
    const char* _Error;    // what standard error holds; nullptr: nothing
};

TEST(Information_Options_Program, Answers_Or_Ends_With_The_Message_Without_A_Display)
{
    const QString usage = *F_Information_Text({cProgram_File, QStringLiteral("--help")}, F_Program_Version());
    const char* no_display = "Velnor Host Manager: no display answers";
    const Program_Case cases[] = {
        {"--help", {"--help"}, 0, usage, nullptr},
        {"-h", {"-h"}, 0, usage, nullptr},
        {"--version gives the project's version", {"--version"}, 0,
         QStringLiteral("Velnor Host Manager ") + F_Program_Version() + QLatin1Char('\n'), nullptr},
        {"no argument", {}, 1, QString(), no_display},
        {"an unknown option", {"--frobnicate"}, 1, QString(), no_display},
        {"the family's parameter", {"{`^`URL`^`:`^`a.example`^`}"}, 1, QString(), no_display},
        {"an option after the parameter", {"DF[$]/tmp/x", "--help"}, 1, QString(), no_display},
        {"the X platform asked for", {"-platform", "xcb"}, 1, QString(), no_display},
        {"the X platform asked for with two dashes", {"--platform", "xcb"}, 1, QString(), no_display},
        {"the Wayland platform asked for", {"-platform", "wayland"}, 1, QString(), no_display},
        {"the X platform on a display that never answers", {"-platform", "xcb", "-display", ":987"}, 1, QString(),
         no_display},
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    for (const Program_Case& check : cases) {
        SCOPED_TRACE(check._Situation);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VELNOR_PROGRAM_FILE), check._Arguments);
        ASSERT_TRUE(program.waitForFinished(20000));
        const QString error = QString::fromLocal8Bit(program.readAllStandardError());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << error.toStdString();
        EXPECT_EQ(program.exitCode(), check._Exit_Code) << error.toStdString();
        EXPECT_EQ(QString::fromLocal8Bit(program.readAllStandardOutput()), check._Output);
        if (check._Error == nullptr) {
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        } else {
            EXPECT_TRUE(error.startsWith(QString::fromUtf8(check._Error))) << error.toStdString();
            EXPECT_EQ(error.count(QLatin1Char('\n')), 1) << "the message alone: " << error.toStdString();
        }
        for (const char* folder : {"XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
            EXPECT_FALSE(QDir(qEnvironmentVariable(folder) + QStringLiteral("/Velnor")).exists()) << folder;
        }
    }
}

TEST(Information_Options_Program, The_Version_Is_The_Project_Version)
{
    // One version for people, from one place: the project's in the build description, not a build stamp.
    QFile build_File(QStringLiteral(VELNOR_SOURCE_DIR "/CMakeLists.txt"));
    ASSERT_TRUE(build_File.open(QIODevice::ReadOnly));
    const QRegularExpressionMatch project = QRegularExpression(QStringLiteral("project\\(\\w+ VERSION ([0-9.]+)"))
                                                .match(QString::fromUtf8(build_File.readAll()));
    ASSERT_TRUE(project.hasMatch());
    EXPECT_EQ(F_Program_Version(), project.captured(1));
}

}  // namespace
