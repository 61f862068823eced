#include "platform/file_replacement.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int cSuffix_Length = 6;
constexpr int cName_Attempts = 100;
constexpr std::string_view cTemporary_Mark = "velnor-";

// ".<name>.velnor-": what every temporary name of the file name starts with.
std::string F_Temporary_Prefix(const std::string& xcName)
{
    return "." + xcName + "." + std::string(cTemporary_Mark);
}

// ".<name>.velnor-" followed by six random letters and digits.
std::string F_Random_Temporary_Name(const std::string& xcName)
{
    static const char cLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char random[cSuffix_Length] = {};
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
        // Only the name's uniqueness rests on it: the exclusive creation or link refuses a clash.
        for (unsigned char& byte : random) {
            byte = static_cast<unsigned char>(::rand());
        }
    }
    std::string name = F_Temporary_Prefix(xcName);
    for (const unsigned char byte : random) {
        name += cLetters[byte % (sizeof cLetters - 1)];
    }
    return name;
}

}  // namespace

int F_Write_Whole_File(int xcFile, const char* xcBytes, std::size_t xcSize)
{
    return F_Write_Whole_File(xcFile, {std::string_view(xcBytes, xcSize)});
}

int F_Write_Whole_File(int xcFile, std::initializer_list<std::string_view> xcPieces)
{
    std::size_t written = 0;
    for (const std::string_view piece : xcPieces) {
        for (std::size_t done = 0; done < piece.size();) {
            const ssize_t count =
                ::pwrite(xcFile, piece.data() + done, piece.size() - done, static_cast<off_t>(written + done));
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count < 0) {
                return errno;
            }
            done += static_cast<std::size_t>(count);
        }
        written += piece.size();
    }
    if (::ftruncate(xcFile, static_cast<off_t>(written)) != 0 || ::fsync(xcFile) != 0) {
        return errno;
    }
    return 0;
}

int F_Open_Temporary_Beside(int xcFolder, const std::string& xcName, std::string& xvTemporary_Name)
{
    xvTemporary_Name.clear();
    const int unnamed = ::openat(xcFolder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (unnamed >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) {
        return unnamed;
    }
    for (int attempt = 0; attempt < cName_Attempts; ++attempt) {
        const std::string name = F_Random_Temporary_Name(xcName);
        const int named = ::openat(xcFolder, name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (named >= 0) {
            xvTemporary_Name = name;
            return named;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
}

int F_Name_Temporary(int xcFolder, int xcFile, const std::string& xcName, std::string& xvTemporary_Name)
{
    if (!xvTemporary_Name.empty()) {
        return 0;
    }
    const std::string self = "/proc/self/fd/" + std::to_string(xcFile);
    for (int attempt = 0; attempt < cName_Attempts; ++attempt) {
        const std::string name = F_Random_Temporary_Name(xcName);
        if (::linkat(AT_FDCWD, self.c_str(), xcFolder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            xvTemporary_Name = name;
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

bool F_Is_Temporary_Name_Of(const std::string& xcEntry, const std::string& xcName)
{
    const std::string prefix = F_Temporary_Prefix(xcName);
    return xcEntry.size() == prefix.size() + cSuffix_Length && xcEntry.compare(0, prefix.size(), prefix) == 0
           && std::all_of(xcEntry.begin() + static_cast<std::ptrdiff_t>(prefix.size()), xcEntry.end(),
                          [](char xcCharacter) { return std::isalnum(static_cast<unsigned char>(xcCharacter)) != 0; });
}

void P_Remove_Stale_Temporary_Files(int xcFolder, const std::string& xcName)
{
    const int listing = ::openat(xcFolder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) {
        return;
    }
    DIR* const folder = ::fdopendir(listing);
    if (folder == nullptr) {
        ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(folder)) {
        struct stat status{};
        if (F_Is_Temporary_Name_Of(entry->d_name, xcName)
            && ::fstatat(xcFolder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)
            && status.st_uid == ::geteuid()) {
            ::unlinkat(xcFolder, entry->d_name, 0);
        }
    }
    ::closedir(folder);
}
