#include "cli/BatchLine.h"

namespace batchline {
namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

ReadResult LineReader::Next(std::string& line) {
    using Traits = std::streambuf::traits_type;
    static constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
    line.clear();
    bool any = false;
    bool tooLong = false;
    // The first character that is no blank or tab, the character that tells
    // a comment; 0 while there is none.
    int firstNonBlank = 0;
    // A CR is held back until the next character shows whether it ends the
    // line (before an LF or the end of the input) or belongs to it.
    bool heldCarriageReturn = false;
    const auto take = [&](char c) {
        if (firstNonBlank == 0 && !IsBlank(c)) firstNonBlank = static_cast<unsigned char>(c);
        if (line.size() < kMaxLine) {
            line += c;
        } else {
            tooLong = true;
        }
        if (m_atStart && line.size() == kByteOrderMark.size()) {
            if (line == kByteOrderMark) {
                line.clear();
                firstNonBlank = 0;
            }
            m_atStart = false;
        }
    };
    for (;;) {
        const auto c = m_input.sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) break;
        any = true;
        if (c == '\n') break;
        if (heldCarriageReturn) take('\r');
        heldCarriageReturn = c == '\r';
        if (heldCarriageReturn) continue;
        take(Traits::to_char_type(c));
    }
    m_atStart = false;
    if (!any) return ReadResult::End;
    // A long blank or comment line splits into no fields as kept: its kept
    // part is blank, or blank up to the comment's start.
    const bool convertsSomething = firstNonBlank != 0 && firstNonBlank != '#';
    return tooLong && convertsSomething ? ReadResult::TooLong : ReadResult::Line;
}

std::optional<std::string> Split(std::string_view line, Fields& fields) {
    fields.clear();
    std::size_t at = 0;
    while (at < line.size()) {
        if (IsBlank(line[at])) {
            ++at;
            continue;
        }
        if (line[at] == '#') break;
        if (line[at] == '"') {
            const auto close = line.find('"', at + 1);
            if (close == std::string_view::npos) return std::string("a double quote is not closed");
            if (close + 1 < line.size() && !IsBlank(line[close + 1])) {
                return std::string("a closing double quote must be followed by a blank");
            }
            fields.emplace_back(line.substr(at + 1, close - at - 1));
            at = close + 1;
            continue;
        }
        const std::size_t begin = at;
        while (at < line.size() && !IsBlank(line[at])) ++at;
        fields.emplace_back(line.substr(begin, at - begin));
    }
    return std::nullopt;
}

}  // namespace batchline
