/*
 * Checks a flag on each update and, once it is set, clears it, destroys the game and reloads the
 * first scene.
 */
#include "client/shell/ReloadGameUtil.h"

#include <utility>

#include "client/shell/Game.h"
#include "client/shell/loading/SplashScreen.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ReloadGameUtil);

void ReloadGameUtil::Update() {
    if (std::exchange(SignalGameReload, false)) {
        Game::DestroyInstance();
        SplashScreen::s_splashScreenLoaded = false;
        engine::Scene::Current().ReloadFirst();
    }
}
