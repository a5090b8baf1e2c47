/*
 * Fills a turret's appearance from its row. Models, effects and sounds stay as text, and only the
 * rocket fighter is resolved to a data object.
 */
#include "Logic/data/meta/LogicTurretAppearanceData.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/data/csv/CsvRow.h"

void LogicTurretAppearanceData::Load(const CsvRow& row) {
    LogicData::Load(row);
    const LogicDataTables& tables = *LogicDataTables::Instance;

    Icon = row.GetValueAsString("Icon");
    InGameModel = row.GetValueAsString("InGameModel");
    Projectile = row.GetValueAsString("Projectile");
    BeamModel = row.GetValueAsString("BeamModel");
    // Looks the fighter up in the shared tables, so LogicDataTables::Instance must be set before
    // this runs.
    RocketFighter = tables.GetFighterByName(row.GetValueAsString("RocketFighter"));
    LaunchFx = row.GetValueAsString("LaunchFx");
    ImpactFx = row.GetValueAsString("ImpactFx");
    AOEImpactFx = row.GetValueAsString("AOEImpactFx");
    DefaultNameTID = row.GetValueAsString("DefaultNameTID");
    sfx_launch = row.GetValueAsString("sfx_launch");
    sfx_beam_loop = row.GetValueAsString("sfx_beam_loop");
}
