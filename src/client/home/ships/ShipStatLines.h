#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class LogicBattleshipData;
class LogicPassiveAbilityData;

/// Words the stats of a battleship and of its ability at one upgrade level.
class ShipStatLines {
public:
    /// Receives a line's localised name and its value.
    using Sink = std::function<void(const std::string& name, const std::string& value)>;

    /// With `showUpgrade`, a value is followed by what the next level adds to it.
    ShipStatLines(int32_t level, bool showUpgrade, Sink sink);

    void AddStats(const LogicBattleshipData& bs) const;
    void AddPassiveAbilityStats(const LogicPassiveAbilityData& pd) const;

private:
    void AddHangarBay(const LogicPassiveAbilityData& pd) const;
    void AddActivation(const LogicPassiveAbilityData& pd) const;
    void AddShield(const LogicPassiveAbilityData& pd) const;

    void Add(std::string_view key, const std::string& value) const;
    void AddValue(std::string_view key, const std::vector<int32_t>& byLevel) const;
    void AddPercentIfAny(std::string_view key, const std::vector<int32_t>& byLevel) const;
    void AddDuration(std::string_view key, int32_t ticks) const;
    int32_t Current(const std::vector<int32_t>& byLevel) const { return byLevel.at(static_cast<size_t>(m_level)); }
    int32_t Next(const std::vector<int32_t>& byLevel) const { return byLevel.at(static_cast<size_t>(m_nextLevel)); }

    int32_t m_level;
    int32_t m_nextLevel;
    bool m_showUpgrade;
    Sink m_sink;
};
