// The core's refusals are data, for the command line and the window to put
// in words: what was typed, what it stands for, and what would have worked.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/TypedConversion.h"
#include "core/TypedNames.h"
#include "core/ValueExplain.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs Offered(const std::vector<typednames::Suggestion>& nearest) {
    Pairs offered;
    for (const auto& s : nearest) offered.emplace_back(s.name, s.fullName);
    return offered;
}

Pairs Reaches(const std::vector<typednames::Reach>& reaches) {
    Pairs flat;
    for (const auto& reach : reaches) {
        for (const auto& partner : reach.partners) flat.emplace_back(reach.name, partner);
    }
    return flat;
}

class Refusals : public ::testing::Test {
protected:
    template <typename Kind>
    Kind Refused(const char* from, const char* to) const {
        const auto result = names.Resolve(from, to);
        const auto* refusal = std::get_if<typednames::Refusal>(&result);
        EXPECT_NE(refusal, nullptr) << from << " " << to;
        const auto* kind = refusal ? std::get_if<Kind>(refusal) : nullptr;
        EXPECT_NE(kind, nullptr) << from << " " << to << ": another kind of refusal";
        return kind ? *kind : Kind{};
    }

    const typednames::Resolver names{{{"Furlongs", "Meters", 201.168}}};
};

TEST_F(Refusals, AnUnknownNameOffersTheNearestNamesAsNames) {
    const auto cal = Refused<typednames::UnknownName>("Cal", "BTU");
    EXPECT_EQ(cal.typed, "Cal");
    EXPECT_EQ(Offered(cal.nearest),
              (Pairs{{"cal", "Gram-calories"}, {"gal", "Gallons"}, {"kcal", "Kilogram-calories"}}));
    EXPECT_FALSE(cal.customNameInOtherCase);

    const auto furlongs = Refused<typednames::UnknownName>("furlongs", "Meters");
    EXPECT_EQ(Offered(furlongs.nearest), (Pairs{{"Furlongs", ""}}));
    EXPECT_TRUE(furlongs.customNameInOtherCase);

    EXPECT_TRUE(Refused<typednames::UnknownName>("Zzzzqqq", "Feet").nearest.empty());
    // A single name refused as a unit is the same refusal.
    const auto unit = names.ResolveUnit("Kilomters");
    ASSERT_TRUE(std::holds_alternative<typednames::UnknownName>(unit));
    EXPECT_EQ(Offered(std::get<typednames::UnknownName>(unit).nearest), (Pairs{{"Kilometers", ""}}));
}

TEST_F(Refusals, NamesInTheWrongPlaceListWhatWouldWork) {
    const auto target = Refused<typednames::OnlyATarget>("yd", "m");
    EXPECT_EQ(target.typed, "yd");
    EXPECT_EQ(target.meant, typednames::Names{"Yards"});
    EXPECT_EQ(Reaches(target.targets), (Pairs{{"Yards", "Meters"}}));

    const auto source = Refused<typednames::OnlyASource>("m", "Slugs");
    EXPECT_EQ(source.typed, "Slugs");
    EXPECT_EQ(Reaches(source.fromSources), (Pairs{{"Meters", "Feet"}, {"Meters", "Inches"}, {"Meters", "Yards"}}));

    const auto none = Refused<typednames::NoConversion>("C", "m/s");
    EXPECT_EQ(none.fromMeant, typednames::Names{"Celsius"});
    EXPECT_EQ(none.to, "m/s");
    EXPECT_EQ(Reaches(none.sources), (Pairs{{"Celsius", "Fahrenheit"}, {"Celsius", "Kelvin"}}));
    ASSERT_TRUE(none.otherCase.has_value());
    EXPECT_EQ(none.otherCase->shortName, "c");
    EXPECT_EQ(none.otherCase->name, "Speed of light");
    EXPECT_FALSE(Refused<typednames::NoConversion>("m", "mi").otherCase.has_value());

    const auto ambiguous = Refused<typednames::Ambiguous>("lb/in2", "inHg");
    EXPECT_EQ(ambiguous.pairs, (Pairs{{"Pounds per sq in", "Inches of mercury"}, {"PSI", "Inches of mercury"}}));
}

// A refused value, and a line that cannot be read, say what is at fault.
TEST_F(Refusals, ATypedLineSaysWhatIsAtFault) {
    using namespace typedconversion;
    const auto refusal = [this](const char* line) {
        auto found = Locate(line, names);
        EXPECT_TRUE(std::holds_alternative<Refusal>(found)) << line;
        return std::holds_alternative<Refusal>(found) ? std::get<Refusal>(std::move(found)) : Refusal{};
    };
    EXPECT_EQ(std::get<SplitError>(refusal("10 \"Pounds kg")), SplitError::QuoteNotClosed);
    EXPECT_EQ(std::get<SplitError>(refusal("10 \"lb\"kg")), SplitError::NoBlankAfterQuote);
    EXPECT_TRUE(std::holds_alternative<NothingTyped>(refusal(" # a comment")));
    EXPECT_EQ(std::get<TooManyFields>(refusal("1 2 3 4 5 6")).count, 6u);
    EXPECT_EQ(std::get<WordBetweenNames>(refusal("10 lb kg g")).word, "kg");
    EXPECT_TRUE(std::holds_alternative<typednames::Refusal>(refusal("10 lb ft")));

    struct ValueCase {
        const char* line;
        valuetext::ValueFault fault;
        const char* part;
        const char* number;
    };
    for (const auto& c : {ValueCase{"1,5 lb kg", valuetext::ValueFault::Comma, "", ""},
                          ValueCase{"5E+ lb kg", valuetext::ValueFault::ExponentWithoutDigits, "E", ""},
                          ValueCase{"12abc lb kg", valuetext::ValueFault::TextAfterNumber, "abc", "12"},
                          ValueCase{"-0 lb kg", valuetext::ValueFault::ZeroWithoutDigit, "", ""}}) {
        SCOPED_TRACE(c.line);
        const auto value = std::get<ValueRefused>(refusal(c.line));
        EXPECT_EQ(value.valueText, std::string(c.line).substr(0, std::string(c.line).find(' ')));
        EXPECT_EQ(value.why.fault, c.fault);
        EXPECT_EQ(value.why.part, c.part);
        EXPECT_EQ(value.why.number, c.number);
    }
}

// Shown is the text Quote puts in quotes, cut and escaped alike.
TEST(ShownText, IsWhatQuoteQuotes) {
    for (const std::string& text : {std::string("a\tb\xff"), std::string(valuetext::kQuoteLimit + 5, 'x')}) {
        EXPECT_EQ(valuetext::Quote(text), '"' + valuetext::Shown(text) + '"');
    }
    EXPECT_EQ(valuetext::Shown("a\tb\xff"), "a\\tb\\xff");
}

}  // namespace
