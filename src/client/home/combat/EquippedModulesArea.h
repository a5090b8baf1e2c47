#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class ModuleButton_Equip;

/// The module slots of the selected ship, a button for each.
class EquippedModulesArea : public engine::Component {
public:
    engine::Template EquipButtonPrefab;
    engine::Handle<engine::Node> EquipModulesContainer;

    void Recreate(const std::vector<int32_t>& installedModules, int shipDataIdx);
    void ClearAll() { EquipModulesContainer->DestroyChildren(); }
    void FlashFirstFreeSlot();
    /// Empty when there is no such slot.
    engine::Handle<ModuleButton_Equip> GetButtonForSlot(int slot) const;
};
