#pragma once

#include "Logic/player/activity/LogicMatchResult.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class GameButton;

/// One match of the activity log, whose replay can be watched or shared.
class ActivityLogItem : public engine::Component {
public:
    LogicMatchResult Item;
    engine::Handle<engine::Text> TimeAgo;
    engine::Handle<engine::Text> Standing;
    engine::Handle<GameButton> ViewReplayButton;

    void SetItem(const LogicMatchResult& result);
    void OnViewReplayClicked();
    void OnShareReplayClicked();
};
