#include "main/Calculation.h"

#include <algorithm>

#include "catalogue/Catalogue.h"

namespace calculation {

std::optional<double> Temperature(int source, int target, double value) {
    // 5/9 as the nearest double; 273 rather than 273.15, as the program always had it.
    constexpr double k = 0.5555555555555556;
    if (target != 0 && target != 1) return std::nullopt;
    const bool first = target == 0;
    switch (source) {
    case 0: return first ? value * 1.8 + 32 : value + 273;                   // Celsius -> Fahrenheit, Kelvin
    case 1: return first ? (value - 32) * k : (value - 32) * k + 273;        // Fahrenheit -> Celsius, Kelvin
    case 2: return first ? value - 273 : (value - 273) * 1.8 + 32;           // Kelvin -> Celsius, Fahrenheit
    default: return std::nullopt;
    }
}

std::optional<double> Convert(const Conversion& conversion, double value) {
    if (conversion.byFormula) return Temperature(conversion.source, conversion.target, value);
    return value * conversion.factor;
}

std::optional<Conversion> FindConversion(std::string_view from, std::string_view to,
                                         const std::vector<customfile::Record>& custom) {
    if (const auto pair = catalogue::FindPair(from, to)) {
        if (!pair->byFormula) return Conversion::ByFactor(pair->factor);
        return Conversion::ByFormula(pair->sourcePosition, pair->targetPosition);
    }
    // The first record with the name is the one the window's list offers.
    const auto record = std::find_if(custom.begin(), custom.end(),
                                     [from](const customfile::Record& r) { return r.from == from; });
    if (record != custom.end() && record->to == to) return Conversion::ByFactor(record->factor);
    return std::nullopt;
}

}  // namespace calculation
