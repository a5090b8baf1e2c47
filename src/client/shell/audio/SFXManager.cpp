/*
 * Plays interface sounds through one shared source, and sounds with a position through pooled
 * sources of their own. A positioned sound takes an idle source or creates one, and a helper
 * component on the same node gives it back when the clip ends. New sounds are dropped while
 * effects are switched off or when there is no clip.
 */
#include "client/shell/audio/SFXManager.h"

#include <algorithm>

#include "client/battle/camera/GameCamera.h"
#include "client/home/HomeUI.h"
#include "client/shell/audio/ReturnSoundWhenDonePlaying.h"
#include "engine/Prelude.h"
#include "engine/audio/AudioSource.h"

ENGINE_COMPONENT(SFXManager, UISFX, MasterVolume, UI_DialogOpenedSFX, UI_DialogClosedSFX, OnErrorSfx,
                 UI_HomeUINavbarTabClicked, UI_ButtonClick, UI_ChatMessageReceived, UI_CreditsGained, UI_CrystalsGained,
                 UI_LevelUp, UI_TabClickSFX, UI_PopupOpen, UI_PopupClose, UI_InfoMessage, UI_BlueprintsGained,
                 UI_TurretPopupOpen, UI_TurretPopupClose, UI_ToggleClicked);
ENGINE_COMPONENT(ReturnSoundWhenDonePlaying);

void SFXManager::PlaySFX(Clip clip) {
    if (SFXEnabled && clip) {
        UISFX->PlayOneShot(clip, MasterVolume);
    }
}

void SFXManager::Play3DSFX(Clip clip, engine::AudioSource* source, std::optional<engine::Vec3> position,
                           float instanceVolume) {
    if (!SFXEnabled || !clip) {
        return;
    }
    // A position takes precedence over a source passed with it.
    if (position) {
        Play3DSound(clip, *position, instanceVolume);
        return;
    }
    // While the home screen exists, the given source is passed over in favour of the interface's
    // own.
    engine::AudioSource& player = source && !HomeUI::Instance ? *source : *UISFX;
    player.Loop = false;
    player.PlayOneShot(clip, MasterVolume);
}

void SFXManager::PlayLooping(Clip clip, engine::AudioSource* source) {
    if (SFXEnabled && clip && source) {
        source->Clip = clip;
        source->Loop = true;
        source->Play();
    }
}

void SFXManager::Play3DSound(Clip clip, engine::Vec3 position, float instanceVolume) {
    engine::AudioSource& source = Take3DSound();
    source.GetNode().SetWorldPosition(engine::Vec3(position.x, position.y, 0));
    // The interface source serves as the template for how positioned sounds fade with distance.
    source.MinDistance = UISFX->MinDistance;
    source.MaxDistance = UISFX->MaxDistance;
    source.Rolloff = UISFX->Rolloff;
    source.Clip = clip;
    source.Loop = false;
    source.Volume = MasterVolume * Global3DVolume * instanceVolume;
    if (GameCamera::Instance) {
        source.Priority = CalculateSfxPriority(position, *GameCamera::Instance);
    }
    source.Play();
}

engine::AudioSource& SFXManager::Take3DSound() {
    if (!Cached3DSounds.empty()) {
        engine::AudioSource& idle = *Cached3DSounds.back();
        Cached3DSounds.pop_back();
        idle.SetActive(true);
        return idle;
    }
    // The node is made a child of the manager because the helper looks for the manager among its
    // parents when it returns the source.
    engine::Node& node = engine::Node::Create("3d sound", &GetNode());
    auto& source = node.Add<engine::AudioSource>();
    source.SpatialBlend = 1;
    node.Add<ReturnSoundWhenDonePlaying>();
    return source;
}

void SFXManager::Return3DSound(engine::AudioSource& source) {
    source.Stop();
    // Switched off while idle; Take3DSound switches it on again before handing it out.
    source.SetActive(false);
    source.Clip = nullptr;
    Cached3DSounds.emplace_back(source);
}

int SFXManager::CalculateSfxPriority(engine::Vec2 position, const GameCamera& camera) {
    return CalculateSfxPriority(glm::distance(position, camera.GetCameraPosition()), camera.NormalizedZoomFactor());
}

// Maps distance to a priority from 0, the most important, to 255, with limits that shift with the
// zoom. If they come to 10 and 30, a distance of 20 gives 10 * 255 / 20 = 127.5, cut to 127. The
// two limits must differ at every zoom, as their difference is the divisor.
int SFXManager::CalculateSfxPriority(float distance, float normalizedZoomFactor) {
    constexpr float kLeastImportant = 255;
    const float near = engine::Lerp(MIN_PRIORITY_DIST[0], MIN_PRIORITY_DIST[1], normalizedZoomFactor);
    const float far = engine::Lerp(MAX_PRIORITY_DIST[0], MAX_PRIORITY_DIST[1], normalizedZoomFactor);
    return static_cast<int>((std::clamp(distance, near, far) - near) * kLeastImportant / (far - near));
}
