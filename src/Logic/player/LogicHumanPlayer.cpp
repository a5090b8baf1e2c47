/*
 * Fills a player from a saved buffer, taking only the groups of fields that the caller names, and
 * derives a few values from the result. LoadFromFB hands the record to one loader per group, then
 * recomputes the influence score and brings the player up to the current version. Groups that are
 * not named keep what they held, so a partial load can refresh a live player. An absent record is
 * mostly logged rather than thrown, so that one missing part does not stop the rest from loading.
 */
#include "Logic/player/LogicHumanPlayer.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include <fmt/core.h>

#include "Logic/LogicCallbacks.h"
#include "Logic/LogicConfig.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicMath.h"
#include "Logic/player/PlayerUpgradeScripts.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

// The parts of the ship manager that can be loaded into an existing one; tested only when a full
// reload was not asked for.
constexpr PlayerSaveFields kPartsOfShips = PlayerSaveFields::ShipManager_InstalledModules |
                                           PlayerSaveFields::ShipManager_InstalledTurrets |
                                           PlayerSaveFields::ShipManager_MiscFields;
constexpr std::string_view kNoShipManager = "sd.ShipManager null, player=";

/// A new manager filled from its record; an empty one, and a line in the log, when the record is absent.
template <class Manager, class Record, class... Args>
std::unique_ptr<Manager> LoadManager(LogicHumanPlayer& player, const Record* record, std::string_view complaint,
                                     Args... args) {
    // The manager is returned even without a record, so callers get a non-null pointer. It
    // replaces the previous manager, and pointers into that one become invalid.
    auto manager = std::make_unique<Manager>(player);
    if (record) {
        manager->LoadFromFB(*record, args...);
    } else {
        LogicCallbacks::Instance->LogErrorFormat("{}{}", complaint, player.Id());
    }
    return manager;
}

} // namespace

LogicHumanPlayer::LogicHumanPlayer() {
    // On a client ServerFields stays null, which is why LoadFromFB tests it before loading the
    // server's part.
    if (LogicConfig::IsServer) {
        ServerFields = std::make_unique<LogicHumanPlayerServerFields>();
    }
}

void LogicHumanPlayer::LoadFromFB(std::span<const uint8_t> bb, PlayerSaveFields fields) {
    // The record is read through this buffer, so it must stay in scope until the last loader is
    // done.
    const SaveBuffer<LogicHumanPlayerSaveData> buffer(bb);
    const LogicHumanPlayerSaveData& sd = *buffer;

    if (HasAny(fields, PlayerSaveFields::AllianceInfo)) {
        LoadAllianceInfo(sd);
    }
    if (HasAny(fields, PlayerSaveFields::Misc_Frequent)) {
        LoadFrequentFields(sd);
    }
    if (HasAny(fields, PlayerSaveFields::Misc_Infrequent)) {
        LoadInfrequentFields(sd);
    }
    LoadManagers(sd, fields);
    if (HasAny(fields, PlayerSaveFields::MatchResults)) {
        LoadRecentMatches(sd);
    }
    // Without a record the present objectives stay as they are, and nothing is logged.
    if (HasAny(fields, PlayerSaveFields::Objectives) && sd.Objectives()) {
        m_objectives.LoadFromFB(*sd.Objectives());
    }
    if (HasAny(fields, PlayerSaveFields::EventManager)) {
        LoadInbox(sd);
    }
    if (HasAny(fields, PlayerSaveFields::ServerOnly) && ServerFields) {
        LoadServerOnlyFields(sd);
    }

    // Computed from the ships and not read from the record, so it is refreshed after every load,
    // whichever groups were named. ShipManager is still null if no load has asked for the ships
    // yet.
    m_influencePoints = ShipManager ? ShipManager->CalculateTotalInfluence() : 0;
    // Also runs after a partial load. Unless that load brought in an older PlayerVersion, the
    // version is already current after the first load and no script runs again.
    PerformPlayerUpgradeIfNeeded();
}

void LogicHumanPlayer::LoadAllianceInfo(const LogicHumanPlayerSaveData& sd) {
    AllianceId = sd.AllianceId();
    AllianceName = LoadString(sd.AllianceName());
    AllianceRole = static_cast<AllianceMemberRole>(sd.AllianceRole());
    LastAllianceStreamEntrySeen = sd.LastAllianceStreamEntrySeen();
    // A record without a badge gets the default one, so the badge of an earlier load does not
    // linger.
    AllianceBadge = sd.Badge() ? LoadOne<LogicBadge>(*sd.Badge()) : LogicBadge::GetDefaultBadge();
}

void LogicHumanPlayer::LoadFrequentFields(const LogicHumanPlayerSaveData& sd) {
    CurrentLevelId = sd.CurrentLevelId();
    m_premiumCurrency = sd.PremiumCurrency();
    m_storedCredits = sd.StoredCredits();
    XP = sd.Xp();
    AvailableRPForCombat = sd.AvailableRPForCombat();
    m_HourlyCounter = sd.HourlyCounter();
    SelectedGameMode = sd.SelectedGameMode();
}

void LogicHumanPlayer::LoadInfrequentFields(const LogicHumanPlayerSaveData& sd) {
    Name = LoadString(sd.Name());
    NameSet = sd.NameSet();
    PortraitDataIdx = sd.PortraitDataIdx();
    PortraitBgColorIdx = sd.PortraitBgColorIdx();
    PortraitDetailColorIdx = sd.PortraitDetailColorIdx();
    CurrentZoneZeroBased = sd.CurrentZone();
    m_dailyPeriodTs = sd.DailyPeriodTs();
    HasEverBeenAwardedTurrets = sd.HasEverBeenAwardedTurrets();
    HasEverJoinedAlliance = sd.HasEverJoinedAlliance();
    // Decides which upgrade scripts run at the end of LoadFromFB.
    PlayerVersion = sd.PlayerVersion();
    InfluenceRewardClaimed = sd.InfluenceRewardClaimed();
    RankedMatchesRemainingForAllianceLeaderboards = sd.RankedMatchesForAllianceLDB();
}

void LogicHumanPlayer::LoadManagers(const LogicHumanPlayerSaveData& sd, PlayerSaveFields fields) {
    if (HasAny(fields, PlayerSaveFields::TechManager)) {
        TechManager = LoadManager<LogicTechManager>(*this, sd.TechManager(), "sd.TechManager null, player=");
    }
    if (HasAny(fields, PlayerSaveFields::ShipManager_All)) {
        // Passes the full set and not the caller's fields, because the new manager starts empty
        // and has no older parts to keep.
        ShipManager =
            LoadManager<LogicShipManager>(*this, sd.ShipManager(), kNoShipManager, PlayerSaveFields::ShipManager_All);
    } else if (HasAny(fields, kPartsOfShips)) {
        // Parts are loaded into the existing manager, since a new one would lose the parts that
        // were not named. The log line below therefore stands for either a missing record or a
        // missing manager.
        if (ShipManager && sd.ShipManager()) {
            ShipManager->LoadFromFB(*sd.ShipManager(), fields);
        } else {
            LogicCallbacks::Instance->LogErrorFormat("{}{}", kNoShipManager, Id());
        }
    }
    if (HasAny(fields, PlayerSaveFields::ShopManager)) {
        ShopManager = LoadManager<LogicShopManager>(*this, sd.ShopManager(), "sd.ShopManager null, player=");
    }
    if (HasAny(fields, PlayerSaveFields::TurretManager)) {
        TurretManager = LoadManager<LogicTurretManager>(*this, sd.TurretManager(), "sd.TurretManager null, player=");
    }
    if (HasAny(fields, PlayerSaveFields::Campaign)) {
        Campaign = LoadManager<LogicCampaignManager>(*this, sd.Campaign(), "sd.Campaign null, player = ");
    }
}

void LogicHumanPlayer::LoadRecentMatches(const LogicHumanPlayerSaveData& sd) {
    // Old matches may name rows that the tables no longer have, which must not lock the player out.
    try {
        // If a row throws, the assignment never happens and the list from an earlier load is still
        // there; the handler clears it so that it is not taken for this record's.
        RecentMatches = LoadAll<LogicMatchResult>(sd.RecentMatches());
    } catch (const std::exception& error) {
        LogicCallbacks::Instance->LogErrorFormat("Failed to load recent matches, player {0}, error {1}", Id(),
                                                 error.what());
        RecentMatches.clear();
    }
}

void LogicHumanPlayer::LoadInbox(const LogicHumanPlayerSaveData& sd) {
    // Unlike the managers above, the inbox is a member and not replaced: without a record it keeps
    // its contents.
    if (sd.EventManager()) {
        m_eventManager.LoadFromFB(*sd.EventManager());
    } else {
        LogicCallbacks::Instance->LogWarning(fmt::format("sd.EventManager null, player={}", Id()));
    }
}

// ServerFields must not be null; LoadFromFB checks that before the call.
void LogicHumanPlayer::LoadServerOnlyFields(const LogicHumanPlayerSaveData& sd) {
    m_serverLastUpdatedTimestamp = sd.ServerLastUpdated();
    if (sd.ServerFields()) {
        ServerFields->LoadFromFB(*sd.ServerFields());
    }
}

void LogicHumanPlayer::PerformPlayerUpgradeIfNeeded() {
    // No script exists below version 1, so a negative version need not be counted up from.
    for (int32_t version = std::max(PlayerVersion, 0); version < CURRENT_PLAYER_VERSION; ++version) {
        // Each script takes the player up by one version, so they must run in order: from version
        // 3 to a current version of 5, the scripts for 4 and 5 run.
        PlayerUpgradeScripts::UpdatePlayerToVersion(*this, version + 1);
    }
    // Stored only after the last script, so if one throws, PlayerVersion still holds the old
    // number.
    PlayerVersion = CURRENT_PLAYER_VERSION;
}

// The card is a snapshot: later changes to the player do not reach it. Its influence score dates
// from the last load.
LogicPlayerInfo LogicHumanPlayer::CreateNewPlayerInfo() const {
    LogicPlayerInfo card;
    card.PlayerName = Name;
    card.PlayerID = Id();
    card.PortraitDataIdx = PortraitDataIdx;
    card.PortraitBgColorIdx = PortraitBgColorIdx;
    card.PortraitDetailColorIdx = PortraitDetailColorIdx;
    card.AllianceID = AllianceId;
    card.AllianceName = AllianceName;
    card.AllianceRole = AllianceRole;
    card.AllianceBadge = AllianceBadge;
    card.PlayerXP = XP;
    card.InfluenceScore = m_influencePoints;
    return card;
}

bool LogicHumanPlayer::HasUnlockedRankedMatches() const {
    // With 10 rows of zone progression, a claimed value of 9 or more unlocks them.
    return InfluenceRewardClaimed >= LogicDataTables::Instance->m_lstZoneProgression.Count() - 1;
}

int32_t LogicHumanPlayer::GetOneBasedXPLevel(int32_t xp) {
    // If XPPerLevel were 100, 0 XP would give level 1 and 200 XP level 3.
    return LogicMath::Div(xp, LogicDataTables::Instance->Globals.XPPerLevel) + 1;
}
