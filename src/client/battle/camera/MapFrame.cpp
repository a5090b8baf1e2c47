#include "client/battle/camera/MapFrame.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Logic/level/map/LogicHexGridMap.h"
#include "client/battle/view/ViewUtils.h"

namespace {

constexpr int kFitSteps = 40;

/// The tallest stretch of the room's height that no covered rectangle reaching over the columns from `left` to
/// `right` takes, as its lower and upper end.
std::pair<float, float> TallestGap(float left, float right, const engine::Rect& room,
                                   const std::vector<engine::Rect>& covered) {
    std::vector<std::pair<float, float>> taken;
    for (const engine::Rect& rect : covered) {
        if (rect.width > 0 && rect.height > 0 && rect.Max().x > left && rect.Min().x < right) {
            taken.emplace_back(rect.Min().y, rect.Max().y);
        }
    }
    std::ranges::sort(taken);
    std::pair<float, float> tallest{0, 0};
    float free = room.Min().y;
    const auto consider = [&](float top) {
        top = std::min(top, room.Max().y);
        if (top - free > tallest.second - tallest.first) {
            tallest = {free, top};
        }
    };
    for (const auto& [low, high] : taken) {
        consider(low);
        free = std::max(free, high);
    }
    consider(room.Max().y);
    return tallest;
}

} // namespace

// The wider the map stands, the more of the HUD reaches over its columns, and the less height is left to it. So a
// scale that fits is followed only by scales that fit, down to nothing, and the largest is found by halving.
MapFrame MapFrame::Fit(const engine::Rect& map, const engine::Rect& room, const std::vector<engine::Rect>& covered,
                       float margin) {
    MapFrame frame{map, {}};
    if (map.width <= 0 || map.height <= 0 || room.width <= 2 * margin || room.height <= 2 * margin) {
        return frame;
    }
    const float middle = room.Center().x;
    engine::Rect between;
    const auto place = [&](float scale, engine::Rect& placed) {
        const engine::Vec2 size = map.Size() * scale;
        const float reach = size.x / 2 + margin;
        if (middle - reach < room.Min().x || middle + reach > room.Max().x) {
            return false;
        }
        const auto [low, high] = TallestGap(middle - reach, middle + reach, room, covered);
        if (high - low - 2 * margin < size.y) {
            return false;
        }
        placed = {middle - size.x / 2, (low + high - size.y) / 2, size.x, size.y};
        between = {room.Min().x, low, room.width, high - low};
        return true;
    };
    float fits = 0;
    float fitsNot = std::min(room.width / map.width, room.height / map.height);
    for (int step = 0; step < kFitSteps; ++step) {
        const float scale = (fits + fitsNot) / 2;
        engine::Rect placed;
        if (place(scale, placed)) {
            fits = scale;
            frame.Screen = placed;
            frame.Room = between;
        } else {
            fitsNot = scale;
        }
    }
    return frame;
}

engine::Rect SectorBounds(const LogicHexGridMap& map) {
    if (map.Sectors.empty()) {
        return {};
    }
    // A sector has a corner to the left and one to the right, and an edge at the top and one at the bottom.
    const float edge = ToWorld(LogicVector2(map.EdgeSize, 0)).x;
    const engine::Vec2 reach(edge, edge * std::sqrt(3.0f) / 2);
    engine::Vec2 low(ToWorld(map.Sectors.front().GetCenterPosition(map)));
    engine::Vec2 high = low;
    for (const LogicSector& sector : map.Sectors) {
        const engine::Vec2 centre(ToWorld(sector.GetCenterPosition(map)));
        low = glm::min(low, centre);
        high = glm::max(high, centre);
    }
    return engine::Rect::FromCorners(low - reach, high + reach);
}
