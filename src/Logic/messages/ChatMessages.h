/*
 * Defines the chat messages that pass between client and server: requests to post a line, mark
 * entries as seen, react to an entry or share a replay, and the server's lists of entries and
 * notices of deletion. One Fields template per class serves both writing and reading, so the order
 * of its arguments is the order on the wire and has to match on both peers. The number in the base
 * class is the type id by which LogicMessageGenerator finds the class.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Logic/messages/TypedMessage.h"
#include "Logic/player/alliance/LogicStreamEntry.h"

// The corporation's stream of chat lines and events.

class LogicMessageSendAllianceChatLine : public TypedRequest<LogicMessageSendAllianceChatLine, 10030> {
public:
    std::string m_chatLine;

    void Fields(auto& stream) { stream(m_chatLine); }
};

class LogicMessageSendAllianceInboxMessage : public TypedRequest<LogicMessageSendAllianceInboxMessage, 10062> {
public:
    std::string Message;

    void Fields(auto& stream) { stream(Message); }
};

class LogicMessageSetLastAllianceStreamEntrySeen
    : public TypedRequest<LogicMessageSetLastAllianceStreamEntrySeen, 10049> {
public:
    int64_t LastStreamEntryId = 0;

    void Fields(auto& stream) { stream(LastStreamEntryId); }
};

class LogicMessageSetChatIdSeen : public TypedRequest<LogicMessageSetChatIdSeen, 10115> {
public:
    int64_t ChatId = 0;

    void Fields(auto& stream) { stream(ChatId); }
};

class LogicMessageSetChatReaction : public TypedRequest<LogicMessageSetChatReaction, 10116> {
public:
    int64_t StreamEntryId = 0;
    /// LogicStreamEntry::INVALID_REACTION withdraws the player's reaction.
    uint8_t Reaction = 0;

    void Fields(auto& stream) { stream(StreamEntryId, Reaction); }
};

class LogicMessageShareReplay : public TypedRequest<LogicMessageShareReplay, 10064> {
public:
    /// The level id of the match.
    int64_t SSID = 0;
    std::string ShareMsg;

    void Fields(auto& stream) { stream(SSID, ShareMsg); }
};

class LogicMessageAllianceChatEntries : public TypedMessage<LogicMessageAllianceChatEntries, 20016> {
public:
    std::vector<LogicStreamEntry> m_lstChatEntries;

    void Fields(auto& stream) { stream(m_lstChatEntries); }
};

class LogicMessageStreamEntryDeleted : public TypedMessage<LogicMessageStreamEntryDeleted, 20106> {
public:
    // Only the id travels, not the entry, so the receiver has to find the entry by it.
    int64_t StreamEntryID = 0;

    void Fields(auto& stream) { stream(StreamEntryID); }
};
