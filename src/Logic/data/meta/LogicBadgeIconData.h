#pragma once

#include <cstdint>
#include <string>

#include "Logic/data/LogicData.h"

/// A picture for corporation badges.
class LogicBadgeIconData : public LogicData {
public:
    std::string IconFile;
    std::string OutlineFile;
    /// 0 for a symbol, anything else for a border.
    int32_t Layer = 0;

    void Load(const CsvRow& row) override;
};
