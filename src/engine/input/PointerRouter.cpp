/*
 * Turns raw pointer events into press, click, drag, scroll and hover calls. A press looks up the
 * nodes that handle it and remembers them, so later moves and the release reach them wherever the
 * pointer has gone. Moves are only gathered as they come; they are delivered in EndFrame, or
 * sooner if a press or release of the same pointer follows. Each frame needs BeginFrame, then its
 * events, then EndFrame.
 */
#include "engine/input/PointerRouter.h"

#include <algorithm>

namespace engine {
namespace {

bool IsMouse(int id) {
    return id < 0;
}

bool Holds(const std::vector<Handle<Node>>& nodes, const Node* node) {
    return std::ranges::find(nodes, node, &Handle<Node>::Get) != nodes.end();
}

} // namespace

// Makes the record when an id is first seen. It is kept after the release.
PointerRouter::Tracked& PointerRouter::Track(int id) {
    Tracked& tracked = m_pointers[id];
    tracked.pointer.Id = id;
    return tracked;
}

std::vector<const Pointer*> PointerRouter::Touches() const {
    std::vector<const Pointer*> touches;
    for (const auto& [id, tracked] : m_pointers) {
        if (!IsMouse(id) && tracked.pointer.IsDown) {
            touches.push_back(&tracked.pointer);
        }
    }
    return touches;
}

void PointerRouter::BeginFrame() {
    for (auto& [id, tracked] : m_pointers) {
        tracked.pointer.Delta = {0, 0};
        tracked.wasPressed = false;
    }
}

Node* PointerRouter::Route(const PointerEvent& event) {
    if (IsMouse(event.Id)) {
        m_isMouseInside = true;
        // The buttons share one position but have a press each, so a move has to reach all three
        // records.
        for (const int button : {kLeftMouseButton, kRightMouseButton, kMiddleMouseButton}) {
            MoveTo(button, event.Position);
        }
    } else {
        MoveTo(event.Id, event.Position);
    }
    if (event.Action == PointerEvent::Phase::Move) {
        return nullptr;
    }

    Tracked& tracked = Track(event.Id);
    // Moves that came before this event are delivered first. A quick swipe that ends within one
    // frame thus still begins its drag, and does not pass for a click.
    DeliverMove(tracked);
    if (event.Action == PointerEvent::Phase::Down) {
        // If its last release was lost, that press must not end as a click.
        tracked.clicked = nullptr;
    }
    // For a press this ends an earlier one whose release was lost; it does nothing if the pointer
    // is up.
    Release(tracked);
    return event.Action == PointerEvent::Phase::Down ? Press(tracked) : nullptr;
}

void PointerRouter::MoveTo(int id, Vec2 position) {
    Tracked& tracked = Track(id);
    if (tracked.pointer.IsDown && position != tracked.pointer.Position) {
        // Moves of 3 and 4 pixels to the right in one frame add up to 7 and are delivered as one
        // drag.
        tracked.pointer.Delta += position - tracked.pointer.Position;
        tracked.hasUndeliveredMove = true;
    }
    tracked.pointer.Position = position;
}

Node* PointerRouter::Press(Tracked& tracked) {
    Pointer& pointer = tracked.pointer;
    pointer.IsDown = true;
    pointer.PressPosition = pointer.Position;
    // Movement from an earlier press in the same frame does not belong to this one.
    pointer.Delta = {0, 0};
    tracked.wasPressed = true;

    Node* target = m_hitTest(pointer.Position).target;
    // The three may be different nodes: on a button in a scrolling list, the button can take the
    // click and the list the drag.
    tracked.pressed = FindHandler<PressHandler>(target);
    tracked.clicked = FindHandler<ClickHandler>(target);
    tracked.dragged = FindHandler<DragHandler>(target);
    Send(tracked.pressed, &PressHandler::OnPointerDown, pointer);
    Send(tracked.dragged, &DragHandler::OnInitializePotentialDrag, pointer);
    return target;
}

void PointerRouter::DeliverMove(Tracked& tracked) {
    Pointer& pointer = tracked.pointer;
    if (!std::exchange(tracked.hasUndeliveredMove, false) || !tracked.dragged) {
        return;
    }
    // Measured straight from the press, not along the path: 3 pixels across and 4 down make 5.
    if (!pointer.IsDragging && glm::distance(pointer.Position, pointer.PressPosition) >= DragThreshold) {
        BeginDrag(tracked);
    }
    if (pointer.IsDragging) {
        Send(tracked.dragged, &DragHandler::OnDrag, pointer);
    }
}

void PointerRouter::BeginDrag(Tracked& tracked) {
    Pointer& pointer = tracked.pointer;
    pointer.IsDragging = true;
    tracked.clicked = nullptr;

    // Handlers choose an axis from this, and one frame's movement is too small to tell a direction by.
    const Vec2 frameDelta = std::exchange(pointer.Delta, pointer.Position - pointer.PressPosition);
    Send(tracked.dragged, &DragHandler::OnBeginDrag, pointer);
    // The OnDrag that follows should carry this frame's movement only.
    pointer.Delta = frameDelta;

    // A list that starts to scroll takes the press from the button in it. The button is forgotten
    // here, so that Release does not send it a second up. A node that handles both keeps its press
    // until the real release.
    if (tracked.pressed != tracked.dragged) {
        Send(std::exchange(tracked.pressed, nullptr), &PressHandler::OnPointerUp, pointer);
    }
}

void PointerRouter::Release(Tracked& tracked) {
    Pointer& pointer = tracked.pointer;
    if (!std::exchange(pointer.IsDown, false)) {
        return;
    }
    // Decided before OnPointerUp is sent, since that handler may move or hide things. The handling
    // nodes are compared, not the things hit, so pressing a button's label and releasing on its
    // icon still clicks.
    const bool isClick =
        tracked.clicked && FindHandler<ClickHandler>(m_hitTest(pointer.Position).target) == tracked.clicked;
    Send(tracked.pressed, &PressHandler::OnPointerUp, pointer);
    if (isClick) {
        Send(tracked.clicked, &ClickHandler::OnPointerClick, pointer);
    } else if (pointer.IsDragging) {
        Send(tracked.dragged, &DragHandler::OnEndDrag, pointer);
    }
    pointer.IsDragging = false;
    tracked.pressed = tracked.clicked = tracked.dragged = nullptr;
}

void PointerRouter::ReleaseAll() {
    for (auto& [id, tracked] : m_pointers) {
        // Nobody let go of the button, so this must not click; ups and ends of drags are still
        // sent.
        tracked.clicked = nullptr;
        Release(tracked);
    }
}

void PointerRouter::Scroll(Vec2 notches) {
    Pointer& mouse = Track(kLeftMouseButton).pointer;
    mouse.ScrollDelta = notches;
    Send(FindHandler<ScrollHandler>(m_hitTest(mouse.Position).target), &ScrollHandler::OnScroll, mouse);
    // Cleared at once, as the record outlives the call and other handlers read it.
    mouse.ScrollDelta = {0, 0};
}

void PointerRouter::EndFrame() {
    for (auto& [id, tracked] : m_pointers) {
        DeliverMove(tracked);
        // The mouse hovers through the left button's record alone, or each node would be entered
        // three times. A finger hovers only while it is down, so lifting it leaves all its nodes.
        const bool hovers = IsMouse(id) ? id == kLeftMouseButton && m_isMouseInside : tracked.pointer.IsDown;
        // Tested each frame even without a move, so a node that slides under a resting pointer is
        // entered.
        Hover(tracked, hovers ? m_hitTest(tracked.pointer.Position) : Hit());
    }
}

void PointerRouter::Hover(Tracked& tracked, const Hit& hit) {
    std::vector<Handle<Node>> hovered;
    for (Node* node : {hit.target, hit.behind}) {
        // The climb stops at a node already listed, because its parents are listed too. Parents
        // shared by both hits thus appear once.
        for (; node && !Holds(hovered, node); node = node->Parent()) {
            hovered.emplace_back(node);
        }
    }
    // The new list is stored before any handler runs. Nodes in both lists hear nothing, and exits
    // come before enters.
    const std::vector<Handle<Node>> before = std::exchange(tracked.hovered, hovered);
    for (const Node* node : before) {
        if (!Holds(hovered, node)) {
            Send(node, &HoverHandler::OnPointerExit, tracked.pointer);
        }
    }
    for (const Node* node : hovered) {
        if (!Holds(before, node)) {
            Send(node, &HoverHandler::OnPointerEnter, tracked.pointer);
        }
    }
}

} // namespace engine
