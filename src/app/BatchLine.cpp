#include "app/BatchLine.h"

namespace batchline {
namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

ReadResult ReadLine(std::streambuf& input, std::string& line) {
    line.clear();
    bool tooLong = false;
    bool any = false;
    for (;;) {
        const auto c = input.sbumpc();
        if (c == std::streambuf::traits_type::eof()) break;
        any = true;
        if (c == '\n') break;
        if (line.size() < kMaxLine) {
            line += static_cast<char>(c);
        } else {
            tooLong = true;
        }
    }
    if (!any) return ReadResult::End;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return tooLong ? ReadResult::TooLong : ReadResult::Line;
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
