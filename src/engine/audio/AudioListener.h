#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The ears: positional sounds are heard from the node of the listener that was enabled last.
class AudioListener : public Component {
public:
    /// In the world; the origin while there is no listener.
    static Vec3 Position();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace engine
