#include "platform/program_module.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <map>
#include <memory>
#include <atomic>
#include <mutex>

namespace {
QStringList gd_Set_Folders;
// Each module looked for, with its library once loaded (nullptr when it was not found). The map owns the library
// objects and frees them when it is cleared or when the program ends; freeing one never unloads its library
// (only QLibrary::unload does), because objects it made may live until the program ends.
std::map<QString, std::unique_ptr<QLibrary>> gModules;
std::function<void(const QString&)> gLoad_Observer;
// The modules are looked up from the window's thread and from work threads (an archive written on its own thread).
std::mutex gModules_Mutex;
std::atomic<int> gFolders_Generation{0};

std::unique_ptr<QLibrary> F_Load_Module(const QString& xcModule)
{
    const QString file_Name = F_Program_Module_File_Name(xcModule);
    for (const QString& d_Folder : F_Program_Module_Folders()) {
        const QString d_File = d_Folder + QLatin1Char('/') + file_Name;
        if (!QFileInfo(d_File).isFile()) {
            continue;
        }
        auto library = std::make_unique<QLibrary>(d_File);
        // A module loaded on a work thread belongs to the program's main thread, as every other one.
        if (const QCoreApplication* application = QCoreApplication::instance()) {
            library->moveToThread(application->thread());
        }
        if (library->load()) {
            if (gLoad_Observer) {
                gLoad_Observer(d_File);
            }
            return library;
        }
        qWarning("%s", qPrintable(library->errorString()));
    }
    return nullptr;
}
}  // namespace

QString F_Program_Module_File_Name(const QString& xcModule)
{
    return QStringLiteral("lib") + xcModule + QStringLiteral(".so");
}

QStringList F_Program_Module_Folders()
{
    if (!gd_Set_Folders.isEmpty()) {
        return gd_Set_Folders;
    }
    QStringList d_Folders;
    if (QCoreApplication::instance()) {
        d_Folders << QCoreApplication::applicationDirPath();
    }
    const QString d_Installed = QStringLiteral(VELNOR_INSTALLED_PROGRAM_FOLDER);
    if (!d_Folders.contains(d_Installed)) {
        d_Folders << d_Installed;
    }
    return d_Folders;
}

void P_Set_Program_Module_Folders(const QStringList& xcd_Folders)
{
    const std::lock_guard lock(gModules_Mutex);
    ++gFolders_Generation;
    gd_Set_Folders = xcd_Folders;
    gModules.clear();  // the QLibrary objects only; the libraries themselves stay loaded
}

int F_Program_Module_Folders_Generation()
{
    return gFolders_Generation;
}

void P_Set_Program_Module_Load_Observer(std::function<void(const QString& xcd_File)> xcObserver)
{
    gLoad_Observer = std::move(xcObserver);
}

QFunctionPointer F_Program_Module_Function(const QString& xcModule, const char* xcFunction)
{
    const std::lock_guard lock(gModules_Mutex);
    auto found = gModules.find(xcModule);
    if (found == gModules.end()) {
        found = gModules.emplace(xcModule, F_Load_Module(xcModule)).first;
    }
    return found->second ? found->second->resolve(xcFunction) : nullptr;
}
