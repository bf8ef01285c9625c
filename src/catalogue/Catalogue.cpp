/*
 * Answers what the built-in tables hold, by scanning them afresh at each call. A group and a tab
 * position lead to a category's id, the id to its source names, a source name to its targets, and
 * the two names together to a factor. A position or name the tables lack gives an empty list or a
 * factor of 0, not an error.
 */
#include "catalogue/Catalogue.h"

#include <algorithm>

#include "catalogue/CatalogueData.h"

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
    // The sort comes first because unique drops only neighbours. It compares exactly, so two names
    // that differ only in case both stay.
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
    // The custom category takes nothing from the pair table: its list holds the one fixed entry.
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
        // The match is exact and looks at no category, so a source name listed under two
        // categories gets the targets of both.
        if (source == kPairs[i].source) names.emplace_back(kPairs[i].target);
    }
    SortAndDedupe(names);
    return names;
}

double LookupFactor(std::string_view source, std::string_view target) {
    for (std::size_t i = 0; i < kPairCount; ++i) {
        if (source == kPairs[i].source && target == kPairs[i].target) return kPairs[i].factor;
    }
    // No pair has these names in this direction; the reverse pair is not tried.
    return 0.0;
}

}  // namespace catalogue
