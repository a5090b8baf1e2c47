/*
 * Holds a corporation's header, members and entry rules as plain data that LoadFromFB overwrites.
 * The inactivity rule is stored as an enumeration value, which InactivityInSeconds translates into
 * a time span.
 */
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Logic/player/PlayerEnums.h"
#include "Logic/player/alliance/LogicAllianceHeader.h"
#include "Logic/player/alliance/LogicAllianceMember.h"
#include "Logic/save/SaveRecordsFwd.h"

/// A corporation with its members and its rules for joining, as the server last described it.
class LogicAlliance {
public:
    using AllianceJoinType = ::AllianceJoinType;
    using InactivityToleranceType = ::InactivityToleranceType;

    static constexpr int32_t ALLIANCE_MAX_SAVE_SIZE = 4096;
    // The longest product built from it, 30 * 86400 = 2592000, fits well within int32_t.
    static constexpr int32_t kSecondsPerDay = 86400;
    /// By InactivityToleranceType.
    static constexpr std::array<int32_t, 6> InactivityInSeconds{std::numeric_limits<int32_t>::max(),
                                                                30 * kSecondsPerDay,
                                                                14 * kSecondsPerDay,
                                                                7 * kSecondsPerDay,
                                                                3 * kSecondsPerDay,
                                                                kSecondsPerDay};

    void LoadFromFB(const LogicAllianceSaveData& sd);

    // Empty until a record that carries a header has been loaded, so test it before use.
    std::optional<LogicAllianceHeader> m_header;
    std::string m_description;
    std::vector<LogicAllianceMember> m_lstMembers;
    std::vector<int64_t> Server_PendingInvites;
    AllianceJoinType JoinType = AllianceJoinType::OpenToAll;
    /// A region row.
    int32_t AllianceRegion = 0;
    int32_t MinInfluenceToJoin = 0;
    // Serves as an index into InactivityInSeconds: Tolerate14d is 2 and gives 1209600 seconds,
    // while Any gives the largest int32_t. A loaded number outside 0 to 5 has no entry there.
    InactivityToleranceType InactivityTolerance = InactivityToleranceType::Any;
};
