#pragma once

#include <cstdint>

#include "Logic/level/movement/fighters/LogicMovementScriptHoming.h"

class LogicTurretValues;

/// Carries one shot of a rocket turret to the target it was fired at, and fizzles out if that target is gone.
class LogicMovementScriptRocket final : public LogicMovementScriptHoming {
public:
    explicit LogicMovementScriptRocket(LogicFighter& owner) : LogicMovementScriptHoming(owner) {}

    void InitializeFromTurret(const LogicTurretValues& turret, bool critDamage, bool stun, bool aoe);

    void SaveToBuffer(BinaryWriter& writer) const override;
    void LoadFromBuffer(BinaryReader& reader) override;
    void CalculateChecksum(int32_t& h) const override;
    void CalculateChecksumDebugInfo(ChecksumDebugger& h, int32_t objectID) const override;
    void MovementTick(LogicVector2 moveFromEffects) override;
    void SetInitialPosition(LogicVector2 t, LogicLevel& lvl, int32_t initialTargetOverride) override;

private:
    template <class Self, class Stream>
    static void Fields(Self& self, Stream& stream) {
        stream(self.m_turretAppearanceIdx, self.m_trackObjectID, self.m_damageToUnstealthed, self.m_damageToStealthed,
               self.m_aoeDamageToUnstealthed, self.m_aoeDamageToStealthed, self.m_aoeRange, self.m_stunTicks,
               self.m_crit, self.m_speedFP);
    }

    void SelfDestruct(LogicGameObject* target);
    void ApplyAreaBlast();

    /// The cruising speed, in whole units a second despite its name.
    int32_t m_speedFP = 0;
    int32_t m_damageToStealthed = 0;
    int32_t m_damageToUnstealthed = 0;
    int32_t m_aoeDamageToStealthed = 0;
    int32_t m_aoeDamageToUnstealthed = 0;
    int32_t m_aoeRange = 0;
    int32_t m_stunTicks = 0;
    int32_t m_turretAppearanceIdx = 0;
    bool m_crit = false;
};
