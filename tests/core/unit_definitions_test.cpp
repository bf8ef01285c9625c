// Every factor of the fixed catalogue, derived again from the definitions of
// its units in SI terms. The catalogue's figures are its own roundings, so a
// pair may differ from the derived factor a little; one off by more than 2 %
// is a wrong figure (a lost digit, a wrong label) unless it is a rounding the
// program keeps on purpose, listed below.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/Catalogue.h"

namespace {

enum class Quantity {
    Length,
    Angle,
    Area,
    Volume,
    Flow,
    Mass,
    Force,
    Energy,
    Power,
    Pressure,
    LinearDensity,
    Density,
    Speed,
    Acceleration,
    AngularSpeed,
};

struct Unit {
    Quantity quantity;
    double si;  // the unit in metres, kilograms, seconds, radians and what they make
};

constexpr double kPi = 3.14159265358979323846;
constexpr double kGravity = 9.80665;  // standard gravity, m/s2
constexpr double kFoot = 0.3048;
constexpr double kInch = 0.0254;
constexpr double kYard = 0.9144;
constexpr double kMile = 1609.344;
constexpr double kNauticalMile = 1852.0;
constexpr double kPound = 0.45359237;
constexpr double kPoundForce = kPound * kGravity;
constexpr double kFootPound = kFoot * kPoundForce;
constexpr double kHorsepower = 550.0 * kFootPound;
constexpr double kKilogramForce = kGravity;
constexpr double kWater = 1000.0;     // kg/m3, the conventional column of water
constexpr double kMercury = 13595.1;  // kg/m3, the conventional column of mercury
constexpr double kAstronomicalUnit = 149597870700.0;
constexpr double kLightYear = 9460730472580800.0;
constexpr double kSpeedOfLight = 299792458.0;
constexpr double kCubicFoot = kFoot * kFoot * kFoot;
constexpr double kCubicInch = kInch * kInch * kInch;

// Each name as the catalogue shows it, read from the catalogue's own pairs:
// "Kilogram per sq m" and its kin are kilograms-force per area, "Kilogram-
// meters" is work, "Cubic feet of water" the mass of that water, "Gallons"
// the US gallon of 231 cubic inches.
const std::map<std::string, Unit>& Definitions() {
    using Q = Quantity;
    static const std::map<std::string, Unit> units = {
        // Length and angle
        {"Centimeters", {Q::Length, 0.01}},
        {"Feet", {Q::Length, kFoot}},
        {"Inches", {Q::Length, kInch}},
        {"Kilometers", {Q::Length, 1000.0}},
        {"Light-years", {Q::Length, kLightYear}},
        {"Meters", {Q::Length, 1.0}},
        {"Miles", {Q::Length, kMile}},
        {"Nautical miles", {Q::Length, kNauticalMile}},
        {"Parsecs", {Q::Length, 648000.0 / kPi * kAstronomicalUnit}},
        {"Yards", {Q::Length, kYard}},
        {"Degrees (arc)", {Q::Angle, kPi / 180.0}},
        {"Radians", {Q::Angle, 1.0}},
        {"Revolutions", {Q::Angle, 2.0 * kPi}},
        // Area
        {"Acres", {Q::Area, 4046.8564224}},
        {"Hectares", {Q::Area, 1e4}},
        {"Square centimeters", {Q::Area, 1e-4}},
        {"Square cm", {Q::Area, 1e-4}},
        {"Square feet", {Q::Area, kFoot * kFoot}},
        {"Square inch", {Q::Area, kInch * kInch}},
        {"Square inches", {Q::Area, kInch * kInch}},
        {"Square kilometers", {Q::Area, 1e6}},
        {"Square m", {Q::Area, 1.0}},
        {"Square meters", {Q::Area, 1.0}},
        {"Square miles", {Q::Area, kMile * kMile}},
        {"Square millimeters", {Q::Area, 1e-6}},
        {"Square yards", {Q::Area, kYard * kYard}},
        // Volume and flow
        {"Cubic centimeters", {Q::Volume, 1e-6}},
        {"Cubic feet", {Q::Volume, kCubicFoot}},
        {"Cubic inches", {Q::Volume, kCubicInch}},
        {"Cubic meters", {Q::Volume, 1.0}},
        {"Cubic yards", {Q::Volume, kYard * kYard * kYard}},
        {"Gallons", {Q::Volume, 3.785411784e-3}},
        {"Imperial gallons", {Q::Volume, 4.54609e-3}},
        {"Liters", {Q::Volume, 1e-3}},
        {"Cubic feet per minute", {Q::Flow, kCubicFoot / 60.0}},
        {"Cu m per min", {Q::Flow, 1.0 / 60.0}},
        {"Liters per sec", {Q::Flow, 1e-3}},
        // Mass, and force as the weight of a mass
        {"Cubic feet of water", {Q::Mass, kCubicFoot * kWater}},
        {"Grains", {Q::Mass, 64.79891e-6}},
        {"Grams", {Q::Mass, 1e-3}},
        {"Kilograms", {Q::Mass, 1.0}},
        {"Milligrams", {Q::Mass, 1e-6}},
        {"Ounces", {Q::Mass, kPound / 16.0}},
        {"Pounds", {Q::Mass, kPound}},
        {"Slugs", {Q::Mass, kPoundForce / kFoot}},
        {"Dynes", {Q::Force, 1e-5}},
        {"Poundals", {Q::Force, kPound * kFoot}},
        // Energy and power
        {"Btu", {Q::Energy, 1055.05585262}},
        {"Ergs", {Q::Energy, 1e-7}},
        {"Foot-pounds", {Q::Energy, kFootPound}},
        {"Gram-calories", {Q::Energy, 4.1868}},
        {"Horsepower-hours", {Q::Energy, kHorsepower * 3600.0}},
        {"Kilogram-calories", {Q::Energy, 4186.8}},
        {"Kilogram-meters", {Q::Energy, kKilogramForce}},
        {"Meter-Kilograms", {Q::Energy, kKilogramForce}},
        {"Foot-pounds per min", {Q::Power, kFootPound / 60.0}},
        {"Foot-pounds per minute", {Q::Power, kFootPound / 60.0}},
        {"Foot-pounds per sec", {Q::Power, kFootPound}},
        {"Horse power", {Q::Power, kHorsepower}},
        {"Horsepower", {Q::Power, kHorsepower}},
        {"Horsepower, metric", {Q::Power, 75.0 * kKilogramForce}},
        {"Kilogram-meters per sec", {Q::Power, kKilogramForce}},
        {"Kilograms-m per sec", {Q::Power, kKilogramForce}},
        {"Metric horsepower", {Q::Power, 75.0 * kKilogramForce}},
        // Pressure
        {"Atmosphere", {Q::Pressure, 101325.0}},
        {"Atmospheres", {Q::Pressure, 101325.0}},
        {"Atomospheres", {Q::Pressure, 101325.0}},
        {"Bar", {Q::Pressure, 1e5}},
        {"Bars", {Q::Pressure, 1e5}},
        {"Cm of mercury", {Q::Pressure, kMercury * kGravity * 0.01}},
        {"Feet of water", {Q::Pressure, kWater * kGravity * kFoot}},
        {"Grams per sq cm", {Q::Pressure, 1e-3 * kKilogramForce / 1e-4}},
        {"Inches of mercury", {Q::Pressure, kMercury * kGravity * kInch}},
        {"Inches of water", {Q::Pressure, kWater * kGravity * kInch}},
        {"Kilogram per sq in", {Q::Pressure, kKilogramForce / (kInch * kInch)}},
        {"Kilogram per sq m", {Q::Pressure, kKilogramForce}},
        {"Kilograms per sq cm", {Q::Pressure, kKilogramForce / 1e-4}},
        {"Kilograms per sq m", {Q::Pressure, kKilogramForce}},
        {"kPa", {Q::Pressure, 1000.0}},
        {"Pa", {Q::Pressure, 1.0}},
        {"Pounds per sq ft", {Q::Pressure, kPoundForce / (kFoot * kFoot)}},
        {"Pounds per sq in", {Q::Pressure, kPoundForce / (kInch * kInch)}},
        {"PSI", {Q::Pressure, kPoundForce / (kInch * kInch)}},
        // Mass per length and per volume
        {"Grams per cm", {Q::LinearDensity, 0.1}},
        {"Kilogram per meter", {Q::LinearDensity, 1.0}},
        {"Kilograms per m", {Q::LinearDensity, 1.0}},
        {"Pounds per ft", {Q::LinearDensity, kPound / kFoot}},
        {"Pounds per in", {Q::LinearDensity, kPound / kInch}},
        {"Grams per cu cm", {Q::Density, 1000.0}},
        {"Kilogram per cu m", {Q::Density, 1.0}},
        {"Kilograms per cu m", {Q::Density, 1.0}},
        {"Pounds per cu ft", {Q::Density, kPound / kCubicFoot}},
        {"Pounds per cu in", {Q::Density, kPound / kCubicInch}},
        // Speed, acceleration, turning
        {"Cm per sec", {Q::Speed, 0.01}},
        {"Cm per second", {Q::Speed, 0.01}},
        {"Feet per minute", {Q::Speed, kFoot / 60.0}},
        {"Feet per sec", {Q::Speed, kFoot}},
        {"Feet per second", {Q::Speed, kFoot}},
        {"Kilometers per hour", {Q::Speed, 1000.0 / 3600.0}},
        {"Kilometers per hr", {Q::Speed, 1000.0 / 3600.0}},
        {"Kilometers per sec.", {Q::Speed, 1000.0}},
        {"Knots", {Q::Speed, kNauticalMile / 3600.0}},
        {"Meters per sec", {Q::Speed, 1.0}},
        {"Meters per sec.", {Q::Speed, 1.0}},
        {"Meters per second", {Q::Speed, 1.0}},
        {"Miles per hour", {Q::Speed, kMile / 3600.0}},
        {"Miles per hr", {Q::Speed, kMile / 3600.0}},
        {"Miles per sec.", {Q::Speed, kMile}},
        {"Nautical miles per hr", {Q::Speed, kNauticalMile / 3600.0}},
        {"Speed of light", {Q::Speed, kSpeedOfLight}},
        {"Feet per sec sq", {Q::Acceleration, kFoot}},
        {"Miles per hour sq", {Q::Acceleration, kMile / (3600.0 * 3600.0)}},
        {"Degrees per sec", {Q::AngularSpeed, kPi / 180.0}},
        {"Radians per sec", {Q::AngularSpeed, 1.0}},
        {"Radians per second", {Q::AngularSpeed, 1.0}},
        {"RPM", {Q::AngularSpeed, 2.0 * kPi / 60.0}},
    };
    return units;
}

// Roundings the catalogue keeps as users know them from earlier versions; each
// keeps exactly its figure here instead of meeting the 2 % bound.
struct Kept {
    const char* source;
    const char* target;
    double figure;
    const char* reason;
};

const Kept kKept[] = {
    {"Light-years", "Miles", 5.8e12, "the light-year rounded to 5.8 million million miles"},
    {"Speed of light", "Miles per sec.", 186000.0, "the speed of light rounded to 186,000 mi/s"},
    {"Speed of light", "Kilometers per sec.", 300000.0, "the speed of light rounded to 300,000 km/s"},
    {"Kilometers per hour", "Meters per sec", 0.2777, "1/3.6 cut to four digits"},
};

const Kept* FindKept(const std::string& source, const std::string& target) {
    for (const auto& kept : kKept) {
        if (source == kept.source && target == kept.target) return &kept;
    }
    return nullptr;
}

struct CataloguePair {
    std::string source, target;
    double factor;
};

// Every pair the window offers outside Temp and *Custom*.
std::vector<CataloguePair> PairsWithFactors() {
    std::vector<CataloguePair> pairs;
    for (int group = 0; group < catalogue::kGroupCount; ++group) {
        const int categories = static_cast<int>(catalogue::CategoryNames(group).size());
        for (int category = 0; category < categories; ++category) {
            if (catalogue::IsTempCategory(group, category) || catalogue::IsCustomCategory(group, category)) continue;
            for (const auto& source : catalogue::SourceNames(group, category)) {
                for (const auto& target : catalogue::TargetNames(source)) {
                    pairs.push_back({source, target, catalogue::LookupFactor(source, target)});
                }
            }
        }
    }
    return pairs;
}

// The factor the definitions give, or NaN when a name has no definition or
// the two measure different things. A mass converts to a force as its weight
// under standard gravity ("Grams" to "Dynes", "Pounds" to "Poundals").
double DerivedFactor(const std::string& source, const std::string& target) {
    const auto& units = Definitions();
    const auto from = units.find(source);
    const auto to = units.find(target);
    if (from == units.end() || to == units.end()) return std::nan("");
    const Unit a = from->second;
    const Unit b = to->second;
    if (a.quantity == b.quantity) return a.si / b.si;
    if (a.quantity == Quantity::Mass && b.quantity == Quantity::Force) return a.si * kGravity / b.si;
    return std::nan("");
}

TEST(UnitDefinitions, EveryCatalogueFactorMatchesTheDefinitionsWithinTwoPercent) {
    const auto pairs = PairsWithFactors();
    ASSERT_GT(pairs.size(), 150u);
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.source + " -> " + pair.target);
        const double derived = DerivedFactor(pair.source, pair.target);
        if (std::isnan(derived)) {
            ADD_FAILURE() << "no definition, or the two names measure different things";
            continue;
        }
        if (const Kept* kept = FindKept(pair.source, pair.target)) {
            EXPECT_EQ(pair.factor, kept->figure) << kept->reason;
            continue;
        }
        EXPECT_NEAR(pair.factor / derived, 1.0, 0.02) << "catalogue " << pair.factor << ", derived " << derived;
    }
}

TEST(UnitDefinitions, KeptRoundingsNameCataloguePairsNearTheirDefinitions) {
    // A kept figure is a rounding, not a licence for any figure: an entry
    // must name a real pair and still come within a few percent.
    for (const auto& kept : kKept) {
        SCOPED_TRACE(std::string(kept.source) + " -> " + kept.target);
        EXPECT_EQ(catalogue::LookupFactor(kept.source, kept.target), kept.figure);
        EXPECT_NEAR(kept.figure / DerivedFactor(kept.source, kept.target), 1.0, 0.05);
    }
}

}  // namespace
