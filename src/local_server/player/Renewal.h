#pragma once

#include <cstdint>

class Player;

/// What time alone brings a player: research points to earn, the day's offers, and objectives. All periods begin on a
/// full hour, the same for everybody.
namespace Renewal {

inline constexpr int32_t kHour = 3600;
inline constexpr int32_t kDay = 24 * kHour;
inline constexpr int32_t kWeek = 7 * kDay;

/// The timestamp at which the next period begins.
constexpr int32_t NextAfter(int32_t now, int32_t period) {
    return (now / period + 1) * period;
}

void CatchUp(Player& player, int32_t now);

} // namespace Renewal
