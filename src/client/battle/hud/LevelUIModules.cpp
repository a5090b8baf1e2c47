/*
 * Keeps track of the modules the player has in hand, shows ghosts where they would be placed and
 * marks the sectors that accept them. A drag moves the ghost of its slot until the release
 * activates the module or takes it back. Orders under way keep a cloned ghost, stored by module
 * data index, until they are settled or forgotten. The range display follows the chosen slots and
 * the sector of the own ship, and is rebuilt only when one of these changes.
 */
#include <algorithm>

#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/hud/actions/ModuleButtonInGame.h"
#include "client/battle/hud/actions/ModulePlacementGhost.h"
#include "client/battle/input/MapPointer.h"
#include "client/battle/map/ClientSector.h"
#include "client/battle/view/ClientLevel.h"
#include "engine/Prelude.h"

namespace {

// Slots 0 to 7 use the ghost at their own index, so the ability takes the one after them.
constexpr int32_t kAbilityGhost = 8;

/// With several modules in hand, a sector in which a later one cannot be used is only a maybe.
ClientSector::ModuleUse JudgeSector(const std::vector<const LogicModule*>& modules, const LogicBattleship& ship,
                                    const LogicSector& sector) {
    const LogicLevel& level = *ship.GetLevel();
    auto use = ClientSector::ModuleUse::NotAllowed;
    for (const LogicModule* module : modules) {
        // Tested at the centre of the sector, so the mark is a guide; a release is judged at its
        // own position.
        if (module->CanBeActivated(level, ship, sector.GetCenterPosition(level.HexGrid))) {
            use = ClientSector::ModuleUse::Allowed;
        } else if (use == ClientSector::ModuleUse::Allowed) {
            return ClientSector::ModuleUse::MaybeAllowed;
        }
    }
    return use;
}

} // namespace

// A module, movement and a nav point are not chosen together, so the other two are cleared even if
// the slot stays the same. Passing kNoSlot therefore resets all three.
void LevelUI::SetSelectedModule(int32_t slot) {
    SetMovementModeActive(false);
    SetSelectedNavpoint(nullptr);
    StoreSelectedModule(slot);
}

void LevelUI::StoreSelectedModule(int32_t slot) {
    if (slot == m_selectedModuleSlot) {
        return;
    }
    m_selectedModuleSlot = slot;
    for (const auto& button : ModuleButtons()) {
        button->SetSelected(button->SlotIndex() == slot);
    }
}

ModulePlacementGhost& LevelUI::GetGhostForSlot(int32_t slot) const {
    return *ModulePlacementGhosts.at(slot == LogicModule::SHIP_ABILITY_MODULE_IDX ? kAbilityGhost : slot);
}

// The slot must have a button. Inside the strip the ghost is hidden and the module image follows
// the finger back; elsewhere the factor is clamped to 0 and the ghost is shown.
void LevelUI::ProcessModuleDrag(engine::Vec2 screen, int32_t slot) {
    const float takenBack = GetNormYPosRelativeToDragScaleArea(screen);
    GetButtonAtSlot(slot)->SetModuleImageOffsetFactor(engine::Clamp01(takenBack));
    if (takenBack > 0) {
        GetGhostForSlot(slot).SetActive(false);
    } else {
        CreateOrUpdateGhostAtPosition(screen, slot);
    }
}

void LevelUI::CreateOrUpdateGhostAtPosition(engine::Vec2 screen, int32_t slot) {
    // Without an own ship the ghost is still drawn, only without a team.
    const int8_t team = OwnShip() ? OwnShip()->TeamID : LogicGameObject::kNoTeam;
    ModulePlacementGhost& ghost = GetGhostForSlot(slot);
    ghost.ShowAt(screen);
    ghost.SetModuleAndWorldRoot(*GetButtonAtSlot(slot)->Module, *m_level->GetPlacementGhostsRoot(), team);
    ghost.SetWorldPos(MapPointer::ToWorld(screen));
}

// Taking the module back or placing it ends the selection. If the activation is refused, only the
// ghost is hidden and a selected module stays selected, so the player can try another spot.
void LevelUI::ProcessModuleDragEndAtPosition(int32_t slot, engine::Vec2 screen) {
    ModulePlacementGhost& ghost = GetGhostForSlot(slot);
    if (GetNormYPosRelativeToDragScaleArea(screen) > 0) {
        SetSelectedModule(kNoSlot);
        ghost.SetActive(false);
    } else if (GetButtonAtSlot(slot)->ActivateModuleAtPosition(MapPointer::ToLogic(screen))) {
        SetSelectedModule(kNoSlot);
        ghost.OnPlacementComplete();
    } else {
        ghost.SetActive(false);
    }
}

void LevelUI::CreatePendingGhostForSlot(int32_t slot, int32_t moduleDataIndex) {
    // Looking up a new index creates an empty handle, which the check below skips. An older marker
    // for the same module is destroyed first, as overwriting its handle would leave the node
    // without an entry to remove it by.
    engine::Handle<engine::Node>& marker = ModuleDataToPendingGhost[moduleDataIndex];
    if (marker) {
        marker->Destroy();
    }
    // A clone marks the spot, which leaves the ghost of the slot free for the next drag.
    marker = GetGhostForSlot(slot).DeepClone();
}

void LevelUI::OnModulePlacementCompleted(int32_t moduleDataIndex, int32_t slotIndex) {
    // Takes the entry out of the map while its node is destroyed, so no stale handle remains. An
    // order without a marker skips this but still settles its button.
    if (const auto entry = ModuleDataToPendingGhost.extract(moduleDataIndex)) {
        entry.mapped()->Destroy();
    }
    if (ModuleButtonInGame* button = GetButtonAtSlot(slotIndex)) {
        button->OnActivationSettled();
    }
}

void LevelUI::DestroyAllPendingGhosts() {
    for (const auto& [dataIndex, marker] : ModuleDataToPendingGhost) {
        marker->Destroy();
    }
    ModuleDataToPendingGhost.clear();
}

// An order that finds its ship gone fails without saying what it would have cost, and so is never settled.
void LevelUI::ForgetPendingOrders() {
    m_pendingHydroAmt = 0;
    // The sum, the markers and the buttons are reset together, so that none of them keeps waiting
    // for an answer.
    DestroyAllPendingGhosts();
    for (const auto& button : ModuleButtons()) {
        button->OnActivationSettled();
    }
}

void LevelUI::RemovePendingHydro(int32_t amount) {
    // An order from before a reconnection or a respawn is settled without being counted here.
    m_pendingHydroAmt = std::max(m_pendingHydroAmt - amount, 0);
}

// Covers both ways of holding a module: chosen by a tap or key, and dragged by a finger.
std::vector<int32_t> LevelUI::ChosenSlots() const {
    std::vector<int32_t> slots;
    if (m_selectedModuleSlot != kNoSlot) {
        slots.push_back(m_selectedModuleSlot);
    }
    for (const auto& [pointerId, slot] : PointerIDToModuleSlot) {
        slots.push_back(slot);
    }
    return slots;
}

int32_t LevelUI::GetPendingHydroUseFromSelectedModules() const {
    int32_t total = 0;
    for (const int32_t slot : ChosenSlots()) {
        total += GetButtonAtSlot(slot)->HydrogenCost();
    }
    return total;
}

void LevelUI::UpdateModuleRangeVisibility() {
    const LogicBattleship* ship = OwnShip();
    // Without a ship the list is empty, which makes the refresh clear the marks and not touch
    // OwnShip.
    const std::vector<int32_t> slots = ship ? ChosenSlots() : std::vector<int32_t>();
    const LogicSector* sector = slots.empty() ? nullptr : ship->GetSector();
    // A refresh visits every sector of the grid, so it runs only after a change.
    if (slots != SlotsToShowRangeFor || sector != m_lastShipSector) {
        SlotsToShowRangeFor = slots;
        m_lastShipSector = sector;
        RefreshModuleRangeVisibility();
    }
}

void LevelUI::RefreshModuleRangeVisibility() {
    std::vector<const LogicModule*> modules;
    modules.reserve(SlotsToShowRangeFor.size());
    for (const int32_t slot : SlotsToShowRangeFor) {
        modules.push_back(GetButtonAtSlot(slot)->Module.get());
    }
    m_sectorsWhereCurrentModuleCanBeUsed.clear();
    for (const LogicSector& sector : m_logicLevel->HexGrid.Sectors) {
        const auto view = ClientSector::Of(&sector);
        if (!view) {
            continue;
        }
        if (modules.empty()) {
            view->ClearModuleCanBeUsed();
            continue;
        }
        const ClientSector::ModuleUse use = JudgeSector(modules, *OwnShip(), sector);
        view->ShowModuleCanBeUsed(use);
        // Sectors that are only a maybe are marked but left out of this list, and so do not flash.
        if (use == ClientSector::ModuleUse::Allowed) {
            m_sectorsWhereCurrentModuleCanBeUsed.emplace_back(view);
        }
    }
}

void LevelUI::FlashValidModulePlacementSectors() {
    for (const auto& sector : m_sectorsWhereCurrentModuleCanBeUsed) {
        sector->PlayPlacementAllowedFlash();
    }
}
