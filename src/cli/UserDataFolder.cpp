#include "cli/UserDataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "core/DataFolder.h"

namespace userdata {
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

// Creates `path` and its missing parents, each readable by its owner alone
// as the XDG base-directory rules ask; folders already there keep their mode.
bool MakePath(const std::string& path) {
    for (std::size_t at = 1; at <= path.size(); ++at) {
        if (at < path.size() && path[at] != '/') continue;
        const std::string part = path.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string FolderPath() {
    // A relative $XDG_DATA_HOME is invalid and ignored, as the desktop's own
    // programs ignore it.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::string base = dataHome && dataHome[0] == '/' ? dataHome : Home() + "/.local/share";
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/mirvane/data";
}

bool UseForWindow() {
    const std::string folder = FolderPath();
    datafolder::SetFolder(folder);
    return MakePath(folder);
}

}  // namespace userdata
