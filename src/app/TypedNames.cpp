/*
 * Turns typed unit names into a pair the calculation core can convert, or into a one-line error.
 * The constructor indexes the catalogue's and the custom names once per role, source and target. A
 * lookup then gathers candidate names in levels, from the closest way of matching to the loosest,
 * and tries source levels against target levels until one combination yields a conversion.
 * Results, errors included, are kept in a cache that const calls also write, so threads sharing
 * one Resolver need their own lock. The listing methods use the same indexes and the same custom
 * records.
 */
#include "app/TypedNames.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "app/ValueExplain.h"
#include "catalogue/Catalogue.h"

namespace typednames {
namespace {

using valuetext::Quote;

// How many close names an error about an unknown name offers.
constexpr std::size_t kSuggestions = 3;
// Counted in bytes: a name of 64 still gets suggestions, one of 65 gets none.
constexpr std::size_t kLongestLikeAName = 64;

std::string Folded(std::string_view text) {
    std::string folded(text);
    // tolower is undefined for negative values other than EOF, and a plain char above 127 may be
    // negative, hence the cast first.
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

// Edit distance ignoring ASCII case.
std::size_t Distance(std::string_view a, std::string_view b) {
    // One row of the edit-distance table is kept instead of the whole table. After round i, row[j]
    // is the cost of turning the first i characters of x into the first j of y. "Furlong" against
    // "furlongs" gives 1, the added s.
    const std::string x = Folded(a), y = Folded(b);
    std::vector<std::size_t> row(y.size() + 1);
    // Reaching j characters from an empty text takes j insertions.
    for (std::size_t j = 0; j <= y.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= x.size(); ++i) {
        // diagonal carries the previous round's row[j - 1], which the inner loop has already
        // overwritten by the time it is needed.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= y.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[y.size()];
}

// lastJoin goes before the last name only: three names joined with " or " read "a", "b" or "c",
// and a single name has no join at all.
std::string QuotedList(const std::vector<std::string>& names, std::string_view lastJoin = ", ") {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) list += i + 1 == names.size() ? lastJoin : std::string_view(", ");
        list += Quote(names[i]);
    }
    return list;
}

// The linear search keeps names in the order they were first added, which the suggestions and the
// error messages rely on.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// "unknown unit "Furlong"; did you mean "Furlongs", ...?" for a name not
// among `known`: the closest names first, in the order of `known` among
// equally close ones.
std::string UnknownName(std::string_view name, std::vector<std::string> known) {
    // No unit name comes near this long; a longer text is no misspelling,
    // and measuring its distance to every name would only cost time.
    if (name.size() > kLongestLikeAName) known.clear();
    std::stable_sort(known.begin(), known.end(), [name](const std::string& a, const std::string& b) {
        return Distance(name, a) < Distance(name, b);
    });
    if (known.size() > kSuggestions) known.resize(kSuggestions);
    std::string message = "unknown unit " + Quote(name);
    if (known.empty()) return message;
    message += "; did you mean " + QuotedList(known, " or ") + "?";
    // Only a custom name can be this close and still not match.
    if (Distance(name, known.front()) == 0) message += " Custom units match exactly, case included.";
    return message;
}

// A slash does not end a word, so "miles/hour" is one word and, ending in r, yields no singular.
bool IsWordEnd(char c) { return c == ' ' || c == '-' || c == ','; }

// The singular of one folded word, or nothing when it reads as no plural.
std::optional<std::string> SingularWord(std::string_view word) {
    if (word == "feet") return std::string("foot");
    // The length test leaves short symbols such as "ms" alone.
    if (word.size() < 3 || word.back() != 's') return std::nullopt;
    const std::string_view stem = word.substr(0, word.size() - 1);
    if (stem.back() == 's' || stem.back() == 'u') return std::nullopt;  // "Celsius", "glass"
    // These plurals add "es", so two characters go: "inches" becomes "inch", where dropping only
    // the s would give "inche".
    for (const std::string_view ending : {"ches", "shes", "xes", "sses"}) {
        if (word.size() > ending.size() && word.substr(word.size() - ending.size()) == ending) {
            return std::string(word.substr(0, word.size() - 2));
        }
    }
    return std::string(stem);
}

// The singular forms of a folded name: each plural word made singular in
// turn ("pound per sq in", "cubic foot"), and all of them at once.
std::vector<std::string> Singulars(const std::string& name) {
    struct Word {
        std::size_t begin, end;
        std::string singular;
    };
    std::vector<Word> plurals;
    for (std::size_t begin = 0; begin < name.size();) {
        std::size_t end = begin;
        while (end < name.size() && !IsWordEnd(name[end])) ++end;
        // Two separators in a row give an empty word, which SingularWord turns down for its
        // length.
        if (const auto singular = SingularWord(std::string_view(name).substr(begin, end - begin))) {
            plurals.push_back({begin, end, *singular});
        }
        begin = end + 1;
    }
    // Copies the name with the given words swapped for their singulars. The words must be in
    // ascending order, because the text between them is copied from where the last one ended. For
    // "cubic feet", the word at 6 to 10 gives "cubic " and then "foot".
    const auto replaced = [&name](const std::vector<Word>& words) {
        std::string result;
        std::size_t at = 0;
        for (const auto& word : words) {
            result.append(name, at, word.begin - at).append(word.singular);
            at = word.end;
        }
        return result.append(name, at, std::string::npos);
    };
    std::vector<std::string> forms;
    // "feet-pounds" yields "foot-pounds" and "feet-pound" here, then "foot-pound" from the line
    // below.
    for (const auto& word : plurals) AddOnce(forms, replaced({word}));
    if (plurals.size() > 1) AddOnce(forms, replaced(plurals));
    return forms;
}

// Several names may share a key; this is how one typed text comes to stand for more than one name.
void AddTo(std::unordered_map<std::string, std::vector<std::string>>& map, const std::string& key,
           const std::string& name) {
    AddOnce(map[key], name);
}

}  // namespace

// The order matters: the same-quantity lists are built from the short-name maps, so the fixed
// names must be indexed first. Custom names enter only the exact sets, which is why no looser way
// of matching finds them.
Resolver::Resolver(std::vector<customfile::Record> custom) : m_custom(std::move(custom)) {
    for (const auto& name : catalogue::AllSourceNames()) AddFixed(m_sources, name);
    for (const auto& name : catalogue::AllTargetNames()) AddFixed(m_targets, name);
    for (Role* role : {&m_sources, &m_targets}) {
        for (const auto& [shortName, names] : role->shortName) {
            // Each name sharing a short name lists the others: if "psi" leads to "PSI" and "Pounds
            // per sq in", each gets the other. A short name with a single owner adds nothing.
            for (const auto& name : names) {
                for (const auto& other : names) {
                    if (other != name) AddOnce(role->sameQuantity[name], other);
                }
            }
        }
    }
    for (const auto& record : m_custom) {
        m_sources.exact.insert(record.from);
        m_targets.exact.insert(record.to);
    }
}

// Every key but the exact one and the plain short name is stored folded, so Candidates must fold
// the typed text the same way.
void Resolver::AddFixed(Role& role, const std::string& name) {
    role.exact.insert(name);
    const std::string folded = Folded(name);
    AddTo(role.folded, folded, name);
    for (const auto& singular : Singulars(folded)) AddTo(role.singular, singular, name);
    for (const auto shortName : catalogue::ShortNames(name)) {
        AddTo(role.shortName, std::string(shortName), name);
        AddTo(role.foldedShortName, Folded(shortName), name);
    }
}

// An exact match skips the four looser maps, leaving the name itself and then the other names of
// its quantity. An unknown name gives an empty list, since the last level grows only out of names
// already found.
std::vector<Resolver::Names> Resolver::Candidates(std::string_view typed, const Role& role) const {
    const std::string name(typed);
    std::vector<Names> levels;
    if (role.exact.count(name) > 0) {
        levels.push_back({name});
    } else {
        const std::string folded = Folded(typed);
        // The pairs hold pointers so that the maps are not copied, and their order is the order of
        // the levels.
        for (const auto& [map, key] : {std::pair{&role.folded, &folded}, std::pair{&role.singular, &folded},
                                       std::pair{&role.shortName, &name},
                                       std::pair{&role.foldedShortName, &folded}}) {
            const auto found = map->find(*key);
            if (found != map->end()) levels.push_back(found->second);
        }
    }
    // Last, the other names of the same quantity ("Atomospheres" for
    // "Atmospheres"): those that share a short name with a name found.
    Names found, others;
    for (const auto& level : levels) {
        for (const auto& candidate : level) AddOnce(found, candidate);
    }
    for (const auto& candidate : found) {
        const auto same = role.sameQuantity.find(candidate);
        if (same == role.sameQuantity.end()) continue;
        for (const auto& other : same->second) {
            if (std::find(found.begin(), found.end(), other) == found.end()) AddOnce(others, other);
        }
    }
    if (!others.empty()) levels.push_back(std::move(others));
    return levels;
}

// A fixed source may have a custom record too; its target is appended after the catalogue's unless
// already listed.
Resolver::Names Resolver::TargetsOf(const std::string& source) const {
    Names targets = catalogue::TargetNames(source);
    const auto record = std::find_if(m_custom.begin(), m_custom.end(),
                                     [&source](const customfile::Record& r) { return r.from == source; });
    if (record != m_custom.end()) AddOnce(targets, record->to);
    return targets;
}

// The names the typed text was taken for are shown in brackets, unless it stood for just itself.
// Each of them then lists its targets, so the user can choose one that works.
std::string Resolver::NoConversion(std::string_view from, const Names& sources, std::string_view to) const {
    const bool asTyped = sources.size() == 1 && sources.front() == from;
    std::string message = "no conversion from " + Quote(from);
    if (!asTyped) message += " (" + QuotedList(sources, " or ") + ")";
    message += " to " + Quote(to);
    for (const auto& source : sources) message += "; " + Quote(source) + " converts to " + QuotedList(TargetsOf(source));
    return message;
}

std::variant<Resolved, std::string> Resolver::Resolve(std::string_view from, std::string_view to) const {
    // A batch names the same few pairs again and again.
    std::string key = std::to_string(from.size());
    // The length in front keeps pairs apart that would run together: "a" and "bc" give "1:abc",
    // "ab" and "c" give "2:abc".
    key.append(1, ':').append(from).append(to);
    if (const auto cached = m_resolved.find(key); cached != m_resolved.end()) return cached->second;
    auto result = ResolveAnew(from, to);
    // A full cache drops nothing; new pairs are then simply resolved on each call.
    if (m_resolved.size() < kMaxRemembered) m_resolved.emplace(std::move(key), result);
    return result;
}

// Only an unknown source is reported as unknown. An unknown target has no levels, so the loops
// find nothing and the message lists what the source converts to instead.
std::variant<Resolved, std::string> Resolver::ResolveAnew(std::string_view from, std::string_view to) const {
    const auto sourceLevels = Candidates(from, m_sources);
    if (sourceLevels.empty()) {
        Names known = catalogue::AllSourceNames();
        for (const auto& record : m_custom) AddOnce(known, record.from);
        return UnknownName(from, known);
    }
    const auto targetLevels = Candidates(to, m_targets);
    for (const auto& sources : sourceLevels) {
        for (const auto& targets : targetLevels) {
            // Every pair of this level combination is tried before deciding, as stopping at the
            // first hit would hide an ambiguity. Any hit ends the search: two sources that both
            // convert to one target are refused, even if a later level would give a single pair.
            std::vector<Resolved> found;
            for (const auto& source : sources) {
                for (const auto& target : targets) {
                    if (const auto conversion = calculation::FindConversion(source, target, m_custom)) {
                        found.push_back({source, target, *conversion});
                    }
                }
            }
            if (found.size() == 1) return found.front();
            if (found.size() > 1) {
                std::string message = Quote(from) + " to " + Quote(to) + " is ambiguous: it may be ";
                for (std::size_t i = 0; i < found.size(); ++i) {
                    if (i > 0) message += i + 1 == found.size() ? " or " : ", ";
                    message += Quote(found[i].from) + " to " + Quote(found[i].to);
                }
                return message + "; give a full name";
            }
        }
    }
    Names sources;
    for (const auto& level : sourceLevels) {
        for (const auto& source : level) AddOnce(sources, source);
    }
    return NoConversion(from, sources, to);
}

// Targets of the closest matches come first, and one shared by several sources appears once.
std::vector<std::string> Resolver::TargetsFrom(std::string_view from) const {
    Names targets;
    for (const auto& level : Candidates(from, m_sources)) {
        for (const auto& source : level) {
            for (const auto& target : TargetsOf(source)) AddOnce(targets, target);
        }
    }
    return targets;
}

// The pointers lead into m_custom, so they are valid only as long as this Resolver is.
std::vector<const customfile::Record*> Resolver::CustomUnits() const {
    std::vector<const customfile::Record*> units;
    for (const auto& record : m_custom) {
        const bool seen = std::any_of(units.begin(), units.end(),
                                      [&record](const customfile::Record* r) { return r->from == record.from; });
        if (!seen) units.push_back(&record);
    }
    // The stable sort leaves names that compare equal without case in file order.
    std::stable_sort(units.begin(), units.end(), [](const customfile::Record* a, const customfile::Record* b) {
        return catalogue::NameLessNoCase(a->from, b->from);
    });
    return units;
}

}  // namespace typednames
