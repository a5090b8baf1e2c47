#pragma once

#include <cstdint>
#include <vector>

class LogicArtifactData;
class LogicMessageCollectRPReward;
class LogicMessageCollectZoneProgressionReward;
class Player;

/// Artifacts, the rewards of research, and those of the influence track.
namespace Rewards {

enum class Rarity : int32_t { Common, Rare };

/// The rows of the modules that the player's zone offers and that still have a use for blueprints.
std::vector<int32_t> ModulesOnOffer(const Player& player, Rarity rarity);

/// Gives the player its contents, and announces them.
void OpenArtifact(Player& player, const LogicArtifactData& artifact);

/// First come the campaign's modules, and after them a cycle of the zone's artifacts and small gifts.
void ChooseNextResearchReward(Player& player);
void CollectResearchReward(Player& player, const LogicMessageCollectRPReward& request);
void CollectTrackReward(Player& player, const LogicMessageCollectZoneProgressionReward& request);

} // namespace Rewards
