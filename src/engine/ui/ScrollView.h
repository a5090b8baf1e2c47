#pragma once

#include <optional>

#include "engine/ui/Control.h"

namespace engine {

/// A window onto a larger child, which is moved by dragging and by the wheel, glides on when let go, and springs back
/// from beyond its ends. A drag across the axis that it scrolls on goes to the drag handler above it. Code scrolls it
/// by setting the content's anchored position.
class ScrollView : public Control, public DragHandler, public ScrollHandler {
public:
    /// The first child unless it is set.
    Handle<Node> Content;
    bool Horizontal = false;
    bool Vertical = true;
    /// Whether it masks its content.
    bool Clip = true;
    /// Whether the content can be pulled beyond its ends.
    bool Elastic = true;
    bool Inertia = true;
    /// The share of the speed that is left after a second of gliding.
    float DecelerationRate = 0.135f;
    /// The distance for one notch of the wheel.
    float WheelStep = 140;
    Signal<> OnDragBegan;
    Signal<> OnDragEnded;

    /// Of the content, in units per second.
    Vec2 Velocity{0};

    void OnInitializePotentialDrag(const Pointer& pointer) override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnScroll(const Pointer& pointer) override;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void LateUpdate() override;

private:
    struct Drag {
        int pointerId = 0;
        Vec2 pointerStart{0};
        Vec2 contentStart{0};
        /// Where the content was a frame ago.
        Vec2 contentBefore{0};
    };

    bool Scrolls(int axis) const { return axis == 0 ? Horizontal : Vertical; }
    /// The nearest position of the content that leaves no gap at either end.
    Vec2 Limited(Vec2 position) const;
    void Coast(float deltaTime);

    std::optional<Drag> m_drag;
    /// The handler that has taken over the present drag.
    Handle<Node> m_delegate;
};

} // namespace engine
