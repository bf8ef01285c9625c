#pragma once
// Reads (of a whole file or of its start) and whole-file writes for the two
// small data files. Each call opens, does its work and closes; nothing keeps
// a file open. Only regular files are read or written: a FIFO, a device or a
// folder in a data file's place counts as a file that cannot be read, and is
// never waited on, written or replaced.

#include <fcntl.h>

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace textfile {

// Every open of a data file adds these: O_NONBLOCK, since a FIFO put where a
// data file belongs must not hold the program up until some other process
// opens its other end (for a regular file the flag changes nothing).
inline constexpr int kOpenFlags = O_NONBLOCK | O_CLOEXEC;

// Whether `fd` is a regular file. A FIFO, a device or a folder in a data
// file's place is never read or written.
bool IsRegular(int fd);

inline constexpr std::size_t kWholeFile = std::numeric_limits<std::size_t>::max();

// What a read does about a missing file: the window creates it empty, as
// the data files always have been; the command line leaves the folder alone.
enum class WhenMissing { Create, Leave };

// The content of the file, no more than its first `maxBytes` bytes, or
// nothing when it cannot be opened or read. A reader that only ever needs the
// start of a file bounds it, so that a huge or endless file costs no more
// than a small one; to learn whether the bound cut the file, it asks for one
// byte more than it looks at. A missing file in a folder that exists reads
// as empty, and is created empty first unless `whenMissing` says Leave; left
// missing, it reads as empty where its folder is missing too.
std::optional<std::string> ReadOrCreate(const std::string& path, std::size_t maxBytes = kWholeFile,
                                        WhenMissing whenMissing = WhenMissing::Create);

// Replaces the file whole: the text goes to a temporary file beside it, which
// is then renamed over it. A symbolic link stays a link: the file it leads
// to is replaced. The new file keeps the old one's permission bits, and its
// owner where the process may give it. A file that may not be written (its
// permissions refuse it) is left alone, as writing it in place would be
// refused: the rename must not get round them. Where the folder takes no
// temporary file but the file may be written, it is written in place. On
// any other failure the old file is left as it was.
bool Replace(const std::string& path, std::string_view text);

}  // namespace textfile
