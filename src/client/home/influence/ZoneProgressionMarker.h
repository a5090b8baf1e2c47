#pragma once

#include <cstdint>
#include <string>

#include "client/ui/popups/InfoPopupToggle.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class LogicZoneProgressionData;
class RewardDisplay;

/// One reward of the influence track. Rewards are claimed strictly in order; one that is not due says why.
class ZoneProgressionMarker : public engine::Component {
public:
    engine::Handle<engine::Text> InfluenceAmount;
    engine::Handle<engine::Text> RewardName;
    engine::Handle<RewardDisplay> RewardImage;
    engine::Handle<engine::Node> ClaimedIndicator;
    engine::Handle<engine::Node> PopupRoot;

    void SetData(const LogicZoneProgressionData& markData);
    void SetClaimed(bool claimed) { ClaimedIndicator->SetActive(claimed); }
    /// A highlight goes out by itself, and only so.
    void SetHighlighted(bool highlight);

    void OnRewardButtonClicked();
    void DoClaimReward();
    void SendCollectRewardMessage();
    void ShowPopup(const std::string& text);

private:
    void ConfirmShip(int32_t shipDataIdx);

    const LogicZoneProgressionData* m_markData = nullptr;
    /// The ship that is to receive a reward of experience.
    int32_t m_selectedShipIdx = -1;
    InfoPopupToggle m_popup;
};
