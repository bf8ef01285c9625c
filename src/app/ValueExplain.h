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

// `text` in double quotes, with control characters written as \n, \t or
// \xNN, so that a message quoting it stays on one line.
std::string Quote(std::string_view text);

}  // namespace valuetext
