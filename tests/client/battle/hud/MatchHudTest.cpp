/*
 * Plays battles and replays through a simulated client, using its own buttons, drags and keys,
 * then compares what the battle screen and the result screens show with the level underneath. Each
 * test builds its own client, starts at home and enters a match or a replay before it touches the
 * HUD. Waiting moves the client's time on, and the level runs with it, so the order of waits, taps
 * and checks matters. A parameterised test covers the ordinary course of a battle in several
 * modes, while the others take up single situations such as a respawn, a result that comes early,
 * a slow device, a replay or a teammate's ping.
 */
#include <gmock/gmock.h>

#include "Logic/LogicCallbacks.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/level/commands/LogicReplay.h"
#include "Logic/level/modes/LevelBehaviorBaseAssault.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicNavPoint.h"
#include "Logic/math/LogicTime.h"
#include "Logic/messages/MatchMessages.h"
#include "client/battle/camera/GameCamera.h"
#include "client/battle/hud/PingTeammate.h"
#include "client/battle/hud/ReplayControls.h"
#include "client/battle/hud/SiegeUI.h"
#include "client/battle/hud/actions/ModuleButtonInGame.h"
#include "client/battle/hud/actions/MoveButton.h"
#include "client/battle/hud/participants/LevelParticipantPortrait.h"
#include "client/battle/hud/participants/LevelUIParticipants.h"
#include "client/battle/results/CombatResultsScreen.h"
#include "client/battle/results/CombatStatsScreen.h"
#include "client/battle/view/ViewUtils.h"
#include "client/ui/GameUI.h"
#include "client_lib/ClientApplication.h"
#include "support/client/BattleClient.h"
#include "support/network/Requests.h"

namespace {

// Name serves both to enter the match and as the suffix of the test's name, so it must be unique
// and hold only letters, digits and underscores. The two flags say whether CaptureArea and
// SiegeArea are expected on the HUD.
struct Mode {
    const char* Name;
    bool HasScores;
    bool HasSiegePanel;
};

class EveryMode : public testing::TestWithParam<Mode> {};

} // namespace

TEST_P(EveryMode, IsPlayedByHandToItsEndScreen) {
    const std::string name = GetParam().Name;
    BattleClient client;
    client.StartAtHome();
    client.EnterMatch(name);
    LevelUI& hud = client.Hud();
    const LogicLevel& level = client.Level();
    EXPECT_TRUE(hud.TimeLeftArea->IsActive());
    EXPECT_EQ(hud.CaptureArea->IsActive(), GetParam().HasScores);
    EXPECT_EQ(hud.SiegeArea->IsActive(), GetParam().HasSiegePanel);
    EXPECT_EQ(hud.ParticipantsHUD->Portraits.size(), level.ParticipatingPlayerInfos.size());
    EXPECT_FALSE(hud.PingTeammate->PingButtonRoot->IsActive()) << "A bot takes no pings";

    // The HUD is checked in the middle of the battle, with the camera brought back to the own
    // ship. The later call without an argument plays the same match on to its end.
    client.PlayByHand(45);
    hud.FocusCameraOnLocalPlayerShip();
    client.Run(1);
    client.CheckBothWays("hud-" + name);
    client.PlayByHand();
    client.OpenResults();
    client.CheckBothWays("results-" + name);

    // The level is still read after the results have opened, since its participants are what the
    // screens are compared with.
    const LogicLevelParticipant& me = *level.FindParticipant(LocalPlayer().Id());
    const auto& results = client.Find<CombatResultsScreen>();
    EXPECT_GT(me.TotalHydroUsed, 0);
    // Positions count from 0, so 0 is the win. Team modes show it as a victory area, the others as
    // a rank one higher: position 2 reads "#3".
    EXPECT_EQ(results.VictoryArea->IsActive(), level.TeamBased && me.FinalPositionInlevel == 0);
    EXPECT_EQ(std::stoi(results.InfluenceDiffText->Value), LocalPlayer().RecentMatches.back().InfluenceDiff);
    if (!level.TeamBased) {
        EXPECT_TRUE(client.Shows(fmt::format("#{}", me.FinalPositionInlevel + 1)));
    }

    client.TapKey("TID_RESULT_STATS");
    client.CheckBothWays("stats-" + name);
    EXPECT_EQ(client.Find("stats").GetAllInChildren<CombatStatItem>().size(), level.ParticipatingPlayerInfos.size());
    client.TapKey("TID_RESULT_CONTINUE");
    client.WaitForHome();
}

// A new mode needs a row here with the panels it shows. The last argument names each case after
// its mode instead of its index.
INSTANTIATE_TEST_SUITE_P(MatchHud, EveryMode,
                         testing::Values(Mode{"MP_Collapse", false, false}, Mode{"MP_TeamCollapse", false, false},
                                         Mode{"MP_Capture", true, false}, Mode{"MP_Survival", true, false},
                                         Mode{"MP_Assault", true, false}, Mode{"MP_Siege", false, true},
                                         Mode{"MP_Boss", true, false}),
                         [](const auto& mode) { return mode.param.Name; });

TEST(MatchHud, ALostShipIsCountedBackInAndTakesOrdersAgain) {
    BattleClient client;
    client.StartAtHome();
    client.EnterMatch("MP_Assault");
    LevelUI& hud = client.Hud();
    // Nobody survives in front of the enemies' station.
    const LogicLevel& level = client.Level();
    const LevelBehaviorBaseAssault& assault = *level.AssaultBehavior;
    // The enemies' station is that of the other team: a ship of team 0 is sent to team1BaseId, and
    // any other to team0BaseId.
    const int32_t stationId = hud.OwnShip()->TeamID == 0 ? assault.team1BaseId : assault.team0BaseId;
    const LogicVector2 station = level.GetGameObjectById(stationId)->GetPosition();
    // OwnShip() turns null once the ship is lost, which ends the loop. Until then a new move is
    // ordered whenever the button allows one, and the assertion stops the test if the match ends
    // first.
    while (hud.OwnShip()) {
        ASSERT_FALSE(client.Level().MatchEnded());
        if (hud.MoveButton->CanStartMoving()) {
            client.DragToMap(hud.MoveButton, client.FreeNavPointNear(station).GetPosition());
        }
        client.SkipTime(3);
    }
    // As if an order had been on its way.
    hud.AddPendingHydro(20);
    // Waiting for one exact number of the countdown lets the screen check meet the same text on
    // each run.
    client.WaitForText(Loc("TID_RESPAWN_IN_SEC", 3));
    client.CheckScreen("respawn");
    // The same portrait is kept across the respawn: its health bar must read empty now and full
    // once the ship is back.
    const auto portrait = hud.ParticipantsHUD->Portraits.at(LocalPlayer().Id());
    EXPECT_EQ(portrait->HealthFillbar->FillAmount, 0);

    client.WaitForBar();
    client.Run(1);
    EXPECT_FALSE(hud.LevelMessage->IsActive());
    // The respawn itself must clear the 20 pending from before. Removing them once more then
    // starts from 0 and has to stay there, not fall to -20.
    EXPECT_EQ(hud.PendingHydroAmt(), 0);
    hud.RemovePendingHydro(20);
    EXPECT_EQ(hud.PendingHydroAmt(), 0) << "Settling that order late must not add to the bar";
    EXPECT_EQ(portrait->HealthFillbar->FillAmount, 1);
    // The ship that came back must also accept orders: using its first module puts hydro on the
    // pending count until the order is carried out.
    client.WaitUntil([&] { return hud.GetButtonForModule(0)->IsReady(); });
    client.DragToMap(*hud.GetButtonForModule(0), hud.OwnShip()->GetPosition());
    EXPECT_GT(hud.PendingHydroAmt(), 0);
    client.WaitUntilOrdersAreCarriedOut();
}

TEST(MatchHud, AResultThatOutrunsTheLevelWaitsForIt) {
    BattleClient client;
    client.StartAtHome();
    client.EnterMatch("MP_Collapse");
    LevelUI& hud = client.Hud();
    // A result is added by hand while the match still runs. It carries the running level's id, so
    // that the HUD can match the two.
    LogicMatchResult& result = LocalPlayer().RecentMatches.emplace_back();
    result.LevelID = client.Level().LevelID;
    result.FinalPosition = 2;
    // Lends the participant a position for a single HUD update and puts the old one back before
    // the level steps on, so the simulation never runs with the borrowed value.
    const auto offersResultsAt = [&](int32_t position) {
        int32_t& placed = client.Level().GetParticipant(LocalPlayer().Id()).FinalPositionInlevel;
        const int32_t undecided = std::exchange(placed, position);
        hud.UpdateOncePerSecond();
        placed = undecided;
        client.Step();
        return hud.ExitGameEarlyUI->IsActive();
    };
    // The result says 2, so neither an undecided position nor 3 may open the exit panel. The
    // matching case comes last, as the panel it opens could otherwise still be showing during the
    // refusals.
    EXPECT_FALSE(offersResultsAt(LogicLevelParticipant::kUndecided));
    EXPECT_FALSE(offersResultsAt(3));
    EXPECT_TRUE(offersResultsAt(2));
}

TEST(MatchHud, TheBattlesMessagesMakeWayForItsEndScreen) {
    BattleClient client;
    client.StartAtHome();
    client.EnterMatch("MP_Collapse");
    client.PlayByHand();
    // A refusal in the last moments of the battle, as a tap on a recharging module gives.
    const std::string recharging = Loc("TID_MODULE_ON_COOLDOWN");
    LogicCallbacks::Instance->OnCommandFailed("TID_MODULE_ON_COOLDOWN", "");
    client.Step();
    // Without this the later check that the message is gone would also pass if it had never been
    // shown.
    ASSERT_TRUE(client.Shows(recharging));

    client.OpenResults();
    EXPECT_FALSE(client.Shows(recharging)) << "It covers the result";
    GameUI::Instance->AddHUDMessage("After the battle");
    client.Step();
    EXPECT_TRUE(client.Shows("After the battle")) << "Only the battle's messages go";
}

TEST(MatchHud, OutlastsASlowDeviceAndANarrowedWindow) {
    BattleClient client({700, 720});
    client.StartAtHome(Progress::Graduate);
    client.EnterMatch("MP_Capture");
    // Every frame now ends at the server's latest checkpoint.
    client.FrameSeconds = 0.25;
    // Twenty seconds in frames of a quarter second make 80 frames, through which the connection
    // has to hold.
    client.Run(20);
    EXPECT_FALSE(client.Shows(Loc("TID_CONNECTION_ERROR")));

    // The window changes during the match, so the HUD already laid out must adapt to the new
    // width.
    client.Resize(BattleClient::kPortrait);
    EXPECT_NEAR(client.Hud().OwnShipArea->WorldRect().width, BattleClient::kPortrait.x, 1);
}

TEST(MatchHud, AReplayCanBePausedHurriedAndLeft) {
    BattleClient client;
    client.StartAtHome();
    client.WatchReplayOfAMatchPlayedByHand("MP_Survival");
    // Measures how far the level gets in one second of the client's time, which is the replay's
    // real speed whatever the label says.
    const auto ticksInASecond = [&] {
        const int32_t before = client.Level().CurrentTick;
        client.Run(1);
        return static_cast<float>(client.Level().CurrentTick - before);
    };
    const auto normal = static_cast<float>(Tables().Globals.TicksPerSecond);
    // The label and the speed are checked before each tap. The fifth tap, at x0.5, wraps round to
    // x1. The tolerance grows with the speed: 3 ticks at x1, 10 at x8.
    for (const float speed : {1.0f, 2.0f, 4.0f, 8.0f, 0.5f}) {
        EXPECT_EQ(client.TextOf("speed"), fmt::format("x{}", speed));
        EXPECT_NEAR(ticksInASecond(), normal * speed, 2 + speed);
        client.Tap("speed");
    }
    // From x1 this goes to x2, the speed that must still hold after the pause below.
    client.Tap("speed");
    client.Tap("pause");
    EXPECT_EQ(ticksInASecond(), 0);
    EXPECT_EQ(client.Hud().OwnShipArea->Y(), client.Hud().OwnShipAreaInvisibleY);
    client.CheckBothWays("replay");
    client.Tap("pause");
    EXPECT_NEAR(ticksInASecond(), normal * 2, 4);

    client.Tap("leaveReplay");
    client.WaitForHome();
    // The time scale is static, so leaving a replay at x2 has to set it back or the home screen
    // would run at double speed.
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST(MatchHud, TheReplayOfAMatchLeftEarlyPlaysToItsEndAndSaysSo) {
    BattleClient client;
    client.StartAtHome();
    client.EnterMatch("MP_Collapse");
    const int64_t levelId = client.Level().LevelID;
    // Without orders, the match runs the same on every run: the ship falls, and the bots play on.
    client.WaitUntil([] { return BattleClient::Hud().ExitGameEarlyUI->IsActive(); }, 600);
    // The placing that the live match gave is kept here, to be compared with the one the replay
    // arrives at by itself.
    const int32_t placed = LocalPlayer().RecentMatches.back().FinalPosition;
    client.LeaveResults();
    client.WatchReplay(levelId);
    const int32_t endTick = ClientApplication::Instance->CurrentReplay->EndTick;
    // Three taps lead from x1 over x2 and x4 to x8.
    for (int doubling = 0; doubling < 3; ++doubling) {
        client.Tap("speed");
    }
    EXPECT_FALSE(client.Shows(Loc("TID_MATCH_ENDED")));
    client.WaitUntil([] { return BattleClient::Level().MatchEnded(); }, 120);
    client.Run(1);
    const LogicLevel& level = client.Level();
    // A second has passed since the end, so this also shows that the replay does not run beyond
    // the recorded last tick.
    EXPECT_EQ(level.CurrentTick, endTick) << "The recording ends elsewhere than the match";
    EXPECT_EQ(client.TextOf("remaining"), "0s");
    EXPECT_EQ(level.FindParticipant(LocalPlayer().Id())->FinalPositionInlevel, placed);
    const auto isWinner = [](const auto& entry) { return entry.second.FinalPositionInlevel == 0; };
    EXPECT_EQ(std::ranges::count_if(level.ParticipatingPlayerInfos, isWinner), 1);
    // The winner's ship is still on the map, and its portrait is not among the fallen.
    for (const auto& [id, participant] : level.ParticipatingPlayerInfos) {
        const bool isOut = client.Hud().ParticipantsHUD->Portraits.at(id)->EliminatedIndicator->IsActive();
        EXPECT_EQ(isOut, participant.FinalPositionInlevel > 0) << participant.PlayerName();
    }
    EXPECT_TRUE(client.Shows(Loc("TID_MATCH_ENDED")));
    client.CheckBothWays("replay-end");
}

TEST(MatchHud, ASquadronWhosePlayersHaveAllFallenIsToldItsResultAtOnce) {
    BattleClient client;
    client.StartAtHome();
    client.EnterMatch("MP_TeamCollapse");
    // Without orders, the match runs the same on every run, and the ship falls before its team does.
    client.WaitUntil([] { return !BattleClient::Hud().OwnShip(); }, 600);
    ASSERT_FALSE(client.Level().MatchEnded());
    const int32_t fallenOn = client.Level().CurrentTick;
    double waited = 0;
    // Stepping by hand adds up the client's time that the player waits, to set against the battle
    // time played meanwhile.
    while (!client.Shows(Loc("TID_MATCH_ENDED"))) {
        ASSERT_LT(waited, 60) << "Nothing has told the player that the battle is over";
        client.Step();
        waited += client.FrameSeconds;
    }
    // The bots' last ticks fly past, instead of keeping the player in front of a battle that is no longer theirs.
    const double leftToPlay = static_cast<double>(client.Level().CurrentTick - fallenOn) / LogicTime::TicksPerSecond;
    EXPECT_TRUE(client.Level().MatchEnded());
    // If the bots still had 40 seconds of battle to play, the message must come in under 20.
    EXPECT_LT(waited, leftToPlay / 2);
    client.CheckBothWays("squadron-fallen");
    client.WaitFor("results");
}

TEST(MatchHud, TeammatesPingEachOther) {
    BattleClient client;
    client.StartAtHome();
    const auto mate = client.AddOtherPlayer("Korrin");
    // The mate chooses the same mode and starts before the client does, so that both end up in one
    // team. The name on the ping panel confirms it.
    mate->Request(RequestOf<LogicMessageSetSelectedGameMode>(client.ModeIndex("MP_Survival")));
    mate->Request(LogicMessageStartMPCombat());
    client.EnterMatch("MP_Survival");
    PingTeammate& ping = *client.Hud().PingTeammate;
    const LogicNavPoint& navPoint = client.FreeNavPointNear(client.Hud().OwnShip()->GetPosition());
    EXPECT_EQ(ping.TeammateName->Value, "Korrin");

    client.Tap("pingButton");
    client.CheckBothWays("ping-options");
    client.Tap("pingYou");
    // The first ping is chosen but never placed. Escape then puts the module down, so the second
    // attempt starts afresh.
    client.PressKey(engine::Key::Digit1);
    EXPECT_FALSE(ping.IsPlacementPending()) << "Taking up a module drops the ping";
    client.PressKey(engine::Key::Escape);

    client.Tap("pingButton");
    client.Tap("pingYou");
    client.CheckBothWays("ping-prompt");
    client.TapAt(client.Reach(navPoint.GetPosition()));
    client.Settle();
    const auto sent = mate->Expect<LogicMessagePingedFromTeammate>();
    EXPECT_EQ(sent.TargetObjectID, navPoint.ObjectID);
    EXPECT_EQ(sent.m_pingType, 1);
    // Exactly one ping arrives: the dropped one was not sent, and the placed one was not sent
    // twice.
    EXPECT_FALSE(mate->Take<LogicMessagePingedFromTeammate>());
    EXPECT_TRUE(client.TryFind("PingLine"));
    EXPECT_EQ(ping.TeammateSays->Value, "") << "The own ping is only drawn";

    // An id one above the mate's stands for somebody who is not the teammate.
    ping.ShowPing(1, navPoint.ObjectID, mate->Id() + 1);
    EXPECT_EQ(ping.TeammateSays->Value, "") << "A stranger's ping is dropped";

    mate->Request(RequestOf<LogicMessageSendTeammatePing>(client.Level().LevelID, LocalPlayer().Id(), navPoint.ObjectID,
                                                          uint8_t{1}));
    client.WaitForKey("TID_TEAMMATE_PING_IMOVE");
    client.Settle();
    client.CheckBothWays("ping-received");
    // The camera is moved away first, so that only the tap can bring it to the pinged point. With
    // a ping received, the button leads there.
    GameCamera::Instance->SetLookAtPoint({20, 20}, false);
    client.Tap("pingButton");
    client.Settle();
    EXPECT_LT(glm::distance(GameCamera::Instance->GetCameraPosition(), ToWorld(navPoint.GetPosition())), 0.01f);
    client.Run(5);
    EXPECT_EQ(ping.TeammateSays->Value, "");
}
