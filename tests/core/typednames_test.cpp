// The names people type on the command line: which unit each way of typing
// reaches, how the other name settles a short name that stands for several,
// and what is refused. Also the short-name table against the catalogue.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/TypedNames.h"
#include "catalogue/Catalogue.h"

namespace {

struct NameCase {
    const char* name;
    const char* from;
    const char* to;
    const char* resolvedFrom;  // nullptr: refused
    const char* resolvedTo;    // or, when refused, the start of the reason
};

const NameCase kNames[] = {
    {"Exact", "Pounds", "Kilograms", "Pounds", "Kilograms"},
    {"ExactWithBlanks", "Pounds per sq in", "Kilograms per sq m", "Pounds per sq in", "Kilograms per sq m"},
    {"CaseIgnored", "pounds", "KILOGRAMS", "Pounds", "Kilograms"},
    {"CaseOfASpeed", "meters per SECOND", "kilometers per hr", "Meters per second", "Kilometers per hr"},
    {"Singular", "pound", "kilogram", "Pounds", "Kilograms"},
    {"SingularFoot", "foot", "inch", "Feet", "Inches"},
    {"SingularMile", "Mile", "kilometer", "Miles", "Kilometers"},
    {"SingularInsideAName", "cubic foot", "gallon", "Cubic feet", "Gallons"},
    {"SingularOfTheFirstWord", "meter per second", "mile per hr", "Meters per second", "Miles per hr"},
    {"Symbols", "lb", "kg", "Pounds", "Kilograms"},
    {"SymbolsOfLength", "km", "mi", "Kilometers", "Miles"},
    {"TemperatureLetters", "C", "F", "Celsius", "Fahrenheit"},
    {"DegreeSigns", "\u00b0F", "K", "Fahrenheit", "Kelvin"},
    {"SymbolInOtherCase", "KM/H", "MPH", "Kilometers per hour", "Miles per hr"},
    {"ShortSpeedTarget", "km/h", "m/s", "Kilometers per hour", "Meters per sec"},
    // The other name settles which of several a short name means.
    {"PartnerPicksSecondName", "kn", "m/s", "Knots", "Meters per second"},
    {"PartnerPicksThePsiOfWeight", "psi", "atm", "Pounds per sq in", "Atomospheres"},
    {"PartnerPicksTheAtmOfPressure", "inHg", "atm", "Inches of mercury", "Atmosphere"},
    {"CaseBeforeSymbol", "psi", "Inches of mercury", "PSI", "Inches of mercury"},
    {"BarAndBars", "atm", "bar", "Atmospheres", "Bars"},
    {"LowerCaseCIsLight", "c", "km/s", "Speed of light", "Kilometers per sec."},
    // An exact name wins; when it converts to nothing, another name of the
    // same quantity may.
    {"ExactOverSameQuantity", "Knots", "Meters per second", "Knots", "Meters per second"},
    {"SameQuantityAfterExact", "Pounds per sq in", "Atmospheres", "Pounds per sq in", "Atomospheres"},
    // Custom units match exactly, and only so.
    {"CustomExact", "Furlongs", "Meters", "Furlongs", "Meters"},
    {"CustomCaseOfName", "Foo", "Zork", "Foo", "Zork"},
    {"CustomOtherCase", "foo", "qux", "foo", "qux"},
    {"CustomInWrongCase", "furlongs", "Meters", nullptr, "unknown unit \"furlongs\"; did you mean \"Furlongs\""},
    {"CustomSingular", "furlong", "Meters", nullptr, "unknown unit \"furlong\""},
    {"CustomTargetExactOnly", "Foo", "zork", nullptr, "no conversion from \"Foo\" to \"zork\"; \"Foo\" converts to \"Zork\""},
    // Refusals.
    {"Ambiguous", "lb/in2", "inHg", nullptr,
     "\"lb/in2\" to \"inHg\" is ambiguous: it may be \"Pounds per sq in\" to \"Inches of mercury\" or \"PSI\" to "
     "\"Inches of mercury\"; give a full name"},
    {"Unknown", "parsec", "Feet", nullptr, "unknown unit \"parsec\""},
    {"TargetOnlyNameIsNoSource", "Yards", "Meters", nullptr, "unknown unit \"Yards\""},
    {"NoPairForAShortName", "m", "mi", nullptr,
     "no conversion from \"m\" (\"Meters\") to \"mi\"; \"Meters\" converts to \"Feet\", \"Inches\", \"Yards\""},
    {"SymbolsAreCaseSensitiveFirst", "MM", "in", nullptr, "unknown unit \"MM\""},
};

TEST(TypedNames, FindsTheUnitPeopleMean) {
    const typednames::Resolver resolver({{"Furlongs", "Meters", 201.168}, {"Foo", "Zork", 2}, {"foo", "qux", 5}});
    for (const auto& c : kNames) {
        SCOPED_TRACE(c.name);
        const auto result = resolver.Resolve(c.from, c.to);
        if (c.resolvedFrom) {
            const auto* found = std::get_if<typednames::Resolved>(&result);
            ASSERT_NE(found, nullptr) << std::get<std::string>(result);
            EXPECT_EQ(found->from, c.resolvedFrom);
            EXPECT_EQ(found->to, c.resolvedTo);
        } else {
            const auto* refusal = std::get_if<std::string>(&result);
            ASSERT_NE(refusal, nullptr) << std::get<typednames::Resolved>(result).from;
            EXPECT_EQ(refusal->rfind(c.resolvedTo, 0), 0u) << *refusal;
        }
    }
}

TEST(TypedNames, ConversionIsTheCataloguesOrTheRecords) {
    const typednames::Resolver resolver({{"Feet", "Yards", 0.333333}});
    const auto conversion = [&](const char* from, const char* to) {
        return std::get<typednames::Resolved>(resolver.Resolve(from, to)).conversion;
    };
    EXPECT_EQ(conversion("lb", "kg").factor, 0.45359243);
    EXPECT_EQ(conversion("Feet", "Yards").factor, 0.333333);  // a custom record beside a catalogue source
    EXPECT_EQ(conversion("ft", "in").factor, 12.0);
    const auto formula = conversion("K", "F");
    EXPECT_TRUE(formula.byFormula);
    EXPECT_EQ(formula.source, 2);
    EXPECT_EQ(formula.target, 1);
}

// The short-name table is written by hand: each row names a catalogue name,
// short names hold no blank, and a short name shared by rows is shared only
// by names of one quantity, which the rows give the same short names.
TEST(ShortNames, TableMatchesTheCatalogue) {
    std::vector<std::string> all = catalogue::AllSourceNames();
    for (const auto& target : catalogue::AllTargetNames()) all.push_back(target);
    for (const auto name : catalogue::NamesWithShortNames()) {
        SCOPED_TRACE(std::string(name));
        EXPECT_NE(std::find(all.begin(), all.end(), name), all.end());
        const auto shortNames = catalogue::ShortNames(name);
        EXPECT_FALSE(shortNames.empty());
        for (const auto shortName : shortNames) EXPECT_EQ(shortName.find(' '), std::string_view::npos);
    }
    // Every name of the catalogue has short names, but those that are their
    // own symbol.
    for (const auto& name : all) {
        if (name == "kPa" || name == "Pa" || name == "RPM") continue;
        EXPECT_FALSE(catalogue::ShortNames(name).empty()) << name;
    }
    for (const auto name : catalogue::NamesWithShortNames()) {
        for (const auto other : catalogue::NamesWithShortNames()) {
            const auto mine = catalogue::ShortNames(name), theirs = catalogue::ShortNames(other);
            const bool share = std::any_of(mine.begin(), mine.end(), [&](std::string_view s) {
                return std::find(theirs.begin(), theirs.end(), s) != theirs.end();
            });
            if (share) {
                EXPECT_EQ(mine, theirs) << name << " and " << other;
            }
        }
    }
}

}  // namespace
