/*
 * Sorts pointer events into taps, drags and zooms. Presses and drags are offered to the HUD, and
 * drags it does not take become a pan step and a flick velocity. Update works out the frame's zoom
 * from two pressed touches or from what is left of the wheel's turn. The pan step, the flick and
 * the zoom are held in members until they are read.
 */
#include "client/battle/input/LevelClickHandler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/battle/camera/GameCamera.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/input/MapPointer.h"
#include "client/shell/Main.h"
#include "client/ui/GameUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(LevelClickHandler, PinchZoomSpeed, WheelZoomStep);

namespace {

constexpr size_t kFingersInAPinch = 2;
constexpr float kShortestStep = 0.001f;
constexpr float kLongestStep = 0.05f;
constexpr float kSlowestFlick = 0.000001f;
/// How quickly a turn of the wheel is used up, and the remainder that is not worth another frame.
constexpr float kWheelRate = 18;
constexpr float kLeastNotches = 0.01f;

} // namespace

void LevelClickHandler::OnPointerDown(const engine::Pointer& event) {
    if (!event.IsPrimary()) {
        return;
    }
    // Update reads the pointer through this address on later frames, so the object must live until
    // OnPointerUp erases the entry.
    activePresses[event.Id] = &event;
    // A second press while the first may still be a tap cancels it: finger 0 becomes the
    // candidate, finger 1 resets it, and lifting either is no tap.
    m_clickPointerId = m_clickPointerId == kInvalidPointerId ? event.Id : kInvalidPointerId;
    m_dragging = true;
    Level->OnFingerPressedOverGameWorld(event);
}

void LevelClickHandler::OnPointerUp(const engine::Pointer& event) {
    if (!event.IsPrimary()) {
        return;
    }
    activePresses.erase(event.Id);
    // Read before the dragging id is cleared, because the tap check below still needs to know
    // whether this pointer dragged.
    const bool hasDragged = m_draggingPointerId == event.Id;
    if (hasDragged) {
        m_draggingPointerId = kInvalidPointerId;
    }
    if (m_clickPointerId == event.Id) {
        m_clickPointerId = kInvalidPointerId;
        if (!hasDragged && GameUI::Instance) {
            Level->OnBackgroundClicked(event);
        }
    }
}

void LevelClickHandler::OnPointerClick(const engine::Pointer& event) {
    if (event.Id == engine::kRightMouseButton) {
        Level->OnRightClick(event);
    }
}

void LevelClickHandler::OnDrag(const engine::Pointer& event) {
    if (!event.IsPrimary()) {
        return;
    }
    // The first pointer to drag claims the camera. After that, drags of other pointers are
    // dropped, and so are those made with exactly two touches down, as UpdateZoom then pans by
    // their midpoint.
    if (m_draggingPointerId == kInvalidPointerId) {
        m_draggingPointerId = event.Id;
    } else if (m_draggingPointerId != event.Id || engine::Input::Touches().size() == kFingersInAPinch) {
        return;
    }
    OnDragMoved(event);
}

void LevelClickHandler::OnDragMoved(const engine::Pointer& event) {
    // The HUD has the first say: if it takes the move, as for a placement, the camera does not
    // pan.
    if (!Level->OnDragMovedOverGameWorld(event)) {
        SetFingerMoveDelta(MapPointer::ToWorld(event.Position) - MapPointer::ToWorld(event.Position - event.Delta));
    }
}

void LevelClickHandler::OnEndDrag(const engine::Pointer& event) {
    if (event.IsPrimary()) {
        m_dragging = false;
        Level->ProcessDragEnded(event);
    }
}

void LevelClickHandler::OnScroll(const engine::Pointer& event) {
    // Subtracting makes a positive scroll a negative zoom factor, which zooms in.
    GameCamera::Instance->MouseWheelPos -= event.ScrollDelta.y;
    m_zoomCenter = event.Position;
}

float LevelClickHandler::GetClampedTimeDelta() {
    // The lower limit keeps SetFingerMoveDelta from dividing by zero, and the upper one keeps a
    // long frame from throwing a flick too far.
    return std::clamp(engine::Time::UnscaledDelta(), kShortestStep, kLongestStep);
}

void LevelClickHandler::SetFingerMoveDelta(engine::Vec3 delta) {
    m_dragDiffOnLastFingerMove = delta;
    // A step of 2 units in 0.02 seconds gives a velocity of 100 units per second.
    m_dragSmoothVelocity = delta / GetClampedTimeDelta();
    // Only the sign of each axis is used, by ApplyFalloffToDrag, to tell when a flick has turned
    // round.
    m_VelocitySign = m_dragSmoothVelocity;
}

engine::Vec3 LevelClickHandler::RetrieveAndResetDragDiffOnLastFingerMove() {
    // Reading also clears the step, so one finger move is not applied twice.
    return std::exchange(m_dragDiffOnLastFingerMove, engine::Vec3(0));
}

engine::Vec3 LevelClickHandler::DragFalloffVector() const {
    return m_dragging ? engine::Vec3(0) : m_dragSmoothVelocity * GetClampedTimeDelta();
}

void LevelClickHandler::ApplyFalloffToDrag() {
    if (glm::length(m_dragSmoothVelocity) <= kSlowestFlick) {
        StopFlick();
        return;
    }
    m_dragSmoothVelocity = engine::SmoothDamp(m_dragSmoothVelocity, engine::Vec3(0), m_currentDragSmoothVelocity,
                                              m_dragSmoothTime, engine::Time::UnscaledDelta());
    // An axis that has passed zero is stopped, or the flick would drift backwards. The z axis
    // needs no check, as ToWorld gives it 0 at both ends of a step.
    for (const int axis : {0, 1}) {
        if (m_dragSmoothVelocity[axis] * m_VelocitySign[axis] < 0) {
            m_dragSmoothVelocity[axis] = 0;
        }
    }
}

void LevelClickHandler::Update() {
    m_frameZoomFactor = 0;
    const auto touches = engine::Input::Touches();
    // Both touches must have been pressed on this layer, so a finger that began on a HUD button
    // does not take part in a pinch.
    if (touches.size() == kFingersInAPinch && activePresses.contains(touches[0]->Id) &&
        activePresses.contains(touches[1]->Id)) {
        UpdateZoom(*activePresses.at(touches[0]->Id), *activePresses.at(touches[1]->Id));
    } else {
        UpdateWheelZoom();
    }
}

void LevelClickHandler::UpdateZoom(const engine::Pointer& p0, const engine::Pointer& p1) {
    const engine::Vec2 before0 = p0.Position - p0.Delta;
    const engine::Vec2 before1 = p1.Position - p1.Delta;
    // Fingers going from 300 to 250 pixels apart give 50, which is above 0 and zooms out.
    const float closing = glm::distance(before0, before1) - glm::distance(p0.Position, p1.Position);
    m_zoomCenter = (p0.Position + p1.Position) / 2.0f;
    // Dividing by the DPI makes the zoom follow the distance on the glass: 50 pixels at speed 0.2
    // and 200 DPI give 0.05.
    m_frameZoomFactor = closing * PinchZoomSpeed / Main::Instance->DPI();
    SetFingerMoveDelta(MapPointer::ToWorld(m_zoomCenter) - MapPointer::ToWorld((before0 + before1) / 2.0f));
}

// A notch is spread over a few frames, or the view would jump.
void LevelClickHandler::UpdateWheelZoom() {
    float& notches = GameCamera::Instance->MouseWheelPos;
    // The share depends on the frame time, so the speed is much the same at any frame rate: a
    // frame of 0.02 seconds uses up about 30% of the remainder. Below 0.01 notches the share is 1,
    // which brings the remainder to exactly 0.
    const float share = std::abs(notches) < kLeastNotches ? 1 : 1 - std::exp(-kWheelRate * GetClampedTimeDelta());
    m_frameZoomFactor = notches * share * WheelZoomStep;
    notches -= notches * share;
}
