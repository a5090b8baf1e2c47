#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class LogicObjective;

/// One objective with its progress and reward, and once it is complete the button that claims it.
class ObjectiveItem : public engine::Component {
public:
    engine::Handle<engine::Text> Description;
    engine::Handle<engine::Text> Progress;
    engine::Handle<engine::Text> RPReward;
    engine::Handle<engine::Image> Fillbar;
    engine::Handle<engine::Node> ClaimButton;

    void SetObjective(const LogicObjective& objective, int32_t idx, bool onHighFreqList);
    void OnClaimButtonClicked();

private:
    bool m_onHighFreqList = false;
    int32_t m_idx = 0;
};
