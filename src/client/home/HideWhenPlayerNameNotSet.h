#pragma once

#include "engine/scene/Component.h"

/// Hides its node if it is made before the player has chosen a name.
class HideWhenPlayerNameNotSet : public engine::Component {
protected:
    void OnCreated() override;
};
