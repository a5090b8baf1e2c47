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

} // namespace
