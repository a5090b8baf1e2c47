/*
 * Provides the shared exit from a finished match: fade, clean up the level, then go to the home
 * screen.
 */
#include "client/battle/results/MatchEndedScreen.h"

#include "client/battle/view/ClientLevel.h"
#include "client/shell/Game.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/audio/SFXManager.h"
#include "client/ui/Fader.h"
#include "engine/Prelude.h"
#include "engine/audio/Sound.h"

ENGINE_COMPONENT(MatchEndedScreen, OnGoHomeClicked);

void MatchEndedScreen::GoHome(ClientLevel* level, Fader& levelFader) {
    constexpr float kFadeSpeed = 2;
    levelFader.FadeSpeed = kFadeSpeed;
    // The cleanup waits for the fade. A handle is captured because the view may be gone by then;
    // the transition home happens either way.
    levelFader.StartFadeOut([view = engine::Handle<ClientLevel>(level)] {
        if (view) {
            view->CleanupLevelAssets();
        }
        Game::Instance->StartTransitioningToHomeUI();
    });
}

void MatchEndedScreen::PlayFanfare(bool isWon) {
    Sfx().PlaySFX(engine::Sound::Find(isWon ? "ui/victory" : "ui/defeat"));
}

void MatchEndedScreen::OnGoHomeClicked() {
    GoHome(m_level, *LevelFader);
}
