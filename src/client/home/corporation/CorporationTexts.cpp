/*
 * Formats a member count against the global maximum and turns a tolerance setting into whole days.
 */
#include "client/home/corporation/CorporationTexts.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/player/alliance/LogicAlliance.h"
#include "client/shell/Shortcuts.h"

std::string CorporationTexts::MemberCount(size_t members) {
    return fmt::format("{} / {}", members, Tables().Globals.MaxAllianceMembers);
}

int32_t CorporationTexts::ToleranceInDays(InactivityToleranceType tolerance) {
    // If the value is negative, the cast makes it huge, so the one comparison below catches both
    // ends.
    const auto index = static_cast<size_t>(tolerance);
    if (tolerance == InactivityToleranceType::Any || index >= LogicAlliance::InactivityInSeconds.size()) {
        return 0;
    }
    // Integer division drops any part of a day.
    return LogicAlliance::InactivityInSeconds[index] / LogicAlliance::kSecondsPerDay;
}
