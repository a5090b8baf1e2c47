#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Logic/data/LogicData.h"

/// A portrait that a player may put on their card.
class LogicPortraitData : public LogicData {
public:
    std::string Icon;
    std::string Background;
    std::string Detail;
    /// The colours on offer, as red, green and blue in turn.
    std::vector<int32_t> BackgroundColors;
    std::vector<int32_t> DetailColors;
    bool Hide = false;
    /// The index of a battleship that the player must own; -1 for none.
    int32_t ReqShip = -1;
    /// The rank that ship must have, counted from 1; anything lower asks for none.
    int32_t ReqShipRank = -1;

    void Load(const CsvRow& row) override;
};
