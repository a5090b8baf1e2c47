#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Logic/io/Guid.h"
#include "local_server/store/Database.h"

/// Everything that outlives the server, in one file of its data folder. Records are opaque here, ids are never used
/// twice, and loading what does not exist gives no bytes.
///
/// Beside it, a second file keeps the levels that wait for their players while the server runs. A restart calls those
/// off, so that file is never flushed to the disk, and it is not part of a transaction: a rollback leaves what it holds
/// as it is.
class Store {
public:
    using Bytes = std::vector<uint8_t>;
    using Record = std::span<const uint8_t>;

    /// Where a player stands on the leaderboards, kept beside the record so that they can be read in order.
    struct Standing {
        /// None for a player who is not listed at all.
        std::optional<int32_t> Influence;
        /// Pairs of a battleship row and that ship's influence.
        std::vector<std::pair<int32_t, int32_t>> Ships;
    };

    /// Where a corporation stands on its board, and what a search reads of it, kept beside its record.
    struct Summary {
        int32_t Season = 0;
        int32_t Score = 0;
        std::string Name;
        int32_t Region = 0;
        int32_t Members = 0;
        int32_t MinInfluence = 0;
        bool IsInviteOnly = false;
        /// The players whom it has invited.
        std::vector<int64_t> Invites;
        /// What lists show of it, opaque as the record is.
        Bytes Header;
    };

    /// What a list of corporations asks of them. Each range includes both ends.
    struct Wanted {
        /// When set, only those that are not invite-only or have invited this player.
        std::optional<int64_t> OpenTo;
        std::optional<int32_t> Region;
        /// Found in the name whatever the case of its letters A to Z.
        std::string NamePart;
        int32_t MinMembers = 0;
        int32_t MaxMembers = std::numeric_limits<int32_t>::max();
        int32_t MinInfluence = 0;
        int32_t MaxInfluence = std::numeric_limits<int32_t>::max();
    };

    struct BoardEntry {
        Bytes Header;
        /// Of the season asked about: a score of an earlier one counts for nothing.
        int32_t Score = 0;
    };

    struct StreamRow {
        int64_t Id = 0;
        int64_t AllianceId = 0;
        Bytes Entry;
    };

    /// Creates the folder and the file if they are missing.
    explicit Store(const std::filesystem::path& folder);

    /// All that the work writes is kept, or none of it if it throws. Inside a batch, it is kept once the batch is.
    void Transact(const std::function<void()>& work);
    /// A batch of transactions, committed together, so that they wait for the disk once between them.
    void BeginBatch();
    bool IsInBatch() const { return m_database.IsInTransaction(); }
    /// Each of these does nothing outside a batch. A failed commit leaves the batch open, for `AbandonBatch`.
    void CommitBatch();
    void AbandonBatch();

    int64_t AddPlayer();
    void SavePlayer(int64_t playerId, Record record, const Standing& standing);
    Bytes LoadPlayer(int64_t playerId);
    /// The first of the players by influence, and of the owners of that ship by its influence. Of those who stand
    /// level, the older account comes first.
    std::vector<int64_t> LeadingPlayers(int64_t count);
    std::vector<int64_t> LeadingShipOwners(int32_t shipIdx, int64_t count);
    /// Players whose records were stored before their standings were, until each has one.
    std::vector<int64_t> UnrankedPlayerIds();
    void SaveStanding(int64_t playerId, const Standing& standing);
    void SaveGameServicesId(int64_t playerId, std::string_view id);
    std::string LoadGameServicesId(int64_t playerId);

    /// A password as it is given out to a device, and the id by which that device is known while it is logged in.
    struct IssuedPassword {
        int64_t Id = 0;
        Guid Password;
    };

    /// How many passwords an account keeps: those of the devices seen last. A device is seen when its password is
    /// issued or opens the account, and when it gives a link code.
    static constexpr int64_t kPasswordsKept = 50;

    /// A further password that opens the account, in place of the one of the device seen longest ago once the account
    /// has as many as it keeps. Only its salted hash is kept, so each device gets its own. It is found by a keyed hash,
    /// so that checking one costs the same however many the account has.
    IssuedPassword IssuePassword(int64_t playerId);
    /// The password's id if it opens the account, and then its device is seen.
    std::optional<int64_t> CheckPassword(int64_t playerId, const Guid& password);
    /// Counts the device as the one of its account seen last. Nothing if its password is gone.
    void SeePassword(int64_t passwordId);

    /// Replaces the player's earlier code.
    void SaveLinkCode(int64_t playerId, std::string_view code, int32_t expiry);
    std::optional<int64_t> FindLinkCodeOwner(std::string_view code, int32_t now);
    void DeleteLinkCode(int64_t playerId);

    /// Also forgets the oldest replays.
    int64_t AddLevel();
    void SaveReplay(int64_t levelId, Record replay);
    Bytes LoadReplay(int64_t levelId);

    /// A level that waits while its player is away, one at most for each player. Saving another replaces it.
    void SaveSetAsideLevel(int64_t playerId, Record level);
    Bytes LoadSetAsideLevel(int64_t playerId);
    void DeleteSetAsideLevel(int64_t playerId);
    /// Deletes their file, which a crash of the machine may also have damaged.
    void ForgetSetAsideLevels();

    int64_t AddAlliance();
    void SaveAlliance(int64_t allianceId, Record record, const Summary& summary);
    Bytes LoadAlliance(int64_t allianceId);
    /// Corporations whose records were stored before their summaries were, until each has one.
    std::vector<int64_t> UnsummarisedAllianceIds();
    /// A corporation without a summary is on no list.
    void SaveSummary(int64_t allianceId, const std::optional<Summary>& summary);
    /// In the order of the board: those who have scored in this season first, highest first, and then all the others;
    /// among equals the older corporation comes first.
    std::vector<BoardEntry> LeadingAlliances(int32_t season, const Wanted& wanted, int64_t count);
    /// How many stand before it on the board. None for one that is not on it. Counting them takes as long as there
    /// are, so a place once counted is kept, and moved as others pass it, until the season changes or anything is
    /// rolled back.
    std::optional<int64_t> AlliancePlace(int64_t allianceId, int32_t season);
    /// With its stream.
    void DeleteAlliance(int64_t allianceId);

    /// The kind and the sender are what entries are looked up by across corporations, except those of kind 0, which
    /// are the many.
    int64_t AddStreamEntry(int64_t allianceId, int32_t kind, int64_t senderId);
    void SaveStreamEntry(int64_t entryId, Record entry);
    /// Oldest first.
    std::vector<Bytes> LoadStream(int64_t allianceId);
    /// The id of the oldest entry, or 0 if there is none, and how many there are.
    std::pair<int64_t, int64_t> StreamSpan(int64_t allianceId);
    /// Nothing if it is not in that corporation's stream.
    Bytes LoadStreamEntry(int64_t allianceId, int64_t entryId);
    /// Oldest first, from all corporations.
    std::vector<StreamRow> LoadStreamEntriesOfKind(int32_t kind);
    std::vector<StreamRow> LoadStreamEntriesFrom(int64_t senderId, int32_t kind);
    /// The oldest of the entries stored before their kinds and senders were, until each has them.
    std::vector<StreamRow> LoadUnsortedStreamEntries(int64_t count);
    void SortStreamEntry(int64_t entryId, int32_t kind, int64_t senderId);
    void DeleteStreamEntry(int64_t entryId);

private:
    /// Brings a file of an earlier version up to this one, and reads its secrets, making them if it has none.
    void Upgrade();
    Bytes LinkCodeKey(std::string_view code) const;
    /// Where a corporation stands on the board of the season whose places are kept.
    struct BoardKey {
        bool Scored = false;
        int64_t Score = 0;
        int64_t Alliance = 0;
        bool IsBefore(const BoardKey& other) const;
    };
    struct KeptPlace {
        BoardKey Key;
        int64_t Place = 0;
    };
    void ForgetPlaces();
    BoardKey BoardKeyOf(int64_t allianceId, int64_t season, int64_t score) const;
    /// One corporation has moved on the board, come onto it or left it: those it passed move by one.
    void MovePlaces(int64_t allianceId, const std::optional<BoardKey>& was, const std::optional<BoardKey>& is);
    std::optional<KeptPlace> CountPlace(int64_t allianceId);
    /// The keyed hash by which a secret is found.
    static Bytes KeyOf(std::span<const uint8_t> storeSecret, std::span<const uint8_t> text);
    /// Opened when it is first needed, so that only the server ever does.
    Database& SetAside();
    Bytes LoadBytes(const char* sql, int64_t id);
    static std::vector<StreamRow> StreamRows(std::vector<Database::Row> rows);
    template <class... Numbers>
    std::vector<int64_t> LoadIds(const char* sql, Numbers... numbers);

    Database m_database;
    /// The secret that turns a link code into the key it is found by.
    Bytes m_linkCodeSecret;
    /// The same for passwords.
    Bytes m_passwordSecret;
    std::filesystem::path m_setAsideFile;
    std::optional<Database> m_setAside;
    /// The places counted on the board of this season, each moved as others pass it, and all forgotten when anything
    /// is rolled back.
    std::unordered_map<int64_t, KeptPlace> m_places;
    int32_t m_placesSeason = 0;
};
