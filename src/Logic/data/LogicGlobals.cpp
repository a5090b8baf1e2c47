/*
 * Copies the settings out of the globals table into typed fields, so that later code reads plain
 * members instead of searching by name. Load opens the table and then runs five loaders, one for
 * each group of settings, which need it open and stop at the first key that is absent. The two
 * calculations at the end work in whole numbers on the loaded fields and round in opposite
 * directions: hydrogen costs down, crystal prices up.
 */
#include "Logic/data/LogicGlobals.h"

#include "Logic/math/LogicMath.h"

// If a key is missing, the exception leaves the fields read so far with new values and the later
// ones as they were, so an object whose Load threw holds a mixture and should be discarded.
void LogicGlobals::Load(const std::string& path) {
    LoadTable(path);
    LoadSession();
    LoadBattle();
    LoadEconomy();
    LoadProgression();
    LoadSocial();
}

void LogicGlobals::LoadSession() {
    TicksPerSecond = GetValueAsInt("TicksPerSecond");
    TicksPerTurn = GetValueAsInt("TicksPerTurn");
    TicksPerCheckpoint = GetValueAsInt("TicksPerCheckpoint");
    ReplayVersion = GetValueAsInt("ReplayVersion");
    ConnectionPortOrders = GetValueAsIntArray("ConnectionPortOrders");
    ConnectionTimeouts = GetValueAsIntArray("ConnectionTimeouts");
    BackgroundReloadSec = GetValueAsInt("BackgroundReloadSec");
}

void LogicGlobals::LoadBattle() {
    MinModuleUseTick = GetValueAsInt("MinModuleUseTick");
    HydrogenCostPer10000Units = GetValueAsInt("HydrogenCostPer10000Units");
    BomberLaunchOffsetV = GetValueAsVector("BomberLaunchOffsetV");
    BSAI_MaxContrDistance = GetValueAsInt("BSAI_MaxContrDistance");
    BSAI_MaxMoveWeight = GetValueAsInt("BSAI_MaxMoveWeight");
    BSAI_EG_StarPenalty = GetValueAsInt("BSAI_EG_StarPenalty");
    BSAI_EG_KZPenalty = GetValueAsInt("BSAI_EG_KZPenalty");
    PNTResolveTicks = GetValueAsInt("PNTResolveTicks");
    PNTDisplacement = GetValueAsInt("PNTDisplacement");
    DefaultTurret_DamageFP = GetValueAsInt("DefaultTurret_DamageFP");
    DefaultRurret_MinFireRange = GetValueAsInt("DefaultRurret_MinFireRange");
    DefaultTurret_MaxFireRange = GetValueAsInt("DefaultTurret_MaxFireRange");
    DefaultTurret_ProjSpeed = GetValueAsInt("DefaultTurret_ProjSpeed");
    DefaultTurret_Arc = GetValueAsInt("DefaultTurret_Arc");
    DefaultTurret_FireFreqT = GetValueAsInt("DefaultTurret_FireFreqT");
    sfx_collapse = GetValueAsString("sfx_collapse");
}

void LogicGlobals::LoadEconomy() {
    StartCR = GetValueAsInt("StartCR");
    StartPC = GetValueAsInt("StartPC");
    MaxCreditsStorage = GetValueAsInt("MaxCreditsStorage");
    CreditsPerCrystal = GetValueAsInt("CreditsPerCrystal");
    CRPurchaseRewards = GetValueAsIntArray("CRPurchaseRewards");
    // The keys are built from the index, so i = 0 reads "PremiumCurrencyTimeValue0" and
    // "PremiumCurrencyToTimePrice0", and the last pass reads the pair ending in 3. The bound comes
    // from the costs array alone, so both arrays must keep the same length, and making them longer
    // also calls for new rows in the table.
    for (size_t i = 0; i < m_timeToPremiumCurrencyCosts.size(); ++i) {
        m_timeToPremiumCurrencyTimeValues[i] = GetValueAsInt("PremiumCurrencyTimeValue" + std::to_string(i));
        m_timeToPremiumCurrencyCosts[i] = GetValueAsInt("PremiumCurrencyToTimePrice" + std::to_string(i));
    }
    MaxBlueprintsOfOneTypeAwardedEachTime = GetValueAsInt("MaxBlueprintsOfOneTypeAwardedEachTime");
    MaxBoostsPerTurret = GetValueAsInt("MaxBoostsPerTurret");
    TutorialModuleAwards = GetValueAsIntArray("TutorialModuleAwards");
    TutorialModuleAwardAmounts = GetValueAsIntArray("TutorialModuleAwardAmounts");
}

void LogicGlobals::LoadProgression() {
    XPPerLevel = GetValueAsInt("XPPerLevel");
    CombatUnlockLevel = GetValueAsInt("CombatUnlockLevel");
    AlliancesUnlockLevel = GetValueAsInt("AlliancesUnlockLevel");
    ResourcePageUnlockLvl = GetValueAsInt("ResourcePageUnlockLvl");
    CorpPageUnlockLvl = GetValueAsInt("CorpPageUnlockLvl");
    EventPageUnlockLvl = GetValueAsInt("EventPageUnlockLvl");
    RPCapacity = GetValueAsInt("RPCapacity");
    RPPerMPWin = GetValueAsInt("RPPerMPWin");
    RPPerMPLoss = GetValueAsInt("RPPerMPLoss");
    RPPerShipRank = GetValueAsInt("RPPerShipRank");
    CombatBarMaxRP = GetValueAsInt("CombatBarMaxRP");
    RPToAddPerHour = GetValueAsInt("RPToAddPerHour");
}

void LogicGlobals::LoadSocial() {
    MaxPlayerNameLength = GetValueAsInt("MaxPlayerNameLength");
    MaxTurretNameLength = GetValueAsInt("MaxTurretNameLength");
    MaxRecentPlayerNotifications = GetValueAsInt("MaxRecentPlayerNotifications");
    CorporationCreationCost = GetValueAsInt("CorporationCreationCost");
    CorporationScoreIntervals = GetValueAsIntArray("CorporationScoreIntervals");
    CorporationScoreDividers = GetValueAsIntArray("CorporationScoreDividers");
    AllianceLeaderboardMatchesPerDay = GetValueAsInt("AllianceLeaderboardMatchesPerDay");
    MaxAllianceMembers = GetValueAsInt("MaxAllianceMembers");
    MinAllianceNameLength = GetValueAsInt("MinAllianceNameLength");
    MaxAllianceNameLength = GetValueAsInt("MaxAllianceNameLength");
    MaxAllianceDescriptionLength = GetValueAsInt("MaxAllianceDescriptionLength");
    MaxAllianceMessageLength = GetValueAsInt("MaxAllianceMessageLength");
    MaxChatMessages = GetValueAsInt("MaxChatMessages");
    MaxChatLineLength = GetValueAsInt("MaxChatLineLength");
}

int32_t LogicGlobals::GetHydrogenCostToTravelDistance(int32_t distance, int32_t battleshipHydroUsePct) const {
    // Multiplying before dividing keeps distances under 10000 from counting as nothing: at a rate
    // of 25, a distance of 4000 gives 100000 / 10000 = 10, where dividing first would give 0. The
    // product must fit in 32 bits, which at that rate allows distances up to about 85 million.
    const int32_t cost = distance * HydrogenCostPer10000Units / 10000;
    // The percentage applies to the cost already rounded down, so a fraction can be dropped twice:
    // a cost of 75 at 50 percent is 3750 / 100 = 37. At 100 percent the formula would change
    // nothing, so it is skipped.
    return battleshipHydroUsePct == 100 ? cost : battleshipHydroUsePct * cost / 100;
}

int32_t LogicGlobals::GetNumPremiumCurrencyForCredits(int32_t creditAmount) const {
    // Nothing or a negative amount is free, and CreditsPerCrystal is not used then. Otherwise a
    // part of a crystal counts as a whole one: at 100 credits per crystal, 250 credits cost 3.
    return creditAmount <= 0 ? 0 : LogicMath::Ceil(creditAmount, CreditsPerCrystal);
}
