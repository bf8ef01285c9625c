#include "core/Catalogue.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/CatalogueData.h"
#include "core/NameIndex.h"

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

std::optional<UnitId> UnitNamed(std::string_view name) {
    const auto* row = index::FindRow(index::kUnits, name, [](const index::UnitRow& r) { return r.name; });
    if (!row) return std::nullopt;
    return static_cast<UnitId>(row->unit);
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

std::optional<PairInfo> FindPair(std::string_view source, std::string_view target) {
    const auto before = [](const index::PairRow& row, std::pair<std::string_view, std::string_view> key) {
        return std::pair{index::View(row.source), index::View(row.target)} < key;
    };
    const auto* row = std::lower_bound(index::kPairs.begin(), index::kPairs.end(), std::pair{source, target}, before);
    if (row == index::kPairs.end() || index::View(row->source) != source || index::View(row->target) != target) {
        return std::nullopt;
    }
    return PairInfo{kPairs[row->row].factor, row->byScales};
}

namespace {

std::vector<std::string> Listed(const index::Rows<index::Text>& names) {
    std::vector<std::string> listed;
    for (const auto name : names) listed.emplace_back(index::View(name));
    return listed;
}

}  // namespace

const std::vector<std::string>& AllSourceNames() {
    static const std::vector<std::string> names = Listed(index::kSourceNames);
    return names;
}

const std::vector<std::string>& AllTargetNames() {
    static const std::vector<std::string> names = Listed(index::kTargetNames);
    return names;
}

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

}  // namespace catalogue
