/*
 * Shows one event and counts down to its start or its end. SetEvent chooses the active or the
 * upcoming area, and RefreshTimer reads that choice back from the area itself, so the areas must
 * be set before the timer is refreshed. Update repeats the refresh at an interval that depends on
 * the time left.
 */
#include "client/home/events/EventItem.h"

#include <algorithm>

#include "Logic/data/meta/LogicEventData.h"
#include "Logic/math/LogicTime.h"
#include "client/shell/Shortcuts.h"
#include "client_lib/ClientUtils.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(EventItem, EventName, EventDescription, StartTimer, EndsInTimer, EventType, Wins, Losses,
                 UpcomingEventArea, ActiveEventArea, OnEventCombatPressed);

namespace {

constexpr int32_t kCountdownSeconds = 60;
constexpr float kCountdownRefreshSeconds = 1;
constexpr float kIdleRefreshSeconds = 30;

} // namespace

void EventItem::SetEvent(const LogicLiveEvent& event) {
    m_event = event;
    const bool hasStarted = LogicTime::GetSecondsUntilFutureTimestamp(event.StartTimestamp) <= 0;
    ActiveEventArea->SetActive(hasStarted);
    UpcomingEventArea->SetActive(!hasStarted);
    EventType->SetText(Loc(hasStarted ? "TID_ACTIVE_EVENT" : "TID_UPCOMING_EVENT"));
    EventName->SetText(Loc(event.Data->TID));
    EventDescription->SetText(Loc(event.Data->TID_Descr));
    RefreshTimer();
    // An interval left over from the previous event could delay this one by up to 30 seconds. From
    // zero, the next frame refreshes and picks a new interval.
    m_updateTimer = 0;
}

void EventItem::Update() {
    m_updateTimer -= engine::Time::UnscaledDelta();
    if (m_updateTimer < 0) {
        // RefreshTimer reads the event, so it must not run before one is set. With 75 seconds left
        // the next refresh comes 30 seconds later, at 45, and from then on every second.
        const bool isImminent = m_event && RefreshTimer() < kCountdownSeconds;
        m_updateTimer = isImminent ? kCountdownRefreshSeconds : kIdleRefreshSeconds;
    }
}

int32_t EventItem::RefreshTimer() {
    const bool isActive = ActiveEventArea->IsActive();
    const int32_t timestamp = isActive ? m_event->EndTimestamp : m_event->StartTimestamp;
    // A moment that has passed shows as 0 and not as a negative time.
    const int32_t seconds = std::max(LogicTime::GetSecondsUntilFutureTimestamp(timestamp), 0);
    (isActive ? EndsInTimer : StartTimer)->SetText(ClientUtils::getFormattedTime(seconds, true, false, false));
    return seconds;
}
