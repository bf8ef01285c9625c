#pragma once
// The lines of a batch (mirvane --batch): reading them one at a time from a
// stream, with a bound, and splitting each into its fields. A field is a run
// of characters up to a blank or tab, or a name in double quotes that may
// hold blanks ("Pounds per sq in"); a field that begins with # starts a
// comment that runs to the line's end. The command line converts each line
// of three fields.

#include <cstddef>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace batchline {

// No conversion line comes near this; a longer one is refused, not kept.
inline constexpr std::size_t kMaxLine = 4096;

enum class ReadResult { Line, TooLong, End };

// Reads the next line into `line`, without its LF (and without a CR before
// it). A line longer than kMaxLine is read to its end and dropped. End when
// nothing is left.
ReadResult ReadLine(std::streambuf& input, std::string& line);

using Fields = std::vector<std::string>;

// Splits `line` into `fields` (none for a blank line or a comment); the
// reason when it cannot be split: a quote that is not closed, or a closing
// quote with something right after it.
std::optional<std::string> Split(std::string_view line, Fields& fields);

}  // namespace batchline
