#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Logic/level/map/LogicHexGridMap.h"
#include "client/battle/camera/GameCamera.h"
#include "client/shell/ShellUtils.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "support/client/BattleClient.h"

namespace {

/// The corners, the middles of the edges and the centre of every sector, in world units.
std::vector<engine::Vec2> OutlineOfMap(const LogicLevel& level) {
    constexpr float kSixth = glm::pi<float>() / 3;
    const float edge = ShellUtils::logicVector2ToShellVector3(LogicVector2(level.HexGrid.EdgeSize, 0)).x;
    std::vector<engine::Vec2> points;
    for (const LogicSector& sector : level.HexGrid.Sectors) {
        const engine::Vec2 centre(ShellUtils::logicVector2ToShellVector3(sector.GetCenterPosition(level.HexGrid)));
        points.push_back(centre);
        // The sectors have a corner to the right and one to the left.
        for (int corner = 0; corner < 6; ++corner) {
            const float angle = static_cast<float>(corner) * kSixth;
            const engine::Vec2 here(std::cos(angle), std::sin(angle));
            const engine::Vec2 next(std::cos(angle + kSixth), std::sin(angle + kSixth));
            points.push_back(centre + edge * here);
            points.push_back(centre + edge * 0.5f * (here + next));
        }
    }
    return points;
}

/// What the HUD draws over the map: its top strip, and the own ship's bar with the buttons on it.
std::vector<engine::Rect> HudOverTheMap() {
    std::vector<engine::Rect> rects;
    for (const engine::Node* part : {BattleClient::Hud().TopArea.Get(), BattleClient::Hud().OwnShipArea.Get()}) {
        for (const auto& image : part->GetAllInChildren<engine::Image>()) {
            rects.push_back(image->GetNode().WorldRect());
        }
    }
    rects.push_back(BattleClient::Hud().OwnShipArea->WorldRect());
    return rects;
}

/// Turns the wheel outwards over the middle of the screen until the view goes no farther.
void ZoomAllTheWayOut(BattleClient& client) {
    for (int turn = 0; turn < 12; ++turn) {
        client.Wheel(engine::Vec2(engine::Screen::Size()) / 2.0f, -10);
        client.Run(0.3);
    }
    client.Run(1);
}

} // namespace

// The tallest maps hold both bases, one at each end. Lying, the window's height also holds the HUD's two strips, and
// the farthest view takes in the whole map between them; upright it stays as it was.
TEST(WidestView, ShowsTheWholeOfTheTallestMapsClearOfTheHudInALyingWindow) {
    for (const char* mode : {"MP_Siege", "MP_Boss"}) {
        SCOPED_TRACE(mode);
        BattleClient client(BattleClient::kLandscape);
        client.StartAtHome();
        client.EnterMatch(mode);
        ZoomAllTheWayOut(client);
        const engine::Camera& camera = GameCamera::Instance->GetCamera();
        EXPECT_GT(camera.OrthographicSize, GameCamera::Instance->MaxOrthoSize);

        const engine::Rect screen = engine::Screen::SafeArea();
        const std::vector<engine::Rect> hud = HudOverTheMap();
        int hidden = 0;
        for (const engine::Vec2 point : OutlineOfMap(client.Level())) {
            const engine::Vec2 onScreen = camera.WorldToScreen(point);
            bool isCovered = !screen.Contains(onScreen);
            for (const engine::Rect& rect : hud) {
                isCovered = isCovered || rect.Contains(onScreen);
            }
            hidden += isCovered ? 1 : 0;
        }
        EXPECT_EQ(hidden, 0) << "points of the map out of sight";
        client.CheckScreen(std::string("widest-") + mode + "-landscape");

        // Turned upright, the view comes back to the widest that an upright window has.
        client.Resize(BattleClient::kPortrait);
        client.Step(2);
        EXPECT_EQ(GameCamera::Instance->GetZoomFactor(), GameCamera::Instance->MaxZoomFactor);
        EXPECT_EQ(camera.OrthographicSize, GameCamera::Instance->MaxOrthoSize);
        ZoomAllTheWayOut(client);
        EXPECT_EQ(camera.OrthographicSize, GameCamera::Instance->MaxOrthoSize);
        client.CheckScreen(std::string("widest-") + mode);
    }
}
