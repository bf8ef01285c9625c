#include "core/CustomUnits.h"

#include "core/CustomUnitLayout.h"

int CustomUnits::load(const std::string& path) {
    const auto content = customfile::ReadText(path);
    m_problems = false;
    if (!content) return 0;
    const auto readable = customfile::ReadableRecords(*content);
    m_problems = readable.problems;
    const auto& records = readable.records;
    for (std::size_t slot = 0; slot < records.size() && slot < m_slots.size(); ++slot) m_slots[slot] = records[slot];
    return static_cast<int>(records.size());
}
