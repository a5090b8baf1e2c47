/*
 * Compares the local player's blueprints with the cost of a module's next level, and shows the
 * result as a bar, two numbers and an upgrade sign.
 */
#include "client/home/research/BlueprintsBar.h"

#include <string>

#include "Logic/data/simulation/LogicModuleData.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/shell/Shortcuts.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(BlueprintsBar, BlueprintProgress, CurrentBlueprints, TargetBlueprints, CanUpgradeAnimator);

void BlueprintsBar::SetBarInfo(const LogicModuleData& md, int32_t diff) {
    const LogicTechManager& tech = *LocalPlayer().TechManager;
    const int32_t level = tech.GetModuleUnlockLevel(md.DataIndex());
    // Levels count from 0, and a negative one means undiscovered. With 5 levels, 0 to 3 have a
    // next level and 4 has none. The early return below keeps the cost lookup within these levels.
    const bool hasNextLevel = level >= 0 && level < md.NumLevels() - 1;
    SetActive(hasNextLevel);
    if (!hasNextLevel) {
        CanUpgradeAnimator->SetActive(false);
        return;
    }

    const int32_t have = tech.GetBlueprintsForModule(md.DataIndex()) - diff;
    const int32_t need = md.UnlockBlueprints.at(static_cast<size_t>(level + 1));
    // The comparison caps the bar at full: 3 of 12 fills 0.25, 15 of 12 fills 1.
    BlueprintProgress->FillAmount = have < need ? static_cast<float>(have) / static_cast<float>(need) : 1;
    BlueprintProgress->Greyscale = have < need;
    CurrentBlueprints->SetText(std::to_string(have));
    TargetBlueprints->SetText(std::to_string(need));
    CanUpgradeAnimator->SetActive(have >= need);
}
