#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class LogicLevelParticipant;
class PlayerBadge;

/// One row of the unfolded list of participants. A tap on it takes the camera to their ship.
class LevelParticipantInfo : public engine::Component {
public:
    engine::Handle<engine::Text> PlayerName;
    engine::Handle<engine::Node> PlayerDeadIndicator;
    engine::Handle<engine::Text> FinalStanding;
    engine::Handle<::PlayerBadge> PlayerBadge;
    /// Belongs to the level, which the HUD keeps alive.
    const LogicLevelParticipant* Info = nullptr;

    void SetInfo(const LogicLevelParticipant& participant);
    void OnButtonClicked();
};
