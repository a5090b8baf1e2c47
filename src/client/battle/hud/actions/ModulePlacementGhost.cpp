/*
 * Previews a module on the map under the player's finger. SetModuleAndWorldRoot builds the
 * fighters or the effect area under a root node of their own, and SetWorldPos then moves that
 * root, lays out the fighters and highlights the sector below. The root hangs in the world and not
 * under this node, so it has to be hidden and destroyed separately. SetModuleAndWorldRoot must
 * come first, since the layout reads m_data and m_playerTeamId.
 */
#include "client/battle/hud/actions/ModulePlacementGhost.h"

#include <optional>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/movement/LogicMovementUtils.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/math/LogicMath.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/effects/LogicUnitsScaleHelper.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/input/MapPointer.h"
#include "client/battle/map/ClientSector.h"
#include "client/battle/ships/FighterModel.h"
#include "client/battle/view/LevelAssets.h"
#include "client/battle/view/ViewUtils.h"
#include "client/shell/Main.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ModulePlacementGhost);

namespace {

/// Nothing for two points that are too close to give a direction.
std::optional<int32_t> HeadingFP(LogicVector2 from, LogicVector2 to) {
    // Two equal points give a zero vector, which has no angle. Callers then choose their own
    // fallback.
    LogicVector2 direction = to - from;
    return direction.NormalizeAnyLength() != 0 ? std::optional(direction.ToGameAngleFP()) : std::nullopt;
}

} // namespace

const LogicLevel& ModulePlacementGhost::Level() const {
    return GetInParents<LevelUI>()->GetLogicLevel();
}

void ModulePlacementGhost::SetModuleAndWorldRoot(const LogicModule& module, engine::Node& worldRoot, int8_t ownTeamId) {
    // Done before the early return, so that a ghost reused for the same module also stops its old
    // animation and takes the current team.
    CancelPlacementAnimation();
    m_playerTeamId = ownTeamId;
    if (m_data == &module.GetData()) {
        return;
    }
    m_data = &module.GetData();
    Name->SetText(Loc(m_data->TID));
    if (m_ghostRoot) {
        m_ghostRoot->Destroy();
    }
    m_ghostRoot = engine::Node::Create("placemenet_ghost", &worldRoot);
    // The handles belong to the destroyed root. CreateFighters counts this list, so leftovers
    // would make it build too few.
    m_fighters.clear();
    if (m_data->FighterToSpawn) {
        CreateFighters();
    }
    if (m_data->EffectArea) {
        CreateEffectArea();
    }
}

// Without an own ship the list is empty. The pointers do not own the ships, so they are fetched
// anew for each layout and not stored.
std::vector<const LogicBattleship*> ModulePlacementGhost::HostileBattleships() const {
    std::vector<const LogicBattleship*> ships;
    if (const LogicBattleship* own = GetInParents<LevelUI>()->OwnShip()) {
        Level().IterateThroughAllBattleships([&](const LogicBattleship& other) {
            if (LogicCombatManager::CheckCombatHostility(*own, other)) {
                ships.push_back(&other);
            }
        });
    }
    return ships;
}

// Builds just the fighters that are still lacking and can be called repeatedly. With 2 fighters
// per group and 3 enemies the list grows to 6; if an enemy is then lost, it stays at 6 and the
// layout hides the surplus.
void ModulePlacementGhost::CreateFighters() {
    const size_t groups = m_data->NewGroupPerBS ? HostileBattleships().size() : 1;
    while (m_fighters.size() < groups * static_cast<size_t>(m_data->NumSpawnedFighters)) {
        const auto fighter = engine::Instantiate("fighter/" + m_data->FighterToSpawn->Model, m_ghostRoot);
        const auto model = fighter->GetInChildren<FighterModel>();
        model->SetPlayerColor(LevelAssets::Current().OwnPlayerColor, false);
        model->InitTrailsForDrag();
        ShellUtils::AdjustSortingLayerForAllRenderers(*fighter, Main::EffectSortingLayerID, 0);
        m_fighters.push_back(fighter);
    }
}

void ModulePlacementGhost::CreateEffectArea() {
    engine::Instantiate(LevelAssets::Current().EffectPlacementGhost, m_ghostRoot)
        ->GetInChildren<LogicUnitsScaleHelper>()
        ->SetSizeInLogicUnits(m_data->EffectArea->Radius, false);
}

void ModulePlacementGhost::SetWorldPos(engine::Vec3 worldPosition) {
    if (!m_ghostRoot) {
        return;
    }
    // Stored before the layout, which takes the centre of the formation from it.
    m_logicPos = ShellUtils::createLogicVector(worldPosition);
    if (MapPointer::IsFarOffAnyMap(m_logicPos)) {
        return HideWorldPart();
    }
    m_ghostRoot->SetWorldPosition(worldPosition);
    // Undoes an earlier HideWorldPart, for instance after the finger has come back from far off
    // the map.
    m_ghostRoot->SetActive(true);
    if (m_data->FighterToSpawn) {
        SetGhostFightersPositionsAndOrientations();
    }
    HighlightSector(ClientSector::Of(Level().HexGrid.GetSectorAtPosition(m_logicPos)));
}

void ModulePlacementGhost::SetGhostFightersPositionsAndOrientations() {
    if (!m_data->NewGroupPerBS) {
        LayOutGroup(0, nullptr);
        return;
    }
    // Enemies that have respawned since the last time need fighters too.
    CreateFighters();
    size_t used = 0;
    for (const LogicBattleship* enemy : HostileBattleships()) {
        LayOutGroup(used, enemy);
        used += static_cast<size_t>(m_data->NumSpawnedFighters);
    }
    // Fighters beyond the last group are hidden and kept for later. With 2 per group and 2 enemies
    // left out of 3, used is 4, so fighters 4 and 5 go dark.
    for (size_t i = 0; i < m_fighters.size(); ++i) {
        m_fighters[i]->SetActive(i < used);
    }
}

// Turns the whole formation from its centre towards one target, then turns each fighter from its
// own position towards what it would attack. The list must already hold firstFighter +
// NumSpawnedFighters entries, or at() throws.
void ModulePlacementGhost::LayOutGroup(size_t firstFighter, const LogicGameObject* enemy) {
    const std::vector<LogicVector2>& offsets = m_data->LaunchOffsets;
    const LogicGameObject* facing = enemy ? enemy : ClosestTarget(m_logicPos);
    const int32_t turn = facing ? HeadingFP(m_logicPos, facing->GetPosition()).value_or(0) / LogicMath::kOneFP : 0;
    for (size_t i = 0; i < static_cast<size_t>(m_data->NumSpawnedFighters); ++i) {
        // A fighter without an offset of its own starts at the centre of the formation.
        const LogicVector2 offset = i < offsets.size() ? offsets[i] : LogicVector2::Zero;
        const LogicVector2 position = m_logicPos + LogicMath::RotateVector(offset, turn);
        engine::Node& fighter = *m_fighters.at(firstFighter + i);
        fighter.SetWorldPosition(ToWorld(position));

        const LogicGameObject* target = enemy ? enemy : ClosestTarget(position);
        // With no target, or one at the very same point, the fighter keeps the orientation it had.
        if (const auto heading = target ? HeadingFP(position, target->GetAttackPosition(position)) : std::nullopt) {
            ShellUtils::SetOrientationFromGameAngleFP(*heading, fighter);
        }
    }
}

const LogicGameObject* ModulePlacementGhost::ClosestTarget(LogicVector2 position) const {
    return LogicMovementUtils::GetClosestTargetForFighter(position, LocalPlayer().Id(), m_playerTeamId,
                                                          *m_data->FighterToSpawn, Level());
}

// At most one sector is remembered, and it is dimmed before another lights up. Null just clears
// the highlight.
void ModulePlacementGhost::HighlightSector(ClientSector* sector) {
    if (m_lastSector && m_lastSector != sector) {
        m_lastSector->SetHighlight(false);
    }
    m_lastSector = sector;
    if (sector) {
        sector->SetHighlight(true);
    }
}

void ModulePlacementGhost::HideWorldPart() {
    SetShown(m_ghostRoot, false);
    HighlightSector(nullptr);
}

void ModulePlacementGhost::OnPlacementComplete() {
    // The part on the map goes at once, while the part on the screen stays for the animation.
    HideWorldPart();
    PlayPlacementAnimation();
}

void ModulePlacementGhost::OnDestroyed() {
    if (m_ghostRoot) {
        m_ghostRoot->Destroy();
    }
}
