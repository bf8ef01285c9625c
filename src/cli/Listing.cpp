#include "cli/Listing.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "cli/Arguments.h"
#include "cli/DataFiles.h"
#include "core/Catalogue.h"
#include "core/NumberText.h"
#include "core/TypedNames.h"
#include "core/ValueExplain.h"

namespace listing {
namespace {

using commandline::Finish;

// A category with the positions the window's tab rows give it.
struct Category {
    int group;
    int category;
    std::string name;
};

std::vector<Category> AllCategories() {
    std::vector<Category> categories;
    for (int group = 0; group < static_cast<int>(catalogue::GroupNames().size()); ++group) {
        int position = 0;
        for (const auto name : catalogue::CategoryNames(group)) {
            categories.push_back({group, position++, std::string(name)});
        }
    }
    return categories;
}

// Whether `typed` names the category `name`: in any case, and "*Custom*"
// also without its asterisks ("custom").
bool NamesCategory(std::string_view typed, std::string_view name) {
    const auto same = [](std::string_view a, std::string_view b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
        });
    };
    if (same(typed, name)) return true;
    return name.size() > 2 && name.front() == '*' && name.back() == '*' && same(typed, name.substr(1, name.size() - 2));
}

// "\tlb lbs" for a name with short names; nothing for one without.
std::string ShortNameColumn(std::string_view name) {
    std::string column;
    for (const auto shortName : catalogue::ShortNames(name)) {
        column += column.empty() ? '\t' : ' ';
        column += shortName;
    }
    return column;
}

// Each custom name once, in list order, with the target the window offers
// for it: that of its first record.
void ListCustom(std::ostream& out, const std::string& folder) {
    const typednames::Resolver names(datafiles::ReadCustomUnits(folder));
    for (const customfile::Record* record : names.CustomUnits()) {
        out << record->from << '\n' << '\t' << record->to << '\t' << numtext::FormatDouble(record->factor) << '\n';
    }
}

}  // namespace

int Categories(const commandline::Streams& streams, const std::optional<std::string>& categoryName,
               const std::string& folder) {
    std::ostream& out = streams.out;
    if (!categoryName) {
        for (int group = 0; group < static_cast<int>(catalogue::GroupNames().size()); ++group) {
            out << catalogue::GroupNames()[group] << '\n';
            for (const auto name : catalogue::CategoryNames(group)) out << '\t' << name << '\n';
        }
        return Finish(streams);
    }
    const auto categories = AllCategories();
    const auto category = std::find_if(categories.begin(), categories.end(),
                                       [&](const Category& c) { return NamesCategory(*categoryName, c.name); });
    if (category == categories.end()) {
        std::string names;
        for (const auto& c : categories) names += (names.empty() ? "" : ", ") + valuetext::Quote(c.name);
        return commandline::Refuse(
            streams, "unknown category " + valuetext::Quote(*categoryName) + "; the categories are " + names);
    }
    if (catalogue::IsCustomCategory(category->group, category->category)) {
        ListCustom(out, folder);
        return Finish(streams);
    }
    const bool temp = catalogue::IsTempCategory(category->group, category->category);
    for (const auto& source : catalogue::SourceNames(category->group, category->category)) {
        out << source << ShortNameColumn(source) << '\n';
        for (const auto& target : catalogue::TargetNames(source)) {
            out << '\t' << target << '\t'
                << (temp ? std::string("by formula") : numtext::FormatDouble(catalogue::LookupFactor(source, target)))
                << ShortNameColumn(target) << '\n';
        }
    }
    return Finish(streams);
}

int Names(const commandline::Streams& streams, const std::optional<std::string>& from, const std::string& folder) {
    std::vector<std::string> names;
    const auto add = [&names](std::string_view name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
    };
    if (from) {
        const typednames::Resolver resolver(datafiles::ReadCustomUnits(folder));
        for (const auto& target : resolver.TargetsFrom(*from)) {
            add(target);
            for (const auto shortName : catalogue::ShortNames(target)) add(shortName);
        }
    } else {
        names = catalogue::AllSourceNames();
        for (const auto& name : catalogue::AllTargetNames()) add(name);
        for (const auto name : catalogue::NamesWithShortNames()) {
            for (const auto shortName : catalogue::ShortNames(name)) add(shortName);
        }
        for (const auto& record : datafiles::ReadCustomUnits(folder)) {
            add(record.from);
            add(record.to);
        }
    }
    for (const auto& name : names) streams.out << name << '\n';
    return Finish(streams);
}

int Options(const commandline::Streams& streams) {
    for (const auto& option : arguments::Options()) {
        if (!option.Hidden()) streams.out << "--" << option.name << '\n';
    }
    return Finish(streams);
}

}  // namespace listing
