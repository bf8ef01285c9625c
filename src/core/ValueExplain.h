#pragma once
// Why the value edit's reader refuses a text, in words: the command line
// reads its value by the same rules as the window and, unlike the window's
// "Please enter a number.", tells the user what is wrong.

#include <optional>
#include <string>
#include <string_view>

namespace valuetext {

// Nothing when numtext::ReadDouble accepts `text`; otherwise a short reason
// such as "a comma cannot stand for the decimal point", naming the part of
// the text at fault where there is one.
std::optional<std::string> WhyRefused(std::string_view text);

// The most characters Quote shows of a text.
inline constexpr std::size_t kQuoteLimit = 60;

// `text` in double quotes, with control characters and bytes that are not
// well-formed UTF-8 written as \n, \t, \r or \xNN, so that a message
// quoting it stays on one line; a text of more than kQuoteLimit characters
// shows its start and "…".
std::string Quote(std::string_view text);

}  // namespace valuetext
