/*
 * Writes a zone's number or full title and picks its emblem from the zone table.
 */
#include "client/home/influence/ZoneIndicator.h"

#include "Logic/data/LogicDataTables.h"
#include "client/shell/Shortcuts.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ZoneIndicator, ArenaTitle, ArenaIcon);

void ZoneIndicator::SetPlayerZone(bool fullZoneName, int zoneIdx) {
    ArenaTitle->SetText(fullZoneName ? Loc("TID_ZONE_TITLE", zoneIdx) : std::to_string(zoneIdx));
    // Zone 5 is row 4. Without a row the emblem stays as it was, though the title has already
    // changed.
    if (const LogicZoneData* zone = Tables().m_lstZones.Find(zoneIdx - 1)) {
        ArenaIcon->SetPicture("zones/icons/" + zone->Icon);
    }
}
