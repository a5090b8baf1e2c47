#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class GameButton;

/// The button that starts one level of the campaign.
class CombatCampaignNode : public engine::Component {
public:
    /// The campaign row.
    int NodeIdx = 0;
    engine::Handle<engine::Text> Text;
    engine::Handle<engine::Text> Description;
    engine::Handle<engine::Image> StatusImg;
    engine::Handle<GameButton> Button;

    void SetIndex(int idx);
    /// Asks first if the level has been won before, and refuses one that is still locked.
    void OnNodeButtonPressed();
    void StartCampaignLevelNow();
};
