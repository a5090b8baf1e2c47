/*
 * Sends the owner's colour to whichever channel a part has: the start colour of particles, the
 * tint of a picture with a tint layer, or else the drawable's own colour. `Initialize` has to run
 * before the setters, as it finds the components that they write to.
 */
#include "client/battle/effects/TintWithPlayerColor.h"

#include "engine/render/world/Particles.h"
#include "engine/render/world/Sprite.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(TintWithPlayerColor, Dissolve);

std::vector<engine::Handle<TintWithPlayerColor>> TintWithPlayerColor::InitializeAll(const engine::Component& model) {
    // Inactive parts are included so that they too are ready when they are shown later.
    auto parts = model.GetAllInChildren<TintWithPlayerColor>(engine::Search::IncludeInactive);
    for (const auto& part : parts) {
        part->Initialize();
    }
    return parts;
}

void TintWithPlayerColor::Initialize() {
    // Only the first call reads the template colour; reading it again after tinting would multiply
    // the tint in twice.
    if (!m_drawable) {
        m_drawable = Get<engine::Drawable>();
        m_sprite = Get<engine::Sprite>();
        m_particleSystem = Get<engine::Particles>();
        m_templateColor = m_drawable->Color;
    }
}

void TintWithPlayerColor::SetShaderTintColor(engine::Color color) {
    if (m_sprite && Dissolve) {
        m_sprite->DissolveColor = color;
    }
    if (m_particleSystem) {
        m_particleSystem->StartColor = color;
        m_particleSystem->Restart();
    } else if (m_sprite && m_sprite->Picture && m_sprite->Picture->TintLayer() &&
               m_sprite->Filter != engine::Filter::Silhouette) {
        m_sprite->Tint = color;
    } else {
        m_overallTint = color;
        ApplyColor();
    }
}

void TintWithPlayerColor::SetSpriteColor(engine::Color color) {
    if (m_sprite) {
        m_spriteColor = color;
        ApplyColor();
    }
}

void TintWithPlayerColor::SetDissolveFactor(float amount) {
    if (m_sprite) {
        m_sprite->DissolveAmount = amount;
    }
}

void TintWithPlayerColor::ApplyColor() {
    // Worked out from the stored factors each time, so repeated flashes or tints do not pile up. A
    // channel of 0.5 * 0.8 * 0.5 comes out as 0.2.
    m_drawable->Color = m_templateColor * m_overallTint * m_spriteColor;
}
