#include "core/CustomUnits.h"

int CustomUnits::load(const std::string& path) {
    const auto content = customfile::ReadText(path);
    if (!content) return 0;
    const auto records = customfile::Parse(*content).records;
    for (std::size_t slot = 0; slot < records.size() && slot < m_slots.size(); ++slot) m_slots[slot] = records[slot];
    return static_cast<int>(records.size());
}
