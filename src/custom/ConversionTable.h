#pragma once
// The main window's table: the user's custom conversions (slots of from name,
// to name and factor), the current factor "Calculate!" multiplies by, and the
// operations around them: factor lookup, rounding, reading the custom unit
// file and writing the options file. No window code; the window owns one.

#include <array>
#include <string>

#include "custom/CustomUnitFile.h"
#include "options/OptionsFile.h"

class CConversionTable {
public:
    // Fifteen slots exist; only slots 0 to 13 are ever filled or read.
    static constexpr int kSlotCount = 15;
    static constexpr int kUsableSlots = 14;

    // Factor of a catalogue pair by exact name match; 0 when none is held.
    double GetFactor(std::string source, std::string target) const;

    // Rounds to `places` decimal places, halves away from zero, on the double
    // as stored; negative places round to tens, hundreds and so on.
    static double RoundToPlaces(double value, int places);

    // Reads the custom unit file at `path` into slots 0 to 13, from slot 0 on,
    // one slot per complete record; later slots keep what they held. A missing
    // file is created empty when its folder exists. Returns the number of
    // records read.
    int LoadCustomUnits(const std::string& path);

    // Writes the options and the last conversion's four positions (group,
    // category, source unit, target unit) as the options file at `path`,
    // replacing it whole; returns false (and leaves any old file untouched)
    // on failure. The save flag is written as 1 when it is on.
    static bool SaveOptions(const std::string& path, const optionsfile::Options& options,
                            const std::array<int, 4>& positions);

    const std::string& FromName(int slot) const { return m_customUnits[slot].from; }
    const std::string& ToName(int slot) const { return m_customUnits[slot].to; }
    double SlotFactor(int slot) const { return m_customUnits[slot].factor; }

    // A slot no record has filled has empty names and the factor 0.
    std::array<customfile::Record, kSlotCount> m_customUnits{};
    double m_factor = 0.0;
};
