#pragma once

#include <cstddef>
#include <cstdint>

class LogicCampaignData;
class LogicLevel;
class Player;

/// What a player takes home from a level.
namespace Results {

/// The whole player must fit one message.
inline constexpr size_t kMatchesRemembered = 10;

/// Only the first win of a campaign level pays.
void AwardCampaignWin(Player& player, const LogicCampaignData& campaign);
/// For a player whose place is decided, or whose level has ended. Returns the influence won or lost.
int32_t Settle(Player& player, const LogicLevel& level, int32_t now);

} // namespace Results
