#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "Logic/LogicLevelListener.h"
#include "client/battle/view/ClientProjectileCache.h"
#include "engine/render/Sorting.h"
#include "engine/scene/Color.h"
#include "engine/scene/Node.h"

class ClientBattleship;
class CollapseKillCircle;
class GameCamera;
class HexGridRenderer;
class LevelUI;
class LogicBattleship;
class LogicFighter;
class LogicProjectile;
class RespawnFx;

/// The picture of one running level: a view for each of its objects, the map, and for a match also the touch layer,
/// the HUD, the background and the opening camera move. The level owns it as its listener. Keep a Handle to it, or
/// keep the level alive through Share().
class ClientLevel : public LogicLevelListener, public engine::Object {
public:
    /// The room in the sorting order that each ship has for its parts.
    static constexpr int32_t BattleshipSortOrderSPacing = 100;
    static constexpr int32_t FighterSortOrderSpacing = 20;

    /// Empty while the local player has no ship in the level.
    engine::Handle<ClientBattleship> LocalPlayerShip;
    ClientProjectileCache ProjectileCache;
    std::map<int64_t, engine::Color> PlayerColors;
    /// -1 in a level without teams.
    int8_t LocalPlayerTeam = -1;
    bool LocalPlayerParticipates = false;
    bool IsForPreview = false;
    bool IsForReplay = false;

    ~ClientLevel() override;

    /// Null when the level's listener is no view.
    static ClientLevel* Of(const LogicLevel* level);
    /// These take a level that was created with a new ClientLevel as its listener. Only the preview is loaded at once.
    static std::shared_ptr<ClientLevel> CreatePreviewLevel(LogicLevel& level);
    static std::shared_ptr<ClientLevel> CreateReplayLevel(LogicLevel& level);
    /// A pointer to this view that keeps its level, and so the view, alive.
    std::shared_ptr<ClientLevel> Share();

    // In ClientLevelLoading.cpp.

    void LoadLevel();
    void Unload();
    /// Destroys the touch layer.
    void CleanupLevelAssets();
    bool IsLoaded() const { return m_level != nullptr; }
    float GetLoadingProgress() const;

    /// Null after unloading, as all of these are empty then.
    LogicLevel* GetLogicLevel() const { return m_level; }
    engine::Handle<engine::Node> GetLevelRoot() const { return m_currentLevelRoot; }
    engine::Handle<engine::Node> GetPlacementGhostsRoot() const { return m_placementGhostsRoot; }
    /// Only a collapse level has one.
    engine::Handle<CollapseKillCircle> GetKillCircle() const { return m_killCircle; }
    /// A preview has none.
    engine::Handle<LevelUI> GetLevelUI() const;

    /// Clear for an owner that is neither a participant nor in a team.
    engine::Color GetPlayerColor(int64_t playerId, int32_t team) const;

    /// Places a template among the level's effects. Empty when there is no such template or the level is not shown.
    engine::Handle<engine::Node> SpawnEffect(std::string_view path, engine::Vec2 position);
    /// Takes over an effect, which may be null, where it stands, shows it, and removes it when its particles are gone.
    void AdoptEffect(engine::Node* effect);
    /// Once a frame: gives each ship that waits to respawn its marker.
    void UpdateFx();
    void RemoveRespawnFx(int32_t objectId) { m_lstRespawnEffects.erase(objectId); }
    void ShowSpawnerFx(const LogicSpawner& spawner);

    void OnSpawnerActivated(LogicSpawner& spawner) override { ShowSpawnerFx(spawner); }
    void PostProcessCommand(const LogicCommand& command, bool success) override;
    void Client_OnLevelDataReceived(LogicLevel& level) override;
    void OnObjectSpawnedDynamically(LogicGameObject& object) override;
    void OnBattleshipLost() override;
    void ShowSiegeMessage_ShipSpawning(int32_t team0score, int32_t team1Score) override;
    void PlayEffectAtPosition(const std::string& fx, LogicVector2 pos) override;
    void ShowTutorialPrompt(const std::string& tid) override;
    void PlayCameraAnimation(const std::string& animation) override;
    void QueueCameraInterpolation(int32_t lifetimeTicks, LogicVector2 logicPos, int32_t zoomPercent) override;
    void ShowHighlightOverModuleButton(int32_t moduleId) override;
    void DisableModuleButtonsExcept(int32_t moduleToKeepActive) override;

private:
    static constexpr size_t kFighterLayers = 5;

    static ClientLevel& AttachTo(LogicLevel& level);
    static bool IsLocalPlayer(int64_t playerId);

    int8_t FindLocalTeam() const;
    void AssignPlayerColors();
    void CreateRoots();
    void DestroyRoots();
    void CreateViews();
    void CreateMap();
    void CreateHud();
    void ShowZoneBackground(GameCamera& camera) const;
    void OpenCamera(GameCamera& camera);

    template <class View, class Make>
    engine::Handle<View> OnClientObjectCreated(LogicGameObject& object, Make make, engine::SortingLayer sortingLayer,
                                               int32_t baseOrder);
    /// Gives any kind of object its view. One that has just arrived also plays its entrance.
    void CreateView(LogicGameObject& object, bool isArriving);
    void CreateBattleshipView(LogicBattleship& ship, bool isArriving);
    void CreateFighterView(LogicFighter& fighter);
    void CreateProjectileView(LogicProjectile& projectile, bool isArriving);
    void ShowRespawnFx(int32_t objectId, int32_t respawnTick);
    void HideFromLevelCameraIfPreview(engine::Node& node) const;

    LogicLevel* m_level = nullptr;
    engine::Handle<engine::Node> m_currentLevelRoot;
    engine::Handle<engine::Node> m_VfxRoot;
    engine::Handle<engine::Node> m_placementGhostsRoot;
    engine::Handle<engine::Node> m_levelUIRoot;
    engine::Handle<engine::Node> m_levelClickHandler;
    engine::Handle<HexGridRenderer> m_hexGridRenderer;
    engine::Handle<CollapseKillCircle> m_killCircle;
    std::unordered_map<int32_t, engine::Handle<RespawnFx>> m_lstRespawnEffects;

    bool m_hasPlayerColors = false;
    int32_t m_objectsLoaded = 0;
    int32_t m_totalObjectsToLoad = 0;
    int32_t m_nextBattleshipIndex = 0;
    std::array<int32_t, kFighterLayers> m_nextFighterIndexPerLayer{};
};
