/*
 * Shows the two objective lists in a dialog and counts down to their renewal.
 * GameUI::ShowObjectivesDialog creates it, OnCreated registers it as Instance and fills it, and
 * each later refresh of the player rebuilds both lists. Between refreshes Update rewrites only the
 * timers. High frequency in the data is daily here, low frequency weekly.
 */
#include "client/home/research/ObjectivesDialog.h"

#include "Logic/math/LogicTime.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/research/ObjectiveItem.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client_lib/ClientUtils.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ObjectivesDialog, DailyTimer, WeeklyTimer, DailyObjectivesContainer, WeeklyObjectivesContainer,
                 DailyDoneNote, WeeklyDoneNote, ObjectivePrefab);

namespace {

std::string TimeUntil(int32_t timestamp) {
    return ClientUtils::getFormattedTime(LogicTime::GetSecondsUntilFutureTimestamp(timestamp), true, false, false);
}

} // namespace

void GameUI::ShowObjectivesDialog() {
    // Has to come before the new dialog is created, because its OnCreated points Instance at
    // itself and the old one could no longer be reached that way.
    DialogContent::CancelIfOpen(ObjectivesDialog::Instance);
    CreateDialog(Loc("TID_OBJECTIVES_DIALOG"),
                 *engine::Instantiate<ObjectivesDialog>(UIAssets::ObjectivesDialogPrefab));
}

void ObjectivesDialog::OnCreated() {
    Instance = this;
    OnLocalPlayerRefreshed();
}

void ObjectivesDialog::OnLocalPlayerRefreshed() {
    const LogicObjectiveManager& objectives = LocalPlayer().Objectives();
    FillList(*DailyObjectivesContainer, objectives.HighFreqObjectives, true);
    FillList(*WeeklyObjectivesContainer, objectives.LowFreqObjectives, false);
    DailyDoneNote->SetActive(objectives.HighFreqObjectives.empty());
    WeeklyDoneNote->SetActive(objectives.LowFreqObjectives.empty());
    UpdateTimers();
}

void ObjectivesDialog::FillList(engine::Node& container, const std::vector<LogicObjective>& objectives,
                                bool onHighFreqList) {
    container.DestroyChildren();
    // Starts at 0 for each list and follows its order, since a row sends this position to the
    // server when it is claimed. Skipping or sorting rows here would need the original index kept.
    int32_t index = 0;
    for (const LogicObjective& objective : objectives) {
        const auto row = engine::Instantiate<ObjectiveItem>(ObjectivePrefab, &container);
        row->SetObjective(objective, index++, onHighFreqList);
    }
}

void ObjectivesDialog::Update() {
    m_timer -= engine::Time::Delta();
    if (m_timer < 0) {
        // Starts over at 1 instead of adding 1, so a frame of several seconds leads to one update
        // and not to a series that catches up.
        m_timer = 1;
        UpdateTimers();
    }
}

void ObjectivesDialog::UpdateTimers() {
    const LogicObjectiveManager& objectives = LocalPlayer().Objectives();
    DailyTimer->SetText(TimeUntil(objectives.tsNextHighFreqRefresh));
    WeeklyTimer->SetText(TimeUntil(objectives.tsNextLowFreqRefresh));
}
