/*
 * Fills in the items that stand for rewards: texts are written directly, icons come from a
 * module's row, and models are drawn over the UI by a RenderObjectOverUI. The setters that take a
 * row accept null and then show no picture or model. Artifacts and the pile of credits share one
 * helper for their models, while battleships go through ShellUtils.
 */
#include "client/home/rewards/SharedRewardItems.h"

#include "Logic/data/LogicDataTables.h"
#include "client/home/influence/ZoneIndicator.h"
#include "client/shell/ShellUtils.h"
#include "client/ui/models/RenderObjectOverUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(SharedRewardItem_Credits, AmountDisplay, ModelContainer, ModelScale);
ENGINE_COMPONENT(SharedRewardItem_Crystals, AmountDisplay);
ENGINE_COMPONENT(SharedRewardItem_Module, Amount, ModuleImage);
ENGINE_COMPONENT(SharedRewardItem_Battleship, scale);
ENGINE_COMPONENT(SharedRewardItem_Artifact, scale);
ENGINE_COMPONENT(SharedRewardItem_ShipXP, AmountDisplay);
ENGINE_COMPONENT(SharedRewardItem_Zone, Zone, ModuleImage);
ENGINE_COMPONENT(SharedRewardItem_Turret, Name, TurretImage);
ENGINE_COMPONENT(SharedRewardItem_Boost, Name, BoostImage);

namespace {

engine::Handle<engine::Node> ShowArtifactModel(const std::string& name, engine::Node& place, float scale, bool masked) {
    // Reuses a renderer that the node already has, so a second call does not add another. Masking
    // is set before Initialize, which creates the model.
    auto& renderer = place.GetOrAdd<RenderObjectOverUI>();
    renderer.MaskSupport = masked;
    return renderer.Initialize("artifacts/" + name, place, scale);
}

void ShowModuleIcon(engine::Image& image, const LogicModuleData* module) {
    // Hides the image without a module, so no placeholder or earlier icon stays visible.
    image.SetActive(module != nullptr);
    if (module) {
        image.SetPicture("modules/icons/" + module->Icon);
    }
}

} // namespace

void SharedRewardItem_Credits::SetAmount(int32_t amount, bool addMaskingSupport) {
    AmountDisplay->SetText(std::to_string(amount));
    if (ModelContainer) {
        ShowArtifactModel("credit_pack_1", *ModelContainer, ModelScale, addMaskingSupport);
    }
}

void SharedRewardItem_Module::SetModuleDetails(const LogicModuleData* module, int32_t amount) {
    ShowModuleIcon(*ModuleImage, module);
    Amount->SetText("+" + std::to_string(amount));
}

void SharedRewardItem_Battleship::SetBattleship(const LogicBattleshipData* ship, bool addMaskingSupport) {
    if (ship) {
        auto& renderer = GetNode().GetOrAdd<RenderObjectOverUI>();
        ShellUtils::SpawnShipOverUI(ship->Model, renderer, GetNode(), scale, addMaskingSupport);
    }
}

void SharedRewardItem_Artifact::SetArtifact(const LogicArtifactData* artifact, bool addMaskingSupport) {
    if (artifact) {
        // The model is kept for SetCanCollect, which has to come after this call, since it starts
        // the animators of the model that exists at that moment.
        m_model = ShowArtifactModel(artifact->Prefab, GetNode(), scale, addMaskingSupport);
    }
}

void SharedRewardItem_Artifact::SetCanCollect(bool canCollect) {
    // Acts only on the change from false to true, so it can be called each frame, as RPBar does
    // through RewardDisplay, without searching the model again. Going back to false does not stop
    // the animators, but lets the next true enable them again.
    if (canCollect && !m_canCollect && m_model) {
        for (const auto& animator : m_model->GetAllInChildren<engine::Animator>()) {
            animator->SetEnabled(true);
        }
    }
    m_canCollect = canCollect;
}

void SharedRewardItem_ShipXP::SetShipXP(int32_t amount) {
    AmountDisplay->SetText(std::to_string(amount));
}

void SharedRewardItem_Zone::SetZone(int32_t oneBasedZone, const LogicModuleData* optionalUnlockModule) {
    Zone->SetPlayerZone(true, oneBasedZone);
    // The item may have no place for a module, and the zone is then shown alone.
    if (ModuleImage) {
        ShowModuleIcon(*ModuleImage, optionalUnlockModule);
    }
}
