#pragma once

#include <string>

class LogicLevel;

/// One figure for each of two teams, from the local player's side.
struct TeamScores {
    float Own = 0;
    float Enemy = 0;

    /// Whoever is not a participant in team 0 sides with team 1.
    static TeamScores Of(const LogicLevel& level, float team0, float team1);
    static TeamScores CapturePercent(const LogicLevel& level);
    /// 0 for a base that is gone, or that the level never had.
    static TeamScores BaseHealthPercent(const LogicLevel& level);

    static std::string FormatPercent(float percent);
    static float Fill(float percent) { return percent / 100; }
};
