#pragma once

#include <functional>

#include "engine/ui/ScrollView.h"

/// A scroll view inside another: a drag across its own axis goes to the view around it.
class ScrollRectNested : public engine::ScrollView, public engine::PressHandler, public engine::ClickHandler {
public:
    /// This view itself is being dragged.
    bool IsDragging = false;
    /// A touch is down that may become a drag.
    bool IsPendingDrag = false;
    std::function<void()> OnClickHandler;

    void OnInitializePotentialDrag(const engine::Pointer& pointer) override;
    void OnBeginDrag(const engine::Pointer& pointer) override;
    void OnDrag(const engine::Pointer& pointer) override;
    void OnEndDrag(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer&) override { IsPendingDrag = false; }
    void OnPointerClick(const engine::Pointer&) override;

protected:
    void Update() override;
    void OnDisabled() override;

private:
    engine::Handle<engine::Node> OuterView() const;

    bool m_routeToParent = false;
    engine::Handle<const engine::Pointer> m_pendingPointer;
};

/// Passes the drags that begin on its node to another.
class RouteDragEvents : public engine::Component, public engine::DragHandler {
public:
    engine::Handle<engine::Node> ObjectToRouteTo;

    void OnInitializePotentialDrag(const engine::Pointer& pointer) override;
    void OnBeginDrag(const engine::Pointer& pointer) override;
    void OnDrag(const engine::Pointer& pointer) override;
    void OnEndDrag(const engine::Pointer& pointer) override;
};
