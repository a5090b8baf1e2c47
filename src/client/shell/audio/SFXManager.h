#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class Sound;
} // namespace engine

class GameCamera;

/// Plays the interface's sounds on one shared source, and those of a battle on positional sources from a pool.
class SFXManager : public engine::Component {
public:
    using Clip = const engine::Sound*;

    /// The distances within which a sound comes first and beyond which it comes last, at the nearest and the farthest
    /// zoom.
    static constexpr std::array<float, 2> MIN_PRIORITY_DIST = {0.5f, 8};
    static constexpr std::array<float, 2> MAX_PRIORITY_DIST = {6, 64};

    bool SFXEnabled = true;
    /// Its distance settings are the model for the positional sources.
    engine::Handle<engine::AudioSource> UISFX;
    float MasterVolume = 1;
    /// Scales positional sounds only.
    float Global3DVolume = 1;

    Clip UI_DialogOpenedSFX = nullptr;
    Clip UI_DialogClosedSFX = nullptr;
    Clip OnErrorSfx = nullptr;
    Clip UI_HomeUINavbarTabClicked = nullptr;
    Clip UI_ButtonClick = nullptr;
    Clip UI_ChatMessageReceived = nullptr;
    Clip UI_CreditsGained = nullptr;
    Clip UI_CrystalsGained = nullptr;
    Clip UI_LevelUp = nullptr;
    Clip UI_TabClickSFX = nullptr;
    Clip UI_PopupOpen = nullptr;
    Clip UI_PopupClose = nullptr;
    Clip UI_InfoMessage = nullptr;
    Clip UI_BlueprintsGained = nullptr;
    Clip UI_TurretPopupOpen = nullptr;
    Clip UI_TurretPopupClose = nullptr;
    Clip UI_ToggleClicked = nullptr;

    /// Here and below, a null clip is silence.
    void PlaySFX(Clip clip);

    void OnDialogOpened() { PlaySFX(UI_DialogOpenedSFX); }
    void OnDialogClosed() { PlaySFX(UI_DialogClosedSFX); }
    void OnError() { PlaySFX(OnErrorSfx); }
    void OnNavbarTabClicked() { PlaySFX(UI_HomeUINavbarTabClicked); }
    void OnButtonClicked() { PlaySFX(UI_ButtonClick); }
    void OnChatMessageReceived() { PlaySFX(UI_ChatMessageReceived); }
    void OnCreditsGained() { PlaySFX(UI_CreditsGained); }
    void OnCrystalsGained() { PlaySFX(UI_CrystalsGained); }
    void OnLevelUp() { PlaySFX(UI_LevelUp); }
    void OnTabClicked() { PlaySFX(UI_TabClickSFX); }
    void OnPopupOpen() { PlaySFX(UI_PopupOpen); }
    void OnPopupClose() { PlaySFX(UI_PopupClose); }
    void OnInfoMessage() { PlaySFX(UI_InfoMessage); }
    void OnBlueprintsGained() { PlaySFX(UI_BlueprintsGained); }
    void OnTurretPopupOpen() { PlaySFX(UI_TurretPopupOpen); }
    void OnTurretPopupClose() { PlaySFX(UI_TurretPopupClose); }
    void OnToggleClicked() { PlaySFX(UI_ToggleClicked); }

    /// Plays at the position if there is one; else on the source, which may be null.
    void Play3DSFX(Clip clip, engine::AudioSource* source, std::optional<engine::Vec3> position,
                   float instanceVolume = 1);
    void PlayLooping(Clip clip, engine::AudioSource* source);
    void Play3DSound(Clip clip, engine::Vec3 position, float instanceVolume);
    void Return3DSound(engine::AudioSource& source);

    /// From 0, the most important, to 255.
    static int CalculateSfxPriority(engine::Vec2 position, const GameCamera& camera);
    static int CalculateSfxPriority(float distance, float normalizedZoomFactor);

private:
    engine::AudioSource& Take3DSound();

    std::vector<engine::Handle<engine::AudioSource>> Cached3DSounds;
};
