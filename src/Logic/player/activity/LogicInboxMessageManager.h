#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Logic/data/LogicPlayerInfo.h"
#include "Logic/player/LogicPlayerManager.h"
#include "Logic/player/PlayerEnums.h"
#include "Logic/save/SaveRecordsFwd.h"

/// A notice in a player's inbox. What the parameters mean depends on its type.
class LogicInboxMessage {
public:
    using InboxMessageType = ::InboxMessageType;

    void LoadFromFB(const LogicGameEventSaveData& sd);

    InboxMessageType MessageType = InboxMessageType::INBOXMESSAGE_CUSTOMTID;
    int32_t ObjectId = -1;
    int32_t Timestamp = 0;
    int32_t IntParam = -1;
    std::string StringParam;
    int64_t LongParam = -1;
    bool Unread = false;
    std::optional<LogicPlayerInfo> CustomPlayerInfo;
    std::string TIDParam;
};

/// A player's inbox. It is loaded and kept, but no screen shows it.
class LogicInboxMessageManager : public LogicPlayerManager {
public:
    explicit LogicInboxMessageManager(LogicHumanPlayer& player);

    void LoadFromFB(const LogicGameEventManagerSaveData& sd);

private:
    std::vector<LogicInboxMessage> m_messagesList;
};
