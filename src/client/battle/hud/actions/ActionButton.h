#pragma once

#include "engine/input/Pointer.h"

namespace engine {
class CanvasGroup;
}

class LevelUI;

/// A button of the own ship's bar. It rises when it is selected, and can be dragged out onto the map, where it floats
/// above the finger so as not to hide the spot.
class ActionButton : public engine::Component, public engine::DragHandler {
public:
    static constexpr float y_max = 50;

    /// The part that rises and follows a drag.
    engine::Handle<engine::Node> DragRoot;
    engine::Handle<engine::CanvasGroup> FadeGroup;

    bool IsSelected() const { return m_selected; }
    bool IsDragging() const { return m_dragging; }
    /// From 0, over the map, to 1, back on the finger at the bottom of the bar.
    void SetModuleImageOffsetFactor(float value) { m_moduleImageOffsetFactor = value; }

protected:
    void UpdateRise(bool isRaised);
    void PlaceDragRoot(float restingAlpha);
    /// Starts the drag, if this is its first step.
    void FollowPointer(const engine::Pointer& event);
    void StopDragging();

    engine::Handle<LevelUI> m_levelUI;
    bool m_selected = false;
    /// The rest of this drag is ignored.
    bool m_dragCancelled = false;

private:
    bool m_dragging = false;
    engine::Vec2 m_dragPosLocalSpace{0};
    float m_moduleImageOffsetFactor = 1;
    float m_yPos = 0;
    float m_moveSpeed = 0;
};
