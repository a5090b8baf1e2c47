/*
 * Carries the player's way into a match and out of it, the pings between teammates, and the replay
 * of a finished level. Several requests have no fields, and their type id says everything. The
 * server reports on matchmaking with status updates, and sends a replay as a run of chunks. Levels
 * are named in two ways, by a row in the level data or by the id of one particular match, and the
 * two must not be mixed.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Logic/data/LogicPlayerInfo.h"
#include "Logic/messages/TypedMessage.h"

// Finding a match, playing it with a teammate, and watching it again.

class LogicMessageSetSelectedGameMode : public TypedRequest<LogicMessageSetSelectedGameMode, 10129> {
public:
    /// A level row, or -1 for ranked.
    int32_t GameMode = 0;

    // The default 0 is a level row, so ranked play has to be set as -1 explicitly.
    void Fields(auto& stream) { stream(GameMode); }
};

class LogicMessageStartMPCombat : public TypedRequest<LogicMessageStartMPCombat, 10020> {};

class LogicMessageStartCampaignMap : public TypedRequest<LogicMessageStartCampaignMap, 10021> {
public:
    int32_t CampaignNodeID = 0;

    void Fields(auto& stream) { stream(CampaignNodeID); }
};

class LogicMessageCancelMatchmaking : public TypedRequest<LogicMessageCancelMatchmaking, 10104> {};

class LogicMessageMatchmakingStatusUpdate : public TypedMessage<LogicMessageMatchmakingStatusUpdate, 20100> {
public:
    /// A level row.
    int32_t LevelData = 0;
    // Sixteen bits hold at most 32767 seconds, a little over nine hours, so a longer estimate has
    // to be capped before it is stored.
    int16_t ExpectedSecondsLeft = 0;
    bool IsInMatchmaking = false;
    uint8_t CurrentPlayersFound = 0;
    uint8_t MaxPlayersToFind = 0;
    // Empty when there is no teammate to describe.
    std::optional<LogicPlayerInfo> Teammate;

    void Fields(auto& stream) {
        stream(LevelData, ExpectedSecondsLeft, IsInMatchmaking, CurrentPlayersFound, MaxPlayersToFind, Teammate);
    }
};

class LogicMessageRequestEarlyExitFromLevel : public TypedRequest<LogicMessageRequestEarlyExitFromLevel, 10127> {};

class LogicMessageAskForAllianceTeammate : public TypedRequest<LogicMessageAskForAllianceTeammate, 10123> {};

class LogicMessageCancelAskForAllianceTeammate : public TypedRequest<LogicMessageCancelAskForAllianceTeammate, 10124> {
};

/// Answers a call for a teammate in the corporation's stream.
class LogicMessageJoinTeammateToCombat : public TypedRequest<LogicMessageJoinTeammateToCombat, 10125> {
public:
    int64_t StreamEntryID = 0;
    /// The level row named by that entry.
    int32_t LevelID = -1;

    void Fields(auto& stream) { stream(StreamEntryID, LevelID); }
};

class LogicMessageSendTeammatePing : public TypedRequest<LogicMessageSendTeammatePing, 10128> {
public:
    // The id of a match, unlike the LevelID of LogicMessageJoinTeammateToCombat, which is a level
    // row in an int32_t.
    int64_t LevelID = 0;
    int64_t TargetPlayerId = 0;
    int32_t TargetObjectID = 0;
    uint8_t m_pingType = 0;

    void Fields(auto& stream) { stream(LevelID, TargetPlayerId, TargetObjectID, m_pingType); }
};

class LogicMessagePingedFromTeammate : public TypedMessage<LogicMessagePingedFromTeammate, 20107> {
public:
    // Stands where the request has TargetPlayerId: the sender names the receiver, and the receiver
    // is told the sender. Level, object and ping type have the same types in both messages.
    int64_t SenderPlayerId = 0;
    int64_t LevelID = 0;
    int32_t TargetObjectID = 0;
    uint8_t m_pingType = 0;

    void Fields(auto& stream) { stream(SenderPlayerId, LevelID, TargetObjectID, m_pingType); }
};

class LogicMessageAskForReplayData : public TypedRequest<LogicMessageAskForReplayData, 10063> {
public:
    int64_t LevelId = 0;

    void Fields(auto& stream) { stream(LevelId); }
};

/// One chunk of a replay. The chunks are joined before they are decompressed.
class LogicMessagePartialReplayResponse : public TypedMessage<LogicMessagePartialReplayResponse, 20032> {
public:
    std::vector<uint8_t> CompressedReplayData;
    // No chunk carries a number, so the receiver joins them in order of arrival until this is
    // true. With the default, a replay that fits into one chunk is complete; every earlier chunk
    // of a longer one must set it to false.
    bool IsFinalChunk = true;

    void Fields(auto& stream) { stream(wire::Lenient{CompressedReplayData}, IsFinalChunk); }
};
