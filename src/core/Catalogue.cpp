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

void SortAndDedupe(std::vector<std::string>& names) {
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return NameLessNoCase(a, b); });
    names.erase(std::unique(names.begin(), names.end()), names.end());
}

}  // namespace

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

bool IsCustomCategory(int group, int category) {
    return group == kOtherGroup && category == kCustomCategory;
}

bool IsTempCategory(int group, int category) {
    return group == kOtherGroup && category == kTempCategory;
}

std::vector<std::string> SourceNames(int group, int category) {
    std::vector<std::string> names;
    const data::CategoryInfo* info = FindCategory(group, category);
    if (!info) return names;
    if (info->id == data::Custom) {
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
            for (std::size_t s = 0; s < sources.size(); ++s) {
                if (info.id == data::Custom) break;
                const auto targets = TargetNames(sources[s]);
                auto& row = m_pairs[sources[s]];
                for (std::size_t t = 0; t < targets.size(); ++t) {
                    PairInfo pair;
                    pair.factor = LookupFactor(sources[s], targets[t]);
                    if (info.id == data::Temp) {
                        pair.byFormula = true;
                        pair.sourcePosition = static_cast<int>(s);
                        pair.targetPosition = static_cast<int>(t);
                    }
                    row.emplace(targets[t], pair);
                }
                m_sources.push_back(sources[s]);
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
