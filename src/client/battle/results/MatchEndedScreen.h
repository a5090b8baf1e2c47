#pragma once

#include "engine/scene/Component.h"

class ClientLevel;
class Fader;

/// What the two end screens share: the level that has ended, and the way home from it.
class MatchEndedScreen : public engine::Component {
public:
    /// Fades the level out and then opens the home screen. The fader must belong to the level's HUD.
    static void GoHome(ClientLevel* level, Fader& levelFader);

    void OnGoHomeClicked();

protected:
    /// The HUD that holds this screen keeps it alive.
    ClientLevel* m_level = nullptr;
    engine::Handle<Fader> LevelFader;
};
