// Fuzzes the custom unit file: any content loads into at most fourteen slots
// of names without white space, and a record the New dialog would write for
// any names and factor it accepts reads back to the same names and to the
// factor's six-digit form.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "FuzzCheck.h"
#include "custom/ConversionTable.h"
#include "custom/CustomUnitFile.h"
#include "ui/NumberText.h"

namespace {

void CheckAnyContent(const std::string& content) {
    const customfile::Contents contents = customfile::Parse(content);
    FUZZ_CHECK(contents.records.size() <= static_cast<std::size_t>(customfile::kMaxRecords));
    for (const auto& record : contents.records) {
        FUZZ_CHECK(!record.from.empty() && !record.to.empty());
        FUZZ_CHECK(!customfile::HasSeparator(record.from) && !customfile::HasSeparator(record.to));
    }
}

// The table filled from a file holds what a reading of its text gives, in
// slots 0 on, and leaves the rest empty with the factor 0.
void CheckTable(const std::string& content) {
    static const std::string path = [] {
        char name[] = "/tmp/mirvane-fuzz-XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0) close(fd);
        return std::string(name);
    }();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(file != nullptr);
    std::fwrite(content.data(), 1, content.size(), file);
    std::fclose(file);
    CConversionTable table;
    const int read = table.LoadCustomUnits(path);
    const customfile::Contents contents = customfile::Parse(content);
    FUZZ_CHECK(read == static_cast<int>(contents.records.size()));
    for (int slot = 0; slot < CConversionTable::kSlotCount; ++slot) {
        if (slot < read) {
            const auto& record = contents.records[static_cast<std::size_t>(slot)];
            FUZZ_CHECK(table.FromName(slot) == record.from && table.ToName(slot) == record.to);
        } else {
            FUZZ_CHECK(table.FromName(slot).empty() && table.ToName(slot).empty() && table.SlotFactor(slot) == 0.0);
        }
    }
}

// The input split at its first two zero bytes gives a from name, a to name
// and the factor's text. For what the New dialog accepts (names of 1 to 15
// characters, a factor its edit reads, and what its record checks pass), the
// written record reads back to the same names and the factor's six digits.
void CheckWrittenRecord(const std::string& input) {
    const auto first = input.find('\0');
    if (first == std::string::npos) return;
    const auto second = input.find('\0', first + 1);
    if (second == std::string::npos) return;
    const std::string from = input.substr(0, first);
    const std::string to = input.substr(first + 1, second - first - 1);
    const auto factor = numtext::ReadDouble(input.substr(second + 1));
    const auto fits = [](const std::string& name) {
        return !name.empty() && name.size() <= static_cast<std::size_t>(customfile::kMaxNameLength);
    };
    if (!fits(from) || !fits(to) || !factor || customfile::CheckRecord(from, to, *factor)) return;

    const std::string file = std::string(customfile::kHeaderWord) + customfile::FormatRecord(from, to, *factor);
    const customfile::Contents contents = customfile::Parse(file);
    FUZZ_CHECK(contents.records.size() == 1 && !contents.unread);
    FUZZ_CHECK(contents.records[0].from == from && contents.records[0].to == to);
    FUZZ_CHECK(contents.records[0].factor == numtext::ConvertNumber(numtext::FormatShortDouble(*factor)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    CheckAnyContent(input);
    // Going through a file is slow; do it for short inputs only.
    if (input.size() < 64) CheckTable(input);
    CheckWrittenRecord(input);
    return 0;
}
