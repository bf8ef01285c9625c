#include "core/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace datafolder {
namespace {

// $HOME, or else the home folder the password database gives.
std::string Home() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
        return found->pw_dir;
    }
    return "/";
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string UserFolder() {
    // A relative $XDG_DATA_HOME is invalid and ignored, as the desktop's own
    // programs ignore it.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::string base = dataHome && dataHome[0] == '/' ? dataHome : Home() + "/.local/share";
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/mirvane/data";
}

std::string Choose(bool userFolderAsked) {
    const std::string working(kWorkingFolder);
    return userFolderAsked || !IsFolder(working) ? UserFolder() : working;
}

bool Make(const std::string& folder) {
    for (std::size_t at = 1; at <= folder.size(); ++at) {
        if (at < folder.size() && folder[at] != '/') continue;
        const std::string part = folder.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return IsFolder(folder);
}

std::string PathOf(std::string_view folder, std::string_view fileName) {
    std::string path(folder);
    if (!path.empty() && path.back() != '/') path += '/';
    path.append(fileName);
    return path;
}

}  // namespace datafolder
