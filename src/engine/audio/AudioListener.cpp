/*
 * Enabled listeners are kept in the order they were enabled, so disabling the last one hands the
 * hearing back to the one enabled before it.
 */
#include "engine/audio/AudioListener.h"

#include <vector>

#include "engine/scene/Fields.h"

namespace engine {
namespace {

std::vector<const AudioListener*> enabledListeners;

} // namespace

ENGINE_COMPONENT(AudioListener);

Vec3 AudioListener::Position() {
    return enabledListeners.empty() ? Vec3(0) : enabledListeners.back()->GetNode().WorldPosition();
}

void AudioListener::OnEnabled() {
    enabledListeners.push_back(this);
}

void AudioListener::OnDisabled() {
    std::erase(enabledListeners, this);
}

} // namespace engine
