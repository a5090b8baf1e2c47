#pragma once

#include <cstdint>

#include "Logic/data/LogicData.h"

/// A colour for corporation badges.
class LogicBadgeColorData : public LogicData {
public:
    int32_t ValueR = 0;
    int32_t ValueG = 0;
    int32_t ValueB = 0;
    /// 0 for a first colour, anything else for a second.
    int32_t Layer = 0;

    void Load(const CsvRow& row) override;
};
