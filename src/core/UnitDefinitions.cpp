// Each unit of the catalogue defined once, by one of its spellings. The
// constants are the exact defined values of NIST Special Publication 811
// (2008), appendix B, and of the SI brochure (9th edition), unless a comment
// says otherwise.

#include "core/UnitDefinitions.h"

#include <vector>

#include "core/Catalogue.h"

namespace catalogue {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGravity = 9.80665;  // standard acceleration of gravity, m/s²
constexpr double kInch = 0.0254;      // international inch
constexpr double kFoot = 0.3048;      // international foot
constexpr double kYard = 0.9144;      // international yard
constexpr double kMile = 1609.344;    // international (statute) mile
constexpr double kNauticalMile = 1852.0;
constexpr double kPound = 0.45359237;  // avoirdupois pound, kg
constexpr double kGrain = 64.79891e-6;
constexpr double kPoundForce = kPound * kGravity;
constexpr double kKilogramForce = kGravity;
constexpr double kFootPound = kFoot * kPoundForce;  // foot pound-force, J
constexpr double kHorsepower = 550.0 * kFootPound;  // 550 ft·lbf/s, W
constexpr double kMetricHorsepower = 75.0 * kKilogramForce;
constexpr double kCalorie = 4.1868;                          // international-table calorie, J
constexpr double kBtu = 1055.05585262;                       // international-table Btu, J
constexpr double kUsGallon = 231.0 * kInch * kInch * kInch;  // 3.785411784 L
constexpr double kImperialGallon = 4.54609e-3;
constexpr double kAtmosphere = 101325.0;
constexpr double kWater = 1000.0;                     // conventional density of water for its columns, kg/m³
constexpr double kMercury = 13595.1;                  // conventional density of mercury for its columns, kg/m³
constexpr double kAstronomicalUnit = 149597870700.0;  // IAU 2012
constexpr double kLightYear = 9460730472580800.0;     // Julian year of 365.25 days at c
constexpr double kParsec = 648000.0 / kPi * kAstronomicalUnit;  // IAU 2015
constexpr double kSpeedOfLight = 299792458.0;
constexpr double kCubicFoot = kFoot * kFoot * kFoot;
constexpr double kCubicInch = kInch * kInch * kInch;
constexpr double kMinute = 60.0;
constexpr double kHour = 3600.0;

// The temperature scales on kelvin, as the program has always converted
// them: 273 rather than 273.15, and 5/9 as the nearest double.
constexpr OffsetScale kKelvinScale{0.0, 1.0, 1.0, 0.0};
constexpr OffsetScale kCelsiusScale{0.0, 1.0, 1.0, 273.0};
constexpr OffsetScale kFahrenheitScale{-32.0, 0.5555555555555556, 1.8, 273.0};

struct Row {
    const char* name;
    kinds::Kind kind;
    double inSi;
    std::optional<OffsetScale> scale = std::nullopt;
};

namespace Q = kinds::named;

// One row a unit. "Kilogram per sq m" and its kin are kilograms-force per
// area, "Kilogram-meters" is work, "Cubic feet of water" the mass of that
// water, "Gallons" the US gallon.
constexpr Row kRows[] = {
    // Length and angle
    {"Centimeters", Q::Length, 0.01},
    {"Feet", Q::Length, kFoot},
    {"Inches", Q::Length, kInch},
    {"Kilometers", Q::Length, 1000.0},
    {"Light-years", Q::Length, kLightYear},
    {"Meters", Q::Length, 1.0},
    {"Miles", Q::Length, kMile},
    {"Nautical miles", Q::Length, kNauticalMile},
    {"Parsecs", Q::Length, kParsec},
    {"Yards", Q::Length, kYard},
    {"Degrees (arc)", Q::Angle, kPi / 180.0},
    {"Radians", Q::Angle, 1.0},
    {"Revolutions", Q::Angle, 2.0 * kPi},
    // Area
    {"Acres", Q::Area, 4046.8564224},  // 43,560 international square feet
    {"Hectares", Q::Area, 1e4},
    {"Square centimeters", Q::Area, 1e-4},
    {"Square feet", Q::Area, kFoot* kFoot},
    {"Square inches", Q::Area, kInch* kInch},
    {"Square kilometers", Q::Area, 1e6},
    {"Square meters", Q::Area, 1.0},
    {"Square miles", Q::Area, kMile* kMile},
    {"Square millimeters", Q::Area, 1e-6},
    {"Square yards", Q::Area, kYard* kYard},
    // Volume and flow
    {"Cubic centimeters", Q::Volume, 1e-6},
    {"Cubic feet", Q::Volume, kCubicFoot},
    {"Cubic inches", Q::Volume, kCubicInch},
    {"Cubic meters", Q::Volume, 1.0},
    {"Cubic yards", Q::Volume, kYard* kYard* kYard},
    {"Gallons", Q::Volume, kUsGallon},
    {"Imperial gallons", Q::Volume, kImperialGallon},
    {"Liters", Q::Volume, 1e-3},
    {"Cubic feet per minute", Q::Flow, kCubicFoot / kMinute},
    {"Cu m per min", Q::Flow, 1.0 / kMinute},
    {"Liters per sec", Q::Flow, 1e-3},
    // Mass, and force
    {"Cubic feet of water", Q::Mass, kCubicFoot* kWater},
    {"Grains", Q::Mass, kGrain},
    {"Grams", Q::Mass, 1e-3},
    {"Kilograms", Q::Mass, 1.0},
    {"Milligrams", Q::Mass, 1e-6},
    {"Ounces", Q::Mass, kPound / 16.0},
    {"Pounds", Q::Mass, kPound},
    {"Slugs", Q::Mass, kPoundForce / kFoot},
    {"Dynes", Q::Force, 1e-5},
    {"Poundals", Q::Force, kPound* kFoot},
    // Energy and power
    {"Btu", Q::Energy, kBtu},
    {"Ergs", Q::Energy, 1e-7},
    {"Foot-pounds", Q::Energy, kFootPound},
    {"Gram-calories", Q::Energy, kCalorie},
    {"Horsepower-hours", Q::Energy, kHorsepower* kHour},
    {"Kilogram-calories", Q::Energy, 1000.0 * kCalorie},
    {"Kilogram-meters", Q::Energy, kKilogramForce},
    {"Foot-pounds per minute", Q::Power, kFootPound / kMinute},
    {"Foot-pounds per sec", Q::Power, kFootPound},
    {"Horsepower", Q::Power, kHorsepower},
    {"Horsepower, metric", Q::Power, kMetricHorsepower},
    {"Kilogram-meters per sec", Q::Power, kKilogramForce},
    // Pressure
    {"Atmospheres", Q::Pressure, kAtmosphere},
    {"Bars", Q::Pressure, 1e5},
    {"Cm of mercury", Q::Pressure, kMercury* kGravity * 0.01},
    {"Feet of water", Q::Pressure, kWater* kGravity* kFoot},
    {"Grams per sq cm", Q::Pressure, 1e-3 * kKilogramForce / 1e-4},
    {"Inches of mercury", Q::Pressure, kMercury* kGravity* kInch},
    {"Inches of water", Q::Pressure, kWater* kGravity* kInch},
    {"Kilogram per sq in", Q::Pressure, kKilogramForce / (kInch * kInch)},
    {"Kilogram per sq m", Q::Pressure, kKilogramForce},
    {"Kilograms per sq cm", Q::Pressure, kKilogramForce / 1e-4},
    {"kPa", Q::Pressure, 1000.0},
    {"Pa", Q::Pressure, 1.0},
    {"Pounds per sq ft", Q::Pressure, kPoundForce / (kFoot * kFoot)},
    {"Pounds per sq in", Q::Pressure, kPoundForce / (kInch * kInch)},
    // Mass per length and per volume
    {"Grams per cm", Q::LinearDensity, 0.1},
    {"Kilogram per meter", Q::LinearDensity, 1.0},
    {"Pounds per ft", Q::LinearDensity, kPound / kFoot},
    {"Pounds per in", Q::LinearDensity, kPound / kInch},
    {"Grams per cu cm", Q::Density, 1000.0},
    {"Kilogram per cu m", Q::Density, 1.0},
    {"Pounds per cu ft", Q::Density, kPound / kCubicFoot},
    {"Pounds per cu in", Q::Density, kPound / kCubicInch},
    // Speed, acceleration, turning
    {"Cm per second", Q::Speed, 0.01},
    {"Feet per minute", Q::Speed, kFoot / kMinute},
    {"Feet per second", Q::Speed, kFoot},
    {"Kilometers per hour", Q::Speed, 1000.0 / kHour},
    {"Kilometers per sec.", Q::Speed, 1000.0},
    {"Knots", Q::Speed, kNauticalMile / kHour},
    {"Meters per second", Q::Speed, 1.0},
    {"Miles per hour", Q::Speed, kMile / kHour},
    {"Miles per sec.", Q::Speed, kMile},
    {"Nautical miles per hr", Q::Speed, kNauticalMile / kHour},
    {"Speed of light", Q::Speed, kSpeedOfLight},
    {"Feet per sec sq", Q::Acceleration, kFoot},
    {"Miles per hour sq", Q::Acceleration, kMile / (kHour * kHour)},
    {"Degrees per sec", Q::AngularSpeed, kPi / 180.0},
    {"Radians per second", Q::AngularSpeed, 1.0},
    {"RPM", Q::AngularSpeed, 2.0 * kPi / kMinute},
    // Temp: by its scales
    {"Celsius", Q::Temperature, 0.0, kCelsiusScale},
    {"Fahrenheit", Q::Temperature, 0.0, kFahrenheitScale},
    {"Kelvin", Q::Temperature, 0.0, kKelvinScale},
};

}  // namespace

std::optional<Definition> DefinitionOf(UnitId unit) {
    // Each unit's row by its identity, found once, when a definition is
    // first asked for: a list of the units of a quantity asks for every one.
    static const std::vector<const Row*> rowOf = [] {
        std::vector<const Row*> rows;
        for (const auto& row : kRows) {
            const auto id = UnitNamed(row.name);
            if (!id) continue;
            const auto at = static_cast<std::size_t>(*id);
            if (at >= rows.size()) rows.resize(at + 1, nullptr);
            if (!rows[at]) rows[at] = &row;
        }
        return rows;
    }();
    const auto at = static_cast<std::size_t>(unit);
    if (at >= rowOf.size() || !rowOf[at]) return std::nullopt;
    return Definition{rowOf[at]->kind, rowOf[at]->inSi, rowOf[at]->scale};
}

std::optional<OffsetScale> ScaleOfName(std::string_view name) {
    const auto unit = UnitNamed(name);
    if (!unit) return std::nullopt;
    for (const auto& row : kRows) {
        if (row.scale && UnitNamed(row.name) == unit) return row.scale;
    }
    return std::nullopt;
}

std::optional<Definition> DefinitionOfName(std::string_view name) {
    const auto unit = UnitNamed(name);
    if (!unit) return std::nullopt;
    return DefinitionOf(*unit);
}

}  // namespace catalogue
