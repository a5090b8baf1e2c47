#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Logic/player/alliance/LogicAllianceHeader.h"
#include "local_server/player/Records.h"
#include "local_server/store/Store.h"

class LogicMessage;
class Player;
struct Services;

/// A stored corporation. Its record lists the members by id and keeps their scores; their cards and roles are in their
/// own records. A score is the influence won while a member, and starts again each season.
class Corporation {
public:
    using Member = LogicAllianceMemberSaveDataT;

    static int32_t CurrentSeason();
    static int32_t SeasonEnd();

    /// A new one, without members and not yet saved.
    static Corporation Found(Services& services, const std::string& name);
    static std::optional<Corporation> Find(Services& services, int64_t allianceId);
    /// Refuses a player who is in none.
    static Corporation Of(Services& services, const Player& player);
    /// Those stored before the board kept its order, until each is on it.
    static void SummariseUnsummarised(Services& services);

    int64_t Id() const { return Record->Header->AllianceId; }
    const std::string& Name() const { return Record->Header->AllianceName; }
    bool IsFull() const;
    int32_t Score() const;
    LogicAllianceHeader Header() const;
    std::vector<int64_t> MemberIds() const;
    /// Null for an outsider.
    Member* FindMember(int64_t playerId) const;
    /// The record that clients read, with the members worst first. Of the invitations it keeps the reader's alone.
    std::vector<uint8_t> Describe(int64_t readerId) const;

    void Add(Player& player, AllianceMemberRole role);
    void Remove(Player& player);
    /// Copies the name and the badge to the member's own record.
    void Brand(Player& player) const;

    /// With its place on the board.
    void Save() const;
    void Broadcast(const LogicMessage& message) const;
    void BroadcastPresence() const;

    std::unique_ptr<LogicAllianceSaveDataT> Record;

private:
    Store::Summary Summary() const;

    Corporation(Services& services, std::unique_ptr<LogicAllianceSaveDataT> record);

    Services* m_services;
};
