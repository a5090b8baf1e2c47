/*
 * Keeps the dialog's state in two groups: ShipDataIdx and the handles are set from outside, while
 * the private fields hold what the dialog works out for itself and carry it over to later presses.
 * Ship and OwnedShip look their data up by the index on each call, so none of it is stored here.
 * PreviewDialog reaches this class through the overrides for content and preview.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "client/home/modules/PreviewDialog.h"
#include "engine/scene/Template.h"

namespace engine {
class Text;
}

class CategoryHeader;
class GenericInfoPopup;
class LogicBattleshipData;
class LogicOwnedShipInfo;
class ShipCommanderPortrait;
class ShipRankIndicator;
class ShipXPIndicator;
class StatItem;

/// All about one battleship. If the player owns it, this is also where it is upgraded and chosen for battle.
class BattleshipInfoDialog : public PreviewDialog {
public:
    /// The height of the ability's background, by its number of lines.
    static constexpr std::array<float, 9> heightPerNumElements{0, 383.5f, 449.8f, 518.2f, 585.93f, 653, 720, 800, 870};

    // Index of the ship in the data tables, to be set before the content is filled.
    int32_t ShipDataIdx = 0;

    engine::Handle<engine::Text> Description;
    engine::Handle<ShipCommanderPortrait> Commander;
    engine::Template StatItemPrefab;
    engine::Handle<engine::Node> StatItemContainer;

    engine::Handle<CategoryHeader> SpecialAbilityHeader;
    /// In the stat container, two places ahead of the ability's lines.
    engine::Handle<engine::Text> PassiveAbilityName;
    engine::Handle<engine::Text> PassiveAbilityDescription;
    engine::Handle<engine::Node> PassiveAbilityPopupParent;
    engine::Handle<engine::Node> PassiveAbilityBackground;

    engine::Handle<engine::Node> ShipRankArea;
    engine::Handle<ShipRankIndicator> ShipRank;
    engine::Handle<ShipXPIndicator> ShipXP;
    engine::Handle<engine::Node> SelectArea;
    engine::Handle<engine::Node> UpgradeArea;
    engine::Handle<engine::Node> UpgradeButton;
    engine::Handle<engine::Text> UpgradePriceText;
    engine::Handle<engine::Node> UnlockInfoArea;
    engine::Handle<engine::Text> UnlockInfoText;

    void InitializeContent() override;

    void OnUpgradePressed();
    void OnSelectButtonPressed();
    void OnPassiveAbilityClicked();

protected:
    void BuildPreview() override;
    bool HasPreviewEnded(int32_t tick) const override;

private:
    const LogicBattleshipData& Ship() const;
    // Null if the player does not own the ship.
    const LogicOwnedShipInfo* OwnedShip() const;
    void ShowProgress(const LogicOwnedShipInfo& entry);
    void ShowHowToUnlock();
    void ShowAbility(bool showUpgrade);
    StatItem& AddStat(const std::string& name, const std::string& value);
    void SendUpgrade();

    // For the next level, or at the top for the top level itself; stays 0 for a ship that is not
    // owned.
    int32_t m_upgradePrice = 0;
    // Counts from 0. It stays 0 for a ship that is not owned, whose stats are then those of the
    // first level.
    int32_t m_shipUpgradeLevel = 0;
    // Runs on across the ability's lines and the ship's, so that the alternation does not start
    // over.
    int m_itemIndex = 0;
    engine::Handle<GenericInfoPopup> m_popup;
};
