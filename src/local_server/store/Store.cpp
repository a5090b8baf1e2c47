/*
 * Keeps players, passwords, link codes, levels, corporations and streams in one SQLite file, and
 * set-aside levels in a second one that need not last. Records are opaque bytes; what has to be
 * ranked or searched is written beside them into tables of its own. Opening runs the schema and
 * the upgrades before it reads the two secrets, which the lookups of passwords and link codes
 * need. The places of corporations are counted once and then shifted in memory with each change to
 * the board, so every rollback here must also forget them.
 */
#include "local_server/store/Store.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "Logic/io/Bytes.h"
#include "local_server/store/Upgrades.h"

namespace {

constexpr int64_t kLevelsKept = 500;
constexpr size_t kSaltSize = 16;
constexpr size_t kSecretSize = 32;

// AUTOINCREMENT keeps SQLite from giving the id of a deleted row to a new one, so an old id never
// comes to mean another level, corporation or entry. In WAL mode, FULL syncs the log at each
// commit, so that a committed change survives a power cut.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY AUTOINCREMENT, record BLOB, game_services_id BLOB);
    CREATE TABLE IF NOT EXISTS passwords (player INTEGER NOT NULL, salt BLOB NOT NULL, hash BLOB NOT NULL);
    CREATE TABLE IF NOT EXISTS link_codes (player INTEGER PRIMARY KEY, salt BLOB NOT NULL, hash BLOB NOT NULL,
                                           expiry INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS levels (id INTEGER PRIMARY KEY AUTOINCREMENT, replay BLOB);
    CREATE TABLE IF NOT EXISTS alliances (id INTEGER PRIMARY KEY AUTOINCREMENT, record BLOB);
    CREATE TABLE IF NOT EXISTS stream (id INTEGER PRIMARY KEY AUTOINCREMENT, alliance INTEGER NOT NULL, entry BLOB);
)";

/// The board in its order, as far as the filter lets through: the season is parameter 1, and the count 10. Those who
/// have scored in this season come first, from the board's index, and then the others by age.
constexpr const char* kWantedAlliances =
    " FROM alliance_board WHERE members BETWEEN ?2 AND ?3 AND min_influence BETWEEN ?4 AND ?5"
    " AND (?6 < 0 OR region = ?6) AND instr(lower(CAST(name AS TEXT)), lower(CAST(ifnull(?7, '') AS TEXT))) > 0"
    " AND (?8 = 0 OR NOT invite_only OR alliance IN (SELECT alliance FROM alliance_invites WHERE player = ?9))";
// This order must agree with BoardKey::IsBefore and with the counts in CountPlace, or the places
// would not match the list.
const std::string kScoredAlliances = std::string("SELECT header, score") + kWantedAlliances +
                                     " AND season = ?1 AND score > 0 ORDER BY score DESC, alliance LIMIT ?10";
// The negated test is the complement of the scored half, so no corporation is listed twice. The
// score is given as 0, which keeps points from another season out of the result.
const std::string kOtherAlliances = std::string("SELECT header, 0") + kWantedAlliances +
                                    " AND NOT (season = ?1 AND score > 0) ORDER BY alliance LIMIT ?10";

/// Nothing here outlives the run, so nothing waits for the disk.
constexpr const char* kSetAsideSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = OFF;
    CREATE TABLE IF NOT EXISTS set_aside_levels (player INTEGER PRIMARY KEY, level BLOB NOT NULL);
)";

// The folder has to be there first, since SQLite creates a missing file but not a missing folder.
std::filesystem::path FileIn(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder / "server.sqlite";
}

Store::Bytes NewSecret(size_t size) {
    Store::Bytes secret(size);
    FillWithSecretBytes(secret);
    return secret;
}

Store::Bytes NewSalt() {
    return NewSecret(kSaltSize);
}

/// One round is enough: the secrets are random ones of our own making, so no dictionary helps against them.
Store::Bytes Hash(Store::Bytes salt, std::span<const uint8_t> secret) {
    // The salt comes by value and serves as the buffer for both. Salt first and secret second is
    // part of the stored format: in another order, no hash kept so far would match.
    salt.insert(salt.end(), secret.begin(), secret.end());
    Store::Bytes hash(EVP_MD_size(EVP_sha256()));
    if (!EVP_Digest(salt.data(), salt.size(), hash.data(), nullptr, EVP_sha256(), nullptr)) {
        throw std::runtime_error("SHA-256 is not available");
    }
    return hash;
}

/// The row begins with a salt and a hash.
bool IsHashOf(const Database::Row& row, std::span<const uint8_t> secret) {
    const Store::Bytes hash = Hash(row[0].Bytes, secret);
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both.
    // Its time does not depend on where the first difference lies, so it does not tell how much
    // was right.
    return hash.size() == row[1].Bytes.size() && CRYPTO_memcmp(hash.data(), row[1].Bytes.data(), hash.size()) == 0;
}

/// The first row whose salted hash is that of the secret, after the salt and the hash: its first number.
std::optional<int64_t> FirstHashOf(const std::vector<Database::Row>& rows, std::span<const uint8_t> secret) {
    const auto found = std::ranges::find_if(rows, [&](const Database::Row& row) { return IsHashOf(row, secret); });
    // The queries select salt, hash and then the id they want back, so column 2 is the row of a
    // password or the player of a link code.
    return found != rows.end() ? std::optional((*found)[2].Number) : std::nullopt;
}

} // namespace

Store::Store(const std::filesystem::path& folder)
    : m_database(FileIn(folder)), m_setAsideFile(folder / "set-aside.sqlite") {
    // Run outside the transaction that Upgrade opens, since SQLite cannot switch to WAL inside
    // one.
    m_database.RunScript(kSchema);
    Upgrade();
}

void Store::Upgrade() {
    Transact([this] {
        // Comes first, because the secrets table used next is not in the schema above and has to
        // exist once this returns.
        UpgradeStore(m_database);
        // A secret must stay the same for the life of the file, since the stored lookup keys were
        // made with it. So the insert gives way to a secret already there, and what is used is
        // read back from the table.
        m_database.Run("INSERT OR IGNORE INTO secrets VALUES ('link codes', ?)", {NewSecret(kSecretSize)});
        m_database.Run("INSERT OR IGNORE INTO secrets VALUES ('passwords', ?)", {NewSecret(kSecretSize)});
        m_linkCodeSecret =
            std::move(m_database.Run("SELECT value FROM secrets WHERE name = 'link codes'").at(0).at(0).Bytes);
        m_passwordSecret =
            std::move(m_database.Run("SELECT value FROM secrets WHERE name = 'passwords'").at(0).at(0).Bytes);
    });
}

// Inside a batch, the work is a savepoint of its own, so that undoing it leaves the rest of the batch as it was.
void Store::Transact(const std::function<void()>& work) {
    const bool isInBatch = m_database.IsInTransaction();
    // IMMEDIATE takes the write lock at once, so any wait for another writer comes before the work
    // and not halfway through it.
    m_database.Run(isInBatch ? "SAVEPOINT work" : "BEGIN IMMEDIATE");
    try {
        work();
        m_database.Run(isInBatch ? "RELEASE work" : "COMMIT");
    } catch (...) {
        // The kept places may already include moves made by the writes that are now undone. They
        // are counted again when next asked for.
        ForgetPlaces();
        // Some failures of the file itself, such as a full disk, have rolled back the whole transaction already.
        if (m_database.IsInTransaction()) {
            if (isInBatch) {
                m_database.Run("ROLLBACK TO work");
                // ROLLBACK TO undoes the work but leaves the savepoint open, so it has to be
                // released as well.
                m_database.Run("RELEASE work");
            } else {
                m_database.Run("ROLLBACK");
            }
        }
        throw;
    }
}

void Store::BeginBatch() {
    m_database.Run("BEGIN IMMEDIATE");
}

void Store::CommitBatch() {
    if (m_database.IsInTransaction()) {
        try {
            m_database.Run("COMMIT");
        } catch (...) {
            // The changes may not have been kept, so the places that follow from them cannot be
            // relied on. A transaction still open after this is ended by AbandonBatch.
            ForgetPlaces();
            throw;
        }
    }
}

void Store::AbandonBatch() {
    // Done even without an open transaction, because a failure may have rolled it back already and
    // left the places behind.
    ForgetPlaces();
    if (m_database.IsInTransaction()) {
        m_database.Run("ROLLBACK");
    }
}

int64_t Store::AddPlayer() {
    // The record stays NULL until SavePlayer fills it in, and until then LoadPlayer gives empty
    // bytes.
    return m_database.Insert("INSERT INTO players DEFAULT VALUES");
}

void Store::SavePlayer(int64_t playerId, Record record, const Standing& standing) {
    m_database.Run("UPDATE players SET record = ? WHERE id = ?", {record, playerId});
    SaveStanding(playerId, standing);
}

Store::Bytes Store::LoadPlayer(int64_t playerId) {
    return LoadBytes("SELECT record FROM players WHERE id = ?", playerId);
}

std::vector<int64_t> Store::LeadingPlayers(int64_t count) {
    // Equal influence is settled by the lower id, so that the order is the same at each call.
    return LoadIds("SELECT player FROM player_board ORDER BY influence DESC, player LIMIT ?", count);
}

std::vector<int64_t> Store::LeadingShipOwners(int32_t shipIdx, int64_t count) {
    return LoadIds("SELECT player FROM ship_board WHERE ship = ? ORDER BY influence DESC, player LIMIT ?",
                   int64_t{shipIdx}, count);
}

std::vector<int64_t> Store::UnrankedPlayerIds() {
    return LoadIds("SELECT player FROM unranked ORDER BY player");
}

void Store::SaveStanding(int64_t playerId, const Standing& standing) {
    // Everything is removed first and then only what still applies is put back: a player without
    // an influence leaves the player board, and ships missing from the standing leave the ship
    // board. Either way the player no longer counts as unranked.
    m_database.Run("DELETE FROM unranked WHERE player = ?", {playerId});
    m_database.Run("DELETE FROM player_board WHERE player = ?", {playerId});
    m_database.Run("DELETE FROM ship_board WHERE player = ?", {playerId});
    if (standing.Influence) {
        m_database.Run("INSERT INTO player_board VALUES (?, ?)", {playerId, int64_t{*standing.Influence}});
    }
    for (const auto& [shipIdx, influence] : standing.Ships) {
        // Should a ship be listed twice, the first counts.
        m_database.Run("INSERT OR IGNORE INTO ship_board VALUES (?, ?, ?)",
                       {playerId, int64_t{shipIdx}, int64_t{influence}});
    }
}

void Store::SaveGameServicesId(int64_t playerId, std::string_view id) {
    m_database.Run("UPDATE players SET game_services_id = ? WHERE id = ?", {AsBytes(id), playerId});
}

std::string Store::LoadGameServicesId(int64_t playerId) {
    return std::string(AsText(LoadBytes("SELECT game_services_id FROM players WHERE id = ?", playerId)));
}

Store::IssuedPassword Store::IssuePassword(int64_t playerId) {
    // Only a salted hash and a keyed lookup of it are stored, so the password can be handed out at
    // this moment and not later.
    const Guid password = Guid::NewRandom();
    const Bytes salt = NewSalt();
    // Here seen is a counter for each player and not a time. The new password gets one more than
    // the highest, or 1 if there is none: beside 3 and 5 it gets 6, and so the trimming below
    // takes it last.
    const int64_t id = m_database.Insert(
        "INSERT INTO passwords (player, salt, hash, lookup, seen) VALUES (?1, ?2, ?3, ?4, (SELECT ifnull(max(seen), 0) "
        "+ 1 FROM passwords WHERE player = ?1))",
        {playerId, salt, Hash(salt, password.Bytes), KeyOf(m_passwordSecret, password.Bytes)});
    // Keeps the passwords with the highest counters, so the one that has gone unused for longest
    // is dropped first.
    m_database.Run(
        "DELETE FROM passwords WHERE player = ?1 AND rowid NOT IN (SELECT rowid FROM passwords WHERE player = ?1 ORDER "
        "BY seen DESC LIMIT ?2)",
        {playerId, kPasswordsKept});
    return {id, password};
}

std::optional<int64_t> Store::CheckPassword(int64_t playerId, const Guid& password) {
    // Each row has its own salt, so a salted hash cannot be searched for. The keyed lookup is the
    // same each time for the same password and finds the row, and the salted hash then confirms
    // it.
    const Bytes key = KeyOf(m_passwordSecret, password.Bytes);
    std::optional<int64_t> found = FirstHashOf(
        m_database.Run("SELECT salt, hash, rowid FROM passwords WHERE player = ? AND lookup = ?", {playerId, key}),
        password.Bytes);
    if (!found) {
        // Those kept before they had keys can only be tried one by one, and so there are never more than an account
        // keeps.
        found = FirstHashOf(
            m_database.Run("SELECT salt, hash, rowid FROM passwords WHERE player = ? AND lookup IS NULL", {playerId}),
            password.Bytes);
        if (!found) {
            return std::nullopt;
        }
        // From now on the password is found by its key, without trying the others.
        m_database.Run("UPDATE passwords SET lookup = ? WHERE rowid = ?", {key, *found});
    }
    // Using a password makes it the newest, so that issuing more of them drops others before it.
    SeePassword(*found);
    return found;
}

/// An account has only a few, so that its newest is found without an index of its own. A device that logs in again
/// and again is written only once.
void Store::SeePassword(int64_t passwordId) {
    // With counters 3, 5 and 8, seeing the 5 turns it into 9. Seeing it again changes nothing, as
    // it is then the highest itself.
    m_database.Run(
        "UPDATE passwords SET seen = newest + 1 FROM (SELECT max(seen) AS newest FROM passwords WHERE player = (SELECT "
        "player FROM passwords WHERE rowid = ?1)) WHERE passwords.rowid = ?1 AND seen < newest",
        {passwordId});
}

void Store::SaveLinkCode(int64_t playerId, std::string_view code, int32_t expiry) {
    const Bytes salt = NewSalt();
    // The player is the primary key, so a new code takes the place of the one before. The hash and
    // the key are temporaries bound without a copy; they live until this statement ends, and by
    // then Run has let go of them.
    m_database.Run("REPLACE INTO link_codes (player, salt, hash, expiry, lookup) VALUES (?, ?, ?, ?, ?)",
                   {playerId, salt, Hash(salt, AsBytes(code)), int64_t{expiry}, LinkCodeKey(code)});
}

std::optional<int64_t> Store::FindLinkCodeOwner(std::string_view code, int32_t now) {
    const auto secret = AsBytes(code);
    // The expiry itself is already too late: a code with expiry 100 is found at 99 but not at 100.
    if (const auto owner =
            FirstHashOf(m_database.Run("SELECT salt, hash, player FROM link_codes WHERE lookup = ? AND expiry > ?",
                                       {LinkCodeKey(code), int64_t{now}}),
                        secret)) {
        return owner;
    }
    // Codes given out before they had a key can only be tried one by one, for the few minutes that they live.
    return FirstHashOf(
        m_database.Run("SELECT salt, hash, player FROM link_codes WHERE lookup IS NULL AND expiry > ?", {int64_t{now}}),
        secret);
}

Store::Bytes Store::LinkCodeKey(std::string_view code) const {
    // Link codes have a secret apart from that of the passwords, so a key from one table means
    // nothing in the other.
    return KeyOf(m_linkCodeSecret, AsBytes(code));
}

Store::Bytes Store::KeyOf(std::span<const uint8_t> storeSecret, std::span<const uint8_t> text) {
    Bytes key(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), storeSecret.data(), static_cast<int>(storeSecret.size()), text.data(), text.size(),
              key.data(), &size)) {
        throw std::runtime_error("HMAC-SHA-256 is not available");
    }
    // The buffer has room for the largest digest and is cut to what was written, which is 32 bytes
    // for SHA-256.
    key.resize(size);
    return key;
}

void Store::DeleteLinkCode(int64_t playerId) {
    m_database.Run("DELETE FROM link_codes WHERE player = ?", {playerId});
}

int64_t Store::AddLevel() {
    const int64_t id = m_database.Insert("INSERT INTO levels DEFAULT VALUES");
    // Ids only grow, so this leaves the newest 500: adding level 700 deletes those up to 200.
    m_database.Run("DELETE FROM levels WHERE id <= ?", {id - kLevelsKept});
    return id;
}

void Store::SaveReplay(int64_t levelId, Record replay) {
    // If AddLevel has dropped the level in the meantime, no row matches, and the replay is passed
    // over without an error.
    m_database.Run("UPDATE levels SET replay = ? WHERE id = ?", {replay, levelId});
}

Store::Bytes Store::LoadReplay(int64_t levelId) {
    return LoadBytes("SELECT replay FROM levels WHERE id = ?", levelId);
}

void Store::SaveSetAsideLevel(int64_t playerId, Record level) {
    // Each player has one row, so a level set aside later replaces the earlier one.
    SetAside().Run("REPLACE INTO set_aside_levels VALUES (?, ?)", {playerId, level});
}

Store::Bytes Store::LoadSetAsideLevel(int64_t playerId) {
    auto rows = SetAside().Run("SELECT level FROM set_aside_levels WHERE player = ?", {playerId});
    return rows.empty() ? Bytes() : std::move(rows[0][0].Bytes);
}

void Store::DeleteSetAsideLevel(int64_t playerId) {
    SetAside().Run("DELETE FROM set_aside_levels WHERE player = ?", {playerId});
}

void Store::ForgetSetAsideLevels() {
    // The connection is closed before its files go, or it would carry on with deleted ones. The
    // next call of SetAside starts new files.
    m_setAside.reset();
    for (const char* suffix : {"", "-wal", "-shm"}) {
        // SQLite keeps the -wal and -shm files beside a database in WAL mode, and they belong to
        // that database alone. A file that is not there is no error for remove.
        std::filesystem::remove(m_setAsideFile.string() + suffix);
    }
}

Database& Store::SetAside() {
    // Opened on first use, so a run that sets nothing aside makes no file. As a connection of its
    // own, it takes no part in Transact or in a batch: undoing those leaves the levels here as
    // they are.
    if (!m_setAside) {
        m_setAside.emplace(m_setAsideFile);
        m_setAside->RunScript(kSetAsideSchema);
    }
    return *m_setAside;
}

int64_t Store::AddAlliance() {
    return m_database.Insert("INSERT INTO alliances DEFAULT VALUES");
}

void Store::SaveAlliance(int64_t allianceId, Record record, const Summary& summary) {
    // The record and the summary are written by separate statements, which take effect together
    // only inside a transaction.
    m_database.Run("UPDATE alliances SET record = ? WHERE id = ?", {record, allianceId});
    SaveSummary(allianceId, summary);
}

Store::Bytes Store::LoadAlliance(int64_t allianceId) {
    return LoadBytes("SELECT record FROM alliances WHERE id = ?", allianceId);
}

std::vector<int64_t> Store::UnsummarisedAllianceIds() {
    return LoadIds("SELECT alliance FROM unsummarised ORDER BY alliance");
}

void Store::SaveSummary(int64_t allianceId, const std::optional<Summary>& summary) {
    m_database.Run("DELETE FROM unsummarised WHERE alliance = ?", {allianceId});
    // The invites are written anew from the summary below, so that one withdrawn since the last
    // save does not linger.
    m_database.Run("DELETE FROM alliance_invites WHERE alliance = ?", {allianceId});
    // Moved before the write: should it fail, the rollback that follows forgets them all.
    const auto order = m_database.Run("SELECT season, score FROM alliance_board WHERE alliance = ?", {allianceId});
    std::optional<BoardKey> was;
    if (!order.empty()) {
        // Both keys are made with the season of the kept places, so a row from another season
        // counts as not scored.
        was = BoardKeyOf(allianceId, order[0][0].Number, order[0][1].Number);
    }
    const std::optional<BoardKey> is =
        summary ? std::optional(BoardKeyOf(allianceId, summary->Season, summary->Score)) : std::nullopt;
    // If neither key is before the other they are equal, and nobody's place changes. A save that
    // alters just the name or the members therefore leaves the kept places alone.
    if (was.has_value() != is.has_value() || (was && (was->IsBefore(*is) || is->IsBefore(*was)))) {
        MovePlaces(allianceId, was, is);
    }
    // Without a summary, as when the corporation is deleted, it leaves the board, and its invites
    // are gone already.
    if (!summary) {
        m_database.Run("DELETE FROM alliance_board WHERE alliance = ?", {allianceId});
        return;
    }
    // An update in place leaves the order as it is when the score has not changed.
    m_database.Run(
        "INSERT INTO alliance_board VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) ON CONFLICT (alliance) DO "
        "UPDATE SET season = ?2, score = ?3, name = ?4, region = ?5, members = ?6, min_influence = ?7, "
        "invite_only = ?8, header = ?9",
        {allianceId, int64_t{summary->Season}, int64_t{summary->Score}, AsBytes(summary->Name),
         int64_t{summary->Region}, int64_t{summary->Members}, int64_t{summary->MinInfluence},
         int64_t{summary->IsInviteOnly}, summary->Header});
    for (const int64_t playerId : summary->Invites) {
        m_database.Run("INSERT OR IGNORE INTO alliance_invites VALUES (?, ?)", {playerId, allianceId});
    }
}

std::vector<Store::BoardEntry> Store::LeadingAlliances(int32_t season, const Wanted& wanted, int64_t count) {
    std::vector<BoardEntry> entries;
    const auto add = [&](const std::string& sql) {
        // Both statements take the same ten parameters. A missing region becomes -1, which lets
        // every region through, and without OpenTo the test for invitations is switched off, so
        // the 0 in place of the player does not matter. The limit is what is still wanted: if 50
        // are asked for and 30 have scored, the second query gets 20.
        const auto rows = m_database.Run(
            sql.c_str(),
            {int64_t{season}, int64_t{wanted.MinMembers}, int64_t{wanted.MaxMembers}, int64_t{wanted.MinInfluence},
             int64_t{wanted.MaxInfluence}, int64_t{wanted.Region.value_or(-1)}, AsBytes(wanted.NamePart),
             int64_t{wanted.OpenTo.has_value()}, wanted.OpenTo.value_or(0), count - std::ssize(entries)});
        for (const auto& row : rows) {
            entries.push_back({row[0].Bytes, static_cast<int32_t>(row[1].Number)});
        }
    };
    add(kScoredAlliances);
    if (std::ssize(entries) < count) {
        add(kOtherAlliances);
    }
    return entries;
}

std::optional<int64_t> Store::AlliancePlace(int64_t allianceId, int32_t season) {
    // Places are kept for one season at a time, since another season changes who counts as scored.
    // The new season must be set before CountPlace runs, because the keys are made with it.
    if (season != m_placesSeason) {
        ForgetPlaces();
        m_placesSeason = season;
    }
    if (const auto kept = m_places.find(allianceId); kept != m_places.end()) {
        return kept->second.Place;
    }
    const auto kept = CountPlace(allianceId);
    // Without a row on the board there is no place. This is not remembered, so a corporation that
    // gets its row later is found then.
    if (!kept) {
        return std::nullopt;
    }
    m_places.emplace(allianceId, *kept);
    return kept->Place;
}

void Store::ForgetPlaces() {
    m_places.clear();
}

Store::BoardKey Store::BoardKeyOf(int64_t allianceId, int64_t season, int64_t score) const {
    // A score of 0 or from another season counts as none and is set to 0, so that such
    // corporations are ordered by id alone. If the places are for season 7, then 900 points from
    // season 6 give the key of an unscored one.
    const bool scored = season == m_placesSeason && score > 0;
    return {.Scored = scored, .Score = scored ? score : 0, .Alliance = allianceId};
}

bool Store::BoardKey::IsBefore(const BoardKey& other) const {
    // False sorts before true, and the minus puts the highest score first. So 50 points with id 9
    // come before 40 with id 2, then 40 with id 3, and then those who have not scored.
    return std::tuple(!Scored, -Score, Alliance) < std::tuple(!other.Scored, -other.Score, other.Alliance);
}

void Store::MovePlaces(int64_t allianceId, const std::optional<BoardKey>& was, const std::optional<BoardKey>& is) {
    // Its own place is not shifted but counted again when next asked for; the loop below deals
    // with the others.
    m_places.erase(allianceId);
    for (auto& [id, kept] : m_places) {
        // A kept corporation moves back by one if this one now stands before it, and forward by
        // one if this one did so until now. Overtaking a corporation at place 4 makes that 4 + 1 -
        // 0 = 5; staying ahead of it gives 4 + 1 - 1 = 4. A missing key, as for a corporation
        // added or deleted, adds nothing on its side.
        kept.Place += (is && is->IsBefore(kept.Key) ? 1 : 0) - (was && was->IsBefore(kept.Key) ? 1 : 0);
    }
}

// The place is the number of corporations ahead, so the first has 0.
std::optional<Store::KeptPlace> Store::CountPlace(int64_t allianceId) {
    const auto rows = m_database.Run("SELECT season, score FROM alliance_board WHERE alliance = ?", {allianceId});
    if (rows.empty()) {
        return std::nullopt;
    }
    const BoardKey key = BoardKeyOf(allianceId, rows[0][0].Number, rows[0][1].Number);
    const auto count = [this](const char* sql, std::initializer_list<Database::Parameter> parameters) {
        return m_database.Run(sql, parameters).at(0).at(0).Number;
    };
    const int64_t season = m_placesSeason;
    // Ahead are those with more points, and those with as many and a lower id. If corporations 4,
    // 2 and 8 have 90, 70 and 70 points, then 8 has one of each kind ahead, and its place is 2.
    if (key.Scored) {
        // Two ranges of the board's index, which SQLite counts faster apart than joined by OR.
        return KeptPlace{
            key, count("SELECT (SELECT count(*) FROM alliance_board WHERE season = ?1 AND score > ?2) + (SELECT "
                       "count(*) FROM alliance_board WHERE season = ?1 AND score = ?2 AND alliance < ?3)",
                       {season, key.Score, allianceId})};
    }
    // All who have scored are ahead, and then the others with a lower id: 10 scored and 3 such
    // others make place 13.
    return KeptPlace{
        key, count("SELECT count(*) FROM alliance_board WHERE season = ? AND score > 0", {season}) +
                 count("SELECT count(*) FROM alliance_board WHERE alliance < ? AND NOT (season = ? AND score > 0)",
                       {allianceId, season})};
}

void Store::DeleteAlliance(int64_t allianceId) {
    m_database.Run("DELETE FROM stream WHERE alliance = ?", {allianceId});
    // Besides clearing the board and the invites, this moves up the kept places of those that
    // stood behind.
    SaveSummary(allianceId, std::nullopt);
    m_database.Run("DELETE FROM alliances WHERE id = ?", {allianceId});
}

int64_t Store::AddStreamEntry(int64_t allianceId, int32_t kind, int64_t senderId) {
    // The kind is set from the start, so the row never counts as unsorted, though its entry stays
    // NULL until SaveStreamEntry.
    return m_database.Insert("INSERT INTO stream (alliance, kind, sender) VALUES (?, ?, ?)",
                             {allianceId, int64_t{kind}, senderId});
}

void Store::SaveStreamEntry(int64_t entryId, Record entry) {
    m_database.Run("UPDATE stream SET entry = ? WHERE id = ?", {entry, entryId});
}

std::vector<Store::Bytes> Store::LoadStream(int64_t allianceId) {
    std::vector<Bytes> entries;
    for (auto& row : m_database.Run("SELECT entry FROM stream WHERE alliance = ? ORDER BY id", {allianceId})) {
        entries.push_back(std::move(row[0].Bytes));
    }
    return entries;
}

std::pair<int64_t, int64_t> Store::StreamSpan(int64_t allianceId) {
    // Ids grow, so the smallest is the oldest. An empty stream has no minimum and gives 0 for it,
    // with a count of 0.
    const auto row = m_database.Run("SELECT ifnull(min(id), 0), count(*) FROM stream WHERE alliance = ?", {allianceId});
    return {row.at(0).at(0).Number, row.at(0).at(1).Number};
}

Store::Bytes Store::LoadStreamEntry(int64_t allianceId, int64_t entryId) {
    // Asking for the corporation too means that an id from another stream finds nothing.
    auto rows = m_database.Run("SELECT entry FROM stream WHERE id = ? AND alliance = ?", {entryId, allianceId});
    return rows.empty() ? Bytes() : std::move(rows[0][0].Bytes);
}

std::vector<Store::StreamRow> Store::LoadStreamEntriesOfKind(int32_t kind) {
    // Kind 0 is left out even when it is asked for, here and in the query by sender.
    return StreamRows(m_database.Run("SELECT id, alliance, entry FROM stream WHERE kind = ? AND kind <> 0 ORDER BY id",
                                     {int64_t{kind}}));
}

std::vector<Store::StreamRow> Store::LoadStreamEntriesFrom(int64_t senderId, int32_t kind) {
    return StreamRows(
        m_database.Run("SELECT id, alliance, entry FROM stream WHERE sender = ? AND kind = ? AND kind <> 0 ORDER BY id",
                       {senderId, int64_t{kind}}));
}

std::vector<Store::StreamRow> Store::LoadUnsortedStreamEntries(int64_t count) {
    // Sorting a row gives it a kind and so takes it out of this query, which is why the next batch
    // needs no offset.
    return StreamRows(
        m_database.Run("SELECT id, alliance, entry FROM stream WHERE kind IS NULL ORDER BY id LIMIT ?", {count}));
}

void Store::SortStreamEntry(int64_t entryId, int32_t kind, int64_t senderId) {
    m_database.Run("UPDATE stream SET kind = ?, sender = ? WHERE id = ?", {int64_t{kind}, senderId, entryId});
}

void Store::DeleteStreamEntry(int64_t entryId) {
    m_database.Run("DELETE FROM stream WHERE id = ?", {entryId});
}

std::vector<Store::StreamRow> Store::StreamRows(std::vector<Database::Row> rows) {
    std::vector<StreamRow> entries;
    for (auto& row : rows) {
        // The three queries that end here must select id, alliance and entry in this order.
        entries.push_back({row[0].Number, row[1].Number, std::move(row[2].Bytes)});
    }
    return entries;
}

Store::Bytes Store::LoadBytes(const char* sql, int64_t id) {
    auto rows = m_database.Run(sql, {id});
    // A missing row, a NULL and an empty blob all come back as empty bytes, so callers cannot tell
    // them apart.
    return rows.empty() ? Bytes() : std::move(rows[0][0].Bytes);
}

// Each number becomes one bound parameter, in the order given, and just the first column is read.
// As the body of the template stands here, calls from other source files could not instantiate it.
template <class... Numbers>
std::vector<int64_t> Store::LoadIds(const char* sql, Numbers... numbers) {
    std::vector<int64_t> ids;
    for (const auto& row : m_database.Run(sql, {Database::Parameter(numbers)...})) {
        ids.push_back(row[0].Number);
    }
    return ids;
}
