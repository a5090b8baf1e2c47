#pragma once

#include "engine/scene/Component.h"

/// Carries out a reload in its own turn, when nothing of the old game is on the call stack.
class ReloadGameUtil : public engine::Component {
public:
    bool SignalGameReload = false;

protected:
    void Update() override;
};
