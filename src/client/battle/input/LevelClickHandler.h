#pragma once

#include <cstdint>
#include <map>

#include "engine/input/Pointer.h"

class LevelUI;

/// The invisible layer under the HUD on which every touch of the game world lands. Taps and placements go to the HUD.
/// The rest is panning, flicking and zooming, which the camera collects once a frame.
class LevelClickHandler : public engine::Component,
                          public engine::ClickHandler,
                          public engine::PressHandler,
                          public engine::DragHandler,
                          public engine::ScrollHandler {
public:
    static constexpr int32_t kInvalidPointerId = -2147483647;

    static inline engine::Handle<LevelClickHandler> Instance;

    engine::Handle<LevelUI> Level;
    float PinchZoomSpeed = 0.2f;
    /// What one notch of the wheel counts as in a pinch.
    float WheelZoomStep = 0.035f;

    /// This frame's pinch or turn of the wheel; above 0 zooms out.
    float FrameZoomDelta() const { return m_frameZoomFactor; }
    /// The screen point that stays in place while zooming.
    engine::Vec2 ZoomCenter() const { return m_zoomCenter; }
    engine::Vec3 RetrieveAndResetDragDiffOnLastFingerMove();
    /// How far a flick carries in this frame.
    engine::Vec3 DragFalloffVector() const;
    void ApplyFalloffToDrag();
    void StopFlick() { m_dragSmoothVelocity = engine::Vec3(0); }

    void OnPointerClick(const engine::Pointer& event) override;
    void OnPointerDown(const engine::Pointer& event) override;
    void OnPointerUp(const engine::Pointer& event) override;
    void OnDrag(const engine::Pointer& event) override;
    void OnEndDrag(const engine::Pointer& event) override;
    void OnScroll(const engine::Pointer& event) override;

protected:
    void OnCreated() override { Instance = this; }
    void Update() override;
    /// Ahead of the camera, which reads this frame's zoom.
    int UpdateOrder() const override { return -50; }

private:
    static float GetClampedTimeDelta();

    void OnDragMoved(const engine::Pointer& event);
    void SetFingerMoveDelta(engine::Vec3 delta);
    void UpdateZoom(const engine::Pointer& p0, const engine::Pointer& p1);
    void UpdateWheelZoom();

    /// The pointer that may still end as a tap, and the one that drags the camera.
    int32_t m_clickPointerId = kInvalidPointerId;
    int32_t m_draggingPointerId = kInvalidPointerId;
    std::map<int32_t, const engine::Pointer*> activePresses;

    float m_frameZoomFactor = 0;
    engine::Vec2 m_zoomCenter{0};

    /// Set by a press and cleared only by the end of a drag, so that a tap stops a flick for good.
    bool m_dragging = false;
    engine::Vec3 m_dragDiffOnLastFingerMove{0};
    engine::Vec3 m_dragSmoothVelocity{0};
    engine::Vec3 m_currentDragSmoothVelocity{0};
    engine::Vec3 m_VelocitySign{0};
    float m_dragSmoothTime = 0.2f;
};
