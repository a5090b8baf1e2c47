#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class GameButton;
class LogicMessageMatchmakingStatusUpdate;

/// Tells which match is being found, how many players it has so far, and how long the wait should be.
class MatchmakingPanel : public engine::Component {
public:
    engine::Handle<engine::Text> MatchmakingNumParticipantsFoundSoFar;
    engine::Handle<engine::Text> SecondsLeft;
    engine::Handle<engine::Text> LevelType;
    engine::Handle<engine::Text> LevelDescr;
    engine::Handle<GameButton> CancelMatchmakingButton;
    engine::Handle<engine::Node> Debug_FillWithBotsButton;

    void SetMatchmakingMessage(const LogicMessageMatchmakingStatusUpdate& m);

protected:
    void OnCreated() override;
    void Update() override;

private:
    float m_secondsLeft = 0;
};
