/*
 * Builds a button for each module slot of a ship and finds buttons again by slot. Recreate adds
 * them in slot order after clearing the old ones, and the other methods rely on a child's place
 * being its slot number.
 */
#include "client/home/combat/EquippedModulesArea.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/player/inventory/LogicShipManager.h"
#include "client/home/combat/ModuleButton_Equip.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/popups/GenericUIHighlight.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(EquippedModulesArea, EquipButtonPrefab, EquipModulesContainer);

namespace {

constexpr float kFreeSlotFlashSeconds = 3;

} // namespace

void EquippedModulesArea::Recreate(const std::vector<int32_t>& installedModules, int shipDataIdx) {
    ClearAll();
    // The ship's data sets the number of slots, not the list: four slots with two modules listed
    // leave slots 2 and 3 empty, and surplus entries are ignored.
    for (int slot = 0; slot < Tables().GetShipByIndex(shipDataIdx).ModuleSlots; ++slot) {
        const bool isListed = slot < std::ssize(installedModules);
        engine::Instantiate<ModuleButton_Equip>(EquipButtonPrefab, EquipModulesContainer)
            ->SetModule(isListed ? installedModules[static_cast<size_t>(slot)] : LogicOwnedShipInfo::kNoModule, slot);
    }
}

void EquippedModulesArea::FlashFirstFreeSlot() {
    for (const auto& slot : EquipModulesContainer->Children()) {
        if (slot->Get<ModuleButton_Equip>()->IsEmpty()) {
            // Returns after the first match, so one slot flashes at most, and none when the ship
            // is full.
            return GenericUIHighlight::AddToElementForLimitedTime(kFreeSlotFlashSeconds, *slot);
        }
    }
}

engine::Handle<ModuleButton_Equip> EquippedModulesArea::GetButtonForSlot(int slot) const {
    const bool exists = slot >= 0 && slot < EquipModulesContainer->ChildCount();
    return exists ? EquipModulesContainer->Child(slot).Get<ModuleButton_Equip>() : nullptr;
}
