#pragma once

#include "engine/scene/Component.h"

/// Gives the loading picture a shape of 16 by 9 that covers the screen's full height.
class PortraitModeLoadingImage : public engine::Component {
protected:
    /// Every frame, since a window can change its shape at any time.
    void Update() override;
    void OnStarted() override { Update(); }
};
