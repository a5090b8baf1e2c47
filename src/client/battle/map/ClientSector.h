#pragma once

#include <vector>

#include "Logic/level/map/LogicSectorListener.h"
#include "client/battle/view/ClientObject.h"

namespace engine {
class Animator;
class Line;
class Particles;
class Sprite;
} // namespace engine

class LogicHexGridMap;
class LogicSector;

/// One hexagon of the map: its outline, how far each team has captured it, whether a module can be placed in it, and
/// whether a ship is about to respawn there. Below it, one unit is the length of an edge.
class ClientSector : public ClientObject, public LogicSectorListener {
public:
    enum class ModuleUse { NotAllowed = 0, MaybeAllowed = 1, Allowed = 2 };

    engine::Handle<engine::Line> OutlineRenderer;
    engine::Handle<engine::Node> CenterSectorIndicator;

    std::vector<engine::Handle<engine::Node>> CapturableIndicators;
    engine::Handle<engine::Sprite> MyTeamCaptureFillRenderer;
    engine::Handle<engine::Sprite> EnemyTeamCaptureFillRenderer;
    engine::Handle<engine::Node> FullyCaptured_Friendly;
    engine::Handle<engine::Node> FullyCaptured_Enemy;

    engine::Handle<engine::Node> ModuleAllowedIndicator;
    engine::Handle<engine::Node> ModuleNotAllowedIndicator;
    engine::Handle<engine::Node> ModuleMaybeAllowedIndicator;
    engine::Handle<engine::Node> Highlight;
    engine::Handle<engine::Sprite> PlacementAllowedRenderer;
    engine::Handle<engine::Animator> PlacementAllowedAnimation;

    // A template may leave these out.
    engine::Handle<engine::Node> RespawnIndicator;
    engine::Handle<engine::Node> RespawnWarning;
    engine::Handle<engine::Particles> SpawnSectorDamage;

    /// The view of a sector; empty when the sector is null or has none.
    static engine::Handle<ClientSector> Of(const LogicSector* sector);
    static engine::Vec2 GetHexCellCorner(engine::Vec2 center, float size, int i);

    void SetSector(LogicSector& sector, const LogicHexGridMap& map);
    LogicSector& GetSector() const { return *m_cell; }
    /// Lets go of the sector, which must still exist, and destroys this view.
    void Remove();

    void ShowModuleCanBeUsed(ModuleUse state);
    void ClearModuleCanBeUsed();
    void SetHighlight(bool on);
    void PlayPlacementAllowedFlash();

    void InitRespawnVisuals(engine::Color ownerColor);
    void SetRespawnWarningVisible(bool on);
    void PlayRespawnDoneDamageAnimation();

    engine::Rect GetUnscaledBounds() const override;

protected:
    void OnCreated() override;
    void Update() override;

private:
    LogicSector* m_cell = nullptr;
    engine::Color m_placementAllowedDefaultColor;
};
