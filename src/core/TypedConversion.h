#pragma once
// A line a user types to reach a conversion, and where it leads: a unit
// ("psi", "knots", "Furlongs") or a whole conversion ("10 lb kg",
// "10 lb to kg", "-40 °C in °F"), names with blanks in double quotes as in a
// batch line. The names are found by the typed-name resolver, so a line
// leads where the command line would convert it. The window's Find Unit
// dialog reads its line here; the batch reader splits its lines here.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/TypedNames.h"
#include "core/ValueExplain.h"

namespace typedconversion {

using Fields = std::vector<std::string>;

// Splits `line` into `fields`: runs of characters up to a blank or tab, or
// a name in double quotes that may hold blanks; a field that begins with #
// starts a comment that runs to the line's end. None for a blank line or a
// comment. Why it cannot be split otherwise: a quote that is not closed, or
// a closing quote with something right after it.
enum class SplitError { QuoteNotClosed, NoBlankAfterQuote };
std::optional<SplitError> SplitFields(std::string_view line, Fields& fields);

// The category a source name is listed in, by group and category position;
// the first where several list it, nothing for a name no category lists.
struct Category {
    int group = -1;
    int category = -1;
};
std::optional<Category> CategoryOfSource(std::string_view source);

// Where a typed line leads: the category, the source, the target (empty for
// the source's first target) and the value text when one was typed.
struct Place {
    Category category;
    std::string source;
    std::string target;
    std::optional<std::string> valueText;
};

// Why a typed line leads nowhere, besides a split error and the resolver's
// refusal of a name or pair: a blank line, more than four fields, four
// fields whose third is no joining word, and a value that is no number.
struct NothingTyped {};
struct TooManyFields {
    std::size_t count = 0;
};
struct WordBetweenNames {
    std::string word;
};
struct ValueRefused {
    std::string valueText;
    valuetext::ValueRefusal why;
};
using Refusal =
    std::variant<SplitError, NothingTyped, TooManyFields, WordBetweenNames, ValueRefused, typednames::Refusal>;

// Reads `line` as [VALUE] FROM [[to|in] TO]. A unit that is only a target
// leads to the first source that reaches it, with it as the target. A
// custom unit leads to the *Custom* category, a catalogue unit to its own.
// Why not otherwise: the resolver's refusal of a name or pair that does not
// resolve, the value reader's of a value that is no number.
std::variant<Place, Refusal> Locate(std::string_view line, const typednames::Resolver& names);

}  // namespace typedconversion
