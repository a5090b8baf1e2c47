/*
 * Shares each drag between this scroll view and the one around it. Both hear of a possible drag,
 * then OnBeginDrag picks one by direction, and that choice holds for the moves and the end of the
 * gesture. The flags tell other code whether this view is waiting for a drag or being dragged.
 * RouteDragEvents is the simpler case, which hands every stage to a fixed node.
 */
#include "client/ui/scroll/ScrollRectNested.h"

#include "engine/Prelude.h"

ENGINE_COMPONENT(ScrollRectNested);
ENGINE_COMPONENT(RouteDragEvents, ObjectToRouteTo);

engine::Handle<engine::Node> ScrollRectNested::OuterView() const {
    auto outer = engine::FindHandler<DragHandler>(GetNode().Parent());
    // A node that only passes drags on might hand this one straight back.
    while (outer && outer->Peek<RouteDragEvents>()) {
        // The search resumes from the parent, as it would otherwise find the same node again.
        outer = engine::FindHandler<DragHandler>(outer->Parent());
    }
    return outer;
}

void ScrollRectNested::OnInitializePotentialDrag(const engine::Pointer& pointer) {
    // The direction is not known yet, so the outer view has to be prepared as well.
    engine::Send(OuterView(), &DragHandler::OnInitializePotentialDrag, pointer);
    ScrollView::OnInitializePotentialDrag(pointer);
    m_pendingPointer = &pointer;
    IsPendingDrag = true;
}

void ScrollRectNested::OnBeginDrag(const engine::Pointer& pointer) {
    const engine::Vec2 reach = glm::abs(pointer.Delta);
    // In a view that is only vertical, a movement of (8, 3) goes to the outer view, while (3, 8)
    // and a tie such as (5, 5) stay here. A view that scrolls both ways keeps every drag.
    m_routeToParent = (!Horizontal && reach.x > reach.y) || (!Vertical && reach.x < reach.y);
    if (m_routeToParent) {
        engine::Send(OuterView(), &DragHandler::OnBeginDrag, pointer);
    } else {
        ScrollView::OnBeginDrag(pointer);
        IsDragging = true;
    }
}

void ScrollRectNested::OnDrag(const engine::Pointer& pointer) {
    if (m_routeToParent) {
        engine::Send(OuterView(), &DragHandler::OnDrag, pointer);
    } else {
        ScrollView::OnDrag(pointer);
    }
}

void ScrollRectNested::OnEndDrag(const engine::Pointer& pointer) {
    // Resets the choice while reading it, so the next gesture does not inherit it.
    if (std::exchange(m_routeToParent, false)) {
        engine::Send(OuterView(), &DragHandler::OnEndDrag, pointer);
    } else {
        ScrollView::OnEndDrag(pointer);
    }
    IsDragging = false;
    IsPendingDrag = false;
}

// Can only lower the flag; OnInitializePotentialDrag alone raises it.
void ScrollRectNested::Update() {
    // The release goes to a button in the list when the press came down on one.
    IsPendingDrag = IsPendingDrag && m_pendingPointer && m_pendingPointer->IsDown;
}

void ScrollRectNested::OnPointerClick(const engine::Pointer& pointer) {
    // Calls a copy, which stays alive if the handler replaces OnClickHandler. Without one, the
    // click goes to the nearest click handler further up.
    if (const auto handler = OnClickHandler) {
        handler();
    } else {
        engine::Send(engine::FindHandler<ClickHandler>(GetNode().Parent()), &ClickHandler::OnPointerClick, pointer);
    }
}

void ScrollRectNested::OnDisabled() {
    ScrollView::OnDisabled();
    // A drag cut short by disabling may get no end event, so its state is dropped here.
    m_routeToParent = false;
    IsDragging = false;
    IsPendingDrag = false;
}

void RouteDragEvents::OnInitializePotentialDrag(const engine::Pointer& pointer) {
    engine::Send(ObjectToRouteTo, &DragHandler::OnInitializePotentialDrag, pointer);
}

void RouteDragEvents::OnBeginDrag(const engine::Pointer& pointer) {
    engine::Send(ObjectToRouteTo, &DragHandler::OnBeginDrag, pointer);
}

void RouteDragEvents::OnDrag(const engine::Pointer& pointer) {
    engine::Send(ObjectToRouteTo, &DragHandler::OnDrag, pointer);
}

void RouteDragEvents::OnEndDrag(const engine::Pointer& pointer) {
    engine::Send(ObjectToRouteTo, &DragHandler::OnEndDrag, pointer);
}
