/*
 * Keeps a bounded list of stream entries and passes each change on to the chat if there is one. A
 * chat that is activated later fills itself from this list.
 */
#include "client/home/corporation/chat/ChatCache.h"

#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/corporation/chat/CorporationChat.h"
#include "client/shell/Shortcuts.h"

void ChatCache::AddChatLine(const LogicStreamEntry& entry) {
    if (AllChats.size() >= MAX_ITEMS) {
        AllChats.pop_front();
    }
    AllChats.push_back(entry);
    if (entry.EntryType == StreamEntryType::RequestTeammate && IsFromLocalPlayer(entry)) {
        LocalPlayerIsWaitingForTeammate = true;
        // A newer request takes over: after 7 and then 9, removing 7 leaves the player waiting,
        // and removing 9 ends it.
        s_teammateRequestId = entry.ID;
    }
    if (CorporationChat::Instance) {
        CorporationChat::Instance->AddChatLine(entry);
    }
}

void ChatCache::RemoveEntry(int64_t streamEntryID) {
    if (s_teammateRequestId == streamEntryID) {
        LocalPlayerIsWaitingForTeammate = false;
        s_teammateRequestId.reset();
    }
    // Takes out every copy, since a changed entry is stored again under the same id.
    std::erase_if(AllChats, [streamEntryID](const LogicStreamEntry& entry) { return entry.ID == streamEntryID; });
    if (CorporationChat::Instance) {
        CorporationChat::Instance->RemoveEntry(streamEntryID);
    }
}

void ChatCache::ClearAllMessages() {
    LocalPlayerIsWaitingForTeammate = false;
    s_teammateRequestId.reset();
    AllChats.clear();
    if (CorporationChat::Instance) {
        CorporationChat::Instance->ClearAllMessages();
    }
}

bool ChatCache::IsFromLocalPlayer(const LogicStreamEntry& entry) {
    // Without a sender or a local player, the entry counts as someone else's.
    return entry.sender && HasLocalPlayer() && entry.sender->PlayerID == LocalPlayer().Id();
}
