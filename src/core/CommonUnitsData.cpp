// The units beside the catalogue's, each with its definition. Unless a
// comment says otherwise, each figure is the exact defined value, or the
// value to the digits given, of NIST Special Publication 811 (2008),
// appendix B.8/B.9 ("NIST"), or of the SI brochure, 9th edition (2019),
// tables 5, 7 and 8 and the SI prefixes of table 7 ("SI"). Sizes are in
// metres, square and cubic metres, kilograms, newtons, joules, watts,
// pascals, radians and metres per second squared.

#include "core/CommonUnits.h"

#include "core/Translatable.h"

namespace commonunits {
namespace {

namespace Q = kinds::named;
// Marks a name the window shows translated.
using translatable::Tr;

constexpr double kPi = 3.14159265358979323846;
constexpr double kGravity = 9.80665;                   // standard acceleration of gravity (SI)
constexpr double kPound = 0.45359237;                  // avoirdupois pound, kg (NIST)
constexpr double kFoot = 0.3048;                       // international foot (NIST)
constexpr double kMile = 1609.344;                     // international mile (NIST)
constexpr double kUsFluidOunce = 29.5735295625e-6;     // 1/128 US gallon of 231 in³ (NIST)
constexpr double kImperialFluidOunce = 28.4130625e-6;  // 1/160 imperial gallon of 4.54609 L (NIST)
constexpr double kMercury = 13595.1;                   // kg/m³, the conventional density for mercury columns (NIST)

}  // namespace

// Each unit's name is the one the window shows, translated; its other
const Unit kUnits[] = {
    // Length: SI prefixes of the metre (SI), and the common units (NIST).
    {Tr("Units", "Millimeters"), "Millimetres", "mm", Q::Length, 1e-3},
    {Tr("Units", "Micrometers"), "Micrometres|Microns", "\u00b5m|\u03bcm|um", Q::Length, 1e-6},
    {Tr("Units", "Nanometers"), "Nanometres", "nm", Q::Length, 1e-9},
    {Tr("Units", "Decimeters"), "Decimetres", "dm", Q::Length, 1e-1},
    {Tr("Units", "Astronomical units"), "", "au|AU", Q::Length, 149597870700.0},  // IAU 2012 resolution B2; SI table 8
    {Tr("Units", "Fathoms"), "", "ftm", Q::Length, 6.0 * kFoot},                  // 6 ft
    {Tr("Units", "Furlongs"), "", "", Q::Length, 660.0 * kFoot},                  // 660 ft
    // Area
    {Tr("Units", "Ares"), "", "", Q::Area, 100.0},  // SI table 8
    {Tr("Units", "Square decimeters"), "Square decimetres", "dm2|dm\u00b2", Q::Area, 1e-2},
    // Volume: SI prefixes of the litre (SI), cubic forms of the length
    // units, and the US and imperial kitchen measures (NIST).
    {Tr("Units", "Milliliters"), "Millilitres", "mL|ml", Q::Volume, 1e-6},
    {Tr("Units", "Centiliters"), "Centilitres", "cL|cl", Q::Volume, 1e-5},
    {Tr("Units", "Deciliters"), "Decilitres", "dL|dl", Q::Volume, 1e-4},
    {Tr("Units", "Cubic millimeters"), "Cubic millimetres", "mm3|mm\u00b3", Q::Volume, 1e-9},
    {Tr("Units", "Cubic decimeters"), "Cubic decimetres", "dm3|dm\u00b3", Q::Volume, 1e-3},
    {Tr("Units", "Cubic kilometers"), "Cubic kilometres", "km3|km\u00b3", Q::Volume, 1e9},
    {Tr("Units", "Cubic miles"), "", "mi3|mi\u00b3", Q::Volume, kMile* kMile* kMile},
    {Tr("Units", "US cups"), "Cups", "", Q::Volume, 8.0 * kUsFluidOunce},
    {Tr("Units", "US pints"), "Pints", "pt", Q::Volume, 16.0 * kUsFluidOunce},
    {Tr("Units", "US quarts"), "Quarts", "qt", Q::Volume, 32.0 * kUsFluidOunce},
    {Tr("Units", "US fluid ounces"), "Fluid ounces", "floz|fl oz", Q::Volume, kUsFluidOunce},
    {Tr("Units", "Imperial pints"), "", "imppt", Q::Volume, 20.0 * kImperialFluidOunce},
    {Tr("Units", "Imperial fluid ounces"), "", "impfloz", Q::Volume, kImperialFluidOunce},
    {Tr("Units", "Teaspoons"), "", "tsp", Q::Volume, kUsFluidOunce / 6.0},     // 1/6 US fl oz
    {Tr("Units", "Tablespoons"), "", "tbsp", Q::Volume, kUsFluidOunce / 2.0},  // 1/2 US fl oz
    // Mass: SI prefixes of the gram, and the common units (NIST).
    {Tr("Units", "Micrograms"), "", "\u00b5g|\u03bcg|ug", Q::Mass, 1e-9},
    {Tr("Units", "Tonnes"), "Metric tons", "t", Q::Mass, 1000.0},   // SI table 8
    {Tr("Units", "Stones"), "", "st", Q::Mass, 14.0 * kPound},      // 14 lb
    {Tr("Units", "Carats"), "Metric carats", "ct", Q::Mass, 2e-4},  // 200 mg
    {Tr("Units", "Short tons"), "", "", Q::Mass, 2000.0 * kPound},
    {Tr("Units", "Long tons"), "", "", Q::Mass, 2240.0 * kPound},
    // Force
    {Tr("Units", "Newtons"), "", "N", Q::Force, 1.0},
    {Tr("Units", "Kilonewtons"), "", "kN", Q::Force, 1e3},
    {Tr("Units", "Pounds-force"), "Pound-force", "lbf", Q::Force, kPound* kGravity},
    {Tr("Units", "Kilograms-force"), "Kilogram-force", "kgf", Q::Force, kGravity},
    // Energy
    {Tr("Units", "Joules"), "", "J", Q::Energy, 1.0},
    {Tr("Units", "Kilojoules"), "", "kJ", Q::Energy, 1e3},
    {Tr("Units", "Megajoules"), "", "MJ", Q::Energy, 1e6},
    {Tr("Units", "Watt-hours"), "", "Wh", Q::Energy, 3600.0},
    {Tr("Units", "Kilowatt-hours"), "", "kWh", Q::Energy, 3.6e6},
    {Tr("Units", "Electronvolts"), "Electron volts", "eV", Q::Energy,
     1.602176634e-19},  // exact since 2019 (SI table 8)
    // Power
    {Tr("Units", "Watts"), "", "W", Q::Power, 1.0},
    {Tr("Units", "Kilowatts"), "", "kW", Q::Power, 1e3},
    {Tr("Units", "Megawatts"), "", "MW", Q::Power, 1e6},
    // Pressure
    {Tr("Units", "Hectopascals"), "", "hPa", Q::Pressure, 1e2},
    {Tr("Units", "Megapascals"), "", "MPa", Q::Pressure, 1e6},
    {Tr("Units", "Millibars"), "", "mbar", Q::Pressure, 1e2},
    {Tr("Units", "Torr"), "", "Torr|torr", Q::Pressure, 101325.0 / 760.0},  // 1/760 of the standard atmosphere
    {Tr("Units", "Millimeters of mercury"), "Millimetres of mercury", "mmHg", Q::Pressure, kMercury* kGravity * 1e-3},
    // Acceleration
    {Tr("Units", "Standard gravity"), "", "gn", Q::Acceleration, kGravity},
    // Angle
    {Tr("Units", "Gradians"), "Gons|Grads", "grad|gon", Q::Angle, kPi / 200.0},
    {Tr("Units", "Arcminutes"), "Minutes of arc", "arcmin|\u2032", Q::Angle, kPi / 10800.0},
    {Tr("Units", "Arcseconds"), "Seconds of arc", "arcsec|\u2033", Q::Angle, kPi / 648000.0},
};
const std::size_t kUnitCount = sizeof(kUnits) / sizeof(kUnits[0]);

// British spellings and other names of the catalogue's own units; the
// catalogue's figures and definitions stay theirs.
const MoreNames kMoreNames[] = {
    {"Meters", "Metres", ""},
    {"Centimeters", "Centimetres", ""},
    {"Kilometers", "Kilometres", ""},
    {"Square meters", "Square metres", ""},
    {"Square centimeters", "Square centimetres", ""},
    {"Square kilometers", "Square kilometres", ""},
    {"Square millimeters", "Square millimetres", ""},
    {"Cubic meters", "Cubic metres", ""},
    {"Cubic centimeters", "Cubic centimetres", ""},
    {"Liters", "Litres", ""},
    {"Liters per sec", "Litres per sec|Liters per second|Litres per second", ""},
    {"Kilogram-calories", "Kilocalories", ""},
    {"Pa", "Pascals", ""},
    {"kPa", "Kilopascals", ""},
    {"Revolutions", "Turns", "turn"},
    {"Gallons", "US gallons", ""},
};
const std::size_t kMoreNamesCount = sizeof(kMoreNames) / sizeof(kMoreNames[0]);

// "ton" is a short ton in the US, a long ton in Britain and a tonne to most
// of the world: a pair that names it is refused as ambiguous.
const AmbiguousName kAmbiguousNames[] = {
    {"Tons", "Short tons|Long tons|Tonnes"},
};
const std::size_t kAmbiguousNameCount = sizeof(kAmbiguousNames) / sizeof(kAmbiguousNames[0]);

}  // namespace commonunits
