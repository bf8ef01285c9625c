#pragma once
// Why the value edit's reader refuses a text, as data: the command line
// reads its value by the same rules as the window and, unlike the window's
// "Please enter a number.", tells the user what is wrong, in its own words.

#include <optional>
#include <string>
#include <string_view>

namespace valuetext {

// What is wrong with a refused value text.
enum class ValueFault {
    Empty,                  // nothing but blanks
    Comma,                  // a comma where a decimal point would stand
    NoNumber,               // the text does not begin with a number
    ExponentWithoutDigits,  // `part` is the marker, "e" or "E"
    TextAfterNumber,        // `part` follows the number `number`
    ZeroWithoutDigit,       // a zero written without its digit 0 ("-0", ".0")
    TooSmall,               // too small for a double, yet not zero
};

struct ValueRefusal {
    ValueFault fault = ValueFault::Empty;
    std::string part;
    std::string number;
};

// Nothing when numtext::ReadDouble accepts `text`; otherwise what is wrong,
// with the part of the text at fault where there is one.
std::optional<ValueRefusal> WhyRefused(std::string_view text);

// The most characters Quote shows of a text.
inline constexpr std::size_t kQuoteLimit = 60;

// `text` with control characters and bytes that are not well-formed UTF-8
// written as \n, \t, \r or \xNN, so that a message showing it stays on one
// line; a text of more than kQuoteLimit characters shows its start and "…".
std::string Shown(std::string_view text);

// Shown(text) in double quotes.
std::string Quote(std::string_view text);

}  // namespace valuetext
