/*
 * Holds the tuning values that the rest of the game reads directly as public fields, together with
 * two costs worked out from them. Until Load has run, the numbers are 0 and the lists and strings
 * empty, so the calculations mean something only afterwards. The fields stand in the same five
 * groups as the private loaders. A new setting needs a field here, a read in the matching loader
 * and a row in the table.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Logic/data/LogicGlobalData.h"
#include "Logic/math/LogicVector2.h"

/// The settings of the globals table, each under the name of its key. Every key must be present.
class LogicGlobals : public LogicGlobalData {
public:
    int32_t TicksPerSecond = 0;
    int32_t TicksPerTurn = 0;
    int32_t TicksPerCheckpoint = 0;
    int32_t ReplayVersion = 0;
    /// Port indices, in the order they are tried.
    std::vector<int32_t> ConnectionPortOrders;
    /// Milliseconds for each attempt; 0 or less waits for as long as it takes.
    std::vector<int32_t> ConnectionTimeouts;
    int32_t BackgroundReloadSec = 0;

    int32_t MinModuleUseTick = 0;
    // The rate for a ship whose hydrogen use is 100 percent; GetHydrogenCostToTravelDistance
    // scales it by distance and by the ship's own percentage.
    int32_t HydrogenCostPer10000Units = 0;
    LogicVector2 BomberLaunchOffsetV;
    int32_t BSAI_MaxContrDistance = 0;
    int32_t BSAI_MaxMoveWeight = 0;
    int32_t BSAI_EG_StarPenalty = 0;
    int32_t BSAI_EG_KZPenalty = 0;
    int32_t PNTResolveTicks = 0;
    int32_t PNTDisplacement = 0;
    int32_t DefaultTurret_DamageFP = 0;
    /// Misspelt in the data files too.
    int32_t DefaultRurret_MinFireRange = 0;
    int32_t DefaultTurret_MaxFireRange = 0;
    int32_t DefaultTurret_ProjSpeed = 0;
    int32_t DefaultTurret_Arc = 0;
    int32_t DefaultTurret_FireFreqT = 0;
    std::string sfx_collapse;

    int32_t StartCR = 0;
    int32_t StartPC = 0;
    int32_t MaxCreditsStorage = 0;
    // The divisor when credits are priced in crystals, so it must not be 0 once a positive amount
    // is priced.
    int32_t CreditsPerCrystal = 0;
    std::vector<int32_t> CRPurchaseRewards;
    // Slot i belongs with slot i of the costs below; one loop fills both from keys ending in 0 to
    // 3.
    std::array<int32_t, 4> m_timeToPremiumCurrencyTimeValues{};
    std::array<int32_t, 4> m_timeToPremiumCurrencyCosts{};
    int32_t MaxBlueprintsOfOneTypeAwardedEachTime = 0;
    int32_t MaxBoostsPerTurret = 0;
    std::vector<int32_t> TutorialModuleAwards;
    std::vector<int32_t> TutorialModuleAwardAmounts;

    int32_t XPPerLevel = 0;
    int32_t CombatUnlockLevel = 0;
    int32_t AlliancesUnlockLevel = 0;
    int32_t ResourcePageUnlockLvl = 0;
    int32_t CorpPageUnlockLvl = 0;
    int32_t EventPageUnlockLvl = 0;
    int32_t RPCapacity = 0;
    int32_t RPPerMPWin = 0;
    int32_t RPPerMPLoss = 0;
    int32_t RPPerShipRank = 0;
    int32_t CombatBarMaxRP = 0;
    int32_t RPToAddPerHour = 0;

    int32_t MaxPlayerNameLength = 0;
    int32_t MaxTurretNameLength = 0;
    int32_t MaxRecentPlayerNotifications = 0;
    int32_t CorporationCreationCost = 0;
    std::vector<int32_t> CorporationScoreIntervals;
    std::vector<int32_t> CorporationScoreDividers;
    int32_t AllianceLeaderboardMatchesPerDay = 0;
    int32_t MaxAllianceMembers = 0;
    int32_t MinAllianceNameLength = 0;
    int32_t MaxAllianceNameLength = 0;
    int32_t MaxAllianceDescriptionLength = 0;
    int32_t MaxAllianceMessageLength = 0;
    int32_t MaxChatMessages = 0;
    int32_t MaxChatLineLength = 0;

    // Overwrites the fields from the table at this path. Lists are replaced, not added to, so
    // loading again leaves no old entries behind.
    void Load(const std::string& path);

    // A percentage of 100 means the plain rate, 50 half of it. Fractions are dropped, so a short
    // enough trip costs 0.
    int32_t GetHydrogenCostToTravelDistance(int32_t distance, int32_t battleshipHydroUsePct) const;
    /// The crystals that buy at least this many credits.
    int32_t GetNumPremiumCurrencyForCredits(int32_t creditAmount) const;

private:
    // These five read from the table that Load has just opened, and don't depend on one another's
    // results.
    void LoadSession();
    void LoadBattle();
    void LoadEconomy();
    void LoadProgression();
    void LoadSocial();
};
