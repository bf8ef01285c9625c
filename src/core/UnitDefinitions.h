#pragma once
// What each unit of the catalogue measures, and how much of it one unit is in
// SI terms: metres, kilograms, seconds, radians and the units they make, or
// the scale it is read in. The
// catalogue's figures are its own; these are the standard ones, from which
// any unit converts to any other of its quantity (value × from ÷ to). The
// spellings of one unit share its definition.

#include <optional>
#include <string_view>

#include "core/CatalogueIds.h"
#include "core/Kinds.h"

namespace catalogue {

// A scale read with an offset, as a temperature is: a value v of it is
// (v + before) × factor + zero in the base unit of its kind, and a value b of
// that unit, its zero taken off, is b × inverse − before in it.
struct OffsetScale {
    double before;
    double factor;
    double inverse;
    double zero;
};

// A unit's kind and its size in SI terms, or for a temperature its scale,
// which has no size.
struct Definition {
    kinds::Kind kind;
    double inSi;
    std::optional<OffsetScale> scale = std::nullopt;
};

// The definition of a unit of the catalogue; every unit has one.
std::optional<Definition> DefinitionOf(UnitId unit);

// The scale of the unit a catalogue name spells, matched exactly; nothing for
// a unit with a size. Only the few rows with a scale are looked at, so that
// a conversion of Temp asks no more than it needs.
std::optional<OffsetScale> ScaleOfName(std::string_view name);

// The definition of the unit a catalogue name spells, matched exactly;
// nothing for a name that is none of the catalogue's.
std::optional<Definition> DefinitionOfName(std::string_view name);

}  // namespace catalogue
