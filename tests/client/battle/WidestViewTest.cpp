#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Logic/level/map/LogicHexGridMap.h"
#include "client/battle/camera/GameCamera.h"
#include "client/battle/ships/ClientBattleship.h"
#include "client/shell/ShellUtils.h"
#include "client/ui/GameUI.h"
#include "client/ui/NotificationItem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "support/client/BattleClient.h"

namespace {

constexpr glm::ivec2 kWide{2560, 1080};

/// The corners, the middles of the edges and the centre of every sector, in world units.
std::vector<engine::Vec2> OutlineOfMap(const LogicLevel& level) {
    const float edge = ShellUtils::logicVector2ToShellVector3(LogicVector2(level.HexGrid.EdgeSize, 0)).x;
    std::vector<engine::Vec2> points;
    for (const LogicSector& sector : level.HexGrid.Sectors) {
        const engine::Vec2 centre(ShellUtils::logicVector2ToShellVector3(sector.GetCenterPosition(level.HexGrid)));
        points.push_back(centre);
        // The sectors have a corner to the right and one to the left.
        for (int corner = 0; corner < 6; ++corner) {
            const float angle = static_cast<float>(corner) * glm::pi<float>() / 3;
            const float next = angle + glm::pi<float>() / 3;
            points.push_back(centre + edge * engine::Vec2(std::cos(angle), std::sin(angle)));
            points.push_back(centre + edge * 0.5f *
                                          (engine::Vec2(std::cos(angle), std::sin(angle)) +
                                           engine::Vec2(std::cos(next), std::sin(next))));
        }
    }
    return points;
}

/// Where the outline stands on the screen now.
engine::Rect MapOnScreen(const LogicLevel& level) {
    const engine::Camera& camera = GameCamera::Instance->GetCamera();
    engine::Vec2 low(std::numeric_limits<float>::max());
    engine::Vec2 high(std::numeric_limits<float>::lowest());
    for (const engine::Vec2 point : OutlineOfMap(level)) {
        low = glm::min(low, camera.WorldToScreen(point));
        high = glm::max(high, camera.WorldToScreen(point));
    }
    return engine::Rect::FromCorners(low, high);
}

/// What the HUD draws over the map: its top strip, the own ship's bar with the buttons on it, and the passing messages.
std::vector<engine::Rect> HudOverTheMap() {
    std::vector<engine::Rect> rects;
    for (const engine::Node* part : {BattleClient::Hud().TopArea.Get(), BattleClient::Hud().OwnShipArea.Get(),
                                     GameUI::Instance->TopmostUIRoot.Get()}) {
        for (const auto& image : part->GetAllInChildren<engine::Image>()) {
            rects.push_back(image->GetNode().WorldRect());
        }
    }
    rects.push_back(BattleClient::Hud().OwnShipArea->WorldRect());
    return rects;
}

int PointsOutOfSight(const LogicLevel& level) {
    const engine::Camera& camera = GameCamera::Instance->GetCamera();
    const engine::Rect screen = engine::Screen::SafeArea();
    const std::vector<engine::Rect> hud = HudOverTheMap();
    int hidden = 0;
    for (const engine::Vec2 point : OutlineOfMap(level)) {
        const engine::Vec2 onScreen = camera.WorldToScreen(point);
        const bool isCovered =
            !screen.Contains(onScreen) ||
            std::any_of(hud.begin(), hud.end(), [&](const engine::Rect& rect) { return rect.Contains(onScreen); });
        hidden += isCovered ? 1 : 0;
    }
    return hidden;
}

/// The height between the lowest that the top strip and the messages reach and the top of the bar, over the middle
/// of the window.
float RoomBetweenTheBars() {
    const float middle = engine::Screen::Size().x / 2;
    float top = engine::Screen::SafeArea().Max().y;
    const auto overMiddle = [middle](const engine::Rect& rect) {
        return rect.Min().x < middle && rect.Max().x > middle;
    };
    for (const auto& image : BattleClient::Hud().TopArea->GetAllInChildren<engine::Image>()) {
        if (overMiddle(image->GetNode().WorldRect())) {
            top = std::min(top, image->GetNode().WorldRect().Min().y);
        }
    }
    // The newest message rests with its lower edge this far below the top of its layer.
    const engine::Node& messages = *GameUI::Instance->TopmostUIRoot;
    top = std::min(top, messages.WorldRect().Max().y + GameUI::MessageTargetYPos * messages.WorldScale().y);
    return top - BattleClient::Hud().BarTopWhenShown();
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

// Lying, the window's height also holds the HUD's two strips, and the farthest view takes in the whole map between
// them, as large as the room there allows; upright it stays as it was. The tallest maps hold a base at each end, the
// squadrons' is wider than high.
TEST(WidestView, ShowsTheWholeMapAsLargeAsItFitsClearOfTheHudInALyingWindow) {
    for (const char* mode : {"MP_Siege", "MP_Boss", "MP_TeamCollapse"}) {
        SCOPED_TRACE(mode);
        BattleClient client(BattleClient::kLandscape);
        client.StartAtHome();
        client.EnterMatch(mode);
        ZoomAllTheWayOut(client);
        EXPECT_EQ(PointsOutOfSight(client.Level()), 0) << "points of the map out of sight";
        const engine::Rect map = MapOnScreen(client.Level());
        const float room = RoomBetweenTheBars();
        // Less a margin at either end; the squadrons' map also keeps clear of the button beside the bar.
        EXPECT_GT(map.height, 0.9f * room);
        EXPECT_LE(map.height, room);
        client.CheckScreen(std::string("widest-") + mode + "-landscape");

        // Turned upright, the view comes back to the widest that an upright window has.
        client.Resize(BattleClient::kPortrait);
        client.Step(2);
        const engine::Camera& camera = GameCamera::Instance->GetCamera();
        EXPECT_EQ(GameCamera::Instance->GetZoomFactor(), GameCamera::Instance->MaxZoomFactor);
        EXPECT_EQ(camera.OrthographicSize, GameCamera::Instance->MaxOrthoSize);
        ZoomAllTheWayOut(client);
        EXPECT_EQ(camera.OrthographicSize, GameCamera::Instance->MaxOrthoSize);
        client.CheckScreen(std::string("widest-") + mode);
    }
}

// The newest message rests under the top strip, and the widest view leaves that place to it.
TEST(WidestView, LeavesThePassingMessagesClearOfTheMapInAWideWindow) {
    for (const glm::ivec2 size : {kWide, BattleClient::kLandscape}) {
        SCOPED_TRACE(size.x);
        BattleClient client(size);
        client.StartAtHome();
        client.EnterMatch("MP_Siege");
        ZoomAllTheWayOut(client);
        GameUI::Instance->AddHUDMessage(Loc("TID_SIEGE_STAGE_ATTACK", 3));
        client.Run(3);
        const auto messages = GameUI::Instance->TopmostUIRoot->GetAllInChildren<NotificationItem>();
        ASSERT_EQ(messages.size(), 1u);
        const engine::Rect message = messages.front()->GetNode().WorldRect();
        const engine::Rect map = MapOnScreen(client.Level());
        EXPECT_LT(map.Max().y, message.Min().y);
        EXPECT_GT(map.height, 0.9f * RoomBetweenTheBars());
        client.CheckScreen("widest-message-" + std::to_string(size.x));
    }
}

// At the widest view the camera stands fixed over the map, so the button zooms in on the ship as well; elsewhere it
// moves the view over the ship. Either way the ship comes near the middle of the window, as near as the map's bounds
// allow, and stays there.
TEST(WidestView, TheOwnShipButtonBringsTheShipToTheMiddle) {
    for (const glm::ivec2 size : {BattleClient::kPortrait, BattleClient::kLandscape}) {
        SCOPED_TRACE(size.x);
        BattleClient client(size);
        client.StartAtHome();
        client.EnterMatch("MP_Siege");
        ZoomAllTheWayOut(client);
        const GameCamera& camera = *GameCamera::Instance;
        const float widest = camera.GetZoomFactor();
        const auto fromTheMiddle = [&] {
            const engine::Vec2 ship(client.Hud().OwnShipView()->GetNode().WorldPosition());
            return glm::distance(camera.GetCamera().WorldToScreen(ship), engine::Vec2(engine::Screen::Size()) / 2.0f);
        };
        const engine::Vec2 lookedAt = camera.GetCameraPosition();
        const float height = engine::Screen::Size().y;
        client.Tap("bar/focus");
        client.Run(0.5);
        const float after = fromTheMiddle();
        const float moved =
            glm::distance(camera.GetCameraPosition(), lookedAt) * height / (2 * camera.OrthoSizeAt(widest));
        EXPECT_TRUE(camera.GetZoomFactor() < widest - 0.05f || moved > 0.05f * height) << "something to see";
        EXPECT_LT(after, 0.25f * height);
        client.Run(2);
        EXPECT_NEAR(fromTheMiddle(), after, 1) << "and it stays there";
        EXPECT_LE(camera.GetZoomFactor(), widest);
    }
}

// However far a drag throws the map, it comes to rest over the middle of the window; and along a side on which it fits
// the window, or the room between the HUD's strips, it stays wholly within that.
TEST(WidestView, ADragLeavesTheMapInTheWindow) {
    for (const glm::ivec2 size : {BattleClient::kPortrait, BattleClient::kLandscape}) {
        SCOPED_TRACE(size.x);
        BattleClient client(size);
        client.StartAtHome();
        client.EnterMatch("MP_Siege");
        const engine::Vec2 window = engine::Screen::Size();
        const engine::Vec2 middle = window / 2.0f;
        for (const bool zoomOut : {false, true}) {
            if (zoomOut) {
                ZoomAllTheWayOut(client);
            }
            for (const engine::Vec2 direction : {engine::Vec2(1, 0), engine::Vec2(-1, 0), engine::Vec2(0, 1),
                                                 engine::Vec2(0, -1), engine::Vec2(0.7f, 0.7f)}) {
                SCOPED_TRACE(testing::Message() << (zoomOut ? "zoomed out" : "as it starts") << ", thrown "
                                                << direction.x << " " << direction.y);
                const engine::Vec2 from = middle - direction * 0.3f * window.y;
                client.Drag(from, from + direction * 0.6f * window.y, 0.1);
                client.Run(2);
                const engine::Rect map = MapOnScreen(client.Level());
                EXPECT_TRUE(map.Contains(middle));
                const engine::Rect safe = engine::Screen::SafeArea();
                if (map.width <= safe.width) {
                    EXPECT_GE(map.Min().x, safe.Min().x - 1);
                    EXPECT_LE(map.Max().x, safe.Max().x + 1);
                }
                const float bar = client.Hud().BarTopWhenShown();
                if (map.height <= RoomBetweenTheBars()) {
                    EXPECT_GE(map.Min().y, bar - 1);
                    EXPECT_LE(map.Max().y, bar + RoomBetweenTheBars() + 1);
                }
            }
        }
    }
}
