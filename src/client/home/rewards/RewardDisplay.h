#pragma once

#include <optional>

#include "Logic/data/LogicReward.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class LogicArtifactData;
class SharedRewardItem_Artifact;

/// Shows any one reward, scaled to fit its node.
class RewardDisplay : public engine::Component {
public:
    engine::Template CreditsItem;
    engine::Template CrystalsItem;
    engine::Template ModuleItem;
    engine::Template BattleshipItem;
    engine::Template ArtifactItem;
    engine::Template ShipXPItem;
    engine::Template ZoneItem;
    /// A square of the size that the items are laid out for.
    engine::Handle<engine::Node> ItemContainer;

    /// Does nothing for a reward that equals the one shown. Masking is needed inside a scroll view.
    void SetReward(const LogicReward& reward, bool addMaskingSupport = false);
    void SetCanCollect(bool canCollect);

protected:
    void LateUpdate() override;

private:
    template <class Item>
    Item& Create(const engine::Template& item);
    void ShowArtifact(const LogicArtifactData* artifact, bool addMaskingSupport);

    std::optional<LogicReward> m_reward;
    engine::Handle<SharedRewardItem_Artifact> m_artifact;
};
