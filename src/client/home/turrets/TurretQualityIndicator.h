#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// A row of pips that tells a turret's quality.
class TurretQualityIndicator : public engine::Component {
public:
    std::vector<engine::Handle<engine::Node>> QualityIndicators;

    /// Qualities count from 0, which shows one pip.
    void SetQuality(int quality);
};
