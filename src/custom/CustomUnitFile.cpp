#include "custom/CustomUnitFile.h"

#include <cctype>

#include "custom/ConversionTable.h"
#include "ui/NumberText.h"
#include "ui/TextFile.h"

namespace customfile {
namespace {

// Reads the file the way a stream extracts words and numbers: a word is the
// next run of non-blank characters; a number is the longest leading part of
// what follows that forms a decimal number, and anything after it is left for
// the next word.
class Tokens {
public:
    explicit Tokens(std::string_view text) : m_text(text) {}

    bool Word(std::string& word) {
        SkipSpace();
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && !IsSpace(m_text[m_pos])) ++m_pos;
        if (m_pos == start) return false;
        word.assign(m_text.substr(start, m_pos - start));
        return true;
    }

    bool Number(double& value) {
        SkipSpace();
        const std::size_t length = numtext::NumberPrefixLength(m_text.substr(m_pos));
        if (length == 0) return false;
        value = numtext::ConvertNumber(m_text.substr(m_pos, length));
        m_pos += length;
        return true;
    }

private:
    static bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
    void SkipSpace() {
        while (m_pos < m_text.size() && IsSpace(m_text[m_pos])) ++m_pos;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

}  // namespace

std::string FormatRecord(std::string_view from, std::string_view to, double factor) {
    std::string record = "\r\n";
    record.append(from).append(" ").append(to).append(" ").append(numtext::FormatShortDouble(factor));
    return record;
}

bool AppendRecord(const std::string& path, std::string_view from, std::string_view to, double factor) {
    return textfile::Append(path, kHeaderWord, FormatRecord(from, to, factor));
}

}  // namespace customfile

int CConversionTable::LoadCustomUnits(const std::string& path) {
    const auto content = textfile::ReadOrCreate(path);
    if (!content) return 0;
    customfile::Tokens tokens(*content);
    std::string header;
    if (!tokens.Word(header)) return 0;
    int slot = 0;
    for (; slot < kUsableSlots; ++slot) {
        std::string from, to;
        double factor = 0.0;
        if (!tokens.Word(from) || !tokens.Word(to) || !tokens.Number(factor)) break;
        m_customNames[2 * slot] = std::move(from);
        m_customNames[2 * slot + 1] = std::move(to);
        m_customFactors[slot] = factor;
    }
    return slot;
}
