/*
 * Starts the client on a data folder whose login.key is gone or whose login.info is altered, and
 * follows both ways out of the dialog that appears. The fixture first makes an account and quits,
 * so each test changes the files while no client runs. LaunchUntilTold then brings the dialog up
 * and Tap chooses from it. Both tests end by comparing the local player's id with the one noted at
 * the start.
 */
#include <gmock/gmock.h>

#include "Logic/io/Files.h"
#include "Logic/messages/AccountMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/shell/loading/Intro.h"
#include "client/shell/platform/LinkDeviceDialog.h"
#include "support/client/TestClient.h"

namespace {

namespace fs = std::filesystem;

constexpr double kPatience = 120;

/// A player whose account file or key file has come to harm while the game was closed.
class SavedAccount : public testing::Test {
protected:
    SavedAccount() {
        account = client.StartAtHome();
        client.Quit();
    }

    fs::path File(const char* name) const { return client.DataFolder() / name; }

    /// The next start cannot open the account, and says so before it offers anything.
    void LaunchUntilTold() {
        client.Launch();
        client.WaitForKey("TID_SAVED_ACCOUNT_UNREADABLE_TITLE", kPatience);
        client.Settle();
        EXPECT_TRUE(client.Shows(Loc("TID_SAVED_ACCOUNT_UNREADABLE")));
        // The intro belongs to a new player, so none may exist before the choice is made.
        EXPECT_FALSE(Intro::Instance);
    }

    void Tap(std::string_view key) {
        client.WaitForKey(key, kPatience);
        client.Settle();
        client.TapKey(key);
        client.Settle();
    }

    TestClient client;
    AccountInfo account;
};

TEST_F(SavedAccount, AKeyThatComesBackOpensItAgainAfterAFreshStart) {
    const std::string key = Files::Read(File("login.key"));
    fs::remove(File("login.key"));
    LaunchUntilTold();
    client.CheckScreenBothWays("account_unreadable");
    // Only a choice closes it.
    client.PressKey(engine::Key::Escape);
    client.Settle();
    EXPECT_TRUE(client.Shows(Loc("TID_SAVED_ACCOUNT_UNREADABLE_TITLE")));

    Tap("TID_START_ANEW");
    client.SkipIntro();
    client.WaitUntilLoaded();
    EXPECT_NE(LocalPlayer().Id(), account.Id);

    client.Quit();
    // Only the key is put back, so starting anew must have kept whatever that key opens.
    Files::WriteAtomically(File("login.key"), key);
    client.Launch();
    client.WaitUntilLoaded();
    EXPECT_EQ(LocalPlayer().Id(), account.Id);
}

TEST_F(SavedAccount, ALinkCodeBringsItBackWhenItsLineIsDamaged) {
    std::string damaged = Files::Read(File("login.info"));
    // Flips the lowest bit of the first byte after the first newline; the first line stays whole.
    damaged[damaged.find('\n') + 1] ^= 1;
    Files::WriteAtomically(File("login.info"), damaged);
    LaunchUntilTold();

    Tap("TID_USE_LINK_CODE");
    client.WaitUntil(
        [] { return LinkDeviceDialog::Instance && LinkDeviceDialog::Instance->EnterCodePage->IsActive(); });
    // Signs in with the account noted before the damage, not from the files.
    ProtocolPlayer oldDevice(client.Server, account);
    oldDevice.Request(LogicMessageRequestNewLinkCode());
    const std::string code = oldDevice.Expect<LogicMessageNotifyClientOfLinkCode>().Code;
    client.WaitUntilLoaded();
    client.Tap("codeField");
    client.Type(code);
    client.Tap("submit");
    client.WaitForText(TestClient::kPlayerName, kPatience);
    Tap("TID_OK");
    client.WaitUntilLoaded();

    EXPECT_EQ(LocalPlayer().Id(), account.Id);
    // The damaged file is set aside byte for byte, not overwritten.
    EXPECT_EQ(Files::Read(File("login.info.unreadable-1")), damaged);
}

} // namespace
