/*
 * Follows the kill radius of a collapse level frame by frame: sizes the current zones, sounds when
 * the radius changes and, near the end of a cycle, pulses a ring at the next radius. Ships ask
 * ShowWarningFor, which relies on the squared radius and speed that the last UpdateWarning stored.
 * Nothing runs until SetBehavior has been called.
 */
#include "client/battle/map/CollapseKillCircle.h"

#include <algorithm>
#include <cmath>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/modes/LevelBehaviorCollapse.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/math/LogicTime.h"
#include "client/battle/effects/LogicUnitsScaleHelper.h"
#include "client/battle/ships/ClientBattleship.h"
#include "client/battle/view/ViewUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/audio/SFXManager.h"
#include "engine/render/world/Drawable.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

ENGINE_COMPONENT(CollapseKillCircle, CurrentKillZones, ContractionWarningZone, ContractionWarningRenderer,
                 ToShowOnZeroScale);

namespace {
constexpr float kWarningSeconds = 30;
constexpr float kUrgentSeconds = 10;
constexpr float kWarningPulseSpeed = 4;
constexpr float kUrgentPulseSpeed = 16;
} // namespace

void CollapseKillCircle::OnStarted() {
    m_collapseSfx = LoadSfx(Tables().Globals.sfx_collapse);
}

void CollapseKillCircle::Update() {
    if (!m_behavior) {
        return;
    }
    const int32_t radius = m_behavior->CurrentKillRadius;
    // The first radius seen is merely remembered, so the sound marks a change and not the start of
    // the level.
    if (m_lastRadius != kNoRadius && radius != m_lastRadius) {
        Sfx().PlaySFX(m_collapseSfx);
    }
    m_lastRadius = radius;
    for (const auto& zone : CurrentKillZones) {
        zone->SetSizeInLogicUnits(radius, false);
    }
    UpdateWarning(radius);
    if (radius == 0) {
        ToShowOnZeroScale->SetActive(true);
    }
}

void CollapseKillCircle::UpdateWarning(int32_t radius) {
    const float secondsLeft = Ratio(m_behavior->CycleTimer(), LogicTime::TicksPerSecond);
    if (secondsLeft > kWarningSeconds) {
        ContractionWarningZone->SetActive(false);
        ContractionWarningRenderer->Color.a = 1;
        return;
    }
    // The ring never shrinks below 1: with radius 500 and a reduction of 600 it is drawn at 1, not
    // -100.
    const int32_t contracted = std::max(radius - m_behavior->KillRadiusReductionPerCycle, 1);
    ContractionWarningZone->SetSizeInLogicUnits(contracted, false);
    // Widened before multiplying, since a radius of 50000 squares to 2.5 billion, more than 32
    // bits hold.
    m_contractedRadiusSq = int64_t{contracted} * contracted;
    m_warningSpeed = secondsLeft <= kUrgentSeconds ? kUrgentPulseSpeed : kWarningPulseSpeed;
    m_warningClock += engine::Time::Delta();
    ContractionWarningRenderer->Color.a = (std::cos(m_warningClock * m_warningSpeed) + 1) / 2;
}

bool CollapseKillCircle::ShowWarningFor(const ClientBattleship& ship, float& speed) const {
    // `speed` is left untouched when no contraction is announced.
    if (!ContractionWarningZone->IsActive()) {
        return false;
    }
    speed = m_warningSpeed;
    return ship.GetShip().GetPosition().GetLengthSquared() > m_contractedRadiusSq;
}
