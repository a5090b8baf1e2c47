#pragma once

#include <cstdint>
#include <optional>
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

    /// Oldest first.
    std::vector<LogicStreamEntry> Entries() const;
    /// Refuses an id that is not in this stream.
    LogicStreamEntry Get(int64_t entryId) const;

    void Post(LogicStreamEntry entry);
    void Update(const LogicStreamEntry& entry);
    void Delete(int64_t entryId);
    void SendBacklog(int64_t playerId) const;

private:
    Services& m_services;
    const Corporation& m_corporation;
};
