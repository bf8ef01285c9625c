#include "core/Catalogue.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "core/CatalogueData.h"

namespace catalogue {
namespace {

using data::kCategories;
using data::kPairCount;
using data::kPairs;

const data::CategoryInfo* FindCategory(int group, int category) {
    for (const auto& info : kCategories) {
        if (info.group == group && info.position == category) return &info;
    }
    return nullptr;
}

Category Public(const data::CategoryInfo& info) {
    return {info.id, info.group, info.position, info.tabText, info.picture};
}

// Every catalogue name and its unit: the names of one spelling group share
// the id of the first of them met in the table of pairs.
class UnitTable {
public:
    UnitTable() {
        for (std::size_t i = 0; i < kPairCount; ++i) {
            Add(kPairs[i].source);
            Add(kPairs[i].target);
        }
    }
    std::optional<UnitId> Find(std::string_view name) const {
        const auto found = m_ids.find(name);
        if (found == m_ids.end()) return std::nullopt;
        return found->second;
    }

private:
    void Add(std::string_view name) {
        if (m_ids.count(name)) return;
        for (const auto spelling : Spellings(name)) {
            if (const auto known = m_ids.find(spelling); known != m_ids.end()) {
                m_ids.emplace(name, known->second);
                return;
            }
        }
        m_ids.emplace(name, static_cast<UnitId>(m_count++));
    }

    std::unordered_map<std::string_view, UnitId> m_ids;
    int m_count = 0;
};

const UnitTable& Units() {
    static const UnitTable units;
    return units;
}

void SortAndDedupe(std::vector<std::string>& names) {
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return NameLessNoCase(a, b); });
    names.erase(std::unique(names.begin(), names.end()), names.end());
}

}  // namespace

const std::vector<Category>& Categories() {
    static const std::vector<Category> categories = [] {
        std::vector<Category> all;
        for (const auto& info : kCategories) all.push_back(Public(info));
        return all;
    }();
    return categories;
}

std::optional<Category> CategoryAt(int group, int position) {
    const data::CategoryInfo* info = FindCategory(group, position);
    if (!info) return std::nullopt;
    return Public(*info);
}

std::optional<UnitId> UnitNamed(std::string_view name) { return Units().Find(name); }

std::optional<TempScale> TempScaleOf(UnitId unit) {
    for (const auto& row : data::kTempScales) {
        if (UnitNamed(row.name) == unit) return row.scale;
    }
    return std::nullopt;
}

const std::vector<std::string_view>& GroupNames() {
    static const std::vector<std::string_view> names(std::begin(data::kGroupNames), std::end(data::kGroupNames));
    return names;
}

std::vector<std::string_view> CategoryNames(int group) {
    std::vector<std::string_view> names;
    for (const auto& info : kCategories) {
        if (info.group == group) names.emplace_back(info.tabText);
    }
    return names;
}

bool IsCustomCategory(int group, int category) { return group == kOtherGroup && category == kCustomCategory; }

bool IsTempCategory(int group, int category) { return group == kOtherGroup && category == kTempCategory; }

std::vector<std::string> SourceNames(int group, int category) {
    std::vector<std::string> names;
    const data::CategoryInfo* info = FindCategory(group, category);
    if (!info) return names;
    if (info->id == CategoryId::Custom) {
        names.emplace_back(kNewEntry);
        return names;
    }
    for (std::size_t i = 0; i < kPairCount; ++i) {
        if (kPairs[i].category == info->id) names.emplace_back(kPairs[i].source);
    }
    SortAndDedupe(names);
    return names;
}

std::vector<std::string> TargetNames(std::string_view source) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < kPairCount; ++i) {
        if (source == kPairs[i].source) names.emplace_back(kPairs[i].target);
    }
    SortAndDedupe(names);
    return names;
}

namespace {

// The pairs by source name, with the positions a conversion by formula needs.
class PairIndex {
public:
    PairIndex() {
        for (const auto& info : kCategories) {
            const auto sources = SourceNames(info.group, info.position);
            for (const auto& source : sources) {
                if (info.id == CategoryId::Custom) break;
                const auto targets = TargetNames(source);
                auto& row = m_pairs[source];
                for (const auto& target : targets) {
                    PairInfo pair;
                    pair.factor = LookupFactor(source, target);
                    if (info.id == CategoryId::Temp) {
                        // Only Temp's units have scales; no other pair looks.
                        const auto from = TempScaleOf(*UnitNamed(source));
                        const auto to = TempScaleOf(*UnitNamed(target));
                        pair.byFormula = from && to;
                        if (pair.byFormula) {
                            pair.from = *from;
                            pair.to = *to;
                        }
                    }
                    row.emplace(target, pair);
                }
                m_sources.push_back(source);
                for (const auto& target : targets) m_targets.push_back(target);
            }
        }
        SortAndDedupe(m_sources);
        SortAndDedupe(m_targets);
    }

    std::optional<PairInfo> Find(std::string_view source, std::string_view target) const {
        const auto row = m_pairs.find(std::string(source));
        if (row == m_pairs.end()) return std::nullopt;
        const auto pair = row->second.find(std::string(target));
        if (pair == row->second.end()) return std::nullopt;
        return pair->second;
    }
    const std::vector<std::string>& Sources() const { return m_sources; }
    const std::vector<std::string>& Targets() const { return m_targets; }

private:
    std::unordered_map<std::string, std::unordered_map<std::string, PairInfo>> m_pairs;
    std::vector<std::string> m_sources;
    std::vector<std::string> m_targets;
};

const PairIndex& Index() {
    static const PairIndex index;
    return index;
}

}  // namespace

std::optional<PairInfo> FindPair(std::string_view source, std::string_view target) {
    return Index().Find(source, target);
}

const std::vector<std::string>& AllSourceNames() { return Index().Sources(); }

const std::vector<std::string>& AllTargetNames() { return Index().Targets(); }

std::vector<std::string_view> ShortNames(std::string_view name) {
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < data::kShortNameCount; ++i) {
        if (name != data::kShortNames[i].name) continue;
        std::string_view list = data::kShortNames[i].shortNames;
        while (!list.empty()) {
            const auto blank = list.find(' ');
            if (blank != 0) names.push_back(list.substr(0, blank));
            if (blank == std::string_view::npos) break;
            list.remove_prefix(blank + 1);
        }
    }
    return names;
}

std::vector<std::string_view> NamesWithShortNames() {
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < data::kShortNameCount; ++i) names.emplace_back(data::kShortNames[i].name);
    return names;
}

std::vector<std::vector<std::string_view>> SpellingGroups() {
    std::vector<std::vector<std::string_view>> groups;
    for (std::size_t i = 0; i < data::kSpellingGroupCount; ++i) {
        auto& group = groups.emplace_back();
        for (const char* name : data::kSpellings[i]) {
            if (name) group.emplace_back(name);
        }
    }
    return groups;
}

std::vector<std::string_view> Spellings(std::string_view name) {
    for (std::size_t i = 0; i < data::kSpellingGroupCount; ++i) {
        const auto& row = data::kSpellings[i];
        if (std::any_of(std::begin(row), std::end(row), [name](const char* n) { return n && name == n; })) {
            std::vector<std::string_view> group;
            for (const char* n : row) {
                if (n) group.emplace_back(n);
            }
            return group;
        }
    }
    return {};
}

double LookupFactor(std::string_view source, std::string_view target) {
    for (std::size_t i = 0; i < kPairCount; ++i) {
        if (source == kPairs[i].source && target == kPairs[i].target) return kPairs[i].factor;
    }
    return 0.0;
}

}  // namespace catalogue
