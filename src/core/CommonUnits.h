#pragma once
// The units people type that the window's catalogue lacks (SI prefixes of
// the metre, gram, litre, pascal, joule, watt and newton, and the common
// units of the same quantities), more names for units the catalogue has
// (British spellings, "Pascals" for "Pa"), and the names that stand for
// several units at once. The command line and Find Unit convert with them
// by their definitions; the window's lists never show them.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core/UnitDefinitions.h"

namespace commonunits {

// A unit beside the catalogue's: its name as shown (plural, as the
// catalogue writes its names), its other names and its symbols, each list
// separated by '|', its kind and its size in SI terms.
struct Unit {
    std::string_view name;
    std::string_view otherNames;
    std::string_view symbols;
    kinds::Kind kind;
    double inSi;
};

// More names and symbols for a unit of the catalogue, by one of its
// catalogue names.
struct MoreNames {
    std::string_view catalogueName;
    std::string_view otherNames;
    std::string_view symbols;
};

// A name that stands for several units ("ton"), which a pair names must
// settle: the units' names, separated by '|'.
struct AmbiguousName {
    std::string_view name;
    std::string_view units;
};

extern const Unit kUnits[];
extern const std::size_t kUnitCount;
extern const MoreNames kMoreNames[];
extern const std::size_t kMoreNamesCount;
extern const AmbiguousName kAmbiguousNames[];
extern const std::size_t kAmbiguousNameCount;

// The items of a list separated by '|'.
inline std::vector<std::string_view> Items(std::string_view list) {
    std::vector<std::string_view> items;
    while (!list.empty()) {
        const auto bar = list.find('|');
        items.push_back(list.substr(0, bar));
        if (bar == std::string_view::npos) break;
        list.remove_prefix(bar + 1);
    }
    return items;
}

// The unit of this table named `name` exactly; null for none.
const Unit* Find(std::string_view name);

// The definition of a unit of the catalogue or of this table, by a name
// either gives it exactly; nothing for any other name.
std::optional<catalogue::Definition> DefinitionOfName(std::string_view name);

// The symbols this table gives a unit, its own or one of the catalogue's
// by any of its catalogue names.
std::vector<std::string_view> SymbolsOf(std::string_view name);

}  // namespace commonunits
