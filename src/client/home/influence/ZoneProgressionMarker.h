#pragma once

#include <cstdint>
#include <string>

#include "client/ui/popups/InfoPopupToggle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Text;
}

class LogicZoneProgressionData;
class RewardDisplay;
class ZoneInfoPopup;

/// One reward of the influence track. Rewards are claimed strictly in order; one that is not due says why.
class ZoneProgressionMarker : public engine::Component {
public:
    engine::Handle<engine::Text> InfluenceAmount;
    engine::Handle<engine::Text> RewardName;
    engine::Handle<RewardDisplay> RewardImage;
    engine::Handle<engine::Node> ClaimedIndicator;
    engine::Handle<engine::Node> PopupRoot;
    /// Shown on the rewards that open a zone.
    engine::Handle<engine::Node> ZoneInfoButton;
    engine::Template ZoneInfoPrefab;

    void SetData(const LogicZoneProgressionData& markData);
    void SetClaimed(bool claimed) { ClaimedIndicator->SetActive(claimed); }
    /// A highlight goes out by itself, and only so.
    void SetHighlighted(bool highlight);

    void OnRewardButtonClicked();
    void OnZoneInfoClicked();
    void DoClaimReward();
    void SendCollectRewardMessage();
    void ShowPopup(const std::string& text);

private:
    void ConfirmShip(int32_t shipDataIdx);

    const LogicZoneProgressionData* m_markData = nullptr;
    /// The ship that is to receive a reward of experience.
    int32_t m_selectedShipIdx = -1;
    InfoPopupToggle m_popup;
    engine::Handle<ZoneInfoPopup> m_zonePopup;
};
