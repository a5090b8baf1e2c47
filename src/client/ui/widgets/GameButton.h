#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class LocalizedLabel;

/// Gives the button on its node a click sound, a label, a loading state and a guard against double taps.
class GameButton : public engine::Component {
public:
    engine::Handle<engine::Node> LoadingAnimation;
    std::vector<engine::Handle<engine::Node>> ObjectsToHideDuringLoadingAnimation;
    /// Real seconds for which the button ignores taps after one.
    float RepeatClickDelay = 0;
    engine::Handle<engine::Text> Text;
    engine::Handle<LocalizedLabel> Loc;
    /// Found on this node.
    engine::Handle<engine::Button> MyButton;

    void SetLoadingAnimationVisible(bool visible);
    void SetLabel(const std::string& label);
    /// Sets the delay and counts it from now; 0 lifts it.
    void StartRepeatClickDelay(float seconds);

protected:
    void OnCreated() override;
    void Update() override;

private:
    void OnClicked();

    float m_repeatDelayCounter = 0;
};
