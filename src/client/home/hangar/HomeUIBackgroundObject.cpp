/*
 * Places a piece of scenery from the camera's position, turns it, and fades it by the selected
 * home page. The place is worked out from BasePos each time, not added to the last one, so calling
 * UpdatePos again does no harm.
 */
#include "client/home/hangar/HomeUIBackgroundObject.h"

#include <algorithm>

#include "client/home/HomeUI.h"
#include "engine/Prelude.h"
#include "engine/render/world/Sprite.h"

ENGINE_COMPONENT(HomeUIBackgroundObject, AffectPos, ReferencePos, ScrollSpeed, BasePos, RotateSpeed, FadeInPages);

namespace {

constexpr float kFadesPerSecond = 4;

} // namespace

void HomeUIBackgroundObject::OnCreated() {
    UpdatePos();
    m_sprite = Get<engine::Sprite>();
}

void HomeUIBackgroundObject::LateUpdate() {
    UpdatePos();
    if (const int direction = GetFadeSpeed(); direction != 0) {
        float& alpha = m_sprite->Color.a;
        // At 4 per second a full fade takes a quarter of a second. The sprite is touched only
        // here, so a piece that lists no pages can do without one.
        alpha = engine::Clamp01(alpha + engine::Time::Delta() * static_cast<float>(direction) * kFadesPerSecond);
    }
}

void HomeUIBackgroundObject::UpdatePos() {
    if (!ReferencePos || !AffectPos) {
        return;
    }
    const engine::Vec2 reference = ReferencePos->WorldPosition();
    // With a ScrollSpeed of 0.9 and a BasePos of 2, a camera at 10 puts the piece at 11. It has
    // drifted from 2 to 1 relative to the camera.
    GetNode().SetWorldPosition(BasePos + reference * ScrollSpeed);
    if (RotateSpeed != 0) {
        GetNode().SetWorldRotation(reference.x * RotateSpeed);
    }
}

int HomeUIBackgroundObject::GetFadeSpeed() const {
    if (FadeInPages.empty() || !HomeUI::Instance) {
        return 0;
    }
    return std::ranges::find(FadeInPages, HomeUI::Instance->SelectedIdx()) != FadeInPages.end() ? 1 : -1;
}
