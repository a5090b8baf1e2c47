#pragma once

#include "Logic/math/LogicVector2.h"
#include "engine/scene/Component.h"

class Fader;

/// A hand that shows a drag: it taps on a button, then travels to a place on the map.
class TutorialFingerIndicator : public engine::Component {
public:
    engine::Handle<Fader> Fade;

    /// Moves the hand into that element, and starts over.
    void ShowAnimation(engine::Node& parent, LogicVector2 target);

private:
    engine::Routine Demonstrate(LogicVector2 target);
    /// From 0, on the element, to 1, on the target. The camera may move meanwhile.
    void PlaceOnTheWayTo(LogicVector2 target, float progress);

    engine::Handle<engine::Node> m_parentTransform;
    engine::RoutineHandle m_currentFadeOp;
};
