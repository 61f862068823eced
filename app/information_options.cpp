#include "app/information_options.h"

#include "app/program_entry.h"
#include "core/program_version.h"

#include <cstdio>

std::optional<QString> F_Information_Text(const QStringList& xcArguments, const QString& xcVersion)
{
    if (xcArguments.size() < 2) {
        return std::nullopt;
    }
    const QString& option = xcArguments.at(1);
    if (option == QLatin1String("--version")) {
        return cProgram_Name + QLatin1Char(' ') + xcVersion + QLatin1Char('\n');
    }
    if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
        return QStringLiteral("Usage: velnor-host-manager [PARAMETER]\n"
                              "       velnor-host-manager -h | --help | --version\n"
                              "\n"
                              "Keeps your own host-name mappings and writes them into the system's hosts file.\n"
                              "\n"
                              "  PARAMETER   a command-line object from another program of the Velnor family\n"
                              "  -h, --help  print this text and exit\n"
                              "  --version   print the program's version and exit\n");
    }
    return std::nullopt;
}

std::optional<int> F_Answer_Information_Option(const QStringList& xcArguments)
{
    const std::optional<QString> text = F_Information_Text(xcArguments, F_Program_Version());
    if (!text) {
        return std::nullopt;
    }
    const QByteArray bytes = text->toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
    return 0;
}
