/*
 * Fills both the result and the statistics up front, so that the button merely swaps which is
 * visible.
 */
#include "client/battle/results/MPCombatEndedScreen.h"

#include "client/battle/results/CombatResultsScreen.h"
#include "client/battle/results/CombatStatsScreen.h"
#include "client/battle/view/ClientLevel.h"
#include "client/ui/Fader.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(MPCombatEndedScreen, ResultsSceen, StatsScreen, OnViewStatsClicked);

void MPCombatEndedScreen::Populate(ClientLevel& level, Fader& levelFader, const LogicMatchResult& result) {
    // Both inherited handles are needed later by OnGoHomeClicked, which dereferences the fader
    // without testing it.
    m_level = level;
    LevelFader = levelFader;
    ResultsSceen->Populate(level, result);
    StatsScreen->Populate(level);
    StatsScreen->SetActive(false);
}

void MPCombatEndedScreen::OnViewStatsClicked() {
    StatsScreen->SetActive(true);
    ResultsSceen->SetActive(false);
}
