#pragma once

#include <string>

#include "Logic/data/LogicData.h"

class LogicLevelData;

/// A kind of live event, and the level it is played on.
class LogicEventData : public LogicData {
public:
    std::string TID;
    std::string TID_Descr;
    const LogicLevelData* Level = nullptr;

    void Load(const CsvRow& row) override;
};
