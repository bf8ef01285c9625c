#include "core/CommonUnits.h"

namespace commonunits {

const Unit* Find(std::string_view name) {
    for (std::size_t i = 0; i < kUnitCount; ++i) {
        if (kUnits[i].name == name) return &kUnits[i];
    }
    return nullptr;
}

std::optional<catalogue::Definition> DefinitionOfName(std::string_view name) {
    if (const auto definition = catalogue::DefinitionOfName(name)) return definition;
    if (const Unit* unit = Find(name)) return catalogue::Definition{unit->kind, unit->inSi};
    return std::nullopt;
}

std::vector<std::string_view> SymbolsOf(std::string_view name) {
    if (const Unit* unit = Find(name)) return Items(unit->symbols);
    std::vector<std::string_view> symbols;
    for (std::size_t i = 0; i < kMoreNamesCount; ++i) {
        if (kMoreNames[i].catalogueName != name) continue;
        for (const auto symbol : Items(kMoreNames[i].symbols)) symbols.push_back(symbol);
    }
    return symbols;
}

}  // namespace commonunits
