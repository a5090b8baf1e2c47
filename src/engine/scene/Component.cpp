/*
 * Hands a component's requests to the current scene, which runs its routines, removes it, or
 * reacts when it is switched on or off.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Both parameters are taken by value so that they live in the coroutine's frame across the wait.
Routine CallAfter(Wait wait, std::function<void()> callback) {
    co_await wait;
    callback();
}

} // namespace

size_t TypeIndexOf(const Component& component) {
    return component.GetComponentType().Index();
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again never reaches the scene, and during Building only the flag
    // changes.
    if (std::exchange(m_isEnabled, enabled) != enabled && m_stage != Stage::Building) {
        Scene::Current().Reconcile(*this);
    }
}

void Component::RemoveFromNode() {
    Scene::Current().m_doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Scene::Current().Launch(*this, std::move(routine), true);
}

RoutineHandle Component::After(Wait wait, std::function<void()> callback) {
    return Scene::Current().Launch(*this, CallAfter(wait, std::move(callback)), false);
}

void Component::StopAllRoutines() {
    Scene::Current().StopRoutines(*this, false);
}

} // namespace engine
