#pragma once
// The unit names people type on the command line, and what they stand for.
// An exact name, fixed or custom, always wins. Otherwise a name of the
// catalogue is found, in this order, by its name ignoring case ("pounds"),
// by the singular of a plural name ("pound", "foot") and by a short name of
// the catalogue's table, as written ("lb", "psi", "mg"; "Mg" is another
// unit). A name the catalogue spells another way in the other place
// ("Miles per hour" as a source, where the sources say "Miles per hr")
// finds the spelling of its place. Custom units match exactly, as their
// file writes them. When none of these forms a conversion with the other
// name given, the other spellings of the same unit are tried last.
//
// A typed name may stand for several names ("psi" for "PSI" and "Pounds per
// sq in"): the pair that forms a conversion with the other name given is
// taken, trying the source's ways of matching first, then the target's; when
// more than one pair would, the names are refused as ambiguous. A refusal
// says what would have worked: the closest names for a name that is none,
// the sources of a name that is only a target, the targets of a source. The
// window knows nothing of this: it shows and keeps the catalogue's names
// only.

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "core/Calculation.h"
#include "core/CustomUnitFile.h"

namespace typednames {

// A pair of names resolved to a conversion.
struct Resolved {
    std::string from;
    std::string to;
    calculation::Conversion conversion;
};

// A typed name resolved to one unit as a source: the source name, and the
// target name when the unit is only a target (empty otherwise).
struct Unit {
    std::string source;
    std::string target;
};

class Resolver {
public:
    // `custom` as the custom unit file gave it, in file order.
    explicit Resolver(std::vector<customfile::Record> custom);

    // The conversion two typed names stand for, or why there is none: one
    // line, such as "unknown unit "Furlong"; did you mean "Furlongs", ...?".
    std::variant<Resolved, std::string> Resolve(std::string_view from, std::string_view to) const;

    // The unit one typed name stands for, as the first source it matches;
    // a name that is only a target gives the first source that reaches it,
    // in list order, with that target. An unknown name gives why.
    std::variant<Unit, std::string> ResolveUnit(std::string_view name) const;

    // Every name a typed name may be, each once: the catalogue's names,
    // their short names, and the custom from and to names.
    std::vector<std::string> AllNames() const;

    // The targets a typed source name converts to, in whichever way it
    // matches; none for an unknown name.
    std::vector<std::string> TargetsFrom(std::string_view from) const;

    // Each custom from name once, in list order, with its first record.
    std::vector<const customfile::Record*> CustomUnits() const;

private:
    using Names = std::vector<std::string>;
    // How typed names are found in one role, source or target. Each map
    // gives the names of this role, also for a key that comes from another
    // spelling of the unit.
    struct Role {
        std::unordered_set<std::string> exact;
        std::unordered_map<std::string, Names> folded;
        std::unordered_map<std::string, Names> singular;
        std::unordered_map<std::string, Names> shortName;
        // The other spellings of each name's unit in this role.
        std::unordered_map<std::string, Names> sameUnit;
    };
    // A name a misspelt name may have meant: its text folded to lower case,
    // as a refusal shows it ("Feet", or "mg" (Milligrams)), and how often
    // each character occurs in it, for a quick first sieve.
    struct Suggestion {
        std::string folded;
        std::string shown;
        std::array<unsigned char, 32> counts;
    };
    // How many pairs Resolve remembers; more distinct pairs are resolved
    // each time.
    static constexpr std::size_t kMaxRemembered = 4096;
    void AddFixed(Role& role, const std::string& name, const Names& inRole);
    // The candidate names of `typed`, one list for each way of matching that
    // found any, in the order they are tried.
    std::vector<Names> Candidates(std::string_view typed, const Role& role) const;
    // The targets a source offers, and the sources that reach a target,
    // fixed and custom.
    Names TargetsOf(const std::string& source) const;
    Names SourcesOf(const std::string& target) const;
    std::variant<Resolved, std::string> ResolveAnew(std::string_view from, std::string_view to) const;
    void MakeSuggestions() const;
    std::string UnknownName(std::string_view name) const;
    std::string OnlyATarget(std::string_view from, const Names& targets) const;
    std::string OnlyASource(std::string_view to, const Names& names, const Names& sources) const;
    std::string NoConversion(std::string_view from, const Names& sources, std::string_view to,
                             const Names& targets) const;
    // "; did you mean "c" (Speed of light)?" when `typed` is a short name in
    // another case that would form a conversion; empty otherwise.
    std::string OtherCaseHint(std::string_view typed, bool asSource, const Names& partners) const;

    std::vector<customfile::Record> m_custom;
    Role m_sources;
    Role m_targets;
    // Short names by their text folded to lower case, as written, and the
    // names to suggest; made by MakeSuggestions.
    mutable std::unordered_map<std::string, Names> m_shortNameCases;
    mutable std::vector<Suggestion> m_suggestions;
    mutable std::unordered_map<std::string, std::variant<Resolved, std::string>> m_resolved;
};

}  // namespace typednames
