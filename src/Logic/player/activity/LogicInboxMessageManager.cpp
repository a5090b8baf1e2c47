/*
 * Fills a player's inbox from its save record, replacing the former messages and keeping the
 * record's order. Each message converts itself, including old kick notices whose stored type
 * number has since changed meaning.
 */
#include "Logic/player/activity/LogicInboxMessageManager.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

/// Until this moment of 2017-04-24, a kick was stored under the number that now means a corporation message.
constexpr int32_t kLastOldKickTimestamp = 546365399;

} // namespace

void LogicInboxMessage::LoadFromFB(const LogicGameEventSaveData& sd) {
    LongParam = sd.LongParam();
    MessageType = static_cast<InboxMessageType>(sd.EventType());
    ObjectId = sd.ObjectId();
    Timestamp = sd.Timestamp();
    IntParam = sd.IntParam();
    Unread = sd.Unread();
    StringParam = LoadString(sd.StringParam());
    TIDParam = LoadString(sd.TidParam());
    CustomPlayerInfo.reset();
    if (sd.CustomPlayerInfo()) {
        CustomPlayerInfo = LoadOne<LogicPlayerInfo>(*sd.CustomPlayerInfo());
    }
    // Needs the type and the timestamp read above. The limit is inclusive: a corporation message
    // stamped 546365399 becomes a kick, and one stamped 546365400 stays as it is.
    if (MessageType == InboxMessageType::INBOXMESSAGE_ALLIANCEMESSAGE && Timestamp <= kLastOldKickTimestamp) {
        MessageType = InboxMessageType::KICKED_FROM_ALLIANCE;
    }
}

LogicInboxMessageManager::LogicInboxMessageManager(LogicHumanPlayer& player) : LogicPlayerManager(player) {
    if (LogicDataTables::Instance) {
        // A negative setting would turn into a huge unsigned size and make reserve throw. The
        // number only reserves room; loading does not cut the list to it.
        m_messagesList.reserve(std::max(LogicDataTables::Instance->Globals.MaxRecentPlayerNotifications, 0));
    }
}

void LogicInboxMessageManager::LoadFromFB(const LogicGameEventManagerSaveData& sd) {
    m_messagesList.clear();
    for (const LogicGameEventSaveData& event : Items(sd.Events())) {
        m_messagesList.push_back(LoadOne<LogicInboxMessage>(event));
    }
}
