#include "core/TypedConversion.h"

#include <algorithm>
#include <cctype>

#include "core/Catalogue.h"
#include "core/NumberText.h"

namespace typedconversion {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// "to" and "in" join the two names of a conversion, in any case.
bool IsJoiningWord(std::string_view word) {
    if (word.size() != 2) return false;
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    const std::string folded{lower(word[0]), lower(word[1])};
    return folded == "to" || folded == "in";
}

bool IsCustomSource(std::string_view name, const typednames::Resolver& names) {
    const auto units = names.CustomUnits();
    return std::any_of(units.begin(), units.end(), [name](const customfile::Record* r) { return r->from == name; });
}

// The category a resolved source and target are shown in: the catalogue's
// when it holds the pair (or, with no target, lists the source), else
// *Custom*.
Category CategoryOf(const std::string& source, const std::string& target, const typednames::Resolver& names) {
    const auto listed = CategoryOfSource(source);
    const bool catalogues = target.empty() ? listed.has_value() : catalogue::FindPair(source, target).has_value();
    if (listed && (catalogues || !IsCustomSource(source, names))) return *listed;
    return {catalogue::kOtherGroup, catalogue::kCustomCategory};
}

}  // namespace

std::optional<SplitError> SplitFields(std::string_view line, Fields& fields) {
    fields.clear();
    std::size_t at = 0;
    while (at < line.size()) {
        if (IsBlank(line[at])) {
            ++at;
            continue;
        }
        if (line[at] == '#') break;
        if (line[at] == '"') {
            const auto close = line.find('"', at + 1);
            if (close == std::string_view::npos) return SplitError::QuoteNotClosed;
            if (close + 1 < line.size() && !IsBlank(line[close + 1])) return SplitError::NoBlankAfterQuote;
            fields.emplace_back(line.substr(at + 1, close - at - 1));
            at = close + 1;
            continue;
        }
        const std::size_t begin = at;
        while (at < line.size() && !IsBlank(line[at])) ++at;
        fields.emplace_back(line.substr(begin, at - begin));
    }
    return std::nullopt;
}

std::optional<Category> CategoryOfSource(std::string_view source) {
    for (int group = 0; group < catalogue::kGroupCount; ++group) {
        const int categories = static_cast<int>(catalogue::CategoryNames(group).size());
        for (int category = 0; category < categories; ++category) {
            if (catalogue::IsCustomCategory(group, category)) continue;
            const auto sources = catalogue::SourceNames(group, category);
            if (std::find(sources.begin(), sources.end(), source) != sources.end()) return Category{group, category};
        }
    }
    return std::nullopt;
}

std::variant<Place, Refusal> Locate(std::string_view line, const typednames::Resolver& names) {
    Fields fields;
    if (const auto refusal = SplitFields(line, fields)) return *refusal;
    const std::size_t count = fields.size();
    if (count == 0) return NothingTyped{};
    if (count > 4) return TooManyFields{count};
    // [VALUE] FROM [[to|in] TO]: two fields are a value and a unit when the
    // first reads as a number, three are a pair with a joining word when
    // the first does not.
    const bool firstIsNumber = numtext::ReadDouble(fields[0]).has_value();
    Place place;
    std::string_view from, to;
    if (count == 1) {
        from = fields[0];
    } else if (count == 2) {
        if (firstIsNumber) place.valueText = fields[0];
        from = fields[firstIsNumber ? 1 : 0];
        if (!firstIsNumber) to = fields[1];
    } else if (count == 3 && !firstIsNumber && IsJoiningWord(fields[1])) {
        from = fields[0];
        to = fields[2];
    } else {
        if (count == 4 && !IsJoiningWord(fields[2])) return WordBetweenNames{fields[2]};
        place.valueText = fields[0];
        from = fields[1];
        to = fields[count - 1];
    }
    if (place.valueText) {
        if (auto why = valuetext::WhyRefused(*place.valueText)) return ValueRefused{*place.valueText, std::move(*why)};
    }
    if (to.empty()) {
        auto unit = names.ResolveUnit(from);
        if (auto* refusal = std::get_if<typednames::UnknownName>(&unit)) {
            return typednames::Refusal(std::move(*refusal));
        }
        auto& found = std::get<typednames::Unit>(unit);
        place.source = std::move(found.source);
        place.target = std::move(found.target);
    } else {
        auto pair = names.Resolve(from, to);
        if (auto* refusal = std::get_if<typednames::Refusal>(&pair)) return std::move(*refusal);
        auto& found = std::get<typednames::Resolved>(pair);
        place.source = std::move(found.from);
        place.target = std::move(found.to);
    }
    place.category = CategoryOf(place.source, place.target, names);
    return place;
}

}  // namespace typedconversion
