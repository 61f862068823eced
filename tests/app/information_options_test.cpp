// "--help" and "--version" answer on standard output and end the program before anything starts; every other
// argument is left to the program.

#include "app/information_options.h"

#include <QDir>
#include <QProcess>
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

// The built program, without any display it could open a window on: a window, the lock or the messenger would
// end it with a failure or leave their folders behind.
class Information_Options_Program : public ::testing::TestWithParam<const char*>
{
};

TEST_P(Information_Options_Program, Answers_On_Standard_Output_Without_A_Window_Lock_Or_Folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELNOR_PROGRAM_FILE), {QString::fromLatin1(GetParam())});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
    EXPECT_TRUE(output.contains(QStringLiteral("velnor-host-manager")) || output.startsWith(QStringLiteral("Velnor Host Manager ")))
        << output.toStdString();
    EXPECT_TRUE(program.readAllStandardError().isEmpty());
    for (const char* folder : {"XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
        EXPECT_FALSE(QDir(qEnvironmentVariable(folder) + QStringLiteral("/Velnor")).exists()) << folder;
    }
}

INSTANTIATE_TEST_SUITE_P(Help_And_Version, Information_Options_Program, ::testing::Values("--help", "--version"));

}  // namespace
