#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "Logic/player/alliance/LogicStreamEntry.h"

/// The latest entries of the corporation's stream. They arrive whether or not the chat is there to show them.
class ChatCache {
public:
    static constexpr size_t MAX_ITEMS = 100;

    /// In order of arrival. An entry that changes arrives again, and is then here twice.
    static inline std::deque<LogicStreamEntry> AllChats;
    static inline bool LocalPlayerIsWaitingForTeammate = false;

    ChatCache() = delete;

    static void AddChatLine(const LogicStreamEntry& entry);
    static void RemoveEntry(int64_t streamEntryID);
    static void ClearAllMessages();

    static bool IsFromLocalPlayer(const LogicStreamEntry& entry);

private:
    /// Kept apart, because a busy chat can push the request out of the cache before it ends.
    static inline std::optional<int64_t> s_teammateRequestId;
};
