#pragma once

#include "Logic/data/LogicData.h"

/// A region that a corporation may call home. It has a name and no levels.
class LogicRegionData : public LogicData {
public:
    void Load(const CsvRow& row) override;
};
