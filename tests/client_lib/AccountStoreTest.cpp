/*
 * Drives the account store through real files in a temporary folder, mostly saving with one store
 * object and reading with a fresh one, so that the values checked come from disk. The file
 * login.info holds slots of an id line and a password line, and login.key holds the key that seals
 * the passwords. The cases damage the first or swap the second, then check what a new store still
 * returns.
 */
#include <gmock/gmock.h>

#include "Logic/io/Files.h"
#include "client_lib/account/CustomFolderAccountInfoProvider.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using testing::MatchesRegex;

namespace {

using Store = CustomFolderAccountInfoProvider;
const std::string kPassword = "00112233-4455-6677-8899-aabbccddeeff";

TEST(AccountStore, SealsPasswordsInFilesThatOnlyTheUserCanRead) {
    const TempFolder folder;
    // Slot 1 is saved into an empty store, so slot 0 is written as id -1 with an empty password
    // line. The closing 11!-1 has no password line.
    Store(folder.Path()).saveAccountInfo(1, 42, *Guid::TryParse(kPassword));

    EXPECT_THAT(Files::Read(folder / "login.info"), MatchesRegex("11!-1\n\n11!42\n[0-9a-f]{128}\n11!-1\n"));
    for (const char* name : {"login.info", "login.key"}) {
        EXPECT_EQ(fs::status(folder / name).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(Store(folder.Path()).getPassword(1), kPassword);

    Files::WriteAtomically(folder / "login.key", std::string(32, 'k'));
    EXPECT_FALSE(Guid::TryParse(Store(folder.Path()).getPassword(1)));
}

TEST(AccountStore, KeepsWhatItCanReadOfOldAndDamagedFiles) {
    // A wrong first line costs just its own slot: 10!1 and junk read as -1, and the ids 2 and 3
    // behind them survive. A bad number behind the right prefix ends the reading, so 11!two also
    // loses the 3. A last id counts even without its password line.
    const std::pair<std::string, std::array<int64_t, 3>> idsByFile[] = {
        {"10!1\nx\n11!2\nx\n11!3\nx", {-1, 2, 3}},
        {"junk\nx\n11!2\r\nx\r\n11!3", {-1, 2, 3}},
        {"11!1\nx\n11!2", {1, 2, -1}},
        {"11!1\nx\n11!two\nx\n11!3\nx", {1, -1, -1}},
        {"", {-1, -1, -1}},
    };
    const TempFolder folder;
    for (const auto& [content, ids] : idsByFile) {
        Files::WriteAtomically(folder / "login.info", content);
        Store store(folder.Path());
        EXPECT_EQ((std::array{store.getAccountId(0), store.getAccountId(1), store.getAccountId(2)}), ids) << content;
    }
}

TEST(AccountStore, ForgetsADuplicateAndSealsAPasswordThatWasInTheClear) {
    const TempFolder folder;
    Files::WriteAtomically(folder / "login.info", "11!7\n" + kPassword + "\n11!7\n" + kPassword + "\n11!-1\n");
    Store(folder.Path()).FixDuplicates();

    Store store(folder.Path());
    EXPECT_EQ(store.getPassword(0), kPassword);
    EXPECT_EQ(store.getAccountId(1), -1);
    EXPECT_EQ(Files::Read(folder / "login.info").find(kPassword), std::string::npos);
}

TEST(AccountStore, KeepsADamagedFileAsideBeforeWritingOverIt) {
    const TempFolder folder;
    Store(folder.Path()).saveAccountInfo(0, 7, *Guid::TryParse(kPassword));
    const std::string sealed = Files::Read(folder / "login.info");
    std::string changedCharacter = sealed;
    // Flipping the lowest bit turns 0 into 1, which is still hexadecimal, or f into g, which is
    // not. The password must be refused either way.
    changedCharacter[changedCharacter.find('\n') + 1] ^= 1;

    const std::string damagedFiles[] = {changedCharacter, "11!7x\n" + kPassword + "\n11!8\n" + kPassword + "\n11!-1\n"};
    for (const std::string& damaged : damagedFiles) {
        // The copy of the first round would otherwise hold number 1 when the second round expects
        // its own there.
        fs::remove_all(folder / "login.info.unreadable-1");
        Files::WriteAtomically(folder / "login.info", damaged);
        Store store(folder.Path());
        EXPECT_FALSE(Guid::TryParse(store.getPassword(0)));
        store.saveAccountInfo(0, 9, *Guid::TryParse(kPassword));

        EXPECT_EQ(Files::Read(folder / "login.info.unreadable-1"), damaged);
        EXPECT_EQ(Store(folder.Path()).getAccountId(0), 9);
        EXPECT_FALSE(fs::exists(folder / "login.info.unreadable-2"));
    }
}

TEST(AccountStore, AnAccountComesBackWithItsKey) {
    const std::string otherPassword = "ffeeddcc-bbaa-9988-7766-554433221100";
    for (const bool isKeyReplaced : {false, true}) {
        SCOPED_TRACE(isKeyReplaced ? "replaced" : "lost");
        const TempFolder folder;
        Store(folder.Path()).saveAccountInfo(0, 7, *Guid::TryParse(kPassword));
        const std::string key = Files::Read(folder / "login.key");
        fs::remove(folder / "login.key");
        if (isKeyReplaced) {
            Files::WriteAtomically(folder / "login.key", std::string(32, 'k'));
        }

        // The player starts anew, under a key that the store makes for the purpose.
        Store(folder.Path()).saveAccountInfo(0, 8, *Guid::TryParse(otherPassword));
        const std::string newKey = Files::Read(folder / "login.key");
        Files::WriteAtomically(folder / "login.key", key);
        {
            // The test puts back login.key but leaves login.info alone, so the store has to find
            // the account that this key opens. The block ends this store before the key changes
            // again.
            Store store(folder.Path());
            EXPECT_EQ(store.getAccountId(0), 7);
            EXPECT_EQ(store.getPassword(0), kPassword);
            store.saveAccountInfo(0, 7, *Guid::TryParse(kPassword));
        }

        // And the new one comes back with its own key.
        Files::WriteAtomically(folder / "login.key", newKey);
        Store store(folder.Path());
        EXPECT_EQ(store.getAccountId(0), 8);
        EXPECT_EQ(store.getPassword(0), otherPassword);
    }
}

} // namespace
