/*
 * Shows the loading screen until a player is there and no level is about to load, then fades it
 * out. Update moves the bar and raises the alpha of the extra elements. Once its conditions hold,
 * it requests the home screen if no level is running and starts Hide, which ends by destroying the
 * node. The backdrop is a scene of its own, loaded in OnStarted and unloaded in OnDestroyed.
 */
#include "client/shell/loading/SplashScreen.h"

#include <algorithm>
#include <utility>

#include "client/shell/Game.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/Fader.h"
#include "client/ui/GameUI.h"
#include "client_lib/ClientApplication.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(SplashScreen, LoadingFillBar, AdditionalUIElements, AdditionalUIElementMaxAlpha, Fader_, Logo,
                 InitialProgressAmount, LoadPlayerProgressAmount);

namespace {

constexpr float kPortraitLogoHeightAboveEdge = 200;
constexpr float kAlphaPerSecond = 200;
constexpr float kLongestAlphaStep = 0.1f;
/// The bar creeps while there is hardly anything to show, and darts ahead once there is.
constexpr float kLastCreepingTarget = 0.1f;
constexpr float kCreepSeconds = 2;
constexpr float kDartSeconds = 0.1f;
/// Lets the home screen build itself unseen.
constexpr int kFramesBeforeFadeOut = 5;

} // namespace

void SplashScreen::SetSplashScreenLoaded(bool loaded) {
    // A repeated call with the same value does nothing, so the scene is neither loaded nor
    // unloaded twice.
    if (std::exchange(s_splashScreenLoaded, loaded) == loaded) {
        return;
    }
    if (loaded) {
        engine::Scene::Current().LoadAdditive(kScene);
    } else {
        engine::Scene::Current().Unload(kScene);
    }
}

void SplashScreen::OnStarted() {
    Instance = this;
    // The exchange applies the old alpha once and leaves 0 behind, from which Update counts up.
    SetUIAlpha(std::exchange(m_hideBackgroundAlpha, 0.0f));
    SetSplashScreenLoaded(true);
    if (!engine::Screen::IsLandscape()) {
        PlaceLogoForPortrait();
    }
}

void SplashScreen::PlaceLogoForPortrait() {
    Logo->SetAnchor({0.5f, 0});
    Logo->SetPivot({0.5f, 0});
    Logo->SetAnchoredPosition({0, kPortraitLogoHeightAboveEdge});
}

void SplashScreen::Update() {
    if (!Game::Instance) {
        return;
    }
    UpdateProgress();
    if (m_hiding) {
        return;
    }
    // Unscaled time keeps this going even if the game's time is stopped.
    const float step = kAlphaPerSecond * std::min(engine::Time::UnscaledDelta(), kLongestAlphaStep);
    m_hideBackgroundAlpha = std::min(m_hideBackgroundAlpha + step, 1.0f);
    SetUIAlpha(m_hideBackgroundAlpha);

    if (m_hideBackgroundAlpha >= 1 && HasLocalPlayer() && !ClientApplication::Instance->LevelLoadImminent) {
        // Set first, so that Hide is started once. From then on Update only moves the bar.
        m_hiding = true;
        if (!Game::CurrentLevel()) {
            GameUI::Instance->LoadHomeUI();
        }
        StartRoutine(Hide());
    }
}

void SplashScreen::UpdateProgress() {
    const float target = InitialProgressAmount + (HasLocalPlayer() ? LoadPlayerProgressAmount : 0);
    // With amounts of 0.05 and 0.9, say, the target is 0.05 without a player and is approached
    // over 2 seconds. With one it becomes 0.95 and is approached over 0.1 seconds.
    const float smoothTime = target <= kLastCreepingTarget ? kCreepSeconds : kDartSeconds;
    m_progressValue = engine::Glide(m_progressValue, target, m_progressVelocity, smoothTime);
    LoadingFillBar->FillAmount = m_progressValue;
}

void SplashScreen::SetUIAlpha(float alpha) {
    for (size_t i = 0; i < AdditionalUIElements.size(); ++i) {
        // Empty slots are skipped, but each element present needs a maximum alpha at the same
        // index, or at() throws.
        if (engine::Graphic* element = AdditionalUIElements[i]) {
            element->SetActive(alpha > 0);
            element->SetAlpha(AdditionalUIElementMaxAlpha.at(i) * alpha);
        }
    }
}

engine::Routine SplashScreen::Hide() {
    co_await engine::Frames(kFramesBeforeFadeOut);
    StartedFadingOut = true;
    const auto backdrop = engine::Scene::Current().LoadAdditive(kScene)->Get<engine::CanvasGroup>();
    Fader_->AlphaChangedCallback = [backdrop](float alpha) { backdrop->Alpha = alpha; };
    Fader_->StartFadeOut(Bind([this] { DestroyNode(); }));
}

void SplashScreen::OnDestroyed() {
    // Here rather than after the fade, because a level that loads sweeps this screen away without one.
    SetSplashScreenLoaded(false);
}
