#pragma once

#include <string>
#include <string_view>

#include "Logic/level/LogicLevel.h"
#include "client/battle/hud/LevelUI.h"
#include "support/client/TestClient.h"

class LogicCommand;

/// The test client in a battle, where it gives every order by hand.
class BattleClient : public TestClient {
public:
    using TestClient::TestClient;

    static LevelUI& Hud() { return *LevelUI::Instance; }
    static LogicLevel& Level() { return Hud().GetLogicLevel(); }

    static int32_t ModeIndex(std::string_view levelName);
    /// From the home screen. Returns once the bar has come up.
    void EnterMatch(std::string_view levelName);
    void EnterCampaignLevel(int32_t node);
    void WaitForBar();
    void WaitForHome();

    /// Where that place is on the screen, after bringing it clear of the HUD if need be.
    engine::Vec2 Reach(LogicVector2 position);
    void DragToMap(const Target& button, LogicVector2 position);
    /// The nearest that is unclaimed, and not so near that a ship in that place would cover it.
    const LogicNavPoint& FreeNavPointNear(LogicVector2 from);
    void WaitUntilOrdersAreCarriedOut();
    /// Drags out what a sensible player would order, and skips the time in between, until the own match is over.
    void PlayByHand(double seconds = 900);
    /// A tap where no nav point and no ship is, and no control of the HUD, as a player does who is at a loss.
    void TapEmptyMap();
    /// Does only what the screen shows: taps the empty map to see the hand, and drags the highlighted button to where
    /// the hand points, until the prompt changes.
    void FollowLesson(const std::string& prompt, int expectedDrags);
    /// Once the own match is over. Leaves early if the others play on.
    void OpenResults();
    /// From the results of the own match back to the home screen.
    void LeaveResults();
    /// From the home screen, until the replay of that level plays.
    void WatchReplay(int64_t levelId);
    /// Plays a match of that level by hand, goes home, and watches its replay.
    void WatchReplayOfAMatchPlayedByHand(std::string_view levelName);

    /// CheckScreen in both orientations, ending in portrait.
    void CheckBothWays(const std::string& name);

private:
    void GiveByHand(const LogicCommand& command);
};
