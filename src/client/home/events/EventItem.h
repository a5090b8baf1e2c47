#pragma once

#include <cstdint>
#include <optional>

#include "Logic/player/activity/LogicLiveEvent.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// A live event with the time until it starts, or until it ends if it had started when it was set.
class EventItem : public engine::Component {
public:
    engine::Handle<engine::Text> EventName;
    engine::Handle<engine::Text> EventDescription;
    engine::Handle<engine::Text> StartTimer;
    engine::Handle<engine::Text> EndsInTimer;
    engine::Handle<engine::Text> EventType;
    engine::Handle<engine::Text> Wins;
    engine::Handle<engine::Text> Losses;
    engine::Handle<engine::Node> UpcomingEventArea;
    engine::Handle<engine::Node> ActiveEventArea;

    void SetEvent(const LogicLiveEvent& event);
    /// Events cannot be entered from their tile.
    void OnEventCombatPressed() {}

protected:
    void Update() override;

private:
    /// Returns the seconds that it shows.
    int32_t RefreshTimer();

    std::optional<LogicLiveEvent> m_event;
    float m_updateTimer = 0;
};
