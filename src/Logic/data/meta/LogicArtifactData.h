/*
 * Declares the values that Load copies from a crate's row; the initialisers equal what Load gives
 * for empty cells.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Logic/data/LogicData.h"

/// A reward crate, with its price and the odds of what it holds.
class LogicArtifactData : public LogicData {
public:
    std::string TID;
    std::string Prefab;
    int32_t Zone = 0;
    int32_t CycleIdx = 0;
    bool IsLarge = false;
    bool IsTurret = false;
    bool IsShipXP = false;
    bool AdvanceRC = false;
    int32_t PurchaseCost = 0;

    int32_t CRReward = 0;
    int32_t UniqueCommon = 0;
    int32_t Common = 0;
    int32_t UniqueRare = 0;
    int32_t Rare = 0;
    int32_t ExtraRarePt = 0;
    // Must agree with the default that Load passes for this column.
    int32_t NumCommonShips = 1;
    int32_t ShipBPCommon = 0;
    int32_t ShipBPRare = 0;
    int32_t ShipBPRareAwardPct = 0;
    int32_t RareBSProgressFP = 0;
    // One number for each of the columns TQ1 to TQ5, in that order.
    std::array<int32_t, 5> TurretChancesPerQuality{};

    void Load(const CsvRow& row) override;
};
