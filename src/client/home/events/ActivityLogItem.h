#pragma once

#include <cstdint>

#include "Logic/player/activity/LogicMatchResult.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class GameButton;

/// One match of the activity log, whose replay can be watched or shared. The time since it was played goes on while
/// the log is open.
class ActivityLogItem : public engine::Component {
public:
    LogicMatchResult Item;
    engine::Handle<engine::Text> TimeAgo;
    engine::Handle<engine::Text> Standing;
    engine::Handle<GameButton> ViewReplayButton;

    void SetItem(const LogicMatchResult& result);
    void OnViewReplayClicked();
    void OnShareReplayClicked();

protected:
    void Update() override { ShowTimeAgo(); }

private:
    void ShowTimeAgo();

    int32_t m_shownSeconds = -1;
};
