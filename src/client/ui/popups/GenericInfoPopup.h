#pragma once

#include <functional>
#include <optional>

#include "client/ui/popups/PopupBase.h"

namespace engine {
class Text;
}

class GameButton;

/// A bubble with a text. It closes rather than follow an anchor that is being scrolled.
class GenericInfoPopup : public PopupBase {
public:
    static constexpr float MaxYMovementToKeepOpen = 10;

    engine::Handle<engine::Text> Text;

    void UpdatePopup() override;

private:
    /// Where the bubble's top belongs while the anchor stays put.
    std::optional<float> m_lastY;
};

/// A bubble with a text and one button, which leaves it open.
class PopupWithButton : public GenericInfoPopup {
public:
    engine::Handle<GameButton> Button;
    std::function<void()> ButtonPressCallback;

    void OnButtonPressed();
};
