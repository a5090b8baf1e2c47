#pragma once

#include <vector>

#include "client/ui/dialogs/DialogContent.h"
#include "engine/scene/Template.h"

namespace engine {
class Text;
}

class LogicObjective;

/// The daily and the weekly objectives, each list with the time until it is renewed.
class ObjectivesDialog : public DialogContent {
public:
    static inline engine::Handle<ObjectivesDialog> Instance;

    engine::Handle<engine::Text> DailyTimer;
    engine::Handle<engine::Text> WeeklyTimer;
    engine::Handle<engine::Node> DailyObjectivesContainer;
    engine::Handle<engine::Node> WeeklyObjectivesContainer;
    /// Each stands in for its list while that is empty.
    engine::Handle<engine::Node> DailyDoneNote;
    engine::Handle<engine::Node> WeeklyDoneNote;
    engine::Template ObjectivePrefab;

    void OnLocalPlayerRefreshed();

protected:
    void OnCreated() override;
    void Update() override;

private:
    void FillList(engine::Node& container, const std::vector<LogicObjective>& objectives, bool onHighFreqList);
    void UpdateTimers();

    /// Seconds until the timers are written again.
    float m_timer = 0;
};
