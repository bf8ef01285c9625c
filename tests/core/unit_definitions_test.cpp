// The definitions of the units in SI terms, against published figures; the
// conversions they give, there and back; and every factor of the fixed
// catalogue derived again from them. The catalogue's figures are its own
// roundings, so a pair may differ from the derived factor a little; one off
// by more than 2 % is a wrong figure (a lost digit, a wrong label) unless it
// is a rounding the program keeps on purpose, listed below.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "PairFactor.h"
#include "core/Catalogue.h"
#include "core/Quantities.h"
#include "core/TypedNames.h"
#include "core/UnitDefinitions.h"

namespace {

constexpr double kGravity = 9.80665;  // standard gravity, m/s2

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
                    pairs.push_back({source, target, PairFactor(source, target)});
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
    const auto a = catalogue::DefinitionOfName(source);
    const auto b = catalogue::DefinitionOfName(target);
    if (!a || !b) return std::nan("");
    if (a->kind == b->kind) return a->inSi / b->inSi;
    if (a->kind == kinds::Named("mass") && b->kind == kinds::Named("force")) return a->inSi * kGravity / b->inSi;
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
        EXPECT_EQ(PairFactor(kept.source, kept.target), kept.figure);
        EXPECT_NEAR(kept.figure / DerivedFactor(kept.source, kept.target), 1.0, 0.05);
    }
}

// Every name of the catalogue has a definition, its spellings the same one.
TEST(UnitDefinitions, EveryCatalogueNameIsDefined) {
    for (const auto* names : {&catalogue::AllSourceNames(), &catalogue::AllTargetNames()}) {
        for (const auto& name : *names) EXPECT_TRUE(catalogue::DefinitionOfName(name).has_value()) << name;
    }
    for (const auto& group : catalogue::SpellingGroups()) {
        const auto first = catalogue::DefinitionOfName(group.front());
        ASSERT_TRUE(first.has_value());
        for (const auto name : group) {
            const auto same = catalogue::DefinitionOfName(name);
            ASSERT_TRUE(same.has_value()) << name;
            EXPECT_EQ(same->inSi, first->inSi) << name;
            EXPECT_EQ(same->kind, first->kind) << name;
        }
    }
}

// The factor a conversion by definitions uses, as All Conversions and the
// command line get it; NaN when `target` is no unit of the source's quantity.
double FactorByDefinitions(const std::string& source, const std::string& target) {
    const auto targetKey = quantities::KeyOf(target);
    for (const auto& other : quantities::DerivedTargets(source, {})) {
        if (quantities::KeyOf(other.name) == targetKey) return other.factor;
    }
    return std::nan("");
}

// Published figures: NIST Special Publication 811 (2008), appendix B, the
// SI brochure and the IAU for the astronomical lengths. Each is compared to
// as many digits as it is published with.
TEST(UnitDefinitions, ConversionsByDefinitionMatchPublishedFigures) {
    struct Figure {
        const char* from;
        const char* to;
        double published;
        double tolerance;  // relative
    };
    const Figure figures[] = {
        {"Yards", "Meters", 0.9144, 1e-15},
        {"Miles", "Kilometers", 1.609344, 1e-15},
        {"Nautical miles", "Miles", 1.150779, 1e-6},
        {"Light-years", "Meters", 9.4607304725808e15, 1e-14},
        {"Parsecs", "Meters", 3.085677581491367e16, 1e-14},
        {"Acres", "Square meters", 4046.8564224, 1e-14},
        {"Square miles", "Square kilometers", 2.589988110336, 1e-14},
        {"Cubic meters", "Cubic feet", 35.3146667, 1e-9},
        {"Gallons", "Liters", 3.785411784, 1e-15},
        {"Imperial gallons", "Liters", 4.54609, 1e-15},
        {"Cubic feet per minute", "Liters per sec", 0.4719474, 1e-7},
        {"Pounds", "Kilograms", 0.45359237, 1e-15},
        {"Grains", "Milligrams", 64.79891, 1e-15},
        {"Slugs", "Kilograms", 14.59390, 1e-6},
        {"Poundals", "Dynes", 13825.4954376, 1e-12},
        {"Foot-pounds", "Ergs", 1.3558179483314004e7, 1e-14},
        {"Btu", "Gram-calories", 1055.05585262 / 4.1868, 1e-14},
        {"Horsepower-hours", "Btu", 2544.433, 1e-6},
        {"Horsepower", "Kilogram-meters per sec", 745.69987 / 9.80665, 1e-8},
        {"Horsepower, metric", "Foot-pounds per sec", 735.49875 / 1.3558179483314004, 1e-8},
        {"Bars", "Pounds per sq in", 14.5037738, 1e-8},
        {"Atmospheres", "Pounds per sq in", 14.6959488, 1e-8},
        {"Atmospheres", "Bars", 1.01325, 1e-15},
        {"Inches of mercury", "kPa", 3.386389, 1e-6},
        {"Cm of mercury", "Pa", 1333.224, 1e-6},
        {"Inches of water", "Pa", 249.0889, 1e-6},
        {"Feet of water", "kPa", 2.989067, 1e-6},
        {"Pounds per cu ft", "Kilograms per cu m", 16.01846, 1e-6},
        {"Pounds per in", "Kilograms per m", 17.85797, 1e-6},
        {"Knots", "Meters per second", 0.5144444, 1e-7},
        {"Miles per hour", "Kilometers per hour", 1.609344, 1e-15},
        {"Speed of light", "Miles per sec.", 186282.397, 1e-9},
        {"Miles per hour sq", "Feet per sec sq", 1.0 / 2454.5454545, 1e-9},
        {"RPM", "Degrees per sec", 6.0, 1e-15},
        {"Revolutions", "Degrees (arc)", 360.0, 1e-15},
    };
    for (const auto& figure : figures) {
        SCOPED_TRACE(std::string(figure.from) + " -> " + figure.to);
        EXPECT_NEAR(FactorByDefinitions(figure.from, figure.to) / figure.published, 1.0, figure.tolerance);
    }
}

// Through every other unit of its quantity and back, a value comes back
// within 1e-12 of itself, before any rounding.
TEST(UnitDefinitions, EveryUnitRoundTripsThroughEveryOtherOfItsQuantity) {
    std::size_t trips = 0;
    for (const auto* names : {&catalogue::AllSourceNames(), &catalogue::AllTargetNames()}) {
        for (const auto& name : *names) {
            for (const auto& other : quantities::DerivedTargets(name, {})) {
                const double back = FactorByDefinitions(other.name, name);
                for (const double value : {1.0, 12.5, -40.0, 1e-3, 6.02e23}) {
                    const double there = value * other.factor;
                    EXPECT_NEAR(there * back / value, 1.0, 1e-12) << name << " -> " << other.name << " -> " << name;
                }
                ++trips;
            }
        }
    }
    EXPECT_GT(trips, 500u);
}

// A custom unit that reaches a catalogue unit, directly or through another
// custom unit, measures what that unit measures.
TEST(UnitDefinitions, CustomUnitsJoinTheQuantityTheyReach) {
    const std::vector<customfile::Record> custom{
        {"Furlongs", "Meters", 201.168}, {"Chains", "Furlongs", 0.1}, {"Heat", "Celsius", 2.0}};
    const auto furlongs = quantities::Measure("Furlongs", custom);
    ASSERT_TRUE(furlongs.has_value());
    EXPECT_EQ(furlongs->kind, kinds::Named("length"));
    EXPECT_DOUBLE_EQ(furlongs->inSi, 201.168);
    const auto chains = quantities::Measure("Chains", custom);
    ASSERT_TRUE(chains.has_value());
    EXPECT_DOUBLE_EQ(chains->inSi, 20.1168);
    // A temperature has no size to scale.
    EXPECT_FALSE(quantities::Measure("Heat", custom).has_value());

    const typednames::Resolver names(custom);
    const auto resolved = std::get<typednames::Resolved>(names.Resolve("Furlongs", "mi"));
    EXPECT_TRUE(resolved.byDefinitions);
    EXPECT_DOUBLE_EQ(8 * resolved.conversion.factor().value_or(0.0), 1.0);
    // A record's own pair keeps its own factor.
    const auto own = std::get<typednames::Resolved>(names.Resolve("Chains", "Furlongs"));
    EXPECT_FALSE(own.byDefinitions);
    EXPECT_EQ(own.conversion.factor(), 0.1);
}

}  // namespace
