/*
 * Fills in the siege display from the level's state. TeamScores turns the figures of team 0 and
 * team 1 into own and enemy ones, so the widgets need not know which team the player is in.
 * ShowNextSpawn then adds the countdown.
 */
#include "client/battle/hud/SiegeUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "Logic/data/simulation/LogicLevelData.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/modes/LevelBehaviorSiege.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"
#include "client/battle/hud/TeamScores.h"
#include "client_lib/ClientUtils.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(SiegeUI, FighterSpawnArea, FighterSpawnSecondsLeft, MyBaseHealth, EnemyBaseHealth, MyBaseFill,
                 EnemyBaseFill, MyTeamRelics, EnemyTeamRelics);

void SiegeUI::UpdateOncePerSecond(const LogicLevel& level) {
    const TeamScores bases = TeamScores::BaseHealthPercent(level);
    MyBaseHealth->SetText(TeamScores::FormatPercent(bases.Own));
    EnemyBaseHealth->SetText(TeamScores::FormatPercent(bases.Enemy));
    MyBaseFill->FillAmount = TeamScores::Fill(bases.Own);
    EnemyBaseFill->FillAmount = TeamScores::Fill(bases.Enemy);

    // Dereferenced without a test, so the level passed in must have a siege behavior.
    const LevelBehaviorSiege& siege = *level.SiegeBehavior;
    const TeamScores relics =
        TeamScores::Of(level, static_cast<float>(siege.team0Score), static_cast<float>(siege.team1Score));
    MyTeamRelics->SetText(fmt::format("{:.0f}", relics.Own));
    EnemyTeamRelics->SetText(fmt::format("{:.0f}", relics.Enemy));
    ShowNextSpawn(level);
}

void SiegeUI::ShowNextSpawn(const LogicLevel& level) {
    const std::vector<int32_t>& ticks = level.GetLevelData().SiegeModelSpawnTicks;
    // Searches backwards for the last tick already passed; base() is the entry after it. This
    // needs ascending ticks. With 100, 200 and 300, tick 200 still yields 200 and zero seconds,
    // tick 201 yields 300, and tick 301 yields the end, which hides the area. Before tick 101 it
    // yields the first entry.
    const auto next =
        std::find_if(ticks.rbegin(), ticks.rend(), [&](int32_t tick) { return tick < level.CurrentTick; }).base();
    FighterSpawnArea->SetActive(next != ticks.end());
    if (next != ticks.end()) {
        const int32_t seconds = LogicMath::Div(*next - level.CurrentTick, LogicTime::TicksPerSecond);
        FighterSpawnSecondsLeft->SetText(ClientUtils::getFormattedTime(seconds, true, false, true));
    }
}
