#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include <fmt/format.h>

#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/combat/LogicTurret.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/level/objects/LogicProjectile.h"
#include "support/logic/LevelFixture.h"
#include "support/logic/RecordedView.h"

/// A level with things to shoot at: the "Dummy", a motionless point with plenty of hit points, and the "Ghost", which
/// is the same but a stealth object. Fighters do not push each other apart here.
class CombatFixture : public LevelFixture {
protected:
    static constexpr int64_t kUs = 1;
    static constexpr int64_t kThem = 2;
    static constexpr int32_t kDummyHP = 10000;

    CombatFixture() {
        Tables.Global("PNTResolveTicks", 0)
            .Row("fighters", fmt::format("Dummy MoveScript=6 MaxHealth={}", kDummyHP))
            .Row("fighters", fmt::format("Ghost MoveScript=6 MaxHealth={} IsStealth=1", kDummyHP));
    }

    LogicFighter& AddDummy(LogicVector2 position, std::string_view row = "Dummy") {
        return AddFighter(row, kThem, position);
    }

    static int32_t DamageTo(const LogicShipBase& ship) { return ship.MaxHP() - ship.CurrentHP(); }

    /// A turret that fires all around, every tenth tick, for 10 damage.
    static LogicTurretValues Cannon() {
        LogicTurretValues values = LogicTurretValues::CreateDefaultWeakTurret();
        values.FiringArc = 0;
        return values;
    }

    /// A ship of ours whose one turret sits at the origin. `View` hears from both.
    LogicTurret& AddTurret(const LogicTurretValues& values) {
        LogicBattleship& ship = AddShip(kUs, {0, -200});
        ship.Listener = &View;
        LogicTurret& turret = *ship.Turrets.emplace_back(std::make_unique<LogicTurret>(values, false, ship, 0));
        turret.Listener = &View;
        return turret;
    }

    bool Exists(int32_t objectId) const { return Level->GetGameObjectById(objectId) != nullptr; }

    /// Reads state that has no accessor from the checksum dump.
    template <class... Arguments>
    int32_t Dumped(fmt::format_string<Arguments...> name, Arguments&&... arguments) const {
        ChecksumDebugger dump;
        Level->CalculateChecksumDebugInfo(dump);
        return dump.ValueOf(fmt::format(name, std::forward<Arguments>(arguments)...));
    }

    RecordedView View;
};
