#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

/// Lets a clip's cue reach operations on other nodes.
class AnimationAction : public engine::Component {
public:
    using ActionEvent = engine::Signal<>;

    ActionEvent actionEvent;

    void InvokeAnimationAction() { actionEvent.Invoke(); }
};
