/*
 * Turns a reward into one item inside a container that is scaled to the node. SetReward clears the
 * container, creates the item that suits the reward's type and fills it in. An artifact item is
 * remembered as well, because SetCanCollect has an effect on that kind alone. What the amount and
 * the data row mean depends on the type.
 */
#include "client/home/rewards/RewardDisplay.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "client/home/rewards/SharedRewardItems.h"
#include "client/shell/Shortcuts.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(RewardDisplay, CreditsItem, CrystalsItem, ModuleItem, BattleshipItem, ArtifactItem, ShipXPItem,
                 ZoneItem, ItemContainer);

namespace {

// The artifacts whose looks stand for one that depends on the player's zone.
constexpr int32_t kSmallArtifactRow = 0;
constexpr int32_t kRegularArtifactRow = 1;

// Rows are compared by address, so two rewards match only if they point to the same row.
bool IsSameReward(const LogicReward& a, const LogicReward& b) {
    return a.RewardType == b.RewardType && a.RewardAmount == b.RewardAmount && a.RewardDataRef == b.RewardDataRef;
}

// Null if the reward has no row or one of another type; the items accept that.
template <class Row>
const Row* RowOf(const LogicReward& reward) {
    return dynamic_cast<const Row*>(reward.RewardDataRef);
}

} // namespace

template <class Item>
Item& RewardDisplay::Create(const engine::Template& item) {
    return *engine::Instantiate<Item>(item, ItemContainer);
}

void RewardDisplay::SetReward(const LogicReward& reward, bool addMaskingSupport) {
    // Keeps the current item, so repeated calls neither rebuild its model nor lose its collectable
    // state.
    if (m_reward && IsSameReward(*m_reward, reward)) {
        return;
    }
    m_reward = reward;
    // Cleared before the children go, so that SetCanCollect does not address the item of the
    // previous reward. A new artifact starts as not collectable until SetCanCollect is called
    // again.
    m_artifact = nullptr;
    ItemContainer->DestroyChildren();

    using Type = LogicReward::_RewardType;
    const int32_t amount = reward.RewardAmount;
    switch (reward.RewardType) {
        case Type::ZoneUnlock:
            // The amount is the zone's number, counted from one, and the row is the module that
            // comes with it, if there is one.
            return Create<SharedRewardItem_Zone>(ZoneItem).SetZone(amount, RowOf<LogicModuleData>(reward));
        case Type::Credits: return Create<SharedRewardItem_Credits>(CreditsItem).SetAmount(amount, addMaskingSupport);
        case Type::Crystals:
            return Create<SharedRewardItem_Crystals>(CrystalsItem).AmountDisplay->SetText(std::to_string(amount));
        case Type::Artifact: return ShowArtifact(RowOf<LogicArtifactData>(reward), addMaskingSupport);
        case Type::ShipXP: return Create<SharedRewardItem_ShipXP>(ShipXPItem).SetShipXP(amount);
        case Type::Battleship:
            return Create<SharedRewardItem_Battleship>(BattleshipItem)
                .SetBattleship(RowOf<LogicBattleshipData>(reward), addMaskingSupport);
        case Type::Module:
            return Create<SharedRewardItem_Module>(ModuleItem).SetModuleDetails(RowOf<LogicModuleData>(reward), amount);
        case Type::CZArtifactSmall:
            // The reward's own row is ignored here; a fixed row of the artifact table supplies the
            // look.
            return ShowArtifact(Tables().m_lstArtifacts.Find(kSmallArtifactRow), addMaskingSupport);
        case Type::CZArtifactRegular:
            return ShowArtifact(Tables().m_lstArtifacts.Find(kRegularArtifactRow), addMaskingSupport);
        default: return;
    }
}

void RewardDisplay::ShowArtifact(const LogicArtifactData* artifact, bool addMaskingSupport) {
    m_artifact = Create<SharedRewardItem_Artifact>(ArtifactItem);
    m_artifact->SetArtifact(artifact, addMaskingSupport);
}

void RewardDisplay::SetCanCollect(bool canCollect) {
    if (m_artifact) {
        m_artifact->SetCanCollect(canCollect);
    }
}

void RewardDisplay::LateUpdate() {
    // The shorter side decides, so the square container fits whole: a node of 120 by 80 with a
    // container 100 wide gives 0.8. Done each frame, so a change of layout is followed.
    ItemContainer->SetScale(std::min(GetNode().Width(), GetNode().Height()) / ItemContainer->Width());
}
