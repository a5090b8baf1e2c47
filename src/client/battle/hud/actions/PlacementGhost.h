#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

/// Shows what would happen where the player is pointing. This node is the part on the screen, a label at the pointer;
/// each kind of ghost keeps a part on the map as well.
class PlacementGhost : public engine::Component {
public:
    engine::Handle<engine::Text> Name;
    /// May be left out. It is disabled until a placement.
    engine::Handle<engine::Animator> OnPlacementAnim;

    void ShowAt(engine::Vec2 screen);
    void CancelPlacementAnimation();

protected:
    /// The label then hides itself after a while.
    void PlayPlacementAnimation();
    void Update() override;

private:
    float m_placementTimer = 0;
};
