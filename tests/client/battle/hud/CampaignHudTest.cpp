#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "Logic/level/campaign/LevelBehaviorCampaignScript.h"
#include "Logic/level/map/LogicSector.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicNavPoint.h"
#include "Logic/messages/MatchMessages.h"
#include "client/battle/camera/GameCamera.h"
#include "client/battle/hud/TutorialFingerIndicator.h"
#include "client/battle/hud/actions/ModuleButtonInGame.h"
#include "client/battle/hud/actions/MoveButton.h"
#include "client/battle/input/MapPointer.h"
#include "client/battle/map/ClientNavPoint.h"
#include "client/battle/results/CampaignMatchEndedScreen.h"
#include "client/battle/ships/ClientBattleship.h"
#include "client/battle/ships/HealthBar.h"
#include "client/battle/view/ClientLevel.h"
#include "client/home/rewards/RPBar.h"
#include "client/ui/Fader.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/popups/GenericUIHighlight.h"
#include "engine/render/Camera.h"
#include "engine/render/world/Label.h"
#include "engine/ui/Text.h"
#include "support/client/BattleClient.h"
#include "support/network/Requests.h"

namespace {

/// How far the foot of the own ship's health numbers stands above the top of the HUD's bar, in pixels.
float HealthNumbersClearanceOverHud() {
    const engine::Label& numbers = *BattleClient::Hud().GetLevel().LocalPlayerShip->m_Healthbar->HealthText;
    const engine::Vec3 middle = numbers.GetNode().WorldPosition();
    const float foot = middle.y - 0.5f * numbers.FontSize * numbers.GetNode().WorldScale().y;
    const float footOnScreen = GameCamera::Instance->GetCamera().WorldToScreen({middle.x, foot}).y;
    return footOnScreen - BattleClient::Hud().OwnShipArea->WorldRect().Max().y;
}

/// Gives the level up by its quit button, and waits until the defeat has come in.
void QuitAndSeeTheDefeat(BattleClient& client) {
    client.Tap(client.Hud().QuitLevelButton);
    client.WaitForKey("TID_QUIT_MATCH_CONFIRM");
    client.Settle();
    client.Tap(client.Find<DialogFrame>().OKButton);
    client.WaitForKey("TID_RESULT_DEFEAT");
    client.Run(1.5);
}

/// Plays the second level through its move lesson, to the pause in which the Bulwark lesson begins.
void PauseAtTheSecondLevelsBulwark(BattleClient& client) {
    client.StartAtHome(Progress::Graduate);
    client.EnterCampaignLevel(1);
    client.FollowLesson("TID_T2_MOVE_1", 1);
    client.WaitForKey("TID_T2_DEFEND_AGAINST_BULWARK", 40);
    client.WaitUntil([] { return engine::Time::Scale() == 0; });
}

/// The window shapes of the devices and windows that players have.
const std::vector<glm::ivec2> kWindowShapes = {
    BattleClient::kPortrait, {374, 665}, {1015, 1805}, {1280, 720}, {1920, 1080}, {1805, 1015}};

std::string NameOf(glm::ivec2 size) {
    return std::to_string(size.x) + " x " + std::to_string(size.y);
}

/// The own ship and its hull figures are on the screen and clear of the bar.
void ExpectOwnShipInView(const std::string& moment) {
    EXPECT_GT(HealthNumbersClearanceOverHud(), 0) << moment;
    const engine::Vec2 ship = MapPointer::ToScreen(BattleClient::Hud().OwnShip()->GetPosition());
    EXPECT_TRUE(engine::Screen::SafeArea().Contains(ship)) << moment << ": the ship at " << ship.x << ", " << ship.y;
}

/// The hull figures of every enemy battleship are on the screen, clear of the bar and the prompt, and not under the
/// goal.
void ExpectEnemyFiguresInView(const std::string& moment) {
    LevelUI& hud = BattleClient::Hud();
    const int64_t me = hud.OwnShip()->OwnerPlayerId;
    const engine::Rect goal = hud.CustomGoalDisplay->WorldRect();
    for (const auto& view : hud.GetLevel().GetLevelRoot()->GetAllInChildren<ClientBattleship>()) {
        if (view->GetShip().OwnerPlayerId == me) {
            continue;
        }
        const engine::Label& numbers = *view->m_Healthbar->HealthText;
        const engine::Vec3 middle = numbers.GetNode().WorldPosition();
        const float half = 0.5f * numbers.FontSize * numbers.GetNode().WorldScale().y;
        for (const float y : {middle.y - half, middle.y + half}) {
            const engine::Vec2 point = GameCamera::Instance->GetCamera().WorldToScreen({middle.x, y});
            SCOPED_TRACE(moment + ": the enemy's figures at " + std::to_string(point.x) + ", " +
                         std::to_string(point.y));
            EXPECT_TRUE(engine::Screen::SafeArea().Contains(point));
            EXPECT_FALSE(hud.OwnShipArea->WorldRect().Contains(point));
            EXPECT_FALSE(hud.TutorialPrompt->IsActive() && hud.TutorialPrompt->GetNode().WorldRect().Contains(point));
            EXPECT_FALSE(point.x >= goal.Min().x && point.x <= goal.Max().x && point.y >= goal.Min().y)
                << "under the goal";
        }
    }
}

struct Hand {
    engine::Node* Button;
    engine::Vec2 Spot;
};

/// Taps the empty map, as a player at a loss does, and waits until the hand has shown the whole drag.
Hand AskForTheHand(BattleClient& client) {
    client.TapEmptyMap();
    engine::Node& finger = client.Hud().FingerIndicator->GetNode();
    client.Run(2.5);
    return {finger.Parent(), engine::Vec2(finger.WorldPosition())};
}

void DragAsTheHandShows(BattleClient& client, const Hand& hand) {
    client.WaitUntil([] { return engine::Time::Scale() == 0; });
    client.Press(client.PointOf(*hand.Button));
    client.MoveTo(hand.Spot);
    client.Step(8);
    client.Release();
    client.WaitUntilOrdersAreCarriedOut();
}

/// Waits for the lesson's pause and does what the hand shows, at the window's own size.
void FollowLessonAtThisSize(BattleClient& client, const std::string& prompt, int drags) {
    client.WaitForKey(prompt, 40);
    client.WaitUntil([] { return engine::Time::Scale() == 0; });
    const int32_t stage = client.Level().CustomBehavior->GetCurrentStage();
    const Hand hand = AskForTheHand(client);
    for (int drag = 0; drag < drags; ++drag) {
        ASSERT_EQ(client.Level().CustomBehavior->GetCurrentStage(), stage) << prompt;
        DragAsTheHandShows(client, hand);
    }
    EXPECT_GT(client.Level().CustomBehavior->GetCurrentStage(), stage) << prompt;
}

/// With nothing tapped, the prompt's "marked nav point" is marked where the player can see it, and a drag of the ship's
/// button there moves the lesson on.
void GoWhereTheMarkShows(BattleClient& client, const std::string& prompt) {
    client.WaitForKey(prompt, 40);
    client.WaitUntil([] { return engine::Time::Scale() == 0; });
    // Time for the camera to take the mark in.
    client.Run(0.8);
    LevelUI& hud = client.Hud();
    const engine::Node* glow = hud.InGameGlow();
    ASSERT_TRUE(glow && glow->IsActiveInHierarchy()) << prompt << ": no mark";
    const engine::Vec3 mark = glow->WorldPosition();
    const engine::Vec2 spot = GameCamera::Instance->GetCamera().WorldToScreen({mark.x, mark.y});
    EXPECT_TRUE(engine::Screen::SafeArea().Contains(spot)) << prompt << ": the mark at " << spot.x << ", " << spot.y;
    EXPECT_FALSE(hud.TutorialPrompt->GetNode().WorldRect().Contains(spot)) << prompt;
    EXPECT_FALSE(hud.OwnShipArea->WorldRect().Contains(spot)) << prompt;
    ExpectOwnShipInView(prompt);
    ExpectEnemyFiguresInView(prompt);
    int32_t suggested = 0;
    ASSERT_TRUE(client.Level().CustomBehavior->GetSuggestedMoveNavpointID(suggested, client.Level()));
    const LogicNavPoint* meant = client.Level().GetNavPointByObjectId(suggested);
    ASSERT_TRUE(meant);
    EXPECT_EQ(hud.GetNavPointAtTouchPosition(spot), ClientNavPoint::Of(*meant).Get()) << prompt;

    const int32_t stage = client.Level().CustomBehavior->GetCurrentStage();
    client.Drag(client.PointOf(hud.MoveButton), spot, 0.05);
    client.WaitUntilOrdersAreCarriedOut();
    EXPECT_GT(client.Level().CustomBehavior->GetCurrentStage(), stage) << prompt;
}

/// The player goes on to the centre before the second move lesson asks for it, and then follows the Wasp lesson.
/// The program ends, as when it is killed, and starts again while the server plays on. Returns once the level is back
/// with the own ship.
void EnterTheLevelAgain(BattleClient& client) {
    client.Quit();
    client.Launch();
    client.WaitUntil([] { return LevelUI::Instance && BattleClient::Hud().OwnShipView(); }, 30);
}

void GoToTheCentreAhead(BattleClient& client) {
    client.WaitForKey("TID_T2_DEFEND_AGAINST_BULWARK", 40);
    client.WaitUntil([] { return engine::Time::Scale() == 0; });
    const LogicNavPoint& centre = *client.Level().HexGrid.GetSector(0, 0)->SortedNavPoints[0];
    client.Drag(client.PointOf(client.Hud().MoveButton), MapPointer::ToScreen(centre.GetPosition()), 0.05);
    client.WaitUntilOrdersAreCarriedOut();
    FollowLessonAtThisSize(client, "TID_T2_DEFEND_AGAINST_BULWARK", 5);
}

/// Plays `play` at each window shape, each time on a new client whose player has just entered the second campaign
/// level.
void InTheSecondLevelAt(std::initializer_list<glm::ivec2> sizes, const std::function<void(BattleClient&)>& play) {
    for (const glm::ivec2 size : sizes) {
        SCOPED_TRACE(NameOf(size));
        BattleClient client(size);
        client.StartAtHome(Progress::Graduate);
        client.EnterCampaignLevel(1);
        play(client);
        if (testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

} // namespace

TEST(CampaignHud, ANewcomerWinsTheFirstLevelByFollowingItsPrompts) {
    BattleClient client;
    client.StartAsNewAccount();
    client.WaitForBar();
    EXPECT_TRUE(client.Shows(Loc("TID_CAMPAIGN_FIRST_CONTACT_GOAL")));
    EXPECT_FALSE(client.Hud().QuitLevelButton->IsActive());
    EXPECT_FALSE(client.Hud().MoveButton->IsActive());
    EXPECT_FALSE(client.TryFind("CommanderButton"));

    client.Tap(*client.Hud().GetButtonAtSlot(0));
    EXPECT_EQ(client.Hud().SelectedModuleSlot(), LevelUI::kNoSlot) << "No button works before its lesson";

    client.FollowLesson("TID_T1_WASP_PROMPT", 2);
    client.FollowLesson("TID_T1_BULWARK_PROMPT", 1);
    client.FollowLesson("TID_T1_DEPLOY_FIGHTERS", 5);
    client.PlayByHand();
    client.WaitUntil([&] { return client.Level().MatchEnded(); });
    client.Step();
    EXPECT_TRUE(client.Hud().CustomGoalDone->IsActiveInHierarchy()) << "The goal was met";

    client.WaitForKey("TID_RESULT_VICTORY");
    client.Run(1);
    client.CheckScreen("campaign-victory-arriving");
    EXPECT_FALSE(client.TryFind("retry"));
    client.WaitFor("rewardsBar/ready", 20);
    client.CheckBothWays("campaign-victory");

    // Nothing of the level, not even the own ship's health numbers, shows through the screen.
    engine::Node& world = *client.Hud().GetLevel().GetLevelRoot();
    const engine::Bitmap seen = client.Capture();
    world.SetActive(false);
    EXPECT_TRUE(client.Capture().Pixels == seen.Pixels);
    world.SetActive(true);

    // Before combat is unlocked, the reward leads straight home.
    client.Tap(RPBar::Instance->RewardsArea);
    client.WaitForHome();
}

TEST(CampaignHud, ALessonLightsUpItsButtonAndShowsTheWholeDragOnlyAfterATapOnTheEmptyMap) {
    BattleClient client;
    client.StartAtHome(Progress::Graduate);
    client.EnterCampaignLevel(0);
    client.WaitForKey("TID_T1_WASP_PROMPT", 40);
    LevelUI& hud = client.Hud();
    LogicVector2 target;
    int32_t module = 0;
    ASSERT_TRUE(client.Level().CustomBehavior->GetSuggestedModulePlacement(target, module));
    ASSERT_TRUE(hud.GetButtonForModule(module));
    const ModuleButtonInGame& bombers = *hud.GetButtonForModule(module);

    // Two rounds of hints, each of which lights the button up for a while.
    constexpr double kTwoRounds = 11;
    bool wasLit = false;
    for (double waited = 0; waited < kTwoRounds; waited += 0.25) {
        client.Run(0.25);
        wasLit = wasLit || bombers.GetNode().GetInChildren<GenericUIHighlight>();
        ASSERT_FALSE(client.TryFind("finger")) << "after " << waited << " s";
    }
    EXPECT_TRUE(wasLit);

    client.TapEmptyMap();
    engine::Node& finger = hud.FingerIndicator->GetNode();
    EXPECT_EQ(finger.Parent(), &bombers.GetNode());
    const engine::Vec2 spot = MapPointer::ToScreen(target);
    client.WaitUntil([&] { return glm::distance(engine::Vec2(finger.WorldPosition()), spot) < 1; });
    EXPECT_FALSE(client.Shows(Loc("TID_NO_ACTION_SELECTED")));

    // The next lesson begins with its prompt; its hints come in their own time.
    for (int drag = 0; drag < 2; ++drag) {
        client.WaitUntil([] { return engine::Time::Scale() == 0; });
        client.DragToMap(bombers, target);
        client.WaitUntilOrdersAreCarriedOut();
    }
    client.WaitForKey("TID_T1_BULWARK_PROMPT", 40);
    client.Step(2);
    ASSERT_TRUE(client.Level().CustomBehavior->GetSuggestedModulePlacement(target, module));
    const ModuleButtonInGame& bulwark = *hud.GetButtonForModule(module);
    EXPECT_FALSE(bulwark.GetNode().GetInChildren<GenericUIHighlight>());
    EXPECT_FALSE(client.TryFind("finger"));
    client.WaitUntil([&] { return bulwark.GetNode().GetInChildren<GenericUIHighlight>() != nullptr; }, 5.5);
}

TEST(CampaignHud, TheSecondLevelTeachesMovingAndLeavingItReleasesItsPause) {
    BattleClient client;
    PauseAtTheSecondLevelsBulwark(client);
    // The tour has left the camera where the lesson wants it, the ship low on the screen.
    EXPECT_GT(HealthNumbersClearanceOverHud(), 0);

    client.Hud().OnGoHomeClicked();
    client.WaitForHome();
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST(CampaignHud, ALessonThatSendsTheShipWhereItAlreadyStandsStillMovesOn) {
    BattleClient client;
    client.StartAtHome(Progress::Graduate);
    client.EnterCampaignLevel(1);
    client.FollowLesson("TID_T2_MOVE_1", 1);
    client.FollowLesson("TID_T2_DEFEND_AGAINST_BULWARK", 5);

    // A player who goes on ahead is at the centre before the lesson asks for it.
    const LogicSector& centre = *client.Level().HexGrid.GetSector(0, 0);
    client.DragToMap(client.Hud().MoveButton, centre.SortedNavPoints[0]->GetPosition());
    client.WaitUntilOrdersAreCarriedOut();

    client.FollowLesson("TID_T2_MOVE_2", 1);
    client.FollowLesson("TID_T2_DEPLOY_BULWARK", 1);
    client.FollowLesson("TID_T2_DEPLOY_ARROWS", 2);
}

TEST(CampaignHud, APlayerWhoWentAheadIsShownAMoveThatHeCanSeeAndThatTheTextTells) {
    InTheSecondLevelAt({BattleClient::kPortrait, glm::ivec2(1920, 1080)}, [](BattleClient& client) {
        FollowLessonAtThisSize(client, "TID_T2_MOVE_1", 1);

        // Before the lesson asks for it, the ship goes on to the centre, by a drag to where its nav point shows.
        client.WaitForKey("TID_T2_DEFEND_AGAINST_BULWARK", 40);
        client.WaitUntil([] { return engine::Time::Scale() == 0; });
        const LogicNavPoint& centre = *client.Level().HexGrid.GetSector(0, 0)->SortedNavPoints[0];
        const engine::Vec2 centreOnScreen = MapPointer::ToScreen(centre.GetPosition());
        ASSERT_TRUE(engine::Screen::SafeArea().Contains(centreOnScreen));
        client.Drag(client.PointOf(client.Hud().MoveButton), centreOnScreen, 0.05);
        client.WaitUntilOrdersAreCarriedOut();
        FollowLessonAtThisSize(client, "TID_T2_DEFEND_AGAINST_BULWARK", 5);

        client.WaitForKey("TID_T2_MOVE_2", 40);
        client.WaitUntil([] { return engine::Time::Scale() == 0; });
        LevelUI& hud = client.Hud();
        const LogicVector2 shipAtCentre = hud.OwnShip()->GetPosition();
        ASSERT_LT(LogicVector2::Distance(shipAtCentre, centre.GetPosition()), 500);

        // The hand takes the ship's button to a nav point that the player can see: on the screen, and under neither
        // the prompt nor the bar.
        const Hand hand = AskForTheHand(client);
        EXPECT_EQ(hand.Button, &hud.MoveButton->GetNode());
        EXPECT_TRUE(engine::Screen::SafeArea().Contains(hand.Spot));
        EXPECT_FALSE(hud.TutorialPrompt->GetNode().WorldRect().Contains(hand.Spot));
        EXPECT_FALSE(hud.OwnShipArea->WorldRect().Contains(hand.Spot));
        ASSERT_TRUE(hud.GetNavPointAtTouchPosition(hand.Spot));

        // The prompt names no way that the hand does not go.
        const std::string prompt = client.TextOf(hud.TutorialPromptText->GetNode());
        const float shipOnScreen = MapPointer::ToScreen(shipAtCentre).y;
        if (prompt.find(" up") != std::string::npos) {
            EXPECT_GT(hand.Spot.y, shipOnScreen) << prompt;
        }
        if (prompt.find(" down") != std::string::npos) {
            EXPECT_LT(hand.Spot.y, shipOnScreen) << prompt;
        }

        // Going there moves the lesson on, and the next one is open to the ship where it now stands.
        const int32_t stage = client.Level().CustomBehavior->GetCurrentStage();
        DragAsTheHandShows(client, hand);
        EXPECT_GT(client.Level().CustomBehavior->GetCurrentStage(), stage);
        FollowLessonAtThisSize(client, "TID_T2_DEPLOY_BULWARK", 1);
    });
}

TEST(CampaignHud, TheMoveLessonsMarkTheirNavPointAsTheirPromptComes) {
    InTheSecondLevelAt({BattleClient::kPortrait, glm::ivec2(1920, 1080)}, [](BattleClient& client) {
        GoWhereTheMarkShows(client, "TID_T2_MOVE_1");
        if (HasFatalFailure()) {
            return;
        }
        GoToTheCentreAhead(client);
        GoWhereTheMarkShows(client, "TID_T2_MOVE_2");
    });
}

TEST(CampaignHud, TheFirstLessonMarksItsSpotAsItsPromptComes) {
    BattleClient client;
    client.StartAsNewAccount();
    client.WaitForKey("TID_T1_WASP_PROMPT", 40);
    client.WaitUntil([] { return engine::Time::Scale() == 0; });
    client.Run(0.3);

    // "The marked spot" is marked before any tap, where the player can see it.
    LevelUI& hud = client.Hud();
    const engine::Node* glow = hud.InGameGlow();
    ASSERT_TRUE(glow && glow->IsActiveInHierarchy()) << "no mark";
    LogicVector2 target;
    int32_t module = 0;
    ASSERT_TRUE(client.Level().CustomBehavior->GetSuggestedModulePlacement(target, module));
    const engine::Vec3 mark = glow->WorldPosition();
    const engine::Vec2 spot = GameCamera::Instance->GetCamera().WorldToScreen({mark.x, mark.y});
    EXPECT_LT(glm::distance(spot, MapPointer::ToScreen(target)), 2);
    EXPECT_TRUE(engine::Screen::SafeArea().Contains(spot));
    EXPECT_FALSE(hud.TutorialPrompt->GetNode().WorldRect().Contains(spot));
    EXPECT_FALSE(hud.OwnShipArea->WorldRect().Contains(spot));

    // Two drags there move the lesson on.
    const int32_t stage = client.Level().CustomBehavior->GetCurrentStage();
    for (int drag = 0; drag < 2; ++drag) {
        client.WaitUntil([] { return engine::Time::Scale() == 0; });
        client.Drag(client.PointOf(*hud.GetButtonForModule(module)), spot, 0.05);
        client.WaitUntilOrdersAreCarriedOut();
    }
    EXPECT_GT(client.Level().CustomBehavior->GetCurrentStage(), stage);
}

TEST(CampaignHud, AMoveLessonEnteredAgainShowsItsMark) {
    InTheSecondLevelAt({BattleClient::kPortrait, glm::ivec2(1920, 1080), glm::ivec2(1280, 720)},
                       [](BattleClient& client) {
                           FollowLessonAtThisSize(client, "TID_T2_MOVE_1", 1);
                           GoToTheCentreAhead(client);
                           client.WaitForKey("TID_T2_MOVE_2", 40);
                           client.WaitUntil([] { return engine::Time::Scale() == 0; });

                           // The camera opens nearer than the tour left it.
                           EnterTheLevelAgain(client);
                           client.WaitForBar();
                           GoWhereTheMarkShows(client, "TID_T2_MOVE_2");
                       });
}

// The Wasp lesson's prompt speaks of the Bulwark, which came in while the camera toured the map: a player who enters
// the level again sees it, its cruiser and the marked spot, and can still follow the lesson.
TEST(CampaignHud, AModuleLessonEnteredAgainShowsItsSpotAndTheEnemy) {
    InTheSecondLevelAt({BattleClient::kPortrait, glm::ivec2(1920, 1080), glm::ivec2(1280, 720)},
                       [](BattleClient& client) {
                           FollowLessonAtThisSize(client, "TID_T2_MOVE_1", 1);
                           client.WaitForKey("TID_T2_DEFEND_AGAINST_BULWARK", 40);
                           client.WaitUntil([] { return engine::Time::Scale() == 0; });

                           EnterTheLevelAgain(client);
                           client.WaitForBar();
                           client.WaitUntil([] { return !GameCamera::Instance->CustomAnimation->IsEnabled(); }, 20);
                           // Time for the camera to turn.
                           client.Run(1);
                           ExpectOwnShipInView("entered again");
                           ExpectEnemyFiguresInView("entered again");
                           LogicVector2 target;
                           int32_t module = 0;
                           ASSERT_TRUE(client.Level().CustomBehavior->GetSuggestedModulePlacement(target, module));
                           const engine::Vec2 spot = MapPointer::ToScreen(target);
                           EXPECT_TRUE(engine::Screen::SafeArea().Contains(spot));
                           EXPECT_FALSE(client.Hud().TutorialPrompt->GetNode().WorldRect().Contains(spot));
                           EXPECT_FALSE(client.Hud().OwnShipArea->WorldRect().Contains(spot));
                           client.CheckScreen("module-lesson-entered-again");
                           FollowLessonAtThisSize(client, "TID_T2_DEFEND_AGAINST_BULWARK", 5);
                       });
}

TEST(CampaignHud, TheOwnShipStandsClearOfTheHudInEveryLessonAtEveryWindowShape) {
    for (const glm::ivec2 size : kWindowShapes) {
        SCOPED_TRACE(NameOf(size));
        BattleClient client(size);
        client.StartAtHome(Progress::Graduate);

        const auto expectInViewAt = [&](const std::string& prompt) {
            client.WaitForKey(prompt, 40);
            // A level's opening shows the rest of the map first, and the camera may still be coming to rest.
            client.WaitUntil([] { return !GameCamera::Instance->CustomAnimation->IsEnabled(); }, 20);
            client.Run(1);
            ExpectOwnShipInView(prompt);
        };
        client.EnterCampaignLevel(0);
        expectInViewAt("TID_T1_WASP_PROMPT");
        client.Hud().OnGoHomeClicked();
        client.WaitForHome();

        client.EnterCampaignLevel(1);
        for (const auto& [prompt, drags] :
             std::vector<std::pair<std::string, int>>{{"TID_T2_MOVE_1", 1},
                                                      {"TID_T2_DEFEND_AGAINST_BULWARK", 5},
                                                      {"TID_T2_MOVE_2", 1},
                                                      {"TID_T2_DEPLOY_BULWARK", 1},
                                                      {"TID_T2_DEPLOY_ARROWS", 2}}) {
            expectInViewAt(prompt);
            FollowLessonAtThisSize(client, prompt, drags);
        }
        client.Hud().OnGoHomeClicked();
        client.WaitForHome();

        client.EnterCampaignLevel(2);
        expectInViewAt("TID_T3_INTRO_1");
    }
}

TEST(CampaignHud, ALessonEnteredAgainOpensWithTheCameraAndThePromptOfItsLevel) {
    // How the level's camera stands once its opening is over.
    float openingZoom = 0;
    {
        BattleClient client;
        client.StartAtHome(Progress::Graduate);
        client.EnterCampaignLevel(1);
        client.WaitForKey("TID_T2_MOVE_1", 40);
        openingZoom = GameCamera::Instance->GetZoomFactor();
    }

    const auto waitForThePause = [](BattleClient& client, const std::string& prompt) {
        client.WaitForKey(prompt, 40);
        client.WaitUntil([] { return engine::Time::Scale() == 0; });
    };
    struct Moment {
        std::string Name;
        std::function<void(BattleClient&)> PlayTo;
        /// What the level waits for then, if it waits.
        std::string Prompt;
    };
    const std::vector<Moment> moments = {
        {"while its clip plays",
         [](BattleClient& client) {
             ASSERT_LT(client.Level().CurrentTick, client.Level().CustomBehavior->GetCameraIntroEndTick());
         },
         ""},
        {"as the first lesson waits", [&](BattleClient& client) { waitForThePause(client, "TID_T2_MOVE_1"); },
         "TID_T2_MOVE_1"},
        {"while the camera tours the map",
         [](BattleClient& client) { FollowLessonAtThisSize(client, "TID_T2_MOVE_1", 1); }, ""},
        {"as the second lesson waits",
         [&](BattleClient& client) {
             FollowLessonAtThisSize(client, "TID_T2_MOVE_1", 1);
             waitForThePause(client, "TID_T2_DEFEND_AGAINST_BULWARK");
         },
         "TID_T2_DEFEND_AGAINST_BULWARK"},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.Name);
        BattleClient client;
        client.StartAtHome(Progress::Graduate);
        client.EnterCampaignLevel(1);
        moment.PlayTo(client);
        const int64_t levelId = client.Level().LevelID;

        EnterTheLevelAgain(client);
        ASSERT_EQ(client.Level().LevelID, levelId);
        client.WaitUntil([] { return !GameCamera::Instance->CustomAnimation->IsEnabled(); }, 20);
        // As it opens: a move that the server had not yet carried out when the program ended may start the tour, and
        // its zoom, soon after. Far out is twice as far, so a little settling is no fault.
        EXPECT_NEAR(GameCamera::Instance->GetZoomFactor(), openingZoom, 0.05);
        client.WaitForBar();
        client.Run(1);
        ExpectOwnShipInView(moment.Name);
        // A lesson that still waits says what for.
        if (!moment.Prompt.empty()) {
            EXPECT_EQ(engine::Time::Scale(), 0);
            EXPECT_TRUE(client.Shows(Loc(moment.Prompt)));
        }
        client.CheckScreen("lesson-entered-again");
    }
}

TEST(CampaignHud, QuittingLosesTheLevelAndRetryStartsItAgain) {
    BattleClient client;
    client.StartAtHome(Progress::Graduate);
    client.EnterCampaignLevel(2);
    const int64_t firstTry = client.Level().LevelID;
    client.CheckBothWays("campaign-collapse");

    QuitAndSeeTheDefeat(client);
    client.CheckBothWays("campaign-defeat");
    EXPECT_TRUE(CampaignMatchEndedScreen::Instance->ExitButton->IsActive());

    client.TapKey("TID_RESULT_RETRY");
    client.WaitUntil([&] { return LevelUI::Instance && client.Level().LevelID != firstTry; });
    client.WaitForBar();
    EXPECT_FALSE(CampaignMatchEndedScreen::Instance);
}

TEST(CampaignHud, TheReplayOfALevelOffersNoWayToQuitOrGiveOrders) {
    BattleClient client;
    client.StartAtHome(Progress::Graduate);
    client.EnterCampaignLevel(2);
    const int64_t levelId = client.Level().LevelID;
    ASSERT_TRUE(client.Hud().QuitLevelButton->IsActive());
    QuitAndSeeTheDefeat(client);
    client.Tap(CampaignMatchEndedScreen::Instance->ExitButton);
    client.WaitForHome();

    client.Request(RequestOf<LogicMessageAskForReplayData>(levelId));
    client.WaitUntil([] { return LevelUI::Instance && BattleClient::Hud().OwnShipView(); });
    client.Run(1);
    LevelUI& hud = client.Hud();
    EXPECT_FALSE(hud.QuitLevelButton->IsActive()) << "A replay takes no command, and is left by its own button";

    client.TapEmptyMap();
    client.Step(2);
    EXPECT_FALSE(client.Shows(Loc("TID_NO_ACTION_SELECTED")));
    EXPECT_FALSE(hud.ActionButtonsHighlight->IsEnabled());
    EXPECT_FALSE(client.TryFind("finger"));
    client.CheckBothWays("campaign-replay");
}

TEST(CampaignHud, InLandscapeTheLessonPromptStandsBesideTheMapAndTurnsBack) {
    BattleClient client;
    PauseAtTheSecondLevelsBulwark(client);
    LevelUI& hud = client.Hud();
    engine::Node& prompt = hud.TutorialPrompt->GetNode();

    // In portrait it hangs in the middle under the goal, the column's 12 units apart at half a pixel each.
    const engine::Rect portrait = prompt.WorldRect();
    EXPECT_FLOAT_EQ(portrait.Center().x, engine::Screen::Size().x / 2);
    EXPECT_FLOAT_EQ(hud.CustomGoalDisplay->WorldRect().Min().y - portrait.Max().y, 6);

    client.Resize(BattleClient::kLandscape);
    client.Step(2);
    const engine::Vec2 screen = engine::Screen::Size();
    const engine::Rect wide = prompt.WorldRect();
    EXPECT_TRUE(engine::Screen::SafeArea().Contains(wide.Min()) && engine::Screen::SafeArea().Contains(wide.Max()));
    EXPECT_LT(wide.Max().x, 0.3f * screen.x) << "The middle of the view is the camera's";
    const engine::Text& text = *hud.TutorialPromptText;
    EXPECT_GE(text.FontSize * text.GetNode().WorldScale().y * 1080 / screen.y, 26) << "As on a screen 1080 high";
    for (const engine::Node* other : {&*hud.CustomGoalDisplay, &*hud.OwnShipArea, &client.Find("focus")}) {
        EXPECT_FALSE(wide.Overlaps(other->WorldRect())) << other->Path();
    }
    const auto expectUncovered = [&](const LogicGameObject& object) {
        EXPECT_FALSE(wide.Contains(MapPointer::ToScreen(object.GetPosition()))) << object.ObjectID;
    };
    client.Level().IterateThroughAllBattleships(expectUncovered);
    client.Level().IterateThroughAllNavPoints(expectUncovered);

    // The hand still shows a drag that works.
    client.TapEmptyMap();
    LogicVector2 target;
    int32_t module = 0;
    ASSERT_TRUE(client.Level().CustomBehavior->GetSuggestedModulePlacement(target, module));
    const engine::Vec2 spot = MapPointer::ToScreen(target);
    engine::Node& finger = hud.FingerIndicator->GetNode();
    client.WaitUntil([&] { return glm::distance(engine::Vec2(finger.WorldPosition()), spot) < 1; });
    EXPECT_FALSE(wide.Contains(spot));
    client.Press(client.PointOf(*finger.Parent()));
    client.MoveTo(spot);
    client.Step(8);
    client.Release();
    EXPECT_GT(hud.PendingHydroAmt(), 0);

    client.Resize(BattleClient::kPortrait);
    client.Step(2);
    EXPECT_EQ(prompt.WorldRect(), portrait);
}

// "Drag a module onto the map, or tap one first." asks for what the player cannot do while the first level's opening
// flight runs, before his ship and its bar are there, or while a lesson has greyed out every module.
TEST(CampaignHud, ATapOnTheMapAsksForNoModuleWhileNoneCanBeTaken) {
    const auto noModuleCanBeTaken = [] {
        if (!BattleClient::Hud().OwnShipView()) {
            return true;
        }
        for (const auto& button : BattleClient::Hud().ModuleButtonContainer->GetAllInChildren<ModuleButtonInGame>()) {
            if (button->CanBeDragged()) {
                return false;
            }
        }
        return true;
    };
    const auto tapAndExpectNoAsk = [](BattleClient& client, const std::string& moment) {
        client.TapEmptyMap();
        client.Run(1);
        EXPECT_FALSE(client.Shows(Loc("TID_NO_ACTION_SELECTED"))) << moment;
    };
    for (const glm::ivec2 size : {BattleClient::kPortrait, BattleClient::kLandscape}) {
        SCOPED_TRACE(NameOf(size));
        {
            BattleClient client(size);
            client.StartAsNewAccount();
            client.WaitUntil([] { return LevelUI::Instance != nullptr; });
            ASSERT_FALSE(BattleClient::Hud().OwnShipView() && !GameCamera::Instance->IsIntroRunning());
            tapAndExpectNoAsk(client, "in the opening flight");
        }
        BattleClient client(size);
        client.StartAtHome(Progress::Graduate);
        client.EnterCampaignLevel(1);
        FollowLessonAtThisSize(client, "TID_T2_MOVE_1", 1);
        // The camera tours the map, and every module waits for its lesson.
        client.WaitUntil([&] { return engine::Time::Scale() != 0 && noModuleCanBeTaken(); });
        ASSERT_TRUE(BattleClient::Hud().OwnShipView());
        tapAndExpectNoAsk(client, "with every module greyed out");
    }
}
