#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Logic/data/LogicPlayerInfo.h"
#include "Logic/messages/TypedMessage.h"
#include "Logic/player/PlayerEnums.h"

// The player's own state, profiles, and short notices.

class LogicHumanPlayer;
class LogicPortraitData;

class LogicMessageFullPlayerUpdate : public TypedMessage<LogicMessageFullPlayerUpdate, 20008> {
public:
    int64_t m_playerId = 0;
    /// The server's clock.
    int32_t Timestamp = 0;
    /// A whole player record.
    std::vector<uint8_t> m_playerBinary;
    bool PlayerInInLevel = false;
    /// -1 when not given.
    int32_t CorpLeaderboardSeasonEndTs = -1;
    int32_t RankedLevelDataIdx = 0;

    void Fields(auto& stream) {
        stream(m_playerId, Timestamp, m_playerBinary, PlayerInInLevel, CorpLeaderboardSeasonEndTs, RankedLevelDataIdx);
    }
};

class LogicMessagePartialPlayerUpdate : public TypedMessage<LogicMessagePartialPlayerUpdate, 20039> {
public:
    int64_t m_playerId = 0;
    int32_t Timestamp = 0;
    PlayerSaveFields UpdateFlags = PlayerSaveFields::None;
    /// A player record that holds at least the parts in UpdateFlags.
    std::vector<uint8_t> m_playerBinary;

    void Fields(auto& stream) { stream(m_playerId, Timestamp, UpdateFlags, m_playerBinary); }
};

class LogicMessageChangePlayerNameAndPortrait : public TypedRequest<LogicMessageChangePlayerNameAndPortrait, 10015> {
public:
    std::string RequestedName;
    uint8_t RequestedPortraitIndex = 0;
    uint8_t RequestedPortraitBgColor = 0;
    uint8_t RequestedPortraitDetailColor = 0;

    /// Whether the player has the ship and the rank that a portrait asks for.
    static bool CheckPortraitShipRequirements(const LogicHumanPlayer& player, const LogicPortraitData& pd);

    void Fields(auto& stream) {
        stream(RequestedName, RequestedPortraitIndex, RequestedPortraitBgColor, RequestedPortraitDetailColor);
    }
};

class LogicMessageAskForPlayerInfo : public TypedRequest<LogicMessageAskForPlayerInfo, 10039> {
public:
    int64_t PlayerId = 0;

    void Fields(auto& stream) { stream(PlayerId); }
};

class LogicMessagePlayerInfoResponse : public TypedMessage<LogicMessagePlayerInfoResponse, 20022> {
public:
    LogicPlayerInfo PlayerInfoResponse;

    void Fields(auto& stream) { stream(PlayerInfoResponse); }
};

/// Removes the inbox message with these three values.
class LogicMessageDeleteEvent : public TypedRequest<LogicMessageDeleteEvent, 10032> {
public:
    int32_t eventType = 0;
    int32_t objectId = 0;
    int32_t timestamp = 0;

    void Fields(auto& stream) { stream(eventType, objectId, timestamp); }
};

class LogicMessageMarkEventsAsRead : public TypedRequest<LogicMessageMarkEventsAsRead, 10131> {};

/// A short notice from the server, such as why it refused a request.
class LogicMessageSimpleInfo : public TypedMessage<LogicMessageSimpleInfo, 20023> {
public:
    using InfoType = ::SimpleInfoType;

    InfoType SimpleInfoType = InfoType::ServerShuttingDownForMaintenance;
    std::string Param;
    std::string TID;
    bool IsError = false;
    /// The type of the request that a refusal answers, or 0 when it names none. Sent after the other fields, and only
    /// when there is one, so that a peer that does not know it reads the rest as before.
    int32_t RefusedRequest = 0;

    void Fields(auto& stream) { stream(SimpleInfoType, Param, TID, IsError, wire::IfSent{RefusedRequest}); }
};
