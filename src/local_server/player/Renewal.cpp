/*
 * Brings a player up to the present: research points by the hour, then offers and objectives.
 */
#include "local_server/player/Renewal.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "local_server/player/Objectives.h"
#include "local_server/player/Player.h"
#include "local_server/player/Shop.h"

namespace {

void RefillResearchPoints(Player& player, int32_t now) {
    PlayerRecord& record = player.Record;
    // Counts full hours begun, not time passed: from 3599 to 3600 is one, from 3600 to 7199 none.
    const int32_t hours = now / Renewal::kHour - record.ServerLastUpdated / Renewal::kHour;
    if (hours <= 0) {
        return;
    }
    const LogicGlobals& globals = LogicDataTables::Instance->Globals;
    // In 64 bits, so a long absence cannot overflow before the cap applies.
    const int64_t refilled = record.AvailableRPForCombat + int64_t{hours} * globals.RPToAddPerHour;
    record.AvailableRPForCombat = static_cast<int32_t>(std::min<int64_t>(refilled, globals.CombatBarMaxRP));
    record.ServerLastUpdated = now;
    player.Changed |= PlayerSaveFields::Misc_Frequent;
}

} // namespace

void Renewal::CatchUp(Player& player, int32_t now) {
    RefillResearchPoints(player, now);
    Shop::RenewOffers(player, now);
    Objectives::Renew(player, now);
}
