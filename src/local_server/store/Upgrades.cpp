#include "local_server/store/Upgrades.h"

#include "local_server/store/Store.h"

namespace {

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

/// What corporations lacked, so that no lookup goes through every one of them or through every stream. The entries and
/// records stored before are sorted and summarised once they can be read, which only the server can. Entries are looked
/// up by kind only for events: chat lines, which come by the hundred, are left out of those indexes, and a lookup says
/// "kind <> 0" in so many words for SQLite to use them.
constexpr const char* kSecondUpgrade = R"(
    CREATE INDEX stream_order ON stream (alliance, id);
    ALTER TABLE stream ADD COLUMN kind INTEGER;
    ALTER TABLE stream ADD COLUMN sender INTEGER;
    CREATE INDEX stream_events ON stream (kind) WHERE kind <> 0 OR kind IS NULL;
    CREATE INDEX stream_events_by_sender ON stream (sender, kind) WHERE kind <> 0;
    CREATE TABLE alliance_board (alliance INTEGER PRIMARY KEY, season INTEGER NOT NULL, score INTEGER NOT NULL,
                                 name BLOB NOT NULL, region INTEGER NOT NULL, members INTEGER NOT NULL,
                                 min_influence INTEGER NOT NULL, invite_only INTEGER NOT NULL, header BLOB NOT NULL);
    CREATE INDEX alliance_board_order ON alliance_board (season, score DESC, alliance);
    CREATE TABLE alliance_invites (player INTEGER NOT NULL, alliance INTEGER NOT NULL, PRIMARY KEY (player, alliance))
        WITHOUT ROWID;
    CREATE INDEX alliance_invites_alliance ON alliance_invites (alliance);
    CREATE TABLE unsummarised (alliance INTEGER PRIMARY KEY);
    INSERT INTO unsummarised SELECT id FROM alliances;
    PRAGMA user_version = 2;
)";

/// Each password says when its device was last seen, so that an account keeps only the newest. Nothing told it before:
/// those that have served or been issued since they had lookups count as newer than those that have not, and each
/// group is in the order of issue.
constexpr const char* kPasswordsSeen = R"(
    ALTER TABLE passwords ADD COLUMN seen INTEGER NOT NULL DEFAULT 0;
    UPDATE passwords SET seen = rowid + (lookup IS NOT NULL) * (SELECT ifnull(max(rowid), 0) FROM passwords);
)";

/// Passwords beyond those an account keeps, except its first. The first device was the one that made the account, so
/// it may well be the one that gave the codes of every move since; which one gave them was never kept.
constexpr const char* kPasswordsBeyondTheKept = R"(
    DELETE FROM passwords WHERE rowid IN (
        SELECT id FROM (
            SELECT rowid AS id, row_number() OVER (PARTITION BY player ORDER BY seen DESC) AS place FROM passwords
            WHERE rowid NOT IN (SELECT min(rowid) FROM passwords GROUP BY player))
        WHERE place >= ?)
)";

} // namespace

void UpgradeStore(Database& database) {
    const int64_t version = database.Run("PRAGMA user_version").at(0).at(0).Number;
    if (version < 1) {
        database.RunScript(kFirstUpgrade);
    }
    if (version < 2) {
        database.RunScript(kSecondUpgrade);
    }
    if (version < 3) {
        // A store of version 1 may have these lookups already: they came before the version was counted for them.
        const bool hasPasswordLookups =
            database.Run("SELECT count(*) FROM pragma_table_info('passwords') WHERE name = 'lookup'")
                .at(0)
                .at(0)
                .Number > 0;
        if (!hasPasswordLookups) {
            database.RunScript(kPasswordLookups);
        }
        database.RunScript("PRAGMA user_version = 3");
    }
    if (version < 4) {
        database.RunScript(kPasswordsSeen);
        database.Run(kPasswordsBeyondTheKept, {Store::kPasswordsKept});
        database.RunScript("PRAGMA user_version = 4");
    }
}
