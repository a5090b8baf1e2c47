#pragma once

#include <functional>

#include "engine/input/Pointer.h"

namespace engine {
class CanvasGroup;
}

class Fader;

/// The base of the bubbles that follow an element of the interface and close when clicked. Open one with
/// GameUI::AddPopup.
class PopupBase : public engine::Component, public engine::ClickHandler {
public:
    using PopupAction = std::function<void()>;

    /// The least distance between a bubble and the screen's edge.
    static constexpr float MinPadding = 20;

    /// Unless they are set, these two are the ones on this node.
    engine::Handle<Fader> PopupFader;
    engine::Handle<engine::CanvasGroup> FadeAnimationTarget;
    engine::Handle<engine::Node> TransformToTrack;
    /// The bubble, when it is to be held inside the screen's sides and bottom.
    engine::Handle<engine::Node> TransformToKeepOnScreen;
    PopupAction CustomAction;

    void InitializePopup(engine::Node* anchor);
    /// Puts the popup on the middle of its anchor.
    void UpdateTransform();
    void ClosePopup();
    bool IsClosing() const { return m_closing; }
    void ExecutePopupAction();
    void SetPopupInteractive(bool interactive);

    void OnPointerClick(const engine::Pointer& pointer) override;
    /// Every frame.
    virtual void UpdatePopup();

protected:
    void LateUpdate() override { UpdatePopup(); }
    void OnDestroyed() override;

    /// Returns how far the bubble had to be moved.
    engine::Vec2 KeepOnScreen();

private:
    bool m_closing = false;
    bool m_isLaidOut = false;
};
