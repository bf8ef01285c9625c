#pragma once
// The catalogue's one table. Only Catalogue.cpp reads it.

#include <cstddef>

#include "core/CatalogueIds.h"

namespace catalogue::data {

struct CategoryInfo {
    CategoryId id;
    int group;
    int position;
    const char* tabText;
    const char* picture;  // the resource path of its picture
};

struct Pair {
    CategoryId category;
    const char* source;
    const char* target;
    double factor;  // kByScales for the temperature pairs
};

// A pair converted between the scales of its units has no factor.
inline constexpr double kByScales = 0.0;

// A catalogue name and the short names people type for it, separated by
// blanks.
struct ShortNameRow {
    const char* name;
    const char* shortNames;
};

extern const char* const kGroupNames[3];
extern const CategoryInfo kCategories[8];
extern const Pair kPairs[];
extern const std::size_t kPairCount;
extern const ShortNameRow kShortNames[];
extern const std::size_t kShortNameCount;

// The names that spell one unit in several ways, as a source and as a
// target mostly ("Miles per hr" and "Miles per hour"); a group has two or
// three names, the unused places null.
inline constexpr std::size_t kMaxSpellings = 3;
extern const char* const kSpellings[][kMaxSpellings];
extern const std::size_t kSpellingGroupCount;

}  // namespace catalogue::data
