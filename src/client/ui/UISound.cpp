/*
 * Calls the given member function on the game's SFX, and quietly does nothing while either is
 * null.
 */
#include "client/ui/UISound.h"

#include "client/shell/Game.h"
#include "client/shell/audio/SFXManager.h"

void PlayUISound(void (SFXManager::*sound)()) {
    if (Game::Instance && Game::Instance->SFX) {
        (*Game::Instance->SFX.*sound)();
    }
}
