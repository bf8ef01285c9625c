// Every category and every pair of the fixed catalogue, each written once.
// The factors are used exactly as they stand here. A category's source list
// is the set of sources of its pairs; a source's target list is the set of
// its pairs' targets, each by the name it shows for the unit. Rows are kept
// in list order for the reader's sake. What a unit is, its names and its
// size, is its row in core/UnitTable.h.

#include "core/CatalogueData.h"

#include "core/Translatable.h"

namespace catalogue::data {
namespace {

constexpr CategoryId Length = CategoryId::Length;
constexpr CategoryId Area = CategoryId::Area;
constexpr CategoryId Volume = CategoryId::Volume;
constexpr CategoryId Weight = CategoryId::Weight;
constexpr CategoryId Pressure = CategoryId::Pressure;
constexpr CategoryId Temp = CategoryId::Temp;
constexpr CategoryId Speed = CategoryId::Speed;
constexpr CategoryId Custom = CategoryId::Custom;

// Marks a name the window shows translated.
using translatable::Tr;

// A unit of the table of units by the name a list shows it by.
constexpr units::Spelling U(std::string_view name) { return units::Spelled(name); }

}  // namespace

const char* const kGroupNames[3] = {Tr("Categories", "Dimensions"), Tr("Categories", "Forces"),
                                    Tr("Categories", "Other")};

const CategoryInfo kCategories[8] = {
    {Length, 0, 0, Tr("Categories", "Length"), ":/pictures/length.svg"},
    {Area, 0, 1, Tr("Categories", "Area"), ":/pictures/area.svg"},
    {Volume, 0, 2, Tr("Categories", "Volume"), ":/pictures/volume.svg"},
    {Weight, 1, 0, Tr("Categories", "Weight"), ":/pictures/weight.svg"},
    {Pressure, 1, 1, Tr("Categories", "Pressure"), ":/pictures/pressure.svg"},
    {Temp, 2, 0, Tr("Categories", "Temp"), ":/pictures/temp.svg"},
    {Speed, 2, 1, Tr("Categories", "Speed"), ":/pictures/speed.svg"},
    {Custom, 2, 2, Tr("Categories", "*Custom*"), ":/pictures/custom.svg"},
};

constexpr Pair kPairs[] = {
    // Length
    {Length, U("Centimeters"), U("Feet"), 0.0328083},
    {Length, U("Centimeters"), U("Inches"), 0.3937},
    {Length, U("Degrees (arc)"), U("Radians"), 0.017453292},
    {Length, U("Feet"), U("Centimeters"), 30.4800613},
    {Length, U("Feet"), U("Inches"), 12.0},
    {Length, U("Feet"), U("Meters"), 0.3048006},
    {Length, U("Inches"), U("Centimeters"), 2.54000508},
    {Length, U("Inches"), U("Feet"), 0.08333333333333333},
    {Length, U("Kilometers"), U("Feet"), 3280.833},
    {Length, U("Kilometers"), U("Miles"), 0.62137},
    {Length, U("Kilometers"), U("Nautical miles"), 0.539553},
    {Length, U("Light-years"), U("Kilometers"), 9460000000000.0},
    {Length, U("Light-years"), U("Miles"), 5800000000000.0},
    {Length, U("Light-years"), U("Parsecs"), 0.3067484662576687},
    {Length, U("Meters"), U("Feet"), 3.280833},
    {Length, U("Meters"), U("Inches"), 39.37},
    {Length, U("Meters"), U("Yards"), 1.093611},
    {Length, U("Miles"), U("Feet"), 5280.0},
    {Length, U("Miles"), U("Kilometers"), 1.609347},
    {Length, U("Miles"), U("Meters"), 1609.34},
    {Length, U("Miles"), U("Nautical miles"), 0.8683925},
    {Length, U("Radians"), U("Degrees (arc)"), 57.29578},
    {Length, U("Revolutions"), U("Radians"), 6.283185},
    // Area
    {Area, U("Acres"), U("Hectares"), 0.4047},
    {Area, U("Acres"), U("Square feet"), 43560.0},
    {Area, U("Acres"), U("Square kilometers"), 0.004046780785884828},
    {Area, U("Acres"), U("Square miles"), 0.0015625},
    {Area, U("Hectares"), U("Acres"), 2.47105},
    {Area, U("Square centimeters"), U("Square feet"), 0.00107639},
    {Area, U("Square centimeters"), U("Square inch"), 0.1549997},
    {Area, U("Square feet"), U("Square cm"), 929.03412},
    {Area, U("Square feet"), U("Square m"), 0.092903412},
    {Area, U("Square inches"), U("Square centimeters"), 6.45162581},
    {Area, U("Square inches"), U("Square millimeters"), 645.162581},
    {Area, U("Square kilometers"), U("Acres"), 247.0},
    {Area, U("Square kilometers"), U("Square miles"), 0.3861006},
    {Area, U("Square meters"), U("Acres"), 0.000247},
    {Area, U("Square meters"), U("Square feet"), 10.76386736},
    {Area, U("Square meters"), U("Square yards"), 1.1959853},
    {Area, U("Square miles"), U("Acres"), 640.0},
    {Area, U("Square miles"), U("Square kilometers"), 2.59},
    {Area, U("Square yards"), U("Square meters"), 0.8361307},
    // Volume
    {Volume, U("Cubic centimeters"), U("Cubic inches"), 0.06102338},
    {Volume, U("Cubic centimeters"), U("Liters"), 0.00099973},
    {Volume, U("Cubic feet"), U("Cubic centimeters"), 28317.017},
    {Volume, U("Cubic feet"), U("Cubic inches"), 1728.0},
    {Volume, U("Cubic feet"), U("Cubic meters"), 0.028317017},
    {Volume, U("Cubic feet"), U("Cubic yards"), 1.0 / 27.0},  // a cubic yard is 27 cubic feet
    {Volume, U("Cubic feet"), U("Gallons"), 7.480519},
    {Volume, U("Cubic feet"), U("Liters"), 28.31625},
    {Volume, U("Cubic feet of water"), U("Pounds"), 62.42833},
    {Volume, U("Cubic feet per minute"), U("Cu m per min"), 0.028317},
    {Volume, U("Cubic feet per minute"), U("Liters per sec"), 0.471704},
    {Volume, U("Cubic inches"), U("Cubic centimeters"), 16.3871624},
    {Volume, U("Cubic inches"), U("Gallons"), 0.004329004329004329},
    {Volume, U("Cubic inches"), U("Liters"), 0.0163876},
    {Volume, U("Cubic meters"), U("Cubic feet"), 35.3144548},
    {Volume, U("Cubic meters"), U("Cubic inches"), 61023.3753},
    {Volume, U("Cubic meters"), U("Gallons"), 264.17},
    {Volume, U("Gallons"), U("Cubic feet"), 0.13368},
    {Volume, U("Gallons"), U("Cubic inches"), 231.0},
    {Volume, U("Gallons"), U("Imperial gallons"), 0.83268},
    {Volume, U("Gallons"), U("Liters"), 3.785332},
    {Volume, U("Liters"), U("Cubic centimeters"), 1000.027},
    {Volume, U("Liters"), U("Cubic feet"), 0.035315411},
    {Volume, U("Liters"), U("Cubic inches"), 61.02503},
    {Volume, U("Liters"), U("Gallons"), 0.264178},
    {Volume, U("Liters"), U("Imperial gallons"), 0.219975},
    // Weight
    {Weight, U("Gram-calories"), U("Btu"), 0.0039685},
    {Weight, U("Grams"), U("Dynes"), 980.665},
    {Weight, U("Grams"), U("Grains"), 15.43236},
    {Weight, U("Grams"), U("Kilograms"), 0.001},
    {Weight, U("Grams"), U("Milligrams"), 1000.0},
    {Weight, U("Grams"), U("Ounces"), 0.0352739},
    {Weight, U("Grams"), U("Pounds"), 0.002204623},
    {Weight, U("Grams per cm"), U("Kilograms per m"), 0.1},
    {Weight, U("Grams per cm"), U("Pounds per ft"), 0.06719702},
    {Weight, U("Grams per cm"), U("Pounds per in"), 0.0055914},
    {Weight, U("Grams per cu cm"), U("Kilograms per cu m"), 1000.0},
    {Weight, U("Grams per cu cm"), U("Pounds per cu ft"), 62.42833},
    {Weight, U("Kilogram per cu m"), U("Grams per cu cm"), 0.001},
    {Weight, U("Kilogram per cu m"), U("Pounds per cu ft"), 0.06242833},
    {Weight, U("Kilogram per meter"), U("Pounds per ft"), 0.6719702},
    {Weight, U("Kilogram per sq in"), U("Grams per sq cm"), 155.0003},
    {Weight, U("Kilogram per sq m"), U("Feet of water"), 0.003280833},
    {Weight, U("Kilogram per sq m"), U("Inches of mercury"), 0.0028959},
    {Weight, U("Kilogram per sq m"), U("Pounds per sq ft"), 0.2048169},
    {Weight, U("Kilogram per sq m"), U("Pounds per sq in"), 0.00142234},
    {Weight, U("Kilogram-calories"), U("Btu"), 3.9685},
    {Weight, U("Kilogram-calories"), U("Foot-pounds"), 3087.4},
    {Weight, U("Kilogram-calories"), U("Kilogram-meters"), 426.85},
    {Weight, U("Kilogram-meters"), U("Ergs"), 98066500.0},
    {Weight, U("Kilogram-meters"), U("Foot-pounds"), 7.2329983},
    {Weight, U("Kilograms"), U("Grams"), 1000.0},
    {Weight, U("Kilograms"), U("Ounces"), 35.273957},
    {Weight, U("Kilograms"), U("Pounds"), 2.20462234},
    {Weight, U("Ounces"), U("Grains"), 437.5},
    {Weight, U("Ounces"), U("Grams"), 28.349527},
    {Weight, U("Ounces"), U("Pounds"), 0.0625},
    {Weight, U("Pounds"), U("Grams"), 453.5924277},
    {Weight, U("Pounds"), U("Kilograms"), 0.45359243},
    {Weight, U("Pounds"), U("Ounces"), 16.0},
    {Weight, U("Pounds"), U("Poundals"), 32.174},
    {Weight, U("Pounds per cu ft"), U("Grams per cu cm"), 0.016018369},
    {Weight, U("Pounds per cu ft"), U("Kilograms per cu m"), 16.018369},
    {Weight, U("Pounds per cu in"), U("Grams per cu cm"), 27.6797424},
    {Weight, U("Pounds per cu in"), U("Pounds per cu ft"), 1728.0},
    {Weight, U("Pounds per sq in"), U("Atomospheres"), 0.0680457},
    {Weight, U("Pounds per sq in"), U("Feet of water"), 2.306645},
    {Weight, U("Pounds per sq in"), U("Inches of mercury"), 2.036009},
    {Weight, U("Pounds per sq in"), U("Kilograms per sq cm"), 0.07036},
    {Weight, U("Pounds per sq in"), U("Kilograms per sq m"), 703.06687},
    {Weight, U("Slugs"), U("Pounds"), 32.174},
    // Pressure
    {Pressure, U("Atmospheres"), U("Bars"), 1.0133},
    {Pressure, U("Atmospheres"), U("Cm of mercury"), 76.0},
    {Pressure, U("Atmospheres"), U("Feet of water"), 33.8985},
    {Pressure, U("Atmospheres"), U("Inches of mercury"), 29.9212},
    {Pressure, U("Atmospheres"), U("Kilograms per sq m"), 10332.276},
    {Pressure, U("Atmospheres"), U("Pounds per sq ft"), 2116.225},
    {Pressure, U("Atmospheres"), U("Pounds per sq in"), 14.69601},
    {Pressure, U("Cm of mercury"), U("Feet of water"), 0.4460326},
    {Pressure, U("Cm of mercury"), U("Inches of water"), 5.352391},
    {Pressure, U("Cm of mercury"), U("Kilograms per sq m"), 135.951},
    {Pressure, U("Cm of mercury"), U("Pounds per sq ft"), 27.84507},
    {Pressure, U("Cm of mercury"), U("Pounds per sq in"), 0.193368},
    {Pressure, U("Feet of water"), U("Atmospheres"), 0.0295},
    {Pressure, U("Feet of water"), U("Cm of mercury"), 2.24199},
    {Pressure, U("Feet of water"), U("Inches of mercury"), 0.882671},
    {Pressure, U("Feet of water"), U("Kilograms per sq m"), 304.8006},
    {Pressure, U("Feet of water"), U("Pounds per sq ft"), 62.3775},
    {Pressure, U("Feet of water"), U("Pounds per sq in"), 0.43353},
    {Pressure, U("Foot-pounds"), U("Meter-Kilograms"), 0.138255},
    {Pressure, U("Horsepower"), U("Foot-pounds per min"), 33000.0},
    {Pressure, U("Horsepower"), U("Foot-pounds per sec"), 550.0},
    {Pressure, U("Horsepower"), U("Kilogram-meters per sec"), 76.04039},
    {Pressure, U("Horsepower"), U("Metric horsepower"), 1.013872},
    {Pressure, U("Horsepower, metric"), U("Horsepower"), 0.986318},
    {Pressure, U("Horsepower, metric"), U("Kilograms-m per sec"), 75.0},
    {Pressure, U("Horsepower-hours"), U("Btu"), 2545.06},
    {Pressure, U("Horsepower-hours"), U("Foot-pounds"), 1980000.0},
    {Pressure, U("Horsepower-hours"), U("Kilogram-meters"), 273745.4},
    {Pressure, U("Inches of mercury"), U("Atmosphere"), 0.0334211},
    {Pressure, U("Inches of mercury"), U("Feet of water"), 1.132925},
    {Pressure, U("Inches of mercury"), U("Inches of water"), 13.5951},
    {Pressure, U("Inches of mercury"), U("Kilograms per sq m"), 345.3162},
    {Pressure, U("Inches of mercury"), U("Pounds per sq ft"), 70.72661},
    {Pressure, U("Inches of mercury"), U("Pounds per sq in"), 0.491157},
    {Pressure, U("Inches of water"), U("Cm of mercury"), 0.1868324},
    {Pressure, U("Inches of water"), U("Inches of mercury"), 0.0735559},
    {Pressure, U("Inches of water"), U("Kilograms per sq m"), 25.400051},
    {Pressure, U("Inches of water"), U("Pounds per sq ft"), 5.1981},
    {Pressure, U("Inches of water"), U("Pounds per sq in"), 0.0361275},
    {Pressure, U("PSI"), U("Bar"), 0.0689},
    {Pressure, U("PSI"), U("Inches of mercury"), 2.036},
    {Pressure, U("PSI"), U("Inches of water"), 27.68},
    {Pressure, U("PSI"), U("kPa"), 6.895},
    {Pressure, U("PSI"), U("Pa"), 6895.0},
    // Temp: converted between the scales of its units, so its pairs carry no factor
    {Temp, U("Celsius"), U("Fahrenheit"), kByScales},
    {Temp, U("Celsius"), U("Kelvin"), kByScales},
    {Temp, U("Fahrenheit"), U("Celsius"), kByScales},
    {Temp, U("Fahrenheit"), U("Kelvin"), kByScales},
    {Temp, U("Kelvin"), U("Celsius"), kByScales},
    {Temp, U("Kelvin"), U("Fahrenheit"), kByScales},
    // Speed
    {Speed, U("Cm per second"), U("Feet per second"), 0.0328083},
    {Speed, U("Feet per minute"), U("Cm per sec"), 0.508001},
    {Speed, U("Feet per minute"), U("Kilometers per hr"), 0.018288},
    {Speed, U("Feet per minute"), U("Miles per hour"), 0.0113636},
    {Speed, U("Feet per second"), U("Cm per sec"), 30.48006},
    {Speed, U("Feet per second"), U("Kilometers per hr"), 1.0972822},
    {Speed, U("Feet per second"), U("Knots"), 0.5920858},
    {Speed, U("Feet per second"), U("Meters per sec"), 0.3048006},
    {Speed, U("Feet per second"), U("Miles per hr"), 0.681818},
    {Speed, U("Foot-pounds per minute"), U("Horse power"), 3.0303030303030302e-05},
    {Speed, U("Foot-pounds per sec"), U("Horse power"), 0.0018181818181818182},
    {Speed, U("Kilometers per hour"), U("Feet per sec"), 0.9113426},
    {Speed, U("Kilometers per hour"), U("Knots"), 0.539553},
    {Speed, U("Kilometers per hour"), U("Meters per sec"), 0.2777},
    {Speed, U("Kilometers per hour"), U("Miles per hr"), 0.62137},
    {Speed, U("Knots"), U("Feet per sec"), 1.688944},
    {Speed, U("Knots"), U("Kilometers per hr"), 1.853249},
    {Speed, U("Knots"), U("Meters per second"), 0.514791},
    {Speed, U("Knots"), U("Miles per hr"), 1.151553},
    {Speed, U("Knots"), U("Nautical miles per hr"), 1.0},
    {Speed, U("Meters per second"), U("Feet per sec"), 3.280833},
    {Speed, U("Meters per second"), U("Kilometers per hr"), 3.6},
    {Speed, U("Meters per second"), U("Miles per hr"), 2.2369317},
    // A mile per hour squared is 5280 feet per 3600 seconds squared: 11/27000.
    {Speed, U("Miles per hour sq"), U("Feet per sec sq"), 11.0 / 27000.0},
    {Speed, U("Miles per hr"), U("Feet per sec"), 1.46666},
    {Speed, U("Miles per hr"), U("Kilometers per hr"), 1.609347},
    {Speed, U("Miles per hr"), U("Knots"), 0.8683925},
    {Speed, U("Miles per hr"), U("Meters per sec"), 0.4470409},
    {Speed, U("Radians per second"), U("Degrees per sec"), 57.29578},
    {Speed, U("RPM"), U("Radians per sec"), 0.10472},
    {Speed, U("Speed of light"), U("Kilometers per sec."), 300000.0},
    {Speed, U("Speed of light"), U("Meters per sec."), 299792458.0},
    {Speed, U("Speed of light"), U("Miles per sec."), 186000.0},
};

const std::size_t kPairCount = sizeof(kPairs) / sizeof(kPairs[0]);

}  // namespace catalogue::data
