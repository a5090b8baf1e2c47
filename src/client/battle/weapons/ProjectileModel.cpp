/*
 * Collects the tintable parts of a shot's model once, on creation, so that each new shot can
 * recolour them without another search.
 */
#include "client/battle/weapons/ProjectileModel.h"

#include "client/battle/effects/TintWithPlayerColor.h"
#include "engine/render/world/Trail.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(ProjectileModel, Trails, OrientTowardsMoveDirection, CriticalDamageIndicator, StunIndicator);

void ProjectileModel::OnCreated() {
    m_parts = TintWithPlayerColor::InitializeAll(*this);
}

void ProjectileModel::SetPlayerColor(engine::Color color) {
    for (const auto& part : m_parts) {
        part->SetShaderTintColor(color);
    }
}

// Called after a reused model has been moved to its new start.
void ProjectileModel::ResetTrails() {
    for (const auto& trail : Trails) {
        trail->Clear();
    }
}
