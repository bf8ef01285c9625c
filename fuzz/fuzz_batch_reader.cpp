// Fuzzes the batch reader: lines read with their bound, split into fields,
// read as a conversion and resolved and converted as the command line does.
// Whatever the input, nothing crashes, no line runs past the bound, a
// refused line is refused in one line, and a pair that resolves is one the
// conversion finds.

#include <cstdint>
#include <sstream>
#include <string>
#include <variant>

#include "FuzzCheck.h"
#include "cli/BatchLine.h"
#include "cli/RefusalWords.h"
#include "core/Calculation.h"
#include "core/NumberText.h"
#include "core/TypedConversion.h"
#include "core/TypedNames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const typednames::Resolver resolver({{"Furlongs", "Meters", 201.168}, {"a\"b", "c", 2}});
    std::stringbuf input(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    batchline::Fields fields;
    batchline::LineReader reader(input);
    for (batchline::ReadResult read; (read = reader.Next(line)) != batchline::ReadResult::End;) {
        FUZZ_CHECK(line.size() <= batchline::kMaxLine);
        FUZZ_CHECK(line.find('\n') == std::string::npos);
        if (read == batchline::ReadResult::TooLong || batchline::Split(line, fields)) continue;
        for (const auto& field : fields) FUZZ_CHECK(field.size() <= line.size());
        if (fields.empty()) continue;
        const auto conversion = typedconversion::ReadFields(fields, typedconversion::Expected::Conversion);
        const auto* reading = std::get_if<typedconversion::Reading>(&conversion);
        if (!reading) {
            const std::string words = refusalwords::Words(std::get<typedconversion::Refusal>(conversion));
            FUZZ_CHECK(!words.empty() && words.find('\n') == std::string::npos);
            continue;
        }
        FUZZ_CHECK(reading->valueText.has_value());
        const auto resolved = resolver.Resolve(reading->from, reading->to);
        if (const auto* found = std::get_if<typednames::Resolved>(&resolved)) {
            FUZZ_CHECK(calculation::FindConversion(found->from, found->to,
                                                   {{"Furlongs", "Meters", 201.168}, {"a\"b", "c", 2}}));
            if (const auto value = numtext::ReadDouble(*reading->valueText)) {
                static_cast<void>(calculation::Convert(found->conversion, *value));
            }
        } else {
            FUZZ_CHECK(!refusalwords::Words(std::get<typednames::Refusal>(resolved)).empty());
        }
    }
    return 0;
}
