// The line typed into Find Unit: how it splits into a value and names, where
// it leads (category, source, target), and what it refuses, in the command
// line's words.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <variant>

#include "cli/RefusalWords.h"
#include "core/TypedConversion.h"

namespace {

struct LineCase {
    const char* name;
    const char* line;
    int group;  // -1: refused
    int category;
    const char* source;  // or, when refused, the start of the reason
    const char* target;
    const char* value;  // nullptr: none typed
};

const LineCase kLines[] = {
    {"UnitByShortName", "lb", 1, 0, "Pounds", "", nullptr},
    {"UnitByPlural", "knots", 2, 1, "Knots", "", nullptr},
    {"OnlyATargetTakesAFirstSource", "Yards", 0, 0, "Meters", "Yards", nullptr},
    {"ValueAndUnit", "2.5 ft", 0, 0, "Feet", "", "2.5"},
    {"Pair", "lb kg", 1, 0, "Pounds", "Kilograms", nullptr},
    {"PairJoinedByTo", "lb to kg", 1, 0, "Pounds", "Kilograms", nullptr},
    {"Conversion", "10 lb kg", 1, 0, "Pounds", "Kilograms", "10"},
    {"ConversionJoinedByTo", "10 lb to kg", 1, 0, "Pounds", "Kilograms", "10"},
    {"ConversionJoinedByIn",
     "-40 \xc2\xb0"
     "C in \xc2\xb0"
     "F",
     2, 0, "Celsius", "Fahrenheit", "-40"},
    {"InchesBeforeTheJoiningIn", "10 in in ft", 0, 0, "Inches", "Feet", "10"},
    {"InchesAsTheSecondName", "10 ft in", 0, 0, "Feet", "Inches", "10"},
    {"QuotedNames", "3 \"Pounds per sq in\" \"Feet of water\"", 1, 0, "Pounds per sq in", "Feet of water", "3"},
    {"CustomUnit", "2 Smoots Meters", 2, 2, "Smoots", "Meters", "2"},
    {"CustomUnitAlone", "Smoots", 2, 2, "Smoots", "", nullptr},
    {"CustomOnlyATarget", "Cubits", 2, 2, "Smoots", "Cubits", nullptr},
    {"UnknownName", "Furlong", -1, 0, "unknown unit \"Furlong\"", "", nullptr},
    {"NoConversion", "10 lb ft", -1, 0, "no conversion from \"lb\"", "", nullptr},
    {"ValueNoNumber", "1,5 lb kg", -1, 0, "the value \"1,5\" is refused: ", "", nullptr},
    {"QuoteNotClosed", "10 \"Pounds kg", -1, 0, "a double quote is not closed", "", nullptr},
    {"NothingTyped", "  ", -1, 0, "type a unit", "", nullptr},
    {"FourFieldsWithoutJoin", "10 lb kg g", -1, 0, "expected VALUE FROM to TO, found \"kg\"", "", nullptr},
    {"TooManyFields", "10 lb to kg now", -1, 0, "expected a unit or VALUE FROM TO, found 5 fields", "", nullptr},
};

class TypedLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(TypedLine, LeadsWhereTheNamesResolve) {
    const LineCase& c = GetParam();
    const typednames::Resolver names({{"Smoots", "Meters", 1.7}, {"Smoots", "Cubits", 3.0}, {"Hands", "Cubits", 0.2}});
    const auto found = typedconversion::Locate(c.line, names);
    if (c.group < 0) {
        ASSERT_TRUE(std::holds_alternative<typedconversion::Refusal>(found)) << c.line;
        const std::string words = refusalwords::Words(std::get<typedconversion::Refusal>(found));
        EXPECT_EQ(words.rfind(c.source, 0), 0u) << words;
        return;
    }
    ASSERT_TRUE(std::holds_alternative<typedconversion::Place>(found))
        << refusalwords::Words(std::get<typedconversion::Refusal>(found));
    const auto& place = std::get<typedconversion::Place>(found);
    EXPECT_EQ(place.category.group, c.group);
    EXPECT_EQ(place.category.category, c.category);
    EXPECT_EQ(place.source, c.source);
    EXPECT_EQ(place.target, c.target);
    EXPECT_EQ(place.valueText.has_value(), c.value != nullptr);
    if (c.value) {
        EXPECT_EQ(place.valueText.value_or(""), c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, TypedLine, ::testing::ValuesIn(kLines),
                         [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(TypedNamesList, HoldsNamesShortNamesAndCustomNames) {
    const typednames::Resolver names({{"Smoots", "Cubits", 3.0}});
    const auto all = names.AllNames();
    for (const char* expected : {"Pounds", "Yards", "lb", "psi", "km/h", "Smoots", "Cubits"}) {
        EXPECT_NE(std::find(all.begin(), all.end(), expected), all.end()) << expected;
    }
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size()) << "each name once";
}

}  // namespace
