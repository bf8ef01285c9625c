// Fuzzes the custom unit file: any content loads into at most fourteen slots
// of names without white space, and a record the New dialog would write for
// any names and factor it accepts reads back to the same names and to the
// factor's six-digit form.

#include <cctype>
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

std::string ScratchFile() {
    static const std::string path = [] {
        char name[] = "/tmp/mirvane-fuzz-XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0) close(fd);
        return std::string(name);
    }();
    return path;
}

void WriteScratch(const std::string& content) {
    std::FILE* file = std::fopen(ScratchFile().c_str(), "wb");
    FUZZ_CHECK(file != nullptr);
    std::fwrite(content.data(), 1, content.size(), file);
    std::fclose(file);
}

bool HasSpace(const std::string& name) {
    for (char c : name) {
        if (std::isspace(static_cast<unsigned char>(c))) return true;
    }
    return false;
}

void CheckAnyContent(const std::string& content) {
    WriteScratch(content);
    CConversionTable table;
    const int read = table.LoadCustomUnits(ScratchFile());
    FUZZ_CHECK(read >= 0 && read <= CConversionTable::kUsableSlots);
    for (int slot = 0; slot < CConversionTable::kSlotCount; ++slot) {
        const bool filled = slot < read;
        FUZZ_CHECK(filled != table.FromName(slot).empty());
        FUZZ_CHECK(filled != table.ToName(slot).empty());
        FUZZ_CHECK(!HasSpace(table.FromName(slot)) && !HasSpace(table.ToName(slot)));
        if (!filled) FUZZ_CHECK(table.SlotFactor(slot) == 0.0);
    }
}

// The input split at its first two zero bytes gives a from name, a to name
// and the factor's text; the New dialog takes names of 1 to 15 characters
// without white space and a finite factor its edit reads.
void CheckWrittenRecord(const std::string& input) {
    const auto first = input.find('\0');
    if (first == std::string::npos) return;
    const auto second = input.find('\0', first + 1);
    if (second == std::string::npos) return;
    const std::string from = input.substr(0, first);
    const std::string to = input.substr(first + 1, second - first - 1);
    const auto factor = numtext::ReadDouble(input.substr(second + 1));
    const auto acceptable = [](const std::string& name) {
        return !name.empty() && name.size() <= static_cast<std::size_t>(customfile::kMaxNameLength) &&
               !HasSpace(name) && name.find('\0') == std::string::npos;
    };
    if (!acceptable(from) || !acceptable(to) || !factor || !std::isfinite(*factor)) return;

    WriteScratch(std::string(customfile::kHeaderWord) + customfile::FormatRecord(from, to, *factor));
    CConversionTable table;
    FUZZ_CHECK(table.LoadCustomUnits(ScratchFile()) == 1);
    FUZZ_CHECK(table.FromName(0) == from);
    FUZZ_CHECK(table.ToName(0) == to);
    const std::string shortForm = numtext::FormatShortDouble(*factor);
    FUZZ_CHECK(table.SlotFactor(0) == numtext::ConvertNumber(shortForm));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    CheckAnyContent(input);
    CheckWrittenRecord(input);
    return 0;
}
