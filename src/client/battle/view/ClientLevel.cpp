/*
 * Turns what happens in a running level into effects, HUD changes, messages and camera moves. A
 * view is found again through the level's listener, and AttachTo hands it the level. Effects go
 * through SpawnEffect, which yields nothing while there is no effects root, and HUD calls go
 * through GetLevelUI, which may be empty; in both cases the event is dropped quietly.
 * m_lstRespawnEffects ties a waiting ship's object id to its marker.
 */
#include "client/battle/view/ClientLevel.h"

#include <algorithm>
#include <stdexcept>

#include "Logic/data/simulation/LogicModuleData.h"
#include "Logic/data/simulation/LogicSpawnerData.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/commands/LogicCommandActivateModule.h"
#include "Logic/level/commands/LogicCommandMoveBattleship.h"
#include "Logic/level/modes/LevelBehaviorRespawn.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/spawning/LogicSpawner.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/camera/GameCamera.h"
#include "client/battle/effects/EffectLifetimes.h"
#include "client/battle/effects/LogicUnitsScaleHelper.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/map/ClientSector.h"
#include "client/battle/map/RespawnFx.h"
#include "client/battle/map/SpawnerFx.h"
#include "client/battle/view/LevelAssets.h"
#include "client/battle/view/ViewUtils.h"
#include "client/shell/Game.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"

// The level is being destroyed too, and must not be touched any more.
ClientLevel::~ClientLevel() {
    DestroyRoots();
}

ClientLevel* ClientLevel::Of(const LogicLevel* level) {
    // The cast gives null for a listener of another kind, and also when the level has no listener.
    return level ? dynamic_cast<ClientLevel*>(level->Listener) : nullptr;
}

ClientLevel& ClientLevel::AttachTo(LogicLevel& level) {
    ClientLevel* view = Of(&level);
    if (!view) {
        throw std::logic_error("The level was not created with a ClientLevel as its listener");
    }
    view->m_level = &level;
    return *view;
}

std::shared_ptr<ClientLevel> ClientLevel::CreatePreviewLevel(LogicLevel& level) {
    ClientLevel& view = AttachTo(level);
    // Set before loading, since effects spawned from then on check it to choose their layer.
    view.IsForPreview = true;
    view.LoadLevel();
    return view.Share();
}

std::shared_ptr<ClientLevel> ClientLevel::CreateReplayLevel(LogicLevel& level) {
    ClientLevel& view = AttachTo(level);
    view.IsForReplay = true;
    return view.Share();
}

std::shared_ptr<ClientLevel> ClientLevel::Share() {
    // The pointer counts as an owner of the level but points at this view, which the level owns.
    // The view thus gets no second owner that would delete it on its own.
    return {Level->shared_from_this(), this};
}

bool ClientLevel::IsLocalPlayer(int64_t playerId) {
    // Without a local player no id matches.
    return HasLocalPlayer() && LocalPlayer().Id() == playerId;
}

engine::Handle<LevelUI> ClientLevel::GetLevelUI() const {
    return m_levelUIRoot ? m_levelUIRoot->Get<LevelUI>() : nullptr;
}

engine::Color ClientLevel::GetPlayerColor(int64_t playerId, int32_t team) const {
    // The order of the cases matters: white while no colours are assigned, then the player's own
    // entry, then clear for an owner without a team, and only then friend or enemy as seen from
    // LocalPlayerTeam.
    if (!m_hasPlayerColors) {
        return engine::Color::White();
    }
    if (const auto entry = PlayerColors.find(playerId); entry != PlayerColors.end()) {
        return entry->second;
    }
    if (team == LogicGameObject::kNoTeam) {
        return engine::Color::Clear();
    }
    const LevelAssets& assets = LevelAssets::Current();
    return team == LocalPlayerTeam ? assets.FriendlyTeamColor : assets.EnemyTeamColor;
}

void ClientLevel::HideFromLevelCameraIfPreview(engine::Node& node) const {
    if (IsForPreview) {
        ShellUtils::SetObjectLayerRecursive(&node, Game::PreviewSceneRTRenderer);
    }
}

engine::Handle<engine::Node> ClientLevel::SpawnEffect(std::string_view path, engine::Vec2 position) {
    if (!m_VfxRoot || path.empty() || !engine::TemplateExists(path)) {
        return nullptr;
    }
    auto effect = engine::Instantiate(path, m_VfxRoot);
    effect->SetLocalPosition(position);
    HideFromLevelCameraIfPreview(*effect);
    return effect;
}

void ClientLevel::AdoptEffect(engine::Node* effect) {
    if (effect && m_VfxRoot) {
        effect->SetParent(m_VfxRoot, engine::Keep::World);
        effect->SetActive(true);
        // An effect may already carry this component; GetOrAdd avoids a second one.
        effect->GetOrAdd<DestroyWhenParticlesDone>();
        HideFromLevelCameraIfPreview(*effect);
    }
}

void ClientLevel::UpdateFx() {
    if (!m_level || !m_level->RespawnBehavior) {
        return;
    }
    const LevelBehaviorRespawn& respawn = *m_level->RespawnBehavior;
    for (size_t i = 0; i < respawn.RespawningBattleships.size(); ++i) {
        // RespawningBattleships and RespawnTicks are parallel lists: entry i of both belongs to
        // the same ship.
        const int32_t objectId = respawn.RespawningBattleships[i]->ObjectID;
        // This check runs every frame and gives each ship one marker at a time. If the effect
        // could not be spawned, no entry was made and the next frame tries again.
        if (!m_lstRespawnEffects.contains(objectId)) {
            ShowRespawnFx(objectId, respawn.RespawnTicks.at(i));
        }
    }
}

void ClientLevel::ShowRespawnFx(int32_t objectId, int32_t respawnTick) {
    const LogicVector2 position = m_level->RespawnBehavior->InitialPositions.at(objectId).StartPosition;
    if (const auto effect = SpawnEffect(LevelAssets::Current().BattleshipRespawnFx, ToWorld(position))) {
        const auto marker = effect->Get<RespawnFx>();
        marker->Initialize(*this, objectId, respawnTick,
                           ClientSector::Of(m_level->HexGrid.GetSectorAtPosition(position)));
        m_lstRespawnEffects[objectId] = marker;
    }
}

void ClientLevel::ShowSpawnerFx(const LogicSpawner& spawner) {
    if (const auto effect = SpawnEffect("spawners/" + spawner.Data->Model, ToWorld(spawner.spawnPos))) {
        effect->Get<LogicUnitsScaleHelper>()->SetSizeInLogicUnits(spawner.Data->SpawnRadius, false);
        effect->Add<SpawnerFx>().SetSpawner(spawner);
    }
}

void ClientLevel::PostProcessCommand(const LogicCommand& command, bool /*success*/) {
    const auto hud = GetLevelUI();
    // Commands of other players must not change what this HUD holds as pending for the local one.
    if (!hud || !IsLocalPlayer(command.PlayerId())) {
        return;
    }
    if (const auto* move = dynamic_cast<const LogicCommandMoveBattleship*>(&command)) {
        // The command's result is not looked at: the pending hydrogen is released either way.
        hud->RemovePendingHydro(move->CachedHydroCost());
    } else if (const auto* activation = dynamic_cast<const LogicCommandActivateModule*>(&command)) {
        if (const LogicModule* module = activation->CachedModule()) {
            hud->OnModulePlacementCompleted(module->GetData().DataIndex(), activation->SlotIndex);
            hud->RemovePendingHydro(module->GetData().HydrogenCost);
        }
    }
}

void ClientLevel::Client_OnLevelDataReceived(LogicLevel& level) {
    m_level = &level;
    Game::Instance->StartLoadingLevel(*this);
}

void ClientLevel::OnObjectSpawnedDynamically(LogicGameObject& object) {
    // Nav points are left out here. Any other object has just arrived, so its view also plays the
    // entrance.
    if (object.Kind() != ObjectKind::NavPoint) {
        CreateView(object, true);
    }
}

void ClientLevel::OnBattleshipLost() {
    if (const auto hud = GetLevelUI()) {
        hud->OnBattleshipLost();
    }
}

void ClientLevel::ShowSiegeMessage_ShipSpawning(int32_t team0score, int32_t team1Score) {
    if (team0score == team1Score) {
        GameUI::Instance->AddHUDMessage(Loc("TID_SIEGE_STAGE_DRAW"));
        return;
    }
    // The player leads when both comparisons agree. At 1 to 2 for a player in team 1 both are
    // false, so isLeading is true. The message names the higher score in either case.
    const bool isLeading = (team0score > team1Score) == (LocalPlayerTeam == 0);
    const char* key = isLeading ? "TID_SIEGE_STAGE_ATTACK" : "TID_SIEGE_STAGE_DEFEND";
    GameUI::Instance->AddHUDMessage(Loc(key, std::max(team0score, team1Score)), !isLeading);
}

void ClientLevel::PlayEffectAtPosition(const std::string& fx, LogicVector2 pos) {
    SpawnEffect(fx, ToWorld(pos));
}

void ClientLevel::ShowTutorialPrompt(const std::string& tid) {
    if (const auto hud = GetLevelUI()) {
        hud->SetTutorialPromptText(tid);
    }
}

void ClientLevel::PlayCameraAnimation(const std::string& animation) {
    GameCamera::Instance->PlayCustomAnimation(animation, 0);
}

void ClientLevel::QueueCameraInterpolation(int32_t lifetimeTicks, LogicVector2 logicPos, int32_t zoomPercent) {
    // The zoom arrives in percent and is passed on as a factor: 150 becomes 1.5.
    GameCamera::Instance->QueueCameraInterpolation(lifetimeTicks, logicPos, Ratio(zoomPercent, 100));
}

void ClientLevel::ShowHighlightOverModuleButton(int32_t moduleId) {
    if (const auto hud = GetLevelUI()) {
        hud->ShowHighlightOverModuleButton(moduleId);
    }
}

void ClientLevel::DisableModuleButtonsExcept(int32_t moduleToKeepActive) {
    if (const auto hud = GetLevelUI()) {
        hud->DisableModuleButtonsExcept(moduleToKeepActive);
    }
}
