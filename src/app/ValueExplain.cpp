/*
 * Explains in words why the core's number reader refuses a text, and quotes text for messages.
 * WhyRefused asks the reader first, and only a refused text goes through Reason's checks, which
 * run from the most specific cause to the last one left.
 */
#include "app/ValueExplain.h"

#include "core/NumberText.h"

namespace valuetext {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Stops at the exponent, whose digits do not make a number nonzero: "0.00e5" is zero, "10e0" is
// not.
bool MantissaIsZero(std::string_view number) {
    for (const char c : number) {
        if (c == 'e' || c == 'E') break;
        if (IsDigit(c) && c != '0') return false;
    }
    return true;
}

std::string Reason(std::string_view text) {
    if (text.empty()) return "it is empty";
    const std::size_t length = numtext::NumberPrefixLength(text);
    const std::string_view rest = text.substr(length);
    // Tested before the missing-number case, so that ",5" is told about the comma too.
    if (!rest.empty() && rest.front() == ',') return "a comma cannot stand for the decimal point; use a point";
    if (length == 0) return "it does not begin with a number";
    if (rest.front() == 'e' || rest.front() == 'E') {
        std::size_t i = 1;
        if (i < rest.size() && (rest[i] == '+' || rest[i] == '-')) ++i;
        if (i == rest.size() || !IsDigit(rest[i])) {
            return "the exponent after " + Quote(rest.substr(0, 1)) + " has no digits";
        }
    }
    if (!rest.empty()) return Quote(rest) + " follows the number " + Quote(text.substr(0, length));
    if (MantissaIsZero(text)) return "a zero must begin with the digit 0 (write 0)";
    return "it is too small for a double; write 0 for zero";
}

}  // namespace

std::optional<std::string> WhyRefused(std::string_view text) {
    if (numtext::ReadDouble(text)) return std::nullopt;
    // Only the part the reader looks at is examined, so the reason never quotes characters beyond
    // it.
    std::string reason = Reason(numtext::ReadPart(text));
    // The count is written out in the message, so a change to kReadChars must be made here as
    // well.
    if (text.size() > numtext::kReadChars) reason += " (only the first 31 characters are read)";
    return reason;
}

// Control characters become visible escapes, which keeps an error on one line: byte 0x1b is
// written as \x1b, its high half first. Bytes from 0x80 up pass unchanged, so UTF-8 names stay
// readable.
std::string Quote(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char c : text) {
        // As a signed char such a byte would be negative and pass for a control character below.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (byte < 0x20 || byte == 0x7f) {
            quoted += "\\x";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 0xf];
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

}  // namespace valuetext
