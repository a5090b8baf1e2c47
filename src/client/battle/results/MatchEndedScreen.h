#pragma once

#include "engine/scene/Component.h"

class ClientLevel;
class Fader;

/// What the two end screens share: the level that has ended, and the way home from it.
class MatchEndedScreen : public engine::Component {
public:
    /// Fades the level out and then opens the home screen.
    static void GoHome(ClientLevel* level, Fader& levelFader);
    static void PlayFanfare(bool isWon);

    void OnGoHomeClicked();

protected:
    engine::Handle<ClientLevel> m_level;
    engine::Handle<Fader> LevelFader;
};
