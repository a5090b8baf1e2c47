#pragma once

// What the views of a level keep needing to turn the simulation's values into the engine's.

#include <cstdint>
#include <string>

#include "Logic/math/LogicVector2.h"
#include "engine/scene/Component.h"

namespace engine {
class Sound;
class Sprite;
} // namespace engine

engine::Vec2 ToWorld(LogicVector2 position);
float ToDegrees(int32_t angleFP);
/// 0 when the whole is 0.
float Ratio(int32_t part, int32_t whole);

/// Shows or hides a node, or a component's node, that a template may leave out.
template <class T>
void SetShown(const engine::Handle<T>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

/// Fills a timer or capture ring, which may be null, from 0 to 1.
void SetRingFill(engine::Sprite* ring, float fill);

/// A sound that a table names; null for an empty name.
const engine::Sound* LoadSfx(const std::string& name);
/// A null sound is silence.
void PlaySfxAt(const engine::Sound* sound, const engine::Node& place, float volume = 1);
