#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/input/Pointer.h"

namespace engine {

/// What lies under a point of the screen.
struct Hit {
    /// The topmost node that takes pointers.
    Node* target = nullptr;
    /// A collider that shows through an invisible target. It is hovered over, but gets no other events.
    Node* behind = nullptr;
};

using HitTester = std::function<Hit(Vec2 screenPoint)>;

/// Turns the raw movements of fingers and the mouse into presses, clicks, drags and hovers on nodes. A pointer stays
/// with the nodes that it was pressed on until it is released.
class PointerRouter {
public:
    explicit PointerRouter(HitTester hitTest) : m_hitTest(std::move(hitTest)) {}

    /// How far, in pixels, a pressed pointer moves before it drags.
    float DragThreshold = 10;

    void BeginFrame();
    /// Returns the node that a press came down on; null for a miss and for other events.
    Node* Route(const PointerEvent& event);
    void Scroll(Vec2 notches);
    /// Delivers the movement gathered since the last press or release, and brings the hovers up to date.
    void EndFrame();

    /// Ends every press without a click, for when the releases will go to another window.
    void ReleaseAll();
    void OnMouseLeft() { m_isMouseInside = false; }

    const Pointer& Get(int id) { return Track(id).pointer; }
    std::vector<const Pointer*> Touches() const;
    bool WasPressed(int id) { return Track(id).wasPressed; }

private:
    struct Tracked {
        Pointer pointer;
        Handle<Node> pressed;
        Handle<Node> clicked;
        Handle<Node> dragged;
        std::vector<Handle<Node>> hovered;
        bool wasPressed = false;
        bool hasUndeliveredMove = false;
    };

    Tracked& Track(int id);
    void MoveTo(int id, Vec2 position);
    Node* Press(Tracked& tracked);
    void DeliverMove(Tracked& tracked);
    void BeginDrag(Tracked& tracked);
    void Release(Tracked& tracked);
    void Hover(Tracked& tracked, const Hit& hit);

    HitTester m_hitTest;
    std::map<int, Tracked> m_pointers;
    bool m_isMouseInside = false;
};

} // namespace engine
