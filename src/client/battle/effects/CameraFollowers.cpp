/*
 * Ties scale, visibility and the listener's place to the level camera, which is read afresh
 * through `GameCamera::Instance` in each update; whatever needs it is left as it stands while
 * there is none. The background is sized once, at the start, from a camera of its own.
 */
#include "client/battle/effects/CameraFollowers.h"

#include "client/battle/camera/GameCamera.h"
#include "engine/math/Smoothing.h"
#include "engine/render/Camera.h"
#include "engine/render/world/Sprite.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(ZoomScaler, MaxScale, MinScale, MinScaleZoomLevel, MaxScaleZoomLevel, Disable);
ENGINE_COMPONENT(ZoomCuller, ObjectsToCull, CullDistance, CullWhenClose);
ENGINE_COMPONENT(FixedBackground, OrthoCameraToFill, BackgroundiMage);
ENGINE_COMPONENT(SetAudioPosition, DisplacementFactor);

void ZoomScaler::Update() {
    if (Disable) {
        GetNode().SetScale(MinScale);
    } else if (GameCamera::Instance) {
        // With the default fields, a zoom factor of 0.325 lies halfway from 0.15 to 0.5, which
        // gives a scale of 2.25.
        const float farness =
            engine::InverseLerp(MinScaleZoomLevel, MaxScaleZoomLevel, GameCamera::Instance->GetZoomFactor());
        GetNode().SetScale(engine::Lerp(MinScale, MaxScale, farness));
    }
}

void ZoomCuller::Update() {
    if (!GameCamera::Instance) {
        return;
    }
    const float zoom = GameCamera::Instance->NormalizedZoomFactor();
    for (const auto& object : ObjectsToCull) {
        // Both comparisons are strict, so at exactly `CullDistance` the objects are hidden in
        // either mode.
        object->SetActive(CullWhenClose ? zoom > CullDistance : zoom < CullDistance);
    }
}

void FixedBackground::OnStarted() {
    // The orthographic size is half the height of the view, hence the doubling: size 5 at an
    // aspect of 2 sees 20 by 10 units.
    const engine::Vec2 view = 2 * OrthoCameraToFill->OrthographicSize * engine::Vec2(OrthoCameraToFill->Aspect(), 1);
    BackgroundiMage->GetNode().SetScale(view / BackgroundiMage->LocalBounds().Size());
}

void SetAudioPosition::Update() {
    if (GameCamera::Instance) {
        const engine::Vec3 camera = GameCamera::Instance->GetNode().WorldPosition();
        // Subtracting the negative `zMin` raises z by 10, so a camera at z = -10 puts this node at
        // z = 0.
        GetNode().SetWorldPosition((camera - engine::Vec3(0, 0, zMin)) * DisplacementFactor);
    }
}
