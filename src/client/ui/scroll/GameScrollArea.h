#pragma once

#include "engine/input/Pointer.h"

namespace engine {
class ScrollView;
}

class ScrollRangeIndicator;

/// A list, beside the scroll view on its node: it holds the items and scrolls smoothly to them until the player touches
/// it. Positions are the container's; y grows from 0 as the list goes down, and x falls from 0 as it goes right.
class GameScrollArea : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    engine::Handle<engine::Node> Container;
    /// Where the scroll bar is shown, if anywhere.
    engine::Handle<engine::Node> ScrollbarContainer;

    void AddItem(engine::Node& item);
    int ItemCount() const { return Container->ChildCount(); }
    /// Returns the height that the item had.
    float DeleteFirstItem();
    void DeleteAllItems() { Container->DestroyChildren(); }

    float GetScrollPosY() const { return Container->Y(); }
    /// Negative while the items do not fill the area.
    float GetMaxY() const { return MaxPosition(1); }
    float GetMaxX() const { return MaxPosition(0); }
    float GetScrollPercent() const;

    void ScrollTo_X(float x) { Container->SetX(x); }
    void ScrollTo(float y, float timeToReach) { ScrollAlong(1, y, timeToReach); }
    void ScrollTo_Horiz(float x, float timeToReach) { ScrollAlong(0, x, timeToReach); }
    /// Scrolls to the item's top and `margin` further. Like the next three, it waits two frames for the layout.
    void ScrollToItem(int itemIndex, float timeToReach, float margin);
    /// Brings the item's middle to `margin` right of the area's.
    void ScrollToItem_Horiz(int itemIndex, float timeToReach, float margin);
    void ScrollToItem(const engine::Node& item, float timeToReach, float margin);
    void ScrollToBottom(float timeToReach);
    void AdjustScrollPos(float dy, float dt);
    void StopScrolling();

    engine::Rect GetUISpaceRect();
    bool IsItemVisible(int itemIndex);
    void SetScrollbarAlpha(float alpha);
    engine::Handle<ScrollRangeIndicator> GetScrollbar() const { return m_scrollbar; }

    void OnPointerDown(const engine::Pointer&) override { YieldToPlayer(); }
    void OnPointerUp(const engine::Pointer&) override { YieldToPlayer(); }
    void OnInitializePotentialDrag(const engine::Pointer&) override { YieldToPlayer(); }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void LateUpdate() override;

private:
    float MaxPosition(int axis) const { return Container->Size()[axis] - GetNode().Size()[axis]; }
    void SetPosition(int axis, float position);
    void ScrollAlong(int axis, float position, float timeToReach);
    engine::Routine GlideTo(int axis, float position, float timeToReach);
    void AfterLayout(std::function<void()> scroll);
    void YieldToPlayer();
    void KeepEndInView();

    engine::Handle<engine::ScrollView> m_scrollRect;
    engine::RoutineHandle m_scrollCoroutine;
    engine::Handle<ScrollRangeIndicator> m_scrollbar;
    engine::Rect m_uiSpaceRect;
    engine::Vec2 m_measuredOnScreen{0};
    /// The last item and the end of the list as they were a frame ago, and whether the list was scrolled to that end.
    engine::Handle<engine::Node> m_lastItem;
    bool m_lastItemIsLaidOut = false;
    float m_lastMaxY = 0;
    bool m_wasAtEnd = false;
};

/// Sits on an item of a vertical list, and scrolls the list until all of the item shows.
class KeepScrollItemWithinVisibleArea : public engine::Component {
public:
    engine::Handle<engine::Node> VisibleArea;
    engine::Handle<GameScrollArea> ScrollArea;

    void AdjustScrollPositionIfNeeded();
};
