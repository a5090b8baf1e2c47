#include "local_server/social/Stream.h"

#include <algorithm>
#include <span>

#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicTime.h"
#include "Logic/messages/ChatMessages.h"
#include "local_server/Refusal.h"
#include "local_server/Services.h"
#include "local_server/social/Corporation.h"

namespace {

/// Few enough to fit one message, however long each is.
constexpr size_t kEntriesPerMessage = 25;

} // namespace

LogicStreamEntry Stream::NewEntry(StreamEntryType type, const Player& player, const std::string& otherName) {
    LogicStreamEntry entry;
    entry.EntryType = type;
    entry.sender = player.Card();
    entry.StringParam = otherName;
    entry.Timestamp = LogicTime::GetCurrentTimestamp();
    return entry;
}

std::vector<LogicStreamEntry> Stream::Entries() const {
    std::vector<LogicStreamEntry> entries;
    for (const Store::Bytes& bytes : m_services.store.LoadStream(m_corporation.Id())) {
        BinaryReader reader(bytes);
        entries.emplace_back().unpackage(reader);
    }
    return entries;
}

LogicStreamEntry Stream::Get(int64_t entryId) const {
    const std::vector<LogicStreamEntry> entries = Entries();
    const auto found = std::ranges::find(entries, entryId, &LogicStreamEntry::ID);
    RefuseUnless(found != entries.end(), "TID_SERVER_ENTRY_GONE");
    return *found;
}

void Stream::Post(LogicStreamEntry entry) {
    const std::vector<LogicStreamEntry> older = Entries();
    if (std::ssize(older) >= LogicDataTables::Instance->Globals.MaxChatMessages) {
        Delete(older.front().ID);
    }
    entry.ID = m_services.store.AddStreamEntry(m_corporation.Id());
    Update(entry);
}

void Stream::Update(const LogicStreamEntry& entry) {
    BinaryWriter writer;
    entry.package(writer);
    m_services.store.SaveStreamEntry(entry.ID, writer.Bytes());

    LogicMessageAllianceChatEntries news;
    news.m_lstChatEntries = {entry};
    m_corporation.Broadcast(news);
}

void Stream::Delete(int64_t entryId) {
    m_services.store.DeleteStreamEntry(entryId);
    LogicMessageStreamEntryDeleted news;
    news.StreamEntryID = entryId;
    m_corporation.Broadcast(news);
}

void Stream::SendBacklog(int64_t playerId) const {
    const std::vector<LogicStreamEntry> entries = Entries();
    std::span<const LogicStreamEntry> rest = entries;
    do {
        const auto piece = rest.first(std::min(rest.size(), kEntriesPerMessage));
        rest = rest.subspan(piece.size());
        LogicMessageAllianceChatEntries backlog;
        backlog.m_lstChatEntries.assign(piece.begin(), piece.end());
        m_services.sessions.Send(playerId, backlog);
    } while (!rest.empty());
}
