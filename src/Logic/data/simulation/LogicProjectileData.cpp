/*
 * Fills a projectile row from its CSV columns, storing the acceleration per tick although the
 * column gives it per second.
 */
#include "Logic/data/simulation/LogicProjectileData.h"

#include "Logic/data/csv/CsvRow.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"

void LogicProjectileData::Load(const CsvRow& row) {
    LogicData::Load(row);
    InitialSpeed = row.GetValueAsInt("InitialSpeed");
    // InitialSpeed has to be read first, since it is the default here: a row with InitialSpeed 300
    // and no MaxSpeed gets 300 for both.
    MaxSpeed = row.GetValueAsInt("MaxSpeed", InitialSpeed);
    SpeedIncrPerTick = LogicMath::Div(row.GetValueAsInt("SpeedIncrPerSecond"), LogicTime::TicksPerSecond);
    Damage = row.GetIntPerLevel("Damage");
    DamageRange = row.GetValueAsInt("DamageRange");
    IsAOE = row.GetValueAsBool("IsAOE");

    Model = row.GetValueAsString("Model");
    LaunchFX = row.GetValueAsString("LaunchFX");
    ImpactFX = row.GetValueAsString("ImpactFX");
    launch_sfx = row.GetValueAsString("launch_sfx");
    impact_sfx = row.GetValueAsString("impact_sfx");
    sfx_volume = row.GetValueAsInt("sfx_volume");
}
