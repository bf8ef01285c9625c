#pragma once
// What each unit of the catalogue measures, and how much of it one unit is in
// SI terms: metres, kilograms, seconds, radians and the units they make. The
// catalogue's figures are its own; these are the standard ones, from which
// any unit converts to any other of its quantity (value × from ÷ to). The
// spellings of one unit share its definition.

#include <optional>
#include <string_view>

#include "core/CatalogueIds.h"
#include "core/Kinds.h"

namespace catalogue {

// A unit's quantity and its size in SI terms. A temperature has no size of
// its own here: its scales convert by their formulas.
struct Definition {
    kinds::Kind kind;
    double inSi;
};

// Whether units of a quantity convert by their sizes; a temperature does not.
constexpr bool HasSizes(kinds::Kind kind) { return kind != kinds::Named("temperature"); }

// The definition of a unit of the catalogue; every unit has one.
std::optional<Definition> DefinitionOf(UnitId unit);

// The definition of the unit a catalogue name spells, matched exactly;
// nothing for a name that is none of the catalogue's.
std::optional<Definition> DefinitionOfName(std::string_view name);

}  // namespace catalogue
