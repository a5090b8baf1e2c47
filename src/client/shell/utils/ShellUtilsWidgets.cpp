/*
 * Puts ship models and corporation badges into the interface, and notes where on the screen a
 * reward was shown. The spawn functions hand back a handle to what they created, while the reward
 * function leaves its result in static fields of HomeUI.
 */
#include "Logic/data/LogicReward.h"
#include "client/battle/effects/SpriteShadow.h"
#include "client/battle/ships/BattleshipModel.h"
#include "client/home/HomeUI.h"
#include "client/home/corporation/CorporationBadge.h"
#include "client/shell/ShellUtils.h"
#include "client/ui/UIAssets.h"
#include "client/ui/models/RenderObjectOverUI.h"

engine::Handle<engine::Node> ShellUtils::SpawnShipOverUI(std::string_view modelName, RenderObjectOverUI& shipRender,
                                                         engine::Node& ShipTransform, float shipScale,
                                                         bool addMaskingSupport) {
    auto ship = shipRender.Initialize("battleships/" + std::string(modelName), ShipTransform, shipScale);
    if (!ship) {
        return nullptr;
    }
    // A shadow is optional in a model, but a BattleshipModel has to be somewhere in it for the
    // colliders to be switched off below.
    if (const auto shadow = ship->GetInChildren<SpriteShadow>()) {
        shadow->SetEnabled(false);
    }
    if (addMaskingSupport) {
        AddMaskingSupport(*ship);
    }
    ship->GetInChildren<BattleshipModel>()->DisableColliders();
    return ship;
}

engine::Handle<CorporationBadge> ShellUtils::CreateCorporationBadge(engine::Node& parent, float scale) {
    auto badge = engine::Instantiate<CorporationBadge>(UIAssets::CorporationBadgePrefab, &parent);
    badge->GetNode().SetScale(scale);
    return badge;
}

// The centre is taken at the moment of the call, so later movement of the element is not followed.
// Other reward types leave all three start positions as they were.
void ShellUtils::PrepareForRewardDisplay(const LogicReward& reward, const engine::Node& element) {
    const engine::Vec2 center = GetScreenRect(element).Center();
    switch (reward.RewardType) {
        case LogicReward::_RewardType::Crystals: HomeUI::CrystalAnimationStartPos = center; break;
        case LogicReward::_RewardType::Credits: HomeUI::CreditsAnimationStartPos = center; break;
        case LogicReward::_RewardType::Module: HomeUI::ModuleAnimationStartPos = center; break;
        default: break;
    }
}
