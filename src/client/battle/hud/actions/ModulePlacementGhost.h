#pragma once

#include <cstdint>
#include <vector>

#include "Logic/math/LogicVector2.h"
#include "client/battle/hud/actions/PlacementGhost.h"

class ClientSector;
class LogicBattleship;
class LogicGameObject;
class LogicLevel;
class LogicModule;
class LogicModuleData;

/// Shows a module before it is used: its fighters in the formation that they would launch in, facing what they would
/// attack, or the reach of its effect.
class ModulePlacementGhost : public PlacementGhost {
public:
    /// Builds the part on the map, unless it is that module's already.
    void SetModuleAndWorldRoot(const LogicModule& module, engine::Node& worldRoot, int8_t ownTeamId);
    void SetWorldPos(engine::Vec3 worldPosition);
    void OnPlacementComplete();
    /// A copy of the part on the screen, beside this one.
    engine::Node& DeepClone() const { return GetNode().Clone(GetNode().Parent()); }

protected:
    void OnDisabled() override { HideWorldPart(); }
    void OnDestroyed() override;

private:
    const LogicLevel& Level() const;
    std::vector<const LogicBattleship*> HostileBattleships() const;
    void CreateFighters();
    void CreateEffectArea();
    void HighlightSector(ClientSector* sector);
    void HideWorldPart();

    void SetGhostFightersPositionsAndOrientations();
    /// Lays out one launch, from that fighter on. Without an enemy, each fighter picks the closest.
    void LayOutGroup(size_t firstFighter, const LogicGameObject* enemy);
    const LogicGameObject* ClosestTarget(LogicVector2 position) const;

    const LogicModuleData* m_data = nullptr;
    int8_t m_playerTeamId = 0;
    LogicVector2 m_logicPos;
    engine::Handle<engine::Node> m_ghostRoot;
    std::vector<engine::Handle<engine::Node>> m_fighters;
    engine::Handle<ClientSector> m_lastSector;
};
