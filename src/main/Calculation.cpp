#include "main/Calculation.h"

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

}  // namespace calculation
