#pragma once

#include "engine/scene/Routine.h"

namespace engine {

class Component;

/// The scene's record of a started routine. Stopping only marks it, because its code may be running at that moment.
struct RunningRoutine : Object {
    RunningRoutine(Component& owner, Routine routine, bool needsActiveNode)
        : owner(owner), routine(std::move(routine)), needsActiveNode(needsActiveNode) {}

    void Advance();

    Component& owner;
    Routine routine;
    bool needsActiveNode;
    bool isStopped = false;
};

} // namespace engine
