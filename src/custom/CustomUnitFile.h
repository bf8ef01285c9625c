#pragma once
// The custom unit file: a header word, then one record per conversion, each
// a CR LF, the from name, a blank, the to name, a blank and the factor in six
// significant digits ("Furlongs Meters 201.168"). Reading splits on any white
// space, so a file with plain LF line ends loads the same.

#include <string>
#include <string_view>

namespace customfile {

inline constexpr std::string_view kFileName = "custom.qd";
// Written first into a new or empty file, so that its first record is read.
inline constexpr std::string_view kHeaderWord = "Mirvane";
// The longest name the New dialog accepts.
inline constexpr int kMaxNameLength = 15;

// The text one record appends (CR LF first).
std::string FormatRecord(std::string_view from, std::string_view to, double factor);

// Appends one record in a single write; a new or empty file gets the header
// word first. False when the file cannot be opened or written.
bool AppendRecord(const std::string& path, std::string_view from, std::string_view to, double factor);

}  // namespace customfile
