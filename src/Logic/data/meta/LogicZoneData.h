#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Logic/data/LogicData.h"

/// A zone of the influence track: its scenery and the rules of its matches. Zone numbers count from 1.
class LogicZoneData : public LogicData {
public:
    std::string ShipyardBackground_Portrait;
    /// Read from the column that ends in "P", odd as that is.
    std::string ShipyardBackground_Landscape;
    std::string LevelBackground;
    std::string Icon;
    std::vector<int32_t> XPByResult;
    int32_t MaxPosForFullRP = 0;
    bool AllowOnlySameShips = false;

    void Load(const CsvRow& row) override;
};
