/*
 * Moves a container of items within a scroll view, at once or in a timed glide. Requests that
 * depend on an item's place first wait for the layout, then compute a position and pass it to
 * ScrollAlong. The wait and the glide share one routine handle, so a new request or the player's
 * touch cancels whichever is running. Separately, LateUpdate compares the list with the previous
 * frame to hold it at its end, and a companion component nudges the list until its item shows.
 */
#include "client/ui/scroll/GameScrollArea.h"

#include <algorithm>
#include <cmath>

#include "client/shell/ShellUtils.h"
#include "client/ui/GameUI.h"
#include "client/ui/scroll/ScrollRangeIndicator.h"
#include "engine/Prelude.h"

namespace {

constexpr float kArrivalDistance = 1;
constexpr int kLayoutFrames = 2;
constexpr float kKeepVisibleSeconds = 0.25f;

} // namespace

ENGINE_COMPONENT(GameScrollArea, Container, ScrollbarContainer);
ENGINE_COMPONENT(KeepScrollItemWithinVisibleArea, VisibleArea, ScrollArea, AdjustScrollPositionIfNeeded);

void GameScrollArea::OnCreated() {
    m_scrollRect = Get<engine::ScrollView>();
}

void GameScrollArea::OnStarted() {
    // Without a container there is no bar, so m_scrollbar may stay empty.
    if (ScrollbarContainer) {
        m_scrollbar = GameUI::CreateScrollbar(*ScrollbarContainer, *Container, m_scrollRect->Vertical);
    }
}

void GameScrollArea::LateUpdate() {
    KeepEndInView();
}

// A list scrolled to its end stays there when its last item grows, as the newest line of a chat does when it gets a
// reaction. Only an item that was laid out a frame ago counts: a new one grows as it is laid out, and where the list
// goes then is up to whoever added it. A list that is gliding somewhere is left alone.
void GameScrollArea::KeepEndInView() {
    if (!m_scrollRect->Vertical) {
        return;
    }
    engine::Node* last = ItemCount() > 0 ? &Container->Child(ItemCount() - 1) : nullptr;
    // A new last item needs two frames here: the first records it, the second marks it as laid
    // out, and growth counts from the third.
    const bool wasLaidOut = last && m_lastItem == last && m_lastItemIsLaidOut;
    const float maxY = GetMaxY();
    // If the end moves from 400 to 430 while the list rests at 400, the list is set to 430.
    if (wasLaidOut && m_wasAtEnd && maxY > m_lastMaxY && !m_scrollCoroutine) {
        Container->SetY(maxY);
    }
    m_lastItemIsLaidOut = last && m_lastItem == last;
    m_lastItem = last;
    m_lastMaxY = maxY;
    // Read after the move above, so a list that was just moved still counts as being at its end in
    // the next frame.
    m_wasAtEnd = maxY > 0 && Container->Y() >= maxY - kArrivalDistance;
}

void GameScrollArea::AddItem(engine::Node& item) {
    item.SetParent(Container);
    item.SetLocalPosition(engine::Vec2(0));
}

float GameScrollArea::DeleteFirstItem() {
    if (ItemCount() == 0) {
        return 0;
    }
    engine::Node& item = Container->Child(0);
    // The height has to be read while the item is still in the list. Detaching it then takes it
    // out of the item count without relying on when the node is destroyed.
    const float height = item.Height();
    item.SetParent(nullptr);
    item.Destroy();
    return height;
}

float GameScrollArea::GetScrollPercent() const {
    return (Container->Y() + GetNode().Height()) / GetMaxY();
}

void GameScrollArea::SetPosition(int axis, float position) {
    engine::Vec2 both = Container->AnchoredPosition();
    both[axis] = position;
    Container->SetAnchoredPosition(both);
}

void GameScrollArea::ScrollAlong(int axis, float position, float timeToReach) {
    StopScrolling();
    if (timeToReach <= 0) {
        SetPosition(axis, position);
    } else {
        m_scrollCoroutine = StartRoutine(GlideTo(axis, position, timeToReach));
    }
}

engine::Routine GameScrollArea::GlideTo(int axis, float position, float timeToReach) {
    co_await engine::NextFrame();
    // A list that does not fill its area rests at 0.
    const float target = std::min(position, std::max(MaxPosition(axis), 0.0f));
    // The starting speed is the average one: 300 units in 0.5 seconds gives 600 per second.
    float velocity = (target - Container->AnchoredPosition()[axis]) / timeToReach;
    // The glide eases towards its target and may take longer than asked, so it gets twice the time
    // before the position is simply set.
    for (float elapsed = 0; elapsed <= 2 * timeToReach; elapsed += engine::Time::UnscaledDelta()) {
        const float next = engine::Glide(Container->AnchoredPosition()[axis], target, velocity, timeToReach / 2);
        SetPosition(axis, next);
        if (std::abs(next - target) < kArrivalDistance) {
            co_return;
        }
        co_await engine::NextFrame();
    }
    SetPosition(axis, target);
}

void GameScrollArea::AfterLayout(std::function<void()> scroll) {
    // Stops an older glide right away, so it does not run on during the wait.
    StopScrolling();
    m_scrollCoroutine = After(engine::Frames(kLayoutFrames), std::move(scroll));
}

void GameScrollArea::ScrollToItem(int itemIndex, float timeToReach, float margin) {
    AfterLayout([=, this] {
        // The index is checked after the wait, as items may have been removed in the meantime.
        if (itemIndex >= 0 && itemIndex < ItemCount()) {
            // An item whose top lies 250 below the container's top, with a margin of 20, gives
            // position 270.
            const float depth = Container->LocalRect().Max().y - Container->Child(itemIndex).RectIn(*Container).Max().y;
            ScrollTo(std::max(0.0f, margin + depth), timeToReach);
        }
    });
}

void GameScrollArea::ScrollToItem_Horiz(int itemIndex, float timeToReach, float margin) {
    AfterLayout([=, this] {
        if (itemIndex >= 0 && itemIndex < ItemCount()) {
            const float x = Container->Child(itemIndex).RectIn(*Container).Center().x - Container->LocalRect().x;
            // An item with its middle at 500, in an area 400 wide and with no margin, gives 0 -
            // 500 + 200 = -300.
            ScrollTo_Horiz(margin - x + GetNode().Width() / 2, timeToReach);
        }
    });
}

void GameScrollArea::ScrollToItem(const engine::Node& item, float timeToReach, float margin) {
    if (m_scrollRect->Horizontal) {
        ScrollToItem_Horiz(item.SiblingIndex(), timeToReach, margin);
    } else {
        ScrollToItem(item.SiblingIndex(), timeToReach, margin);
    }
}

void GameScrollArea::ScrollToBottom(float timeToReach) {
    if (!GetNode().IsActiveInHierarchy()) {
        return;
    }
    AfterLayout([=, this] {
        // The end is read after the wait, so that it includes items added just before the call.
        if (GetMaxY() > 0) {
            ScrollTo(GetMaxY(), timeToReach);
        }
    });
}

void GameScrollArea::AdjustScrollPos(float dy, float dt) {
    if (dt > 0) {
        ScrollTo(Container->Y() + dy, dt);
    } else {
        // This direct move is not limited to the list's range and leaves a running glide in place.
        Container->SetY(Container->Y() + dy);
    }
}

void GameScrollArea::StopScrolling() {
    m_scrollCoroutine.Stop();
    // Otherwise the view's own momentum would keep moving the list after the routine has stopped.
    m_scrollRect->Velocity = {0, 0};
}

void GameScrollArea::YieldToPlayer() {
    // Momentum that comes from the player's own swipe is left alone when no routine is running.
    if (m_scrollCoroutine) {
        StopScrolling();
    }
}

engine::Rect GameScrollArea::GetUISpaceRect() {
    // A width of 0 means not measured yet. After that the rect is reused until the screen changes
    // size.
    if (m_uiSpaceRect.width == 0 || m_measuredOnScreen != engine::Screen::Size()) {
        m_uiSpaceRect = ShellUtils::GetUISpaceRect(GetNode());
        m_measuredOnScreen = engine::Screen::Size();
    }
    return m_uiSpaceRect;
}

bool GameScrollArea::IsItemVisible(int itemIndex) {
    return itemIndex >= 0 && itemIndex < ItemCount() &&
           ShellUtils::GetUISpaceRect(Container->Child(itemIndex)).Overlaps(GetUISpaceRect());
}

void GameScrollArea::SetScrollbarAlpha(float alpha) {
    if (m_scrollbar) {
        m_scrollbar->SetAlpha(alpha);
    }
}

void KeepScrollItemWithinVisibleArea::AdjustScrollPositionIfNeeded() {
    const engine::Rect item = GetNode().RectIn(*VisibleArea);
    const engine::Rect area = VisibleArea->LocalRect();
    // An item reaching 20 below the area gives a positive 20, which scrolls further down; one
    // sticking out above gives a negative amount. If it sticks out at both ends, the lower end
    // decides.
    if (item.Min().y < area.Min().y) {
        ScrollArea->AdjustScrollPos(area.Min().y - item.Min().y, kKeepVisibleSeconds);
    } else if (item.Max().y > area.Max().y) {
        ScrollArea->AdjustScrollPos(area.Max().y - item.Max().y, kKeepVisibleSeconds);
    }
}
