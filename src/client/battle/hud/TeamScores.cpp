/*
 * Converts figures stored by team number into own and enemy values for display. CapturePercent and
 * BaseHealthPercent read their level behavior and hand both numbers to Of, which decides the
 * sides; without that behavior they return zeros.
 */
#include "client/battle/hud/TeamScores.h"

#include "Logic/level/LogicLevel.h"
#include "Logic/level/modes/LevelBehaviorBaseAssault.h"
#include "Logic/level/modes/LevelBehaviorSectorCapture.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/math/LogicMath.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"

TeamScores TeamScores::Of(const LogicLevel& level, float team0, float team1) {
    const LogicLevelParticipant* me = level.FindParticipant(LocalPlayer().Id());
    // For 30 and 70, a player in team 0 gets Own 30 and Enemy 70; others get them swapped.
    return me && me->TeamID == 0 ? TeamScores{team0, team1} : TeamScores{team1, team0};
}

TeamScores TeamScores::CapturePercent(const LogicLevel& level) {
    const LevelBehaviorSectorCapture* capture = level.CaptureBehavior.get();
    if (!capture) {
        return {};
    }
    // The cast comes before the division, so the fraction of the fixed-point score is kept.
    return Of(level, static_cast<float>(capture->Team0ScoreFP) / LogicMath::kOneFP,
              static_cast<float>(capture->Team1ScoreFP) / LogicMath::kOneFP);
}

TeamScores TeamScores::BaseHealthPercent(const LogicLevel& level) {
    const auto health = [&level](int32_t baseId) {
        const LogicFighter* base = level.GetFighterByObjectId(baseId);
        // Testing the maximum avoids a division by zero. A base with 1500 of 2000 HP gives 75.
        return base && base->MaxHP() > 0
                   ? 100 * static_cast<float>(base->CurrentHP()) / static_cast<float>(base->MaxHP())
                   : 0;
    };
    const LevelBehaviorBaseAssault* assault = level.AssaultBehavior.get();
    return assault ? Of(level, health(assault->team0BaseId), health(assault->team1BaseId)) : TeamScores();
}

std::string TeamScores::FormatPercent(float percent) {
    return ShellUtils::FormatDecimal(percent) + "%";
}
