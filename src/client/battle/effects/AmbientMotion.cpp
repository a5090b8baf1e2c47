/*
 * Drifts a sprite's texture with the clock and starts an animation at a random point.
 */
#include "client/battle/effects/AmbientMotion.h"

#include "engine/math/Random.h"
#include "engine/render/world/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/scene/animation/Animator.h"

ENGINE_COMPONENT(CloudRenderer, m_cloudRenderer, CloudScrollSpeed);
ENGINE_COMPONENT(RandomStartTime);

void CloudRenderer::Update() {
    // Taken from the absolute time, not added up per frame, so the speed does not depend on the
    // frame rate.
    m_cloudRenderer->TextureOffset = CloudScrollSpeed * static_cast<float>(engine::Time::Now());
}

void RandomStartTime::OnStarted() {
    Get<engine::Animator>()->Seek(engine::Random::Value());
}
