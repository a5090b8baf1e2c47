#pragma once

#include <vector>

#include "engine/platform/Events.h"
#include "engine/scene/Scene.h"

namespace engine {

/// The live record of one finger or mouse button. It keeps its address, so a handler may hold on to it and read it in
/// later frames. Positions are screen pixels.
struct Pointer : Object {
    /// From 0 up for touches, or kLeftMouseButton, kRightMouseButton or kMiddleMouseButton.
    int Id = kLeftMouseButton;
    Vec2 Position{0};
    /// The movement in this frame; in OnBeginDrag, all the movement since the press.
    Vec2 Delta{0};
    Vec2 PressPosition{0};
    /// Notches of the wheel, in OnScroll.
    Vec2 ScrollDelta{0};
    bool IsDown = false;
    bool IsDragging = false;

    /// A finger or the left mouse button.
    bool IsPrimary() const { return Id >= kLeftMouseButton; }
};

// A component handles pointers by also deriving from any of the following. Each kind of event goes to the nearest node,
// at or above the topmost thing hit, that has an enabled handler for it, and there to all such handlers. The order is:
// down, potential drag, (begin drag, drag...), up, and then either click or end of drag.

class PressHandler {
public:
    virtual void OnPointerDown(const Pointer&) {}
    /// Wherever the pointer is by then. Comes early when another node takes the press over as a drag.
    virtual void OnPointerUp(const Pointer&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// Pressed and released on this node, with any button, without a drag in between.
    virtual void OnPointerClick(const Pointer&) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    virtual void OnInitializePotentialDrag(const Pointer&) {}
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}

protected:
    ~DragHandler() = default;
};

class ScrollHandler {
public:
    virtual void OnScroll(const Pointer&) = 0;

protected:
    ~ScrollHandler() = default;
};

/// Unlike the other events, these go to every node above the one that is hit, too.
class HoverHandler {
public:
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}

protected:
    ~HoverHandler() = default;
};

/// Delivers an event to the enabled handlers on one node, which may be null. This is also how code forwards one:
/// `Send(target, &DragHandler::OnDrag, pointer)`.
template <class Handler>
void Send(const Node* node, void (Handler::*event)(const Pointer&), const Pointer& pointer) {
    // By index, because a handler may add components.
    for (size_t i = 0; node && i < node->OwnedComponents().size(); ++i) {
        Component& component = *node->OwnedComponents()[i];
        if (Handler* handler = ComponentCast<Handler>(component); handler && component.IsActiveAndEnabled()) {
            RunGuarded(component, [&] { (handler->*event)(pointer); });
        }
    }
}

/// The nearest node, starting with this one, that has an enabled handler of that kind.
template <class Handler>
Handle<Node> FindHandler(Node* node) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->OwnedComponents()) {
            if (component->IsActiveAndEnabled() && ComponentCast<Handler>(*component)) {
                return node;
            }
        }
    }
    return nullptr;
}

} // namespace engine
