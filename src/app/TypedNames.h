#pragma once
// The unit names people type on the command line, and what they stand for.
// An exact name, fixed or custom, always wins. Otherwise a name of the
// catalogue is found, in this order, by its name ignoring case ("pounds"),
// by the singular of a plural name ("pound", "foot"), by a short name of
// the catalogue's table ("lb", "psi"), and by a short name ignoring case
// ("KM/H"). Custom units match exactly, as their file writes them. When
// none of these forms a conversion with the other name given, the other
// names of the same quantity are tried last: the catalogue names some
// quantities twice ("Atmospheres" and "Atomospheres"), and the short-name
// table tells which.
//
// A typed name may stand for several names ("psi" for "PSI" and "Pounds per
// sq in"): the pair that forms a conversion with the other name given is
// taken, trying the source's ways of matching first, then the target's; when
// more than one pair would, the names are refused as ambiguous. The window
// knows nothing of this: it shows and keeps the catalogue's names only.

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "custom/CustomUnitFile.h"
#include "main/Calculation.h"

namespace typednames {

// A pair of names resolved to a conversion.
struct Resolved {
    std::string from;
    std::string to;
    calculation::Conversion conversion;
};

class Resolver {
public:
    // `custom` as the custom unit file gave it, in file order.
    explicit Resolver(std::vector<customfile::Record> custom);

    // The conversion two typed names stand for, or why there is none: one
    // line, such as "unknown unit "Furlong"; did you mean "Furlongs", ...?".
    std::variant<Resolved, std::string> Resolve(std::string_view from, std::string_view to) const;

    // The targets a typed source name converts to, in whichever way it
    // matches; none for an unknown name.
    std::vector<std::string> TargetsFrom(std::string_view from) const;

    // Each custom from name once, in list order, with its first record.
    std::vector<const customfile::Record*> CustomUnits() const;

private:
    using Names = std::vector<std::string>;
    // How typed names are found in one role, source or target.
    struct Role {
        std::unordered_set<std::string> exact;
        std::unordered_map<std::string, Names> folded;
        std::unordered_map<std::string, Names> singular;
        std::unordered_map<std::string, Names> shortName;
        std::unordered_map<std::string, Names> foldedShortName;
        // The other names of each name's quantity: those sharing a short name.
        std::unordered_map<std::string, Names> sameQuantity;
    };
    // How many pairs Resolve remembers; more distinct pairs are resolved
    // each time.
    static constexpr std::size_t kMaxRemembered = 4096;
    static void AddFixed(Role& role, const std::string& name);
    // The candidate names of `typed`, one list for each way of matching that
    // found any, in the order they are tried.
    std::vector<Names> Candidates(std::string_view typed, const Role& role) const;
    // The targets a source offers, fixed and custom.
    Names TargetsOf(const std::string& source) const;
    std::variant<Resolved, std::string> ResolveAnew(std::string_view from, std::string_view to) const;
    std::string NoConversion(std::string_view from, const Names& sources, std::string_view to) const;

    std::vector<customfile::Record> m_custom;
    Role m_sources;
    Role m_targets;
    mutable std::unordered_map<std::string, std::variant<Resolved, std::string>> m_resolved;
};

}  // namespace typednames
