#pragma once
// The lines of a batch (mirvane --batch): reading them one at a time from a
// stream, with a bound, and splitting each into its fields. A field is a run
// of characters up to a blank or tab, or a name in double quotes that may
// hold blanks ("Pounds per sq in"); a field that begins with # starts a
// comment that runs to the line's end. The command line converts each line
// that reads as VALUE FROM [to|in] TO (typedconversion::ReadFields).

#include <cstddef>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace batchline {

// No conversion line comes near this; a longer one is refused, not kept.
// A blank line or a comment line is skipped whatever its length.
inline constexpr std::size_t kMaxLine = 4096;

enum class ReadResult { Line, TooLong, End };

// Reads a batch's input line by line. A UTF-8 byte-order mark at the very
// start is no part of the first line.
class LineReader {
public:
    explicit LineReader(std::streambuf& input) : m_input(input) {}

    // Reads the next line into `line`, without its LF (and without a CR
    // right before it). A conversion line longer than kMaxLine is read to
    // its end and gives TooLong, with only its first kMaxLine characters in
    // `line`; a longer line that is blank or a comment gives Line, with no
    // more of it kept than shows that. End when nothing is left. A read
    // error of the input is thrown on from its buffer.
    ReadResult Next(std::string& line);

private:
    std::streambuf& m_input;
    bool m_atStart = true;
};

using Fields = std::vector<std::string>;

// Splits `line` into `fields` (none for a blank line or a comment); the
// reason when it cannot be split: a quote that is not closed, or a closing
// quote with something right after it.
std::optional<std::string> Split(std::string_view line, Fields& fields);

}  // namespace batchline
