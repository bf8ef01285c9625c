#include "ui/TextFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#ifdef __unix__
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace textfile {
namespace fs = std::filesystem;
namespace {

// Whether the file at `path` could be written in place, as far as its
// permissions go; true for a file that does not exist.
bool MayWrite(const std::string& path) {
#ifdef __unix__
    // Opening it for writing without truncating meets the permissions the
    // way a write would, for whoever the process acts as, and changes
    // nothing; without O_NONBLOCK a FIFO would wait for a reader here.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return errno == ENOENT;
#else
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    return !fs::exists(status) || (status.permissions() & fs::perms::owner_write) != fs::perms::none;
#endif
}

}  // namespace

std::optional<std::string> ReadOrCreate(const std::string& path, std::size_t maxBytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        std::error_code ec;
        const fs::path parent = fs::path(path).parent_path();
        if (fs::exists(path, ec) || !fs::is_directory(parent.empty() ? fs::path(".") : parent, ec)) {
            return std::nullopt;
        }
        // "ab" creates the file without touching one that appeared meanwhile.
        if (std::FILE* created = std::fopen(path.c_str(), "ab")) std::fclose(created);
        return std::string();
    }
    std::string content;
    char buffer[8192];
    while (content.size() < maxBytes) {
        const std::size_t got = std::fread(buffer, 1, std::min(sizeof buffer, maxBytes - content.size()), file);
        if (got == 0) break;
        content.append(buffer, got);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return content;
}

bool Append(const std::string& path, std::string_view prefixIfEmpty, std::string_view text) {
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file) return false;
    std::string record;
    if (std::fseek(file, 0, SEEK_END) == 0 && std::ftell(file) == 0) record.append(prefixIfEmpty);
    record.append(text);
    // The record is far smaller than the stream's buffer, so it reaches the
    // file in one write at close; with the file opened for appending, another
    // copy of the program cannot interleave with it.
    const bool written = std::fwrite(record.data(), 1, record.size(), file) == record.size();
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

bool Replace(const std::string& path, std::string_view text) {
    if (!MayWrite(path)) return false;
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    ok = std::fflush(file) == 0 && ok;
#ifdef __unix__
    ok = ::fsync(::fileno(file)) == 0 && ok;  // the data is on disk before the rename
#endif
    ok = std::fclose(file) == 0 && ok;
    std::error_code ec;
    if (ok) {
        fs::rename(temporary, path, ec);
        ok = !ec;
    }
    if (!ok) fs::remove(temporary, ec);
    return ok;
}

}  // namespace textfile
