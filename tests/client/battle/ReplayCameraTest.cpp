#include <gmock/gmock.h>

#include "Logic/level/map/LogicHexGridMap.h"
#include "client/battle/camera/GameCamera.h"
#include "client/shell/ShellUtils.h"
#include "support/client/BattleClient.h"

namespace {

/// The middle of the box around the centres of the map's sectors, in world units.
engine::Vec2 MiddleOfMap(const LogicLevel& level) {
    engine::Vec2 low{std::numeric_limits<float>::max()};
    engine::Vec2 high{std::numeric_limits<float>::lowest()};
    for (const LogicSector& sector : level.HexGrid.Sectors) {
        const engine::Vec2 centre(ShellUtils::logicVector2ToShellVector3(sector.GetCenterPosition(level.HexGrid)));
        low = glm::min(low, centre);
        high = glm::max(high, centre);
    }
    return (low + high) / 2.0f;
}

// A replay has no intro flight and no own ship to look at, so it opens over the whole map, wherever the camera was.
TEST(ReplayCamera, OpensOverTheMiddleOfTheMap) {
    BattleClient client;
    client.StartAtHome();
    client.WatchReplayOfAMatchPlayedByHand("MP_Survival");
    client.Run(1);
    const engine::Vec2 middle = MiddleOfMap(client.Level());
    EXPECT_NEAR(GameCamera::Instance->GetCameraPosition().x, middle.x, 0.01);
    EXPECT_NEAR(GameCamera::Instance->GetCameraPosition().y, middle.y, 0.01);
    client.CheckBothWays("replay_opening");
}

} // namespace
