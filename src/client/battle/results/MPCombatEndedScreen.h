#pragma once

#include "client/battle/results/MatchEndedScreen.h"

class CombatResultsScreen;
class CombatStatsScreen;
class LogicMatchResult;

/// The end of a multiplayer match: first the own result, then, for those who ask, everybody's figures.
class MPCombatEndedScreen : public MatchEndedScreen {
public:
    engine::Handle<CombatResultsScreen> ResultsSceen;
    engine::Handle<CombatStatsScreen> StatsScreen;

    void Populate(ClientLevel& level, Fader& levelFader, const LogicMatchResult& result);
    void OnViewStatsClicked();
};
