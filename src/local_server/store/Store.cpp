#include "local_server/store/Store.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "Logic/io/Bytes.h"

namespace {

constexpr int64_t kLevelsKept = 500;
constexpr size_t kSaltSize = 16;
constexpr size_t kSecretSize = 32;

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

/// What the first version lacked, so that no lookup goes through every account. The records stored before are ranked
/// once they can be read, which only the server can.
constexpr const char* kFirstUpgrade = R"(
    CREATE TABLE player_board (player INTEGER PRIMARY KEY, influence INTEGER NOT NULL);
    CREATE INDEX player_board_order ON player_board (influence DESC, player);
    CREATE TABLE ship_board (player INTEGER NOT NULL, ship INTEGER NOT NULL, influence INTEGER NOT NULL,
                             PRIMARY KEY (player, ship)) WITHOUT ROWID;
    CREATE INDEX ship_board_order ON ship_board (ship, influence DESC, player);
    CREATE TABLE unranked (player INTEGER PRIMARY KEY);
    INSERT INTO unranked SELECT id FROM players;
    CREATE INDEX passwords_player ON passwords (player);
    ALTER TABLE link_codes ADD COLUMN lookup BLOB;
    CREATE INDEX link_codes_lookup ON link_codes (lookup);
    CREATE INDEX link_codes_unindexed ON link_codes (expiry) WHERE lookup IS NULL;
    CREATE TABLE secrets (name TEXT PRIMARY KEY, value BLOB NOT NULL);
    PRAGMA user_version = 1;
)";

/// A password is found by a keyed hash, as a link code is, so that a login costs the same however many devices an
/// account has been moved to. Those kept before are found the slow way, and get their key once they have served.
constexpr const char* kPasswordLookups = R"(
    ALTER TABLE passwords ADD COLUMN lookup BLOB;
    CREATE INDEX passwords_lookup ON passwords (player, lookup);
)";

/// Nothing here outlives the run, so nothing waits for the disk.
constexpr const char* kSetAsideSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = OFF;
    CREATE TABLE IF NOT EXISTS set_aside_levels (player INTEGER PRIMARY KEY, level BLOB NOT NULL);
)";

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
    return hash.size() == row[1].Bytes.size() && CRYPTO_memcmp(hash.data(), row[1].Bytes.data(), hash.size()) == 0;
}

/// The first row whose salted hash is that of the secret, after the salt and the hash: its first number.
std::optional<int64_t> FirstHashOf(const std::vector<Database::Row>& rows, std::span<const uint8_t> secret) {
    const auto found = std::ranges::find_if(rows, [&](const Database::Row& row) { return IsHashOf(row, secret); });
    return found != rows.end() ? std::optional((*found)[2].Number) : std::nullopt;
}

} // namespace

Store::Store(const std::filesystem::path& folder)
    : m_database(FileIn(folder)), m_setAsideFile(folder / "set-aside.sqlite") {
    m_database.RunScript(kSchema);
    Upgrade();
}

void Store::Upgrade() {
    Transact([this] {
        const int64_t version = m_database.Run("PRAGMA user_version").at(0).at(0).Number;
        if (version < 1) {
            m_database.RunScript(kFirstUpgrade);
        }
        const bool hasPasswordLookups =
            m_database.Run("SELECT COUNT(*) FROM pragma_table_info('passwords') WHERE name = 'lookup'")
                .at(0)
                .at(0)
                .Number > 0;
        if (!hasPasswordLookups) {
            m_database.RunScript(kPasswordLookups);
        }
        m_database.Run("INSERT OR IGNORE INTO secrets VALUES ('link codes', ?)", {NewSecret(kSecretSize)});
        m_database.Run("INSERT OR IGNORE INTO secrets VALUES ('passwords', ?)", {NewSecret(kSecretSize)});
        m_linkCodeSecret =
            std::move(m_database.Run("SELECT value FROM secrets WHERE name = 'link codes'").at(0).at(0).Bytes);
        m_passwordSecret =
            std::move(m_database.Run("SELECT value FROM secrets WHERE name = 'passwords'").at(0).at(0).Bytes);
    });
}

void Store::Transact(const std::function<void()>& work) {
    m_database.Run("BEGIN IMMEDIATE");
    try {
        work();
        m_database.Run("COMMIT");
    } catch (...) {
        // Some failures, such as a full disk, have rolled back already.
        if (m_database.IsInTransaction()) {
            m_database.Run("ROLLBACK");
        }
        throw;
    }
}

int64_t Store::AddPlayer() {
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

Guid Store::IssuePassword(int64_t playerId) {
    const Guid password = Guid::NewRandom();
    const Bytes salt = NewSalt();
    m_database.Run("INSERT INTO passwords (player, salt, hash, lookup) VALUES (?, ?, ?, ?)",
                   {playerId, salt, Hash(salt, password.Bytes), KeyOf(m_passwordSecret, password.Bytes)});
    return password;
}

bool Store::CheckPassword(int64_t playerId, const Guid& password) {
    const Bytes key = KeyOf(m_passwordSecret, password.Bytes);
    const auto isIt = [&](const Database::Row& row) { return IsHashOf(row, password.Bytes); };
    if (std::ranges::any_of(
            m_database.Run("SELECT salt, hash FROM passwords WHERE player = ? AND lookup = ?", {playerId, key}),
            isIt)) {
        return true;
    }
    const auto old =
        m_database.Run("SELECT salt, hash, rowid FROM passwords WHERE player = ? AND lookup IS NULL", {playerId});
    const auto found = std::ranges::find_if(old, isIt);
    if (found == old.end()) {
        return false;
    }
    m_database.Run("UPDATE passwords SET lookup = ? WHERE rowid = ?", {key, (*found)[2].Number});
    return true;
}

void Store::SaveLinkCode(int64_t playerId, std::string_view code, int32_t expiry) {
    const Bytes salt = NewSalt();
    m_database.Run("REPLACE INTO link_codes (player, salt, hash, expiry, lookup) VALUES (?, ?, ?, ?, ?)",
                   {playerId, salt, Hash(salt, AsBytes(code)), int64_t{expiry}, LinkCodeKey(code)});
}

std::optional<int64_t> Store::FindLinkCodeOwner(std::string_view code, int32_t now) {
    const auto secret = AsBytes(code);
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
    return KeyOf(m_linkCodeSecret, AsBytes(code));
}

Store::Bytes Store::KeyOf(std::span<const uint8_t> storeSecret, std::span<const uint8_t> text) {
    Bytes key(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), storeSecret.data(), static_cast<int>(storeSecret.size()), text.data(), text.size(),
              key.data(), &size)) {
        throw std::runtime_error("HMAC-SHA-256 is not available");
    }
    key.resize(size);
    return key;
}

void Store::DeleteLinkCode(int64_t playerId) {
    m_database.Run("DELETE FROM link_codes WHERE player = ?", {playerId});
}

int64_t Store::AddLevel() {
    const int64_t id = m_database.Insert("INSERT INTO levels DEFAULT VALUES");
    m_database.Run("DELETE FROM levels WHERE id <= ?", {id - kLevelsKept});
    return id;
}

void Store::SaveReplay(int64_t levelId, Record replay) {
    m_database.Run("UPDATE levels SET replay = ? WHERE id = ?", {replay, levelId});
}

Store::Bytes Store::LoadReplay(int64_t levelId) {
    return LoadBytes("SELECT replay FROM levels WHERE id = ?", levelId);
}

void Store::SaveSetAsideLevel(int64_t playerId, Record level) {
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
    m_setAside.reset();
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(m_setAsideFile.string() + suffix);
    }
}

Database& Store::SetAside() {
    if (!m_setAside) {
        m_setAside.emplace(m_setAsideFile);
        m_setAside->RunScript(kSetAsideSchema);
    }
    return *m_setAside;
}

int64_t Store::AddAlliance() {
    return m_database.Insert("INSERT INTO alliances DEFAULT VALUES");
}

void Store::SaveAlliance(int64_t allianceId, Record record) {
    m_database.Run("UPDATE alliances SET record = ? WHERE id = ?", {record, allianceId});
}

Store::Bytes Store::LoadAlliance(int64_t allianceId) {
    return LoadBytes("SELECT record FROM alliances WHERE id = ?", allianceId);
}

std::vector<int64_t> Store::AllianceIds() {
    return LoadIds("SELECT id FROM alliances ORDER BY id");
}

void Store::DeleteAlliance(int64_t allianceId) {
    m_database.Run("DELETE FROM stream WHERE alliance = ?", {allianceId});
    m_database.Run("DELETE FROM alliances WHERE id = ?", {allianceId});
}

int64_t Store::AddStreamEntry(int64_t allianceId) {
    return m_database.Insert("INSERT INTO stream (alliance) VALUES (?)", {allianceId});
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

void Store::DeleteStreamEntry(int64_t entryId) {
    m_database.Run("DELETE FROM stream WHERE id = ?", {entryId});
}

Store::Bytes Store::LoadBytes(const char* sql, int64_t id) {
    auto rows = m_database.Run(sql, {id});
    return rows.empty() ? Bytes() : std::move(rows[0][0].Bytes);
}

template <class... Numbers>
std::vector<int64_t> Store::LoadIds(const char* sql, Numbers... numbers) {
    std::vector<int64_t> ids;
    for (const auto& row : m_database.Run(sql, {Database::Parameter(numbers)...})) {
        ids.push_back(row[0].Number);
    }
    return ids;
}
