#pragma once
// The main window's table: the user's custom conversions (slots of from name,
// to name and factor), the current factor "Calculate!" multiplies by, and the
// operations around them: factor lookup, rounding, reading the custom unit
// file and writing the options file. No window code; the dialogs own one.

#include <array>
#include <string>

class CConversionTable {
public:
    // Fifteen slots exist; only slots 0 to 13 are ever filled or read.
    static constexpr int kSlotCount = 15;
    static constexpr int kUsableSlots = 14;

    CConversionTable() = default;
    virtual ~CConversionTable() = default;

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

    // Writes the seven option values as the options file at `path`, replacing
    // it whole; returns false (and leaves any old file untouched) on failure.
    static bool SaveOptions(const std::string& path, int decimals, int saveOptions, int rememberLast,
                            int group, int category, int fromUnit, int toUnit);

    const std::string& FromName(int slot) const { return m_customNames[2 * slot]; }
    const std::string& ToName(int slot) const { return m_customNames[2 * slot + 1]; }
    double SlotFactor(int slot) const { return m_customFactors[slot]; }

    // Slot i's from name at 2i, its to name at 2i + 1.
    std::array<std::string, 2 * kSlotCount> m_customNames{};
    // A slot no record has filled has the factor 0.
    std::array<double, kSlotCount> m_customFactors{};
    double m_factor = 0.0;
};
