#pragma once

#include "engine/scene/Component.h"

class Fader;

/// A glowing frame that draws the eye to an element for a while.
class GenericUIHighlight : public engine::Component {
public:
    engine::Handle<Fader> Fade;

    /// Replaces a highlight that the element already has.
    static void AddToElementForLimitedTime(float duration, engine::Node& element);

protected:
    void Update() override;

private:
    float m_duration = 0;
};
