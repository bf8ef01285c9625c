#pragma once
// The arithmetic behind "Calculate!", shared by the window and the command
// line: value times factor everywhere but Temp, the temperature formulas
// chosen by the two units' scales, and the rounding of the result. Both ask
// Convert for every result; the command line finds its conversion by names
// (FindConversion), the window takes it from its selections and its current
// factor.

#include <optional>
#include <string_view>
#include <vector>

#include "core/Catalogue.h"
#include "core/CustomUnitFile.h"

namespace calculation {

// The Temp formula from one scale to another; nothing from a scale to itself,
// which Temp never offers.
std::optional<double> Temperature(catalogue::TempScale from, catalogue::TempScale to, double value);

// One conversion as "Calculate!" carries it out: by a temperature formula,
// picked by the two units' scales, or by a factor.
struct Conversion {
    using Scale = catalogue::TempScale;
    bool byFormula = false;
    double factor = 0.0;
    Scale from = Scale::Celsius;
    Scale to = Scale::Celsius;

    static Conversion ByFactor(double factor) { return {false, factor, Scale::Celsius, Scale::Celsius}; }
    static Conversion ByFormula(Scale from, Scale to) { return {true, 0.0, from, to}; }
};

// The unrounded result; nothing for a formula from a scale to itself.
std::optional<double> Convert(const Conversion& conversion, double value);

// Rounds a result to `places` decimal places, halves away from zero, on the
// double as stored; negative places round to tens, hundreds and so on.
double RoundToPlaces(double value, int places);

// The conversion the window would carry out for a source and a target name
// chosen in its lists: a catalogue pair (Temp by formula, between the scales
// of the two units), or else the first custom record with that from
// name, when its to name is `to`. Names match exactly. Nothing for a pair
// neither holds.
std::optional<Conversion> FindConversion(std::string_view from, std::string_view to,
                                         const std::vector<customfile::Record>& custom);

}  // namespace calculation
