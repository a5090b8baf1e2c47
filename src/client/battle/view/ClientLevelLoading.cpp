// How a level's view is built and taken down.

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/campaign/GuidedCampaignScript.h"
#include "Logic/level/campaign/LevelBehaviorCampaignScript.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicEffectArea.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/level/objects/LogicNavPoint.h"
#include "Logic/level/objects/LogicProjectile.h"
#include "Logic/level/spawning/LogicSpawner.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/camera/CameraBackground.h"
#include "client/battle/camera/GameCamera.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/input/LevelClickHandler.h"
#include "client/battle/map/ClientNavPoint.h"
#include "client/battle/map/CollapseKillCircle.h"
#include "client/battle/map/HexGridRenderer.h"
#include "client/battle/ships/BattleshipModel.h"
#include "client/battle/ships/ClientBattleship.h"
#include "client/battle/ships/ClientFighter.h"
#include "client/battle/view/ClientLevel.h"
#include "client/battle/view/LevelAssets.h"
#include "client/battle/view/ViewUtils.h"
#include "client/battle/weapons/ClientEffectArea.h"
#include "client/battle/weapons/ClientProjectile.h"
#include "client/home/hangar/HomeUIBackgroundObject.h"
#include "client/shell/Main.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client_lib/ClientApplication.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"

namespace {

// Shared by all projectiles, with no index added. A pooled view that comes back therefore gets a
// shift of 32767 - 32767 = 0 from ClientObject::SetSortingOrder and keeps the order it had.
constexpr int32_t kProjectileSortOrder = 32767;
/// A match that is entered later than this gets no opening flight.
constexpr int32_t kLastTickOfOpening = 59;
constexpr float kZoomWhenJoiningLate = 0.4f;

// The callable keeps a reference to the template and no copy, so it must be called while the
// template lives. The callers below pass fields of LevelAssets and use the callable within the
// same statement.
auto FromTemplate(const engine::Template& path) {
    return [&path] { return engine::Instantiate(path); };
}

/// The node lasts until the frame ends, but the level that it reads may not, so it is switched off at once.
void Discard(engine::Handle<engine::Node>& node) {
    // An empty handle is accepted, so the teardown may run before anything was built and may run
    // twice. The handle comes in by reference, and the caller's own copy is the one that ends up
    // null.
    if (node) {
        node->SetActive(false);
        node->Destroy();
    }
    node = nullptr;
}

} // namespace

// The order matters. The team comes before the colours, which compare against it, and the roots
// before the views, which are not made without one. The views come before the HUD, which is handed
// the local ship found among them, and the HUD before the camera, whose opening flight needs it.
void ClientLevel::LoadLevel() {
    LocalPlayerShip = nullptr;
    LocalPlayerTeam = FindLocalTeam();
    AssignPlayerColors();
    CreateRoots();
    CreateViews();
    CreateMap();
    if (!IsForPreview) {
        CreateHud();
        ShowZoneBackground(*GameCamera::Instance);
        OpenCamera(*GameCamera::Instance);
    }
    // Spawners have no view of their own here, so one that is already running when the level is
    // entered has its effect started by hand. One that is not initialized, or has no positive
    // lifetime, is passed over.
    for (const auto& spawner : m_level->Spawners) {
        if (spawner->Initialized() && spawner->LifetimeTicks() > 0) {
            ShowSpawnerFx(*spawner);
        }
    }
    // Done near the end because the map parts were put below the root without this call, whereas
    // each object's view already went through it in OnClientObjectCreated.
    HideFromLevelCameraIfPreview(*m_currentLevelRoot);
}

// A second call finds m_level null and does nothing.
void ClientLevel::Unload() {
    if (!m_level) {
        return;
    }
    // The application may be the last owner of the level, and so of this view.
    const auto keepAlive = m_level->weak_from_this().lock();
    // The comparison keeps the unloading of a preview, or of a level already replaced, from
    // dropping the level that the application currently runs.
    if (ClientApplication::Instance && ClientApplication::Instance->CurrentLevel.get() == m_level) {
        ClientApplication::Instance->CurrentLevel.reset();
    }
    // Has to come before DestroyRoots, which clears this handle.
    if (m_hexGridRenderer) {
        m_hexGridRenderer->SetGridVisible(false, *this);
    }
    // A preview leaves the game camera alone, as LoadLevel never touched it for one either.
    if (!IsForPreview && GameCamera::Instance) {
        GameCamera::Instance->StopAllMoves();
    }
    DestroyRoots();
    // From here on the early return in Unload applies. Nothing may touch this view after it, since
    // keepAlive is released as the function ends.
    m_level = nullptr;
}

// The touch layer is added to a layer of the game's UI and not to the level's root, so destroying
// that root would leave it behind.
void ClientLevel::CleanupLevelAssets() {
    Discard(m_levelClickHandler);
}

// CreateViews advances the count by one for each object, so 30 objects out of 120 give 0.25. A
// total that is not yet known, or is zero, gives 0.
float ClientLevel::GetLoadingProgress() const {
    return m_totalObjectsToLoad > 0 ? Ratio(m_objectsLoaded, m_totalObjectsToLoad) : 0;
}

/// A spectator sides with the corporation that he belongs to.
int8_t ClientLevel::FindLocalTeam() const {
    if (!m_level->TeamBased) {
        return LogicGameObject::kNoTeam;
    }
    if (!HasLocalPlayer()) {
        return 0;
    }
    // Looked up before the corporation is compared, so that a player who fights against a member
    // of his own corporation still gets the team he plays for.
    if (const LogicLevelParticipant* self = m_level->FindParticipant(LocalPlayer().Id())) {
        return self->TeamID;
    }
    // The first participant with a matching corporation decides, in the order of the container.
    // With no match the result is team 0, the same as without a local player.
    for (const auto& [playerId, participant] : m_level->ParticipatingPlayerInfos) {
        if (participant.Player.AllianceID == LocalPlayer().AllianceId) {
            return participant.TeamID;
        }
    }
    return 0;
}

// Needs LocalPlayerTeam to be set already. The local player's own colour is chosen first, so he
// does not appear in the friendly colour in a match with teams.
void ClientLevel::AssignPlayerColors() {
    const LevelAssets& assets = LevelAssets::Current();
    PlayerColors.clear();
    m_hasPlayerColors = true;
    size_t others = 0;
    for (const auto& [playerId, participant] : m_level->ParticipatingPlayerInfos) {
        engine::Color& color = PlayerColors[playerId];
        if (IsLocalPlayer(playerId)) {
            color = assets.OwnPlayerColor;
            LocalPlayerParticipates = true;
        } else if (m_level->TeamBased) {
            color = participant.TeamID == LocalPlayerTeam ? assets.FriendlyTeamColor : assets.EnemyTeamColor;
        } else {
            // The colours repeat when there are more players than colours: with three of them, the
            // fifth other player gets index 4 % 3 = 1. The local player does not use up a turn.
            // The list must hold at least one colour, because its size is the divisor.
            color = assets.OtherPlayerColors.at(others++ % assets.OtherPlayerColors.size());
        }
    }
}

void ClientLevel::CreateRoots() {
    // Loading again starts from nothing, so the roots of an earlier load do not stay in the scene
    // beside the new ones.
    DestroyRoots();
    m_nextBattleshipIndex = 0;
    m_objectsLoaded = 0;
    m_currentLevelRoot = engine::Instantiate(LevelAssets::Current().LevelWorldRoot);
    // Both nodes hang below the level's root and are destroyed with it, which is why DestroyRoots
    // merely clears their handles.
    m_placementGhostsRoot = engine::Node::Create("ghosts", m_currentLevelRoot);
    m_VfxRoot = engine::Node::Create("fx", m_currentLevelRoot);
}

void ClientLevel::DestroyRoots() {
    Discard(m_currentLevelRoot);
    Discard(m_levelUIRoot);
    CleanupLevelAssets();
    m_VfxRoot = nullptr;
    m_placementGhostsRoot = nullptr;
    m_hexGridRenderer = nullptr;
    m_killCircle = nullptr;
    m_lstRespawnEffects.clear();
    // Freed views stay below the level's root. Without this, Allocate could hand out a view whose
    // node was destroyed along with that root.
    ProjectileCache.Clear();
}

// Everything here existed before the view did, so the objects are created as not arriving: no
// jump-in, launch effect or launch sound plays for them.
void ClientLevel::CreateViews() {
    const auto load = [this](LogicGameObject& object) {
        CreateView(object, false);
        ++m_objectsLoaded;
    };
    m_level->IterateThroughAllNavPoints(load);
    m_level->IterateThroughAllEffectAreas(load);
    m_level->IterateThroughAllBattleships(load);
    m_level->IterateThroughAllFighters(load);
    m_level->IterateThroughAllProjectiles(load);
}

void ClientLevel::CreateMap() {
    const LevelAssets& assets = LevelAssets::Current();
    // A level without a collapse gets no kill circle, and m_killCircle stays null as DestroyRoots
    // left it.
    if (m_level->CollapseBehavior) {
        m_killCircle = engine::Instantiate<CollapseKillCircle>(assets.CollapsePrefab, m_currentLevelRoot);
        m_killCircle->SetBehavior(*m_level->CollapseBehavior);
    }
    m_hexGridRenderer = engine::Instantiate<HexGridRenderer>(assets.HexGridRendererPrefab, m_currentLevelRoot);
    m_hexGridRenderer->SetGridVisible(true, *this);
}

// Runs after CreateViews, so that the local ship and the other ships are already there to be
// connected.
void ClientLevel::CreateHud() {
    const LevelAssets& assets = LevelAssets::Current();
    const auto touchLayer = engine::Instantiate<LevelClickHandler>(assets.LevelClickHandler);
    m_levelClickHandler = touchLayer->GetNode();
    GameUI::Instance->GetUILayer(UILayerType::UILayer_HUD).AddObject(*m_levelClickHandler, true);

    const auto hud = engine::Instantiate<LevelUI>(assets.LevelUIOverlay);
    m_levelUIRoot = hud->GetNode();
    hud->SetLevel(*this);
    GameUI::Instance->GetUILayer(UILayerType::UILayer_HUDWithBlur).AddObject(*m_levelUIRoot, true);
    // The touch layer is made first but can only be linked now, since the HUD it points to did not
    // exist before.
    touchLayer->Level = hud;

    // The ship is null for a spectator. A local ship that appears later is handed over by
    // CreateBattleshipView, which finds the HUD in place by then.
    hud->InitializeWithPlayerShip(*m_level, LocalPlayerShip);
    // A level entered again in the middle of a lesson has missed the prompt that the lesson began with.
    if (const auto* script = dynamic_cast<const GuidedCampaignScript*>(m_level->CustomBehavior.get())) {
        if (const char* prompt = script->CurrentLessonPrompt()) {
            hud->SetTutorialPromptText(prompt);
        }
    }
    // The ships were built before there was a HUD, so their models are given it here.
    for (const auto& ship : m_currentLevelRoot->GetAllInChildren<ClientBattleship>()) {
        ship->GetModel()->SetLevelUI(hud);
    }
}

void ClientLevel::ShowZoneBackground(GameCamera& camera) const {
    // Without a local player the lookup uses index 0. An unknown zone, or one with no background
    // named, leaves the camera as it is.
    const LogicZoneData* zone = Tables().m_lstZones.Find(HasLocalPlayer() ? LocalPlayer().CurrentZoneZeroBased : 0);
    if (!zone || zone->LevelBackground.empty()) {
        return;
    }
    if (const auto background = engine::Instantiate("zones/level_bg/" + zone->LevelBackground, &camera.GetNode())) {
        for (const auto& scenery : background->GetAllInChildren<HomeUIBackgroundObject>()) {
            scenery->ReferencePos = camera.GetNode();
        }
        // A background template needs a CameraBackground somewhere in it, as the scaler is used
        // directly. It gets the camera's present size before the camera takes it over.
        const auto scaler = background->GetInChildren<CameraBackground>();
        scaler->SetCameraOrthoSize(camera.GetCamera().OrthographicSize);
        camera.SetBackground(background, scaler);
    }
}

void ClientLevel::OpenCamera(GameCamera& camera) {
    const LogicBattleship* ship = LocalPlayerShip ? &LocalPlayerShip->GetShip() : nullptr;
    // The camera is placed before any animation is chosen, so a ship already under way has it at
    // the right spot whichever case follows.
    if (ship && ship->GetMoveScript().IsMovingToNewDestination()) {
        camera.SetCameraPosition(LocalPlayerShip->GetBattleshipPositionOrMoveToTarget(), false);
    }

    if (const LevelBehaviorCampaignScript* script = m_level->CustomBehavior.get()) {
        const std::string intro = script->GetCameraIntroAnimation();
        const int32_t endTick = script->GetCameraIntroEndTick();
        // A clip is joined at the point the match has reached: at tick 30 with an end tick of 120
        // it starts at 0.25. A level with a script never gets the ordinary opening flight, even
        // when its script names no clip.
        if (!intro.empty() && endTick > 0 && m_level->CurrentTick < endTick) {
            camera.PlayCustomAnimation(intro, Ratio(m_level->CurrentTick, endTick));
        } else if (ship) {
            // Entered again after its clip: the camera stands as the clip would have left it, over the own ship.
            camera.StartWhereCustomAnimationEnds(intro, LocalPlayerShip->GetBattleshipPositionOrMoveToTarget());
        }
    } else if (m_level->CurrentTick <= kLastTickOfOpening) {
        // The HUD is dereferenced, so CreateHud must have run. At tick 59 the flight still plays;
        // from tick 60 the camera goes straight to the own ship, or stays put for a spectator.
        camera.StartLevelAnimation(*this, *GetLevelUI());
    } else if (ship) {
        camera.SetCameraPosition(LocalPlayerShip->GetBattleshipPositionOrMoveToTarget(), false);
        camera.SetZoomDirect(kZoomWhenJoiningLate);
    }
}

template <class View, class Make>
engine::Handle<View> ClientLevel::OnClientObjectCreated(LogicGameObject& object, Make make,
                                                        engine::SortingLayer sortingLayer, int32_t baseOrder) {
    if (!object.GetLevel()) {
        engine::LogError("Game.OnClientObjectCreated called without valid level");
    }
    // Checked before make is called, so that no view is built or taken from the pool when there is
    // nothing to attach it to. Callers must expect a null result.
    if (!m_currentLevelRoot) {
        return nullptr;
    }
    const engine::Handle<engine::Node> node = make();
    engine::Handle<View> view = node->Get<View>();
    // A view from the projectile pool is still below the root and skips this. The parent has to be
    // settled before the local position is set, since that position is relative to it.
    if (node->Parent() != m_currentLevelRoot) {
        node->SetParent(m_currentLevelRoot);
    }
    node->SetLocalPosition(ToWorld(object.GetPosition()));
    view->SetLogicGameObject(object);
    HideFromLevelCameraIfPreview(*node);
    view->SetSortingOrder(sortingLayer, baseOrder);
    return view;
}

// The casts rely on Kind matching the object's real class. A kind without a case here gets no
// view. Nav points and fighters look the same whether they arrive or were there before.
void ClientLevel::CreateView(LogicGameObject& object, bool isArriving) {
    const LevelAssets& assets = LevelAssets::Current();
    switch (object.Kind()) {
        case ObjectKind::NavPoint:
            OnClientObjectCreated<ClientNavPoint>(object, FromTemplate(assets.NavPointPrefab),
                                                  Main::LevelBackgroundSortingLayerID, 0);
            break;
        case ObjectKind::EffectArea: {
            const auto view = OnClientObjectCreated<ClientEffectArea>(object, FromTemplate(assets.EffectAreaPrefab),
                                                                      Main::EffectSortingLayerID, 0);
            if (view && isArriving) {
                view->PlayLaunchSound();
            }
            break;
        }
        case ObjectKind::Battleship: CreateBattleshipView(static_cast<LogicBattleship&>(object), isArriving); break;
        case ObjectKind::Fighter: CreateFighterView(static_cast<LogicFighter&>(object)); break;
        case ObjectKind::Projectile: CreateProjectileView(static_cast<LogicProjectile&>(object), isArriving); break;
    }
}

void ClientLevel::CreateBattleshipView(LogicBattleship& ship, bool isArriving) {
    // Each ship gets a band of sorting orders of its own, so the parts of two overlapping ships do
    // not mix. The third ship since the roots were made starts at 2 * BattleshipSortOrderSPacing.
    const int32_t baseOrder = m_nextBattleshipIndex++ * BattleshipSortOrderSPacing;
    const auto view = OnClientObjectCreated<ClientBattleship>(
        ship, FromTemplate(LevelAssets::Current().BattleshipPrefab), Main::BattleshipSortingLayerID, baseOrder);
    if (!view) {
        return;
    }
    if (isArriving) {
        view->PlayJumpInAnimation();
    }
    // The owner's colour can be read only after OnClientObjectCreated has tied the view to its
    // ship and level.
    view->SetPlayerColor(view->GetOwnerColor());
    // A later ship of the local player replaces the earlier one here, and the HUD is pointed at
    // the new view. While the level loads there is no HUD yet, and CreateHud does this part.
    if (IsLocalPlayer(ship.OwnerPlayerId)) {
        LocalPlayerShip = view;
        if (const auto hud = GetLevelUI()) {
            hud->InitializeWithPlayerShip(*m_level, view);
        }
    }
}

void ClientLevel::CreateFighterView(LogicFighter& fighter) {
    // The layer indexes both the counters and the sorting layers, so a value from the data is
    // forced into range: -2 becomes 0, and anything too large becomes kFighterLayers - 1.
    const auto layer =
        static_cast<size_t>(std::clamp<int32_t>(fighter.GetFighterData().SortLayer, 0, kFighterLayers - 1));
    const int32_t baseOrder = m_nextFighterIndexPerLayer[layer]++ * FighterSortOrderSpacing;
    OnClientObjectCreated<ClientFighter>(fighter, FromTemplate(LevelAssets::Current().FighterPrefab),
                                         Main::FighterSortingLayerIDs[layer], baseOrder);
}

void ClientLevel::CreateProjectileView(LogicProjectile& projectile, bool isArriving) {
    // Captures by reference, which holds because OnClientObjectCreated calls it before returning.
    // The model name picks the pool, so a view is reused just for shots of the same model.
    const auto fromPool = [&] { return ProjectileCache.Allocate(projectile.GetModel()); };
    const auto view =
        OnClientObjectCreated<ClientProjectile>(projectile, fromPool, Main::EffectSortingLayerID, kProjectileSortOrder);
    if (view && isArriving) {
        view->PlayEffect(projectile.GetLaunchFx());
        view->PlayLaunchSound();
    }
}
