/*
 * Moves the content by drags, by the wheel and by its remaining speed. OnBeginDrag decides whether
 * a drag is kept in m_drag or handed to a handler further up in m_delegate, and the later drag
 * calls follow that choice. Limited defines where the ends are for all three kinds of movement.
 * LateUpdate measures Velocity while a drag lasts, and Coast spends it afterwards or springs the
 * content back.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Smoothing.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

constexpr float kSpringSeconds = 0.1f;
constexpr float kSpringStiffness = 0.55f;
/// Slower than this, and nearer to an end than this, the content comes to rest.
constexpr float kRestingSpeed = 1;
constexpr float kRestingDistance = 0.1f;
/// How quickly, per second, the measured speed follows the finger.
constexpr float kSpeedResponse = 20;

/// How far the content follows a pull beyond its end: less and less, and never by more than the view.
float Resisted(float pull, float viewExtent) {
    // The result nears the view's extent but stays below it: a pull of 100 in a view of 500 gives
    // 55 * 500 / 555, about 50. The test for 0 also avoids 0 / 0 in a view without extent.
    const float stretch = std::abs(pull) * kSpringStiffness;
    return stretch > 0 ? std::copysign(stretch * viewExtent / (stretch + viewExtent), pull) : 0;
}

} // namespace

ENGINE_COMPONENT(ScrollView, Content, Horizontal, Vertical, Clip, Elastic, Inertia, DecelerationRate, WheelStep,
                 OnDragBegan, OnDragEnded);

void ScrollView::OnCreated() {
    if (!Content && GetNode().ChildCount() > 0) {
        Content = GetNode().Child(0);
    }
    if (Clip) {
        GetNode().GetOrAdd<Mask>();
    }
}

void ScrollView::OnDisabled() {
    m_drag.reset();
    m_delegate = nullptr;
    Velocity = {0, 0};
}

void ScrollView::OnInitializePotentialDrag(const Pointer& pointer) {
    if (Accepts(pointer)) {
        Velocity = {0, 0};
    }
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    // While one finger drags the content, the start of a second drag is ignored.
    if (!pointer.IsPrimary() || m_drag) {
        return;
    }
    const Vec2 reach = glm::abs(pointer.Delta);
    // A vertical list passes on a movement of (8, 3) but keeps an even diagonal. If no handler is
    // found above, an interactable view takes the drag itself.
    const bool isAcross = (!Horizontal && reach.x > reach.y) || (!Vertical && reach.x < reach.y);
    m_delegate = isAcross || !Interactable ? FindHandler<DragHandler>(GetNode().Parent()) : nullptr;
    if (m_delegate) {
        // The new handler gets the preparing call as well, since it may rely on it before a drag
        // begins.
        Send(m_delegate, &DragHandler::OnInitializePotentialDrag, pointer);
        Send(m_delegate, &DragHandler::OnBeginDrag, pointer);
    } else if (Interactable && Content) {
        const Vec2 position = Content->AnchoredPosition();
        m_drag = {pointer.Id, GetNode().WorldToLocal(pointer.Position), position, position};
        OnDragBegan.Invoke();
    }
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!m_drag || m_drag->pointerId != pointer.Id) {
        return Send(m_delegate, &DragHandler::OnDrag, pointer);
    }
    // Computed from where the drag began, not from the last position, so the resistance is applied
    // once to the whole pull and does not build up from frame to frame.
    const Vec2 wanted = m_drag->contentStart + GetNode().WorldToLocal(pointer.Position) - m_drag->pointerStart;
    const Vec2 limited = Limited(wanted);
    Vec2 position = Content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrolls(axis)) {
            const float beyond = Elastic ? Resisted(wanted[axis] - limited[axis], GetNode().Size()[axis]) : 0;
            position[axis] = limited[axis] + beyond;
        }
    }
    Content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const Pointer& pointer) {
    if (!m_drag || m_drag->pointerId != pointer.Id) {
        // The delegate is cleared before the call, so nothing that the call sets off can reach it
        // through this view again.
        return Send(std::exchange(m_delegate, nullptr), &DragHandler::OnEndDrag, pointer);
    }
    m_drag.reset();
    OnDragEnded.Invoke();
}

void ScrollView::OnScroll(const Pointer& pointer) {
    const Handle<Node> outer = FindHandler<ScrollHandler>(GetNode().Parent());
    const ScrollView* outerView = outer ? outer->Peek<ScrollView>() : nullptr;
    // A view that only runs sideways leaves a plain vertical notch to a vertical view around it,
    // so that the page does not stop scrolling under the pointer.
    const bool leavesItToOuter = !Vertical && pointer.ScrollDelta.x == 0 && outerView && outerView->Vertical;
    if (leavesItToOuter || !Interactable || !Content || WheelStep == 0) {
        return Send(outer, &ScrollHandler::OnScroll, pointer);
    }
    // Most mice have only the one wheel, so it also serves a list that runs sideways.
    const Vec2 notches = pointer.ScrollDelta;
    // With both axes on, each wheel direction moves its own axis. With only Horizontal, a notch of
    // y = 1 moves the content by +WheelStep along x; with Vertical it moves by -WheelStep along y.
    const Vec2 step(Horizontal ? (Vertical ? 0 : notches.y) - notches.x : 0, Vertical ? -notches.y : 0);
    Content->SetAnchoredPosition(Limited(Content->AnchoredPosition() + step * WheelStep));
    Velocity = {0, 0};
}

Vec2 ScrollView::Limited(Vec2 position) const {
    const Rect view = GetNode().LocalRect();
    const Rect content = Content->RectIn(GetNode());
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrolls(axis)) {
            const float excess = content.Size()[axis] - view.Size()[axis];
            // The position at which the low edges meet. Take a view from -100 to 100 and content
            // from -250 to 250 at position 0: the low edges meet at 150, the excess is 300, and so
            // the range is -150 to 150.
            const float flushWithLowEdge =
                Content->AnchoredPosition()[axis] + view.Position()[axis] - content.Position()[axis];
            // Content that is smaller than the view rests where its pivot says.
            position[axis] = excess > 0 ? std::clamp(position[axis], flushWithLowEdge - excess, flushWithLowEdge)
                                        : flushWithLowEdge - excess * Content->Pivot()[axis];
        }
    }
    return position;
}

void ScrollView::LateUpdate() {
    // The end of a drag that was handed on gets lost when its go-between vanishes, or turns to another finger.
    if (m_drag && !Input::GetPointer(m_drag->pointerId).IsDown) {
        m_drag.reset();
        OnDragEnded.Invoke();
    }
    const float deltaTime = Time::UnscaledDelta();
    // A frame without time would divide by zero in the speed below.
    if (!Content || deltaTime <= 0) {
        return;
    }
    if (m_drag) {
        const Vec2 position = Content->AnchoredPosition();
        // The content's own movement is measured, not the pointer's, so resistance at an end also
        // lowers the speed at which it is let go.
        const Vec2 moved = position - std::exchange(m_drag->contentBefore, position);
        Velocity = Lerp(Velocity, moved / deltaTime, deltaTime * kSpeedResponse);
    } else {
        Coast(deltaTime);
    }
}

void ScrollView::Coast(float deltaTime) {
    const auto isBeyondEnds = [this] {
        return glm::distance(Limited(Content->AnchoredPosition()), Content->AnchoredPosition()) > kRestingDistance;
    };
    if (isBeyondEnds()) {
        // It may only look so, if the list was filled and scrolled in this very frame.
        SettleLayout(GetNode());
    } else if (Velocity == Vec2(0)) {
        return;
    }

    // Read only now, because SettleLayout may have changed the content's size and position.
    Vec2 position = Content->AnchoredPosition();
    const Vec2 limited = Limited(position);
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = Velocity[axis];
        if (Elastic && std::abs(limited[axis] - position[axis]) > kRestingDistance) {
            position[axis] = Glide(position[axis], limited[axis], speed, kSpringSeconds, kRestingDistance);
            // Without this, the speed left on arrival would carry the content on in the next
            // frame.
            speed = position[axis] == limited[axis] ? 0 : speed;
        } else {
            const bool glides = Inertia && Scrolls(axis) && std::abs(speed) > kRestingSpeed;
            // The power makes the decay independent of the frame rate: at a rate of 0.135, a speed
            // of 1000 is 135 after one second.
            speed = glides ? speed * std::pow(DecelerationRate, deltaTime) : 0;
            position[axis] += speed * deltaTime;
        }
    }
    // Without Elastic there is no spring, so the ends are enforced here.
    Content->SetAnchoredPosition(Elastic ? position : Limited(position));
}

} // namespace engine
