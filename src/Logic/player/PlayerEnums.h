#pragma once

#include <cstdint>

// The enumerations of the player and the corporation, apart from their classes so that data rows and host callbacks
// can name them. Their numbers are stored and sent, and a value from outside may be one that has no name.

/// The parts of a player that an update carries.
enum class PlayerSaveFields : int32_t {
    None = 0,
    Misc_Frequent = 0x1,
    Misc_Infrequent = 0x2,
    TechManager = 0x4,
    ServerOnly = 0x8,
    ShipManager_All = 0x10,
    ShipManager_InstalledModules = 0x20,
    ShipManager_InstalledTurrets = 0x40,
    ShipManager_MiscFields = 0x80,
    MatchResults = 0x100,
    Campaign = 0x200,
    TurretManager = 0x400,
    ShopManager = 0x800,
    Objectives = 0x1000,
    EventManager = 0x2000,
    AllianceInfo = 0x10000,
    All = 0x7fffffff,
};

constexpr PlayerSaveFields operator|(PlayerSaveFields a, PlayerSaveFields b) {
    return static_cast<PlayerSaveFields>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr PlayerSaveFields operator&(PlayerSaveFields a, PlayerSaveFields b) {
    return static_cast<PlayerSaveFields>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

constexpr PlayerSaveFields operator~(PlayerSaveFields fields) {
    return static_cast<PlayerSaveFields>(~static_cast<int32_t>(fields));
}

constexpr PlayerSaveFields& operator|=(PlayerSaveFields& a, PlayerSaveFields b) {
    return a = a | b;
}

constexpr bool HasAny(PlayerSaveFields fields, PlayerSaveFields wanted) {
    return (fields & wanted) != PlayerSaveFields::None;
}

/// Where an award came from.
enum class AwardSourceType : int32_t {
    CreditReward = 0,
    CommonArtifact = 1,
    AdvancedArtifact = 2,
    CrystalPurchase = 3,
    CrystalReward = 5,
    Admin = 6,
    DailyOfferPurchase_Free = 7,
    DailyOfferPurchase_ForCredits = 8,
    DailyOfferPurchase_ForCrystals = 9,
    ZoneReward = 10,
    Other = 11,
};

enum class TurretBoostEffectType : int32_t {
    IncreaseSpecificStat,
    IncreaseAnyStat,
    ReplaceSubstatWithRandomNewOne,
    ReplaceSubstatWithFixedSubstat,
    RerollAllStats,
};

enum class ShopRewardType : int32_t { Credits, Crystals, Artifact, Turret, TurretBoost, Blueprints };

enum class LogicObjectiveType : int32_t {
    GetWinsWithBattleship,
    GetWinsWithModule,
    PlayWithModule,
    GetWins,
    GetWinsInSpecificGameMode,
    GetWinsWithTeammate,
    MAX,
};

enum class InboxMessageType : int32_t {
    INBOXMESSAGE_CUSTOMTID,
    INBOXMESSAGE_CUSTOMTEXT,
    INBOXMESSAGE_ALLIANCEMESSAGE,
    KICKED_FROM_ALLIANCE,
    ALLIANCE_INVITE,
    INBOXMESSAGE_CUSTOMTID_RESOURCES,
};

/// A lower value outranks a higher one.
enum class AllianceMemberRole : int32_t { Leader, CoLeader, Elder, Member };

enum class AllianceJoinType : int32_t { OpenToAll, ApplyToJoin, InviteOnly };

enum class InactivityToleranceType : int32_t { Any, Tolerate30d, Tolerate14d, Tolerate7d, Tolerate3d, Tolerate1d };

enum class StreamEntryType : int32_t {
    ChatLine = 0,
    AllianceJoin = 100,
    AllianceLeft = 101,
    /// IntParam is a JoinRequestState, and StringParam names who decided.
    AllianceRequestJoin = 102,
    /// For these three, StringParam is the second name of the text.
    AllianceMemberPromoted = 103,
    AllianceMemberDemoted = 104,
    AllianceMemberKicked = 105,
    AllianceSettingsChanged = 106,
    /// LongParam is the level id of the match, or 0.
    AllianceShareReplay = 107,
    /// LongParam is the level row, and IntParam the zone shown.
    RequestTeammate = 108,
};

enum class JoinRequestState : int32_t { Open, Accepted, Rejected, AllianceFull, JoinedAnother };

/// What a short notice from the server is about.
enum class SimpleInfoType : int32_t {
    ServerShuttingDownForMaintenance,
    PushNotification,
    CustomTID,
    AllianceJoined,
    AllianceLeft,
    CannotJoinAlliance_AlreadyInTheAlliance,
    CannotJoinAlliance_Full,
    CannotJoinAlliance_AllianceIsInviteOnly,
    CannotJoinAlliance_InternalServerError,
    AllianceJoinRequestSent,
    LevelFailedToLoad,
    MustLoginBeforeAccountLink,
    AccountAlreadyLinked,
    ErrorGeneratingDeviceCode,
    DeviceLinkCodeNotFound,
};
