#include "core/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace textfile {

bool IsRegular(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Whether the file at `path` could be written in place, as far as its
// permissions go; true for a file that does not exist. Opening it for
// writing without truncating meets the permissions the way a write would,
// for whoever the process acts as, and changes nothing.
bool MayWrite(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | kOpenFlags);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return errno == ENOENT;
}

// The folder part of `path` with its final slash ("data/" for
// "data/config.qd"), empty for a bare file name.
std::string FolderPrefix(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file a chain of symbolic links at `path` ends at (`path` itself when it
// is no link), so that a link the user made stays a link.
std::string FollowLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        char target[4096];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
        if (length <= 0 || static_cast<std::size_t>(length) == sizeof target) return path;
        std::string next(target, static_cast<std::size_t>(length));
        if (next.front() != '/') next = FolderPrefix(path) + next;
        path = std::move(next);
    }
    return path;
}

// Writes the file itself, for a folder that takes no new file.
bool WriteInPlace(const std::string& path, std::string_view text) {
    const int fd = ::open(path.c_str(), O_WRONLY | kOpenFlags);
    if (fd < 0) return false;
    bool ok = IsRegular(fd) && ::ftruncate(fd, 0) == 0 && WriteAll(fd, text);
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    return ok;
}

}  // namespace

std::optional<std::string> ReadOrCreate(const std::string& path, std::size_t maxBytes, WhenMissing whenMissing) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) return std::nullopt;
        // Left missing, a file reads as empty whether its folder is there or
        // not: nothing of the user's stands in its place.
        if (whenMissing == WhenMissing::Leave) return std::string();
        const std::string folder = FolderPrefix(path);
        struct stat parent {};
        if (::stat(folder.empty() ? "." : folder.c_str(), &parent) != 0 || !S_ISDIR(parent.st_mode)) {
            return std::nullopt;
        }
        // O_EXCL creates the file and never opens one that appeared meanwhile.
        const int created = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | kOpenFlags, 0666);
        if (created >= 0) ::close(created);
        return std::string();
    }
    // Looked at before opening: opening some devices does something.
    if (!S_ISREG(st.st_mode)) return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | kOpenFlags);
    if (fd < 0) return std::nullopt;
    if (!IsRegular(fd)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string content;
    char buffer[8192];
    bool failed = false;
    while (content.size() < maxBytes) {
        const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, maxBytes - content.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) failed = true;
        if (got <= 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (failed) return std::nullopt;
    return content;
}

bool Replace(const std::string& path, std::string_view text) {
    const std::string target = FollowLinks(path);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return false;
    if (exists && !S_ISREG(st.st_mode)) return false;
    if (!MayWrite(target)) return false;
    const std::string temporary = target + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | kOpenFlags, 0666);
    if (fd < 0 || !IsRegular(fd)) {
        if (fd >= 0) ::close(fd);
        // The folder takes no new file, but the file itself may be written.
        return exists && WriteInPlace(target, text);
    }
    bool ok = true;
    if (exists) {
        // The new file takes the old one's owner where the process may give
        // it, and its permission bits (set-id bits only with the owner).
        const bool owned = ::fchown(fd, st.st_uid, st.st_gid) == 0;
        ok = ::fchmod(fd, st.st_mode & (owned ? 07777 : 0777)) == 0;
    }
    ok = ok && WriteAll(fd, text);
    ok = ok && ::fsync(fd) == 0;  // the data is on disk before the rename
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

}  // namespace textfile
