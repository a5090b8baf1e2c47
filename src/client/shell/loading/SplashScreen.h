#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Graphic;
class Image;
} // namespace engine

class Fader;

/// Covers the client until the player has arrived, then asks for the home screen and fades away.
class SplashScreen : public engine::Component {
public:
    static constexpr const char* kScene = "scenes/Splash";

    static inline engine::Handle<SplashScreen> Instance;
    /// Whether the splash scene, which lies behind this screen, is loaded.
    static inline bool s_splashScreenLoaded = false;

    engine::Handle<engine::Image> LoadingFillBar;
    std::vector<engine::Handle<engine::Graphic>> AdditionalUIElements;
    std::vector<float> AdditionalUIElementMaxAlpha;
    engine::Handle<Fader> Fader_;
    engine::Handle<engine::Node> Logo;
    float InitialProgressAmount = 0.05f;
    float LoadPlayerProgressAmount = 0.4f;

    bool StartedFadingOut = false;

    static void SetSplashScreenLoaded(bool loaded);

protected:
    void OnStarted() override;
    void Update() override;
    void OnDestroyed() override;

private:
    void PlaceLogoForPortrait();
    void UpdateProgress();
    void SetUIAlpha(float alpha);
    engine::Routine Hide();

    float m_hideBackgroundAlpha = 1;
    float m_progressValue = 0;
    float m_progressVelocity = 0;
    bool m_hiding = false;
};
