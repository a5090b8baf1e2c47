#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Signal.h"

namespace engine {

/// The base of what the player operates. While enabled, its whole rectangle takes pointers, with or without a picture.
class Control : public Component {
public:
    static constexpr bool kIsElement = true;

    /// When false it still stops pointers, but does nothing with them.
    bool Interactable = true;

protected:
    bool Accepts(const Pointer& pointer) const { return Interactable && pointer.IsPrimary(); }
};

} // namespace engine
