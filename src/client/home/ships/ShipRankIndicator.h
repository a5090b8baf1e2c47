#pragma once

#include <cstdint>
#include <vector>

#include "client/ui/popups/InfoPopupToggle.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class LogicOwnedShipInfo;

/// An owned ship's rank, its influence toward the next one, and its level.
class ShipRankIndicator : public engine::Component {
public:
    /// They all read the same.
    std::vector<engine::Handle<engine::Text>> ShipInfluenceAmts;
    engine::Handle<engine::Image> ShipInfluenceFillbar;
    engine::Handle<engine::Text> ShipRank;
    engine::Handle<engine::Text> ShipLevel;
    engine::Handle<engine::Node> PopupRoot;

    void SetShip(const LogicOwnedShipInfo& entry);
    void OnButtonClicked();

private:
    /// The influence of the next rank; 0 at the last.
    int32_t m_reachGoal = 0;
    InfoPopupToggle m_popup;
};
