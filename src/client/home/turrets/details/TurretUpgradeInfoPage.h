#pragma once

#include <cstddef>
#include <string>

#include "client/home/turrets/OwnedTurrets.h"
#include "client/home/turrets/details/TurretStatUpgradeIndicator.h"
#include "engine/scene/Template.h"

/// Covers the turret dialog to play back what a fusion did, a stat for each tap.
class TurretUpgradeInfoPage : public engine::Component {
public:
    engine::Template StatPrefab;
    engine::Handle<engine::Node> StatContainer;
    engine::Handle<engine::Image> TurretImage;
    const engine::Sound* FusionSound = nullptr;

    /// Takes the turret as it was before the fusion.
    void SetUpgradeResults(TurretRef turret, const LogicMessageTurretUpgradeInfo& msg);
    void SetCurrentlyAnimatingItem(TurretStatUpgradeIndicator& item);
    void OnBackgroundClicked();

private:
    /// False when all have been shown.
    bool ShowNextChange();
    void ShowChange(const std::string& headerKey, const TurretStatUpgradeIndicator::StatChange& change);

    LogicMessageTurretUpgradeInfo m_msg;
    TurretRef m_turret;
    /// How many changes have been shown after the primary one.
    size_t m_itemIndex = 0;
    engine::Handle<TurretStatUpgradeIndicator> m_currentlyAnimatingItem;
};
