/*
 * Keeps a corporation's stream in the store as packed entries and sends each change on to the
 * members. A new entry first gets its row and id, and is then packed, saved and broadcast by the
 * same path that later updates take. Reading goes the other way, from stored bytes to unpacked
 * entries. Nothing is cached, so each read shows the store as it stands.
 */
#include "local_server/social/Stream.h"

#include <algorithm>
#include <span>

#include "Logic/LogicCallbacks.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicTime.h"
#include "Logic/messages/ChatMessages.h"
#include "local_server/Refusal.h"
#include "local_server/Services.h"
#include "local_server/social/Corporation.h"

namespace {

/// Few enough to fit one message, however long each is.
constexpr size_t kEntriesPerMessage = 25;
constexpr int64_t kEntriesSortedAtOnce = 1000;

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
        entries.push_back(Read(bytes));
    }
    return entries;
}

LogicStreamEntry Stream::Get(int64_t entryId) const {
    const Store::Bytes bytes = m_services.store.LoadStreamEntry(m_corporation.Id(), entryId);
    // The store gives no bytes for an unknown id, nor for one in another corporation's stream, so
    // both are refused alike.
    RefuseUnless(!bytes.empty(), "TID_SERVER_ENTRY_GONE");
    return Read(bytes);
}

LogicStreamEntry Stream::Read(std::span<const uint8_t> bytes) {
    BinaryReader reader(bytes);
    LogicStreamEntry entry;
    entry.unpackage(reader);
    return entry;
}

std::vector<LogicStreamEntry> Stream::EntriesFrom(const Player& player, StreamEntryType type) const {
    std::vector<LogicStreamEntry> entries;
    for (const Store::StreamRow& row : m_services.store.LoadStreamEntriesFrom(player.Id, static_cast<int32_t>(type))) {
        // The query goes by sender and kind across all corporations, so what the player left in
        // others is dropped here.
        if (row.AllianceId == m_corporation.Id()) {
            entries.push_back(Read(row.Entry));
        }
    }
    return entries;
}

void Stream::Post(LogicStreamEntry entry) {
    Store& store = m_services.store;
    const auto [oldest, length] = store.StreamSpan(m_corporation.Id());
    // Makes room before adding: with a limit of 100 and 100 entries stored, the oldest goes and
    // the new one is again the hundredth.
    if (length >= LogicDataTables::Instance->Globals.MaxChatMessages) {
        Delete(oldest);
    }
    // The row is added without its bytes, because the id that belongs in the entry is known only
    // now. Update then fills it in.
    entry.ID = store.AddStreamEntry(m_corporation.Id(), static_cast<int32_t>(entry.EntryType), SenderOf(entry));
    Update(entry);
}

int64_t Stream::SenderOf(const LogicStreamEntry& entry) {
    return entry.sender ? entry.sender->PlayerID : 0;
}

/// A few at a time, so that a whole store of them is never in memory at once.
void Stream::SortUnsorted(Services& services) {
    // Each round sorts or deletes every row it loaded, and either takes the row out of the next
    // query, so the loop ends. 2500 rows take rounds of 1000, 1000 and 500.
    for (auto rows = services.store.LoadUnsortedStreamEntries(kEntriesSortedAtOnce); !rows.empty();
         rows = services.store.LoadUnsortedStreamEntries(kEntriesSortedAtOnce)) {
        for (const Store::StreamRow& row : rows) {
            try {
                const LogicStreamEntry entry = Read(row.Entry);
                services.store.SortStreamEntry(row.Id, static_cast<int32_t>(entry.EntryType), SenderOf(entry));
            } catch (const std::exception& error) {
                // What cannot be read cannot be shown either; it must not keep the server from starting for everyone.
                LogicCallbacks::Instance->LogErrorFormat("Stream entry {} cannot be read: {}", row.Id, error.what());
                services.store.DeleteStreamEntry(row.Id);
            }
        }
    }
}

void Stream::Update(const LogicStreamEntry& entry) {
    BinaryWriter writer;
    entry.package(writer);
    // Saved before it is broadcast: should the write throw, no member is told of an entry that was
    // not kept.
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
    // Runs at least once, so an empty stream still sends one message without entries. 60 entries
    // go out as 25, 25 and 10.
    do {
        const auto piece = rest.first(std::min(rest.size(), kEntriesPerMessage));
        rest = rest.subspan(piece.size());
        LogicMessageAllianceChatEntries backlog;
        backlog.m_lstChatEntries.assign(piece.begin(), piece.end());
        m_services.sessions.Send(playerId, backlog);
    } while (!rest.empty());
}
