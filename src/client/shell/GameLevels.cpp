// The ways between the home screen and a level.

#include <utility>

#include "client/battle/view/ClientLevel.h"
#include "client/home/HomeUI.h"
#include "client/home/combat/PageCombat.h"
#include "client/shell/Game.h"
#include "client/tools/debug/DebugMenu.h"
#include "client/ui/Fader.h"
#include "client/ui/GameUI.h"
#include "client_lib/ClientApplication.h"
#include "client_lib/OfflineHost.h"

namespace {

void ResetDebugMenu() {
    if (DebugMenu::Instance) {
        DebugMenu::Instance->Reset();
    }
}

} // namespace

// The level is taken by reference but held as a shared pointer before any fade begins, which keeps
// it alive until the fade ends.
void Game::StartLoadingLevel(ClientLevel& lvl) {
    ResetDebugMenu();
    // Asking again for the level already held must not unload it just before it is loaded.
    if (m_clientLevel.get() != &lvl) {
        UnloadLevel();
    }
    m_clientLevel = lvl.Share();
    if (!HomeUI::Instance) {
        _LoadLevelNow(lvl);
        return;
    }
    HomeUI::Instance->CombatPage->OnLevelTransitionStarted();
    // The callback reads the member rather than the argument, because another call during the fade
    // may have put a different level there, or UnloadLevel may have emptied it.
    HomeUI::Instance->FadeInstance->StartFadeOut(Bind([this] {
        // The level may have been given up during the fade.
        if (m_clientLevel) {
            m_ui->UnloadHomeUI();
            _LoadLevelNow(*m_clientLevel);
        }
    }));
}

void Game::_LoadLevelNow(ClientLevel& lvl) {
    ResetDebugMenu();
    if (!m_paused) {
        ClientApplication::SetKeepAlive(true);
    }
    for (size_t layer = 0; layer < kNumUILayers; ++layer) {
        m_ui->GetUILayer(static_cast<UILayerType>(layer)).OnLevelTransition();
    }
    lvl.LoadLevel();
}

void Game::StartTransitioningToHomeUI() {
    UnloadLevel();
    m_game->CurrentReplay.reset();
    m_game->SetLoadedLevel(nullptr);
    // An offline host decides for itself what follows a level, so neither the fade nor the loading
    // of the home screen is started here.
    if (OfflineHost::Instance) {
        OfflineHost::Instance->OnLevelLeft();
    } else if (HomeUI::Instance && !HomeUI::Instance->GetNode().IsDoomed()) {
        // A replay can fail while the home screen is still fading out for it.
        HomeUI::Instance->FadeInstance->StartFadeIn();
    } else {
        m_ui->LoadHomeUI();
    }
    ResetDebugMenu();
}

void Game::UnloadLevel() {
    // The member is emptied before Unload runs, so code reached from there finds no current level,
    // while the local pointer keeps the object alive until Unload returns.
    if (const std::shared_ptr<ClientLevel> shown = std::exchange(m_clientLevel, nullptr)) {
        shown->Unload();
    }
}
