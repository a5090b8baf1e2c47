#pragma once

// Checks for the numbers that an editor scene sets. A failure names the setting, so that the author can mend it.

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "Logic/data/LogicData.h"

inline int32_t CheckedSetting(std::string_view setting, int32_t value, int32_t lowest, int32_t highest) {
    if (value < lowest || value > highest) {
        throw std::out_of_range(fmt::format("{} is {}, but must be from {} to {}", setting, value, lowest, highest));
    }
    return value;
}

/// The row of a table, or the entry of a list, that a setting chooses.
template <class List>
const auto& ChosenBy(std::string_view setting, int32_t index, const List& list) {
    return list[CheckedSetting(setting, index, 0, static_cast<int32_t>(list.size()) - 1)];
}

/// Settings count upgrade levels from 1, and the simulation from 0.
inline int32_t UpgradeLevelFrom(std::string_view setting, int32_t level, const LogicData& row) {
    return CheckedSetting(setting, level, 1, row.NumLevels()) - 1;
}
