#include <cmath>

#include "custom/ConversionTable.h"

// Scale to one digit past the wanted places, push a half away from zero, cut
// the extra digit off and scale back. Each step is a double operation, so a
// decimal half whose double lies just below it (1.005) rounds down.
double CConversionTable::RoundToPlaces(double value, int places) {
    const double scale = std::pow(10.0, static_cast<double>(places) + 1.0);
    double scaled = value * scale;
    if (value < 0) {
        scaled = scaled - 5.0;
    } else {
        scaled = scaled + 5.0;
    }
    const double tenths = scaled / 10.0;
    double whole = 0.0;
    std::modf(tenths, &whole);
    return whole / std::pow(10.0, static_cast<double>(places));
}
