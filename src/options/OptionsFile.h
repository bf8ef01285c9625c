#pragma once
// The options file: one line of seven decimal integers separated by single
// blanks and no line end: decimal places, the save flag (always 1 when
// written), the remember flag, then the group, category, source unit and
// target unit positions of the last conversion (-1 for none).

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace optionsfile {

inline constexpr std::string_view kFileName = "config.qd";
inline constexpr int kFieldCount = 7;

using Fields = std::array<std::optional<int>, kFieldCount>;

// The text SaveOptions writes for seven values.
std::string Format(const std::array<int, kFieldCount>& values);

// Reads the fields in order; each is white space, an optional sign and
// decimal digits that fit an int. Reading stops at the first field that does
// not read: it and every later field are empty.
Fields Parse(std::string_view text);

// Parse of the file's content; every field empty when it cannot be read. A
// missing file is created empty when its folder exists.
Fields Read(const std::string& path);

}  // namespace optionsfile
