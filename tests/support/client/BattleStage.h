#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "support/client/TestClient.h"

class ClientLevel;
class LogicLevel;
class LogicLevelListener;

/// The whole client, showing a match that bots play on this machine. The local player takes the first bot's name, so
/// the view and the HUD see that ship as their own.
class BattleStage : public TestClient {
public:
    explicit BattleStage(glm::ivec2 screenSize = kPortrait);

    /// Equal names give equal matches. Without a listener, the match has no view.
    static std::shared_ptr<LogicLevel> CreateMatch(std::string_view levelName,
                                                   std::shared_ptr<LogicLevelListener> listener = nullptr);

    /// Plays that many ticks unseen, and then loads the view. From then on the level runs with the frames.
    LogicLevel& ShowMatch(std::string_view levelName, int32_t firstTick = 0);
    ClientLevel& View() const;
    /// Turns the camera to the ship that has the most fighters around it.
    void WatchTheFight(float zoom);
};
