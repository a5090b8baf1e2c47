#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace engine {
class Image;
}

/// Shows the text on its node letter by letter, as a clip raises NormCharactersVisible from 0 to 1.
class TextReveal : public engine::Component {
public:
    float NormCharactersVisible = 0;

protected:
    void OnStarted() override;
    void LateUpdate() override;
};

/// An invisible touch area.
class EmptyRaycastTarget : public engine::Graphic {
public:
    static constexpr bool kIsElement = true;
};

/// Lets a clip's cue reach operations on other nodes.
class AnimationAction : public engine::Component {
public:
    using ActionEvent = engine::Signal<>;

    ActionEvent actionEvent;

    void InvokeAnimationAction() { actionEvent.Invoke(); }
};

/// A slider that tells whether the player still holds it, so that its owner can act once, at the end.
class SliderWithEndDragNotification : public engine::Slider {
public:
    bool Sliding = false;

    void OnInitializePotentialDrag(const engine::Pointer& pointer) override;
    void OnDrag(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;
};

/// Lays a designer's picture over a screen, to compare the two.
class UIRefHelper : public engine::Component {
public:
    engine::Handle<engine::Image> RefImage;

    void ToggleRefImage();
    void CycleRefImageAlpha();

private:
    int m_alphaStep = 0;
};
