#pragma once
// Whole-file reads and writes for the two small data files. Each call opens,
// does its work and closes; nothing keeps a file open.

#include <optional>
#include <string>
#include <string_view>

namespace textfile {

// The whole content of the file, or nothing when it cannot be opened or read.
// When the file is missing and its folder exists, it is created empty first,
// as the data files always have been.
std::optional<std::string> ReadOrCreate(const std::string& path);

// Appends `text` to the end of the file in one write, creating the file when
// it is missing; `prefixIfEmpty` goes first when the file was empty.
bool Append(const std::string& path, std::string_view prefixIfEmpty, std::string_view text);

// Replaces the file whole: the text goes to a temporary file beside it, which
// is then renamed over it. On any failure the old file is left as it was.
bool Replace(const std::string& path, std::string_view text);

}  // namespace textfile
