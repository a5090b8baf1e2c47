#pragma once

class SFXManager;

/// Plays one of the interface's sounds, unless there is no sound manager at the moment.
void PlayUISound(void (SFXManager::*sound)());
