#pragma once
// The catalogue's table: what the window's lists show, each unit by its row
// in the table of units and by the name the list shows it by. Catalogue.cpp
// and the build's NameIndexMaker read it.

#include <cstddef>

#include "core/CatalogueIds.h"
#include "core/UnitTable.h"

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
    units::Spelling source;
    units::Spelling target;
    double factor;  // kByScales for the temperature pairs
};

// A pair converted between the scales of its units has no factor.
inline constexpr double kByScales = 0.0;

extern const char* const kGroupNames[3];
extern const CategoryInfo kCategories[8];
extern const Pair kPairs[];
extern const std::size_t kPairCount;

}  // namespace catalogue::data
