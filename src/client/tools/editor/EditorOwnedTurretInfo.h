#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Logic/player/inventory/LogicOwnedTurretInfo.h"

/// A turret that an editor scene carries. The scene keeps it as a save record, which names the turret's appearance by
/// index and so stays good when the tables are loaded again.
class EditorOwnedTurretInfo {
public:
    std::optional<LogicOwnedTurretInfo> LogicTurretInfo;
    std::vector<uint8_t> m_saveData;

    EditorOwnedTurretInfo() = default;
    explicit EditorOwnedTurretInfo(LogicOwnedTurretInfo info) : LogicTurretInfo(std::move(info)) {}

    void SetFromLogicValues(const LogicTurretValues& values);
    const LogicTurretValues& GetLogicValues() const { return LogicTurretInfo.value().m_stats; }

    /// Where there is no turret yet, both of these supply the weak one.
    void OnBeforeSerialize();
    void OnAfterDeserialize();
};

/// An appearance's name, and optionally a quality from 1: "Howitzer" or "Howitzer/3".
void ParseField(std::string_view text, EditorOwnedTurretInfo& turret);
