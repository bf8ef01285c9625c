#include "custom/ConversionTable.h"

#include <cmath>

#include "catalogue/Catalogue.h"
#include "core/TextFile.h"

static_assert(customfile::kMaxRecords == CConversionTable::kUsableSlots);

double CConversionTable::GetFactor(std::string source, std::string target) const {
    return catalogue::LookupFactor(source, target);
}

// Scale to one digit past the wanted places, push a half away from zero, cut
// the extra digit off and scale back. Each step is a double operation, so a
// decimal half whose double lies just below it (1.005) rounds down.
// Places from a hand-edited options file are used as they stand; where so
// many of them make the scaling overflow, a double holds fewer digits than
// asked for anyway, so the value is left as it is rather than turned into an
// infinity or not-a-number.
double CConversionTable::RoundToPlaces(double value, int places) {
    const double scale = std::pow(10.0, static_cast<double>(places) + 1.0);
    double scaled = value * scale;
    if (!std::isfinite(scale) || (std::isfinite(value) && !std::isfinite(scaled))) return value;
    if (value < 0) {
        scaled = scaled - 5.0;
    } else {
        scaled = scaled + 5.0;
    }
    const double tenths = scaled / 10.0;
    double whole = 0.0;
    std::modf(tenths, &whole);
    // So few places (-400) that the power of ten underflows to zero: every
    // value rounds to a zero of its sign, not to 0 / 0.
    const double unit = std::pow(10.0, static_cast<double>(places));
    if (unit == 0.0) return whole;
    return whole / unit;
}

int CConversionTable::LoadCustomUnits(const std::string& path) {
    const auto content = customfile::ReadText(path);
    if (!content) return 0;
    const auto records = customfile::Parse(*content).records;
    for (std::size_t slot = 0; slot < records.size(); ++slot) m_customUnits[slot] = records[slot];
    return static_cast<int>(records.size());
}

bool CConversionTable::SaveOptions(const std::string& path, const optionsfile::Options& options,
                                   const std::array<int, 4>& positions) {
    const auto [group, category, fromUnit, toUnit] = positions;
    return textfile::Replace(path, optionsfile::Format({options.decimals, options.saveOptions != 0 ? 1 : 0,
                                                        options.rememberLast, group, category, fromUnit, toUnit}));
}
