#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Logic/player/alliance/LogicStreamEntry.h"

class Corporation;
class Player;
struct Services;

/// A corporation's chat lines and events. Every change is stored and sent to all members; old entries drop out.
class Stream {
public:
    Stream(Services& services, const Corporation& corporation) : m_services(services), m_corporation(corporation) {}

    /// The player is the one whom the entry is from or about.
    static LogicStreamEntry NewEntry(StreamEntryType type, const Player& player, const std::string& otherName = {});

    /// Entries stored before they were kept with their kinds and senders, until each is.
    static void SortUnsorted(Services& services);
    static LogicStreamEntry Read(std::span<const uint8_t> bytes);

    /// Oldest first.
    std::vector<LogicStreamEntry> Entries() const;
    std::vector<LogicStreamEntry> EntriesFrom(const Player& player, StreamEntryType type) const;
    /// Refuses an id that is not in this stream.
    LogicStreamEntry Get(int64_t entryId) const;

    void Post(LogicStreamEntry entry);
    void Update(const LogicStreamEntry& entry);
    void Delete(int64_t entryId);
    void SendBacklog(int64_t playerId) const;

private:
    static int64_t SenderOf(const LogicStreamEntry& entry);

    Services& m_services;
    const Corporation& m_corporation;
};
