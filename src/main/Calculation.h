#pragma once
// The arithmetic behind "Calculate!", shared by the window and the command
// line: value times factor everywhere but Temp, and the temperature formulas
// chosen by list position.

#include <optional>

namespace calculation {

// The Temp formula for source position `source` (0 Celsius, 1 Fahrenheit,
// 2 Kelvin) and target position `target` in that source's two-entry target
// list; nothing for positions outside those.
std::optional<double> Temperature(int source, int target, double value);

}  // namespace calculation
