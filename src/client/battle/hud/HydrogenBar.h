#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

/// The own ship's hydrogen, in blocks of ten: those that are full, the one that is filling, and the part that the
/// module in hand would take.
class HydrogenBar : public engine::Component {
public:
    /// The three lie side by side in a parent that stands for the whole capacity.
    engine::Handle<engine::Node> HydroFillTransform_Ready;
    engine::Handle<engine::Node> HydroFillTransform_NotReady;
    engine::Handle<engine::Node> CurrentSelectedModuleHydroCostTransform;
    engine::Handle<engine::Text> HydroText;
    /// Each plays when that many blocks have become full.
    std::vector<engine::Handle<engine::Animator>> HydroBarSeparators;
    engine::Handle<engine::Animator> HydroOverflowAnimator;

    /// Pending hydrogen is taken off only when the store covers all of it.
    static float Available(int32_t storedFP, int32_t pending);

    float HydroBarMaxLength() const { return HydroFillTransform_Ready->Parent()->Width(); }
    void Show(float available, int32_t capacityFP, int32_t cost);

private:
    float m_oldHydro = 0;
    bool m_hydroFull = false;
};
