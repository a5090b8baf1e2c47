/*
 * Steers the client through battles, with requests to the server to start them and with taps and
 * drags on the HUD and the map to play them. EnterMatch and EnterCampaignLevel return once the bar
 * with the ship's controls is up, which the dragging methods depend on. Orders are picked by a
 * ScriptedPlayer or by the caller and turned into drags from a button to a place on the map.
 * LeaveResults closes a match and waits for the home screen, from where a replay can be asked for.
 */
#include "support/client/BattleClient.h"

#include <gmock/gmock.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/campaign/LevelBehaviorCampaignScript.h"
#include "Logic/level/commands/LogicCommandActivateModule.h"
#include "Logic/level/commands/LogicCommandMoveBattleship.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicNavPoint.h"
#include "Logic/messages/MatchMessages.h"
#include "client/battle/camera/GameCamera.h"
#include "client/battle/hud/ReplayControls.h"
#include "client/battle/hud/TutorialFingerIndicator.h"
#include "client/battle/hud/actions/ModuleButtonInGame.h"
#include "client/battle/hud/actions/MoveButton.h"
#include "client/battle/input/LevelClickHandler.h"
#include "client/battle/input/MapPointer.h"
#include "client/battle/view/ViewUtils.h"
#include "client/home/HomeUI.h"
#include "client/ui/GameUI.h"
#include "client/ui/popups/GenericUIHighlight.h"
#include "engine/ui/HitTest.h"
#include "support/logic/ScriptedPlayer.h"
#include "support/network/Requests.h"

int32_t BattleClient::ModeIndex(std::string_view levelName) {
    return Tables().GetLevelByName(levelName)->DataIndex();
}

void BattleClient::EnterMatch(std::string_view levelName) {
    Request(RequestOf<LogicMessageSetSelectedGameMode>(ModeIndex(levelName)));
    Request(LogicMessageStartMPCombat());
    WaitFor("announcement");
    Settle();
    CheckScreen("announcement");
    WaitForBar();
}

void BattleClient::EnterCampaignLevel(int32_t node) {
    Request(RequestOf<LogicMessageStartCampaignMap>(node));
    WaitForBar();
}

// The bar has to stand exactly at its visible height, not just be on its way, so that a drag does
// not start from a button that is still moving.
void BattleClient::WaitForBar() {
    WaitUntil([] { return LevelUI::Instance && Hud().OwnShipArea->Y() == Hud().OwnShipAreaVisibleY; }, 30);
}

void BattleClient::WaitForHome() {
    // Both conditions are needed, so that nothing goes on while the battle's UI is still there.
    WaitUntil([] { return HomeUI::Instance && !LevelUI::Instance; });
    Settle();
}

// Returns where a place on the map lies on the screen, and first turns the camera to it if the HUD
// might cover it. On a screen of 1000 by 2000, the clear part runs from 200 to 750 across and from
// 600 to 1500 down.
engine::Vec2 BattleClient::Reach(LogicVector2 position) {
    const engine::Vec2 screen = engine::Screen::Size();
    const auto clearOfHud = engine::Rect::FromCorners(screen * engine::Vec2(0.2f, 0.3f), screen * 0.75f);
    if (!clearOfHud.Contains(MapPointer::ToScreen(position))) {
        GameCamera::Instance->SetLookAtPoint(ToWorld(position), false);
        // The frame lets the camera's move take effect before the place is projected again below.
        Step();
    }
    return MapPointer::ToScreen(position);
}

void BattleClient::DragToMap(const Target& button, LogicVector2 position) {
    // This comes before the button's own point is taken, since it may run a frame.
    const engine::Vec2 spot = Reach(position);
    Drag(PointOf(button), spot, 0.05);
}

// Finds the nearest unclaimed point that is more than 1500 away, so that a drag to it does not end
// on the ship. At least one such point must exist, because the result is a reference. It belongs
// to the level and must not be used after it.
const LogicNavPoint& BattleClient::FreeNavPointNear(LogicVector2 from) {
    const auto distance = [from](const LogicNavPoint& navPoint) {
        return LogicVector2::Distance(from, navPoint.GetPosition());
    };
    constexpr int32_t kClearOfTheHull = 1500;
    const LogicNavPoint* nearest = nullptr;
    Level().IterateThroughAllNavPoints([&](const LogicNavPoint& navPoint) {
        if (!Level().IsNavPointClaimed(navPoint.ObjectID) && distance(navPoint) > kClearOfTheHull &&
            (!nearest || distance(navPoint) < distance(*nearest))) {
            nearest = &navPoint;
        }
    });
    return *nearest;
}

void BattleClient::WaitUntilOrdersAreCarriedOut() {
    WaitUntil([] { return Hud().PendingHydroAmt() == 0; });
}

void BattleClient::GiveByHand(const LogicCommand& command) {
    if (const auto* move = dynamic_cast<const LogicCommandMoveBattleship*>(&command)) {
        DragToMap(Hud().MoveButton, Level().GetNavPointByObjectId(move->WaypointObjectID)->GetPosition());
    } else {
        // Anything but a move has to be the use of a module. The cast to a reference throws
        // std::bad_cast for other commands, rather than passing over them.
        const auto& use = dynamic_cast<const LogicCommandActivateModule&>(command);
        DragToMap(*Hud().GetButtonAtSlot(use.SlotIndex), use.TargetPos);
    }
}

void BattleClient::PlayByHand(double seconds) {
    // As much as the client catches up on in the frames that follow a skip.
    constexpr double kSecondsBetweenOrders = 3;
    ScriptedPlayer player(LocalPlayer().Id());
    // Time is counted in whole steps, so 10 seconds take four rounds, at 0, 3, 6 and 9, and play
    // 12.
    for (double played = 0; played < seconds; played += kSecondsBetweenOrders) {
        if (Level().MatchEnded() || Hud().ExitGameEarlyUI->IsActive()) {
            return;
        }
        ASSERT_FALSE(GameUI::Instance->GetDialogLayer().HasOpenChildren()) << "Thrown out of the match:\n" << Dump();
        // An order is given only while the bar is up and nothing is pending. Otherwise the round
        // just lets time pass, and the script is not asked, so it loses no command.
        if (Hud().OwnShipArea->Y() == Hud().OwnShipAreaVisibleY && !Level().CommandManager.HasPendingCommands()) {
            if (const auto command = player.NextCommand(Level())) {
                GiveByHand(*command);
            }
        }
        SkipTime(kSecondsBetweenOrders);
    }
}

void BattleClient::TapEmptyMap() {
    constexpr int kSteps = 8;
    const engine::Vec2 screen = engine::Screen::Size();
    for (int column = 0; column <= kSteps; ++column) {
        for (int row = 0; row <= kSteps; ++row) {
            // The grid covers the same clear part of the screen as Reach: column 0 lies at 0.2 and
            // column 8 at 0.75 of the width, and the rows run from 0.3 to 0.75 of the height.
            const engine::Vec2 share(0.2f + 0.55f * column / kSteps, 0.3f + 0.45f * row / kSteps);
            const engine::Vec2 point = screen * share;
            const engine::Node* hit = engine::HitTest(point).target;
            // The topmost node at the point must belong to the map's click handler, which rules
            // out places under the HUD. Nav points and ships are ruled out apart, as a tap there
            // would mean something else.
            if (hit && hit->IsWithin(LevelClickHandler::Instance->GetNode()) && !Hud().GetNavpointAtPosition(point) &&
                !Hud().GetBattleshipAtPosition(point)) {
                TapAt(point);
                return;
            }
        }
    }
    FAIL() << "The map has no empty place on the screen:\n" << Dump();
}

void BattleClient::FollowLesson(const std::string& prompt, int expectedDrags) {
    WaitForKey(prompt, 40);
    LevelUI& hud = Hud();
    // Kept to prove later that the lesson moves on after the last drag, and not before.
    const int32_t stage = Level().CustomBehavior->GetCurrentStage();
    // The lesson stops the game's time while it waits for the player.
    WaitUntil([] { return engine::Time::Scale() == 0; });
    // The hint lights up the button to use, and no more.
    WaitUntil([&] { return hud.ModuleButtonContainer->GetInChildren<GenericUIHighlight>() != nullptr; });
    EXPECT_FALSE(TryFind("finger")) << "The hand waits to be asked";
    CheckBothWays("lesson-" + prompt);

    // A tap that does nothing else calls up the hand, which then hangs under the button it points
    // out.
    TapEmptyMap();
    engine::Node& button = *hud.FingerIndicator->GetNode().Parent();
    EXPECT_TRUE(button.GetInChildren<GenericUIHighlight>());
    Run(2.5);
    CheckScreen("hand-" + prompt);
    // Read after the hand has had time to travel, so this is where it wants the drag to end.
    const engine::Vec2 spot = hud.FingerIndicator->GetNode().WorldPosition();
    EXPECT_TRUE(engine::Screen::SafeArea().Contains(spot));

    for (int drag = 0; drag < expectedDrags; ++drag) {
        ASSERT_EQ(Level().CustomBehavior->GetCurrentStage(), stage);
        WaitUntil([] { return engine::Time::Scale() == 0; });
        // The drag is made in pieces, so that the screen can be checked while the button is still
        // held.
        Press(PointOf(button));
        MoveTo(spot);
        Step(8);
        CheckScreen("drag-" + prompt);
        Release();
        ASSERT_GT(hud.PendingHydroAmt(), 0);
        WaitUntilOrdersAreCarriedOut();
    }
    EXPECT_GT(Level().CustomBehavior->GetCurrentStage(), stage);
}

void BattleClient::OpenResults() {
    // A match that is still running is left by the button for an early exit, which must already be
    // on the screen.
    if (!Level().MatchEnded()) {
        CheckScreen("early-exit");
        Tap(Hud().ExitGameEarlyUI);
    }
    WaitFor("results");
    Run(1.5);
}

void BattleClient::LeaveResults() {
    OpenResults();
    TapKey("TID_RESULT_CONTINUE");
    WaitForHome();
}

void BattleClient::WatchReplay(int64_t levelId) {
    Request(RequestOf<LogicMessageAskForReplayData>(levelId));
    WaitUntil([] { return ReplayControls::Instance != nullptr; });
}

void BattleClient::WatchReplayOfAMatchPlayedByHand(std::string_view levelName) {
    EnterMatch(levelName);
    // Read while the level still exists, since leaving the results takes it away.
    const int64_t levelId = Level().LevelID;
    PlayByHand();
    LeaveResults();
    WatchReplay(levelId);
}

// Expects the screen to be upright when it is called, and leaves it so.
void BattleClient::CheckBothWays(const std::string& name) {
    const bool isBarUp = Hud().OwnShipArea->Y() == Hud().OwnShipAreaVisibleY;
    CheckScreen(name);
    Resize(kLandscape);
    Step(2);
    // The bar is checked only if it was up before the turn. It may be off its place while it
    // settles, but must be nearer to visible than hidden: with a hidden height of -200, it has to
    // be above -100.
    EXPECT_TRUE(!isBarUp || Hud().OwnShipArea->Y() > Hud().OwnShipAreaInvisibleY / 2) << "Turning has hidden the bar";
    CheckScreen(name + "-landscape");
    Resize(kPortrait);
    Step(2);
}
