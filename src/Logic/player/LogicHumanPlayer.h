#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Logic/data/LogicBadge.h"
#include "Logic/data/LogicPlayerInfo.h"
#include "Logic/player/LogicHumanPlayerServerFields.h"
#include "Logic/player/PlayerEnums.h"
#include "Logic/player/activity/LogicInboxMessageManager.h"
#include "Logic/player/activity/LogicMatchResult.h"
#include "Logic/player/inventory/LogicShipManager.h"
#include "Logic/player/inventory/LogicShopManager.h"
#include "Logic/player/inventory/LogicTurretManager.h"
#include "Logic/player/progress/LogicCampaignManager.h"
#include "Logic/player/progress/LogicObjectiveManager.h"
#include "Logic/player/progress/LogicTechManager.h"
#include "Logic/save/SaveRecordsFwd.h"

class LogicArtifactData;

/// Anyone who has a player id.
class LogicPlayer {
public:
    int64_t Id() const { return m_id; }
    void SetId(int64_t id) { m_id = id; }

private:
    int64_t m_id = 0;
};

/// The base of whatever a host attaches to a player.
class LogicHumanPlayerListener {
public:
    virtual ~LogicHumanPlayerListener() = default;
};

/// A player's lasting state. The server owns it and sends it whole or in parts; the client only reads it.
///
/// An update replaces whole managers, so nothing may keep a pointer into the player from one frame to the next.
class LogicHumanPlayer : public LogicPlayer {
public:
    using PlayerSaveFields = ::PlayerSaveFields;
    using SourceType = AwardSourceType;

    static constexpr int32_t CURRENT_PLAYER_VERSION = 4;
    static constexpr int32_t PLAYER_BINARY_STARTING_SIZE = 1024;
    /// The SelectedGameMode that stands for ranked matches, whose level the server chooses.
    static constexpr int32_t kRankedGameMode = -1;
    /// The mode of a new player.
    static constexpr int32_t kFirstGameMode = 1;

    LogicHumanPlayer();
    LogicHumanPlayer(const LogicHumanPlayer&) = delete;
    LogicHumanPlayer& operator=(const LogicHumanPlayer&) = delete;

    /// Takes the given parts from a player record, and then brings the player up to the current version.
    /// A damaged buffer throws before anything has changed.
    void LoadFromFB(std::span<const uint8_t> bb, PlayerSaveFields fields);

    int32_t PremiumCurrency() const { return m_premiumCurrency; }
    int32_t StoredCredits() const { return m_storedCredits; }
    /// The influence of all owned ships together.
    int32_t InfluencePoints() const { return m_influencePoints; }
    const LogicObjectiveManager& Objectives() const { return m_objectives; }
    /// When the daily offers are renewed.
    int32_t DailyPeriodTs() const { return m_dailyPeriodTs; }
    /// The seconds that were left, at the last update, until AvailableRPForCombat is topped up.
    int32_t HourlyCounter() const { return m_HourlyCounter; }

    LogicPlayerInfo CreateNewPlayerInfo() const;
    bool HasUnlockedRankedMatches() const;
    static int32_t GetOneBasedXPLevel(int32_t xp);

    /// Notes the parts that logic run on this side has changed.
    void SetDirty(PlayerSaveFields fields) { m_DirtyFields |= fields; }

    LogicHumanPlayerListener* Listener = nullptr;
    std::function<void(const LogicArtifactData&)> GiveArtifactFunc;

    std::string Name;
    bool NameSet = false;
    uint8_t PortraitDataIdx = 0;
    uint8_t PortraitBgColorIdx = 0;
    uint8_t PortraitDetailColorIdx = 0;
    int32_t PlayerVersion = 0;

    int64_t CurrentLevelId = 0;
    /// A level row, or kRankedGameMode.
    int32_t SelectedGameMode = kFirstGameMode;
    int32_t XP = 0;
    int32_t CurrentZoneZeroBased = 0;
    /// The last zone-progression row claimed, or -1.
    int32_t InfluenceRewardClaimed = -1;
    /// The research points that battles can still earn.
    int32_t AvailableRPForCombat = 0;
    bool HasEverBeenAwardedTurrets = false;
    /// Oldest first.
    std::vector<LogicMatchResult> RecentMatches;

    /// 0 outside a corporation.
    int64_t AllianceId = 0;
    std::string AllianceName;
    AllianceMemberRole AllianceRole = AllianceMemberRole::Leader;
    LogicBadge AllianceBadge;
    int64_t LastAllianceStreamEntrySeen = 0;
    int32_t RankedMatchesRemainingForAllianceLeaderboards = 0;
    bool HasEverJoinedAlliance = false;

    // Each is null until the first load that carries it, so all exist after a full update.
    std::unique_ptr<LogicTechManager> TechManager;
    std::unique_ptr<LogicShipManager> ShipManager;
    std::unique_ptr<LogicTurretManager> TurretManager;
    std::unique_ptr<LogicCampaignManager> Campaign;
    std::unique_ptr<LogicShopManager> ShopManager;

    /// Null unless the logic runs as the server.
    std::unique_ptr<LogicHumanPlayerServerFields> ServerFields;

private:
    friend class PlayerUpgradeScripts;

    void LoadAllianceInfo(const LogicHumanPlayerSaveData& sd);
    void LoadFrequentFields(const LogicHumanPlayerSaveData& sd);
    void LoadInfrequentFields(const LogicHumanPlayerSaveData& sd);
    void LoadManagers(const LogicHumanPlayerSaveData& sd, PlayerSaveFields fields);
    void LoadRecentMatches(const LogicHumanPlayerSaveData& sd);
    void LoadInbox(const LogicHumanPlayerSaveData& sd);
    void LoadServerOnlyFields(const LogicHumanPlayerSaveData& sd);
    void PerformPlayerUpgradeIfNeeded();

    int32_t m_premiumCurrency = 0;
    int32_t m_storedCredits = 0;
    int32_t m_influencePoints = 0;
    int32_t m_dailyPeriodTs = 0;
    int32_t m_HourlyCounter = 0;
    int32_t m_serverLastUpdatedTimestamp = 0;
    LogicObjectiveManager m_objectives{*this};
    LogicInboxMessageManager m_eventManager{*this};
    PlayerSaveFields m_DirtyFields = PlayerSaveFields::None;
};
