#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine

class LogicModuleData;

/// The local player's blueprints of a module against those that its next level needs. It hides itself when there is no
/// next level, or the module is undiscovered.
class BlueprintsBar : public engine::Component {
public:
    engine::Handle<engine::Image> BlueprintProgress;
    engine::Handle<engine::Text> CurrentBlueprints;
    engine::Handle<engine::Text> TargetBlueprints;
    /// Its node is shown while there are enough.
    engine::Handle<engine::Animator> CanUpgradeAnimator;

    /// `diff` blueprints are left out of the count.
    void SetBarInfo(const LogicModuleData& md, int32_t diff = 0);
};
