/*
 * Small conversions from simulation values to engine values, with the empty cases settled here so
 * that callers need not check.
 */
#include "client/battle/view/ViewUtils.h"

#include "Logic/math/LogicMath.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/audio/SFXManager.h"
#include "engine/audio/Sound.h"
#include "engine/math/Smoothing.h"
#include "engine/render/world/Sprite.h"

engine::Vec2 ToWorld(LogicVector2 position) {
    return ShellUtils::logicVector2ToShellVector3(position);
}

// The angle is in fixed-point degrees: 90 * kOneFP gives 90.
float ToDegrees(int32_t angleFP) {
    return Ratio(angleFP, LogicMath::kOneFP);
}

float Ratio(int32_t part, int32_t whole) {
    return whole != 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

void SetRingFill(engine::Sprite* ring, float fill) {
    // The texture offsets of an empty and of a full ring.
    constexpr float min_fill = 0.05f;
    constexpr float max_fill = -0.96f;
    if (ring) {
        ring->FillOffsets = {min_fill, max_fill};
        // The fill is turned into a shift of the texture, which runs from positive to negative:
        // half full gives 0.05 - 1.01 * 0.5 = -0.455.
        ring->TextureOffset = {engine::Lerp(min_fill, max_fill, fill), 0};
    }
}

const engine::Sound* LoadSfx(const std::string& name) {
    return name.empty() ? nullptr : engine::Sound::Find("sfx/" + name);
}

void PlaySfxAt(const engine::Sound* sound, const engine::Node& place, float volume) {
    Sfx().Play3DSFX(sound, nullptr, place.WorldPosition(), volume);
}
