/*
 * Plays a scripted server against the client application, to check how it opens an account, brings
 * its tables into line, moves between servers and keeps its login. The tests share a pattern: send
 * messages with Server.Send or SendLoginResult, let the client handle them with Deliver, then look
 * at what it sent, logged or reported in Events and Losses. Start followed by Server.Accept stands
 * for a restart, which shows what was kept on disk.
 */
#include <fstream>

#include "Logic/data/Compression.h"
#include "Logic/data/CsvHashes.h"
#include "Logic/io/Bytes.h"
#include "Logic/io/Files.h"
#include "Logic/messages/AccountMessages.h"
#include "Logic/messages/PlayerMessages.h"
#include "client_lib/ClientFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

using Login = ClientFixture;
using Result = LogicMessageLoginResult;

TEST_F(Login, MakesAnAccountAndUsesItAfterARestart) {
    Connect();
    SendLoginResult(Result::kNoAccountYet);
    Deliver();
    EXPECT_THAT(Events, ElementsAre("intro"));

    ClientApplication::SetGooglePlayInfo("g1", "Fourteen chars🚀");
    App->SendNewAccountRequest();
    ClientApplication::SetGooglePlayInfo("", "");
    App->SendNewAccountRequest();
    const auto named = Server.Expect<LogicMessageRequestNewAccount>();
    // The emoji is the fifteenth character; the request carries the fourteen before it.
    EXPECT_EQ(named.requestedName, "Fourteen chars");
    EXPECT_EQ(named.GooglePlayId, "g1");
    // With no name from the platform, the client must still ask for one that is not empty.
    EXPECT_THAT(Server.Expect<LogicMessageRequestNewAccount>().requestedName, Not(IsEmpty()));
    SendLoginResult(Result::kSuccess);
    Deliver();

    Start();
    Server.Accept();
    const auto login = Server.Expect<LogicMessageRequestLogin>();
    EXPECT_EQ(login.Id, kPlayerId);
    EXPECT_EQ(login.Password, Password);
    EXPECT_EQ(login.VersionMinor, 435);
    EXPECT_THAT(Log(), Not(HasSubstr(Password.ToString())));
}

TEST_F(Login, DownloadsOnlyTheTablesThatDifferAndThenMatchesTheServer) {
    Connect();
    // Taken before the table is changed below, so these hashes stand for the server's tables.
    const CsvHashes current;
    const auto table = Folder / "LogicData/csv/player_default_names.csv";
    const std::string text = Files::Read(table);
    std::ofstream(table, std::ios::app) << '\n';
    Connect();

    Result mismatch;
    mismatch.m_resultCode = Result::kCsvMismatch;
    mismatch.FilenameHashToMD5Map = current.FilenameHashToMD5Map;
    // The client has no table under this filename hash, yet must ask for it along with the changed
    // one.
    mismatch.FilenameHashToMD5Map[12345] = {};
    Server.Send(mismatch);
    Deliver();
    EXPECT_THAT(Server.Expect<LogicMessageRequestCsv>().FilenameHashes, ElementsAre(testing::_, 12345));

    for (const char* name : {"../escape.csv", "player_default_names.csv"}) {
        LogicMessageCsvFile file;
        file.codepage = 65001;
        file.filename = name;
        // The text read before the change goes back, which is why the overall hash after the
        // restart equals the first one.
        file.data = Compression::Compress(AsBytes(text));
        Server.Send(file);
    }
    Deliver();
    // The name that climbs out of the folder leaves no event; just the plain one is saved.
    EXPECT_THAT(Events, ElementsAre("saved player_default_names.csv", "reload"));

    Start();
    Server.Accept();
    EXPECT_EQ(Server.Expect<LogicMessageTestServerCompatibility>().overallMD5, current.OverallMD5);
}

TEST_F(Login, ATooNewClientTriesEachServerBeforeItGivesUp) {
    Connect();
    for (const char* next : {"[Stage]", "[Dev]"}) {
        SendLoginResult(Result::kClientTooNew);
        UpdateUntil([&] { return Log().find(next) != std::string::npos; });
        Server.Accept();
        Server.Expect<LogicMessageTestServerCompatibility>();
    }
    // Two refusals have moved the client on to another server without a loss; the third, after
    // "[Dev]", reports one.
    EXPECT_THAT(Losses, IsEmpty());
    SendLoginResult(Result::kClientTooNew);
    Deliver();
    EXPECT_THAT(Losses, ElementsAre(7));
}

TEST_F(Login, AnAccountThatArrivesCutIsNotStored) {
    Connect();
    // A login result that says success, and ends after the account's id.
    Server.SendPlainBody(std::vector<uint8_t>{0x25, 0x4E, 0, 77, 0, 0, 0, 0, 0, 0, 0});
    Deliver();
    EXPECT_EQ(Losses.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(Folder / "login.info"));
}

TEST_F(Login, AnUnreadablePasswordCountsAsNoAccount) {
    Files::WriteAtomically(Folder / "login.info", "11!5\nnot a password\n11!-1\n\n11!-1\n");
    Connect();
    Deliver();
    EXPECT_THAT(Log(), HasSubstr("cannot be read"));
}

TEST_F(Login, SwitchesToThePendingAccount) {
    LogIn();
    LogicMessageFoundOtherBoundAccount other;
    other.OtherAccountInfo = LogicAccount{.m_Id = 9, .m_password = Guid::NewRandom()};
    Server.Send(other);
    Deliver();
    // The switch itself just asks for a reload; the other account's password is used at the login
    // after the restart.
    App->SwitchToPendingAccount();
    EXPECT_EQ(Events.back(), "reload");

    Start();
    Server.Accept();
    EXPECT_EQ(Server.Expect<LogicMessageRequestLogin>().Password, other.OtherAccountInfo->m_password);
}

TEST_F(Login, APartialUpdateNeedsAPlayerAndReportsANewShip) {
    LogicMessagePartialPlayerUpdate update;
    update.UpdateFlags = PlayerSaveFields::ShipManager_All;
    update.m_playerBinary = PlayerRecordWithShips({0, 2});
    Connect();
    Server.Send(update);
    Deliver();
    EXPECT_THAT(Events, IsEmpty());

    LogIn();
    Server.Send(update);
    Deliver();
    // The record holds ships 0 and 2, but just 2 is reported as unlocked.
    EXPECT_THAT(Events, ElementsAre("new player 0x7fffffff", "old player 0x10", "unlocked 2"));
}

} // namespace
