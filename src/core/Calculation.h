#pragma once
// The arithmetic behind "Calculate!", shared by the window and the command
// line: value times factor everywhere but Temp, the temperature formulas
// chosen by list position, and the rounding of the result. Both ask Convert for every result; the command
// line finds its conversion by names (FindConversion), the window takes it
// from its selections and its current factor.

#include <optional>
#include <string_view>
#include <vector>

#include "core/CustomUnitFile.h"

namespace calculation {

// The Temp formula for source position `source` (0 Celsius, 1 Fahrenheit,
// 2 Kelvin) and target position `target` in that source's two-entry target
// list; nothing for positions outside those.
std::optional<double> Temperature(int source, int target, double value);

// One conversion as "Calculate!" carries it out: by a temperature formula,
// picked by the two list positions, or by a factor.
struct Conversion {
    bool byFormula = false;
    double factor = 0.0;
    int source = -1;
    int target = -1;

    static Conversion ByFactor(double factor) { return {false, factor, -1, -1}; }
    static Conversion ByFormula(int source, int target) { return {true, 0.0, source, target}; }
};

// The unrounded result; nothing when a formula's positions name none.
std::optional<double> Convert(const Conversion& conversion, double value);

// Rounds a result to `places` decimal places, halves away from zero, on the
// double as stored; negative places round to tens, hundreds and so on.
double RoundToPlaces(double value, int places);

// The conversion the window would carry out for a source and a target name
// chosen in its lists: a catalogue pair (Temp by formula, at the positions
// the two names stand at), or else the first custom record with that from
// name, when its to name is `to`. Names match exactly. Nothing for a pair
// neither holds.
std::optional<Conversion> FindConversion(std::string_view from, std::string_view to,
                                         const std::vector<customfile::Record>& custom);

}  // namespace calculation
