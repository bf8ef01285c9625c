#include <cmath>

#include "custom/ConversionTable.h"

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
