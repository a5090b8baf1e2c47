/*
 * Plays a hint as one coroutine: the finger flashes on an element, then glides to a map position
 * and fades out. ShowAnimation attaches it to the element and replaces any run still in progress.
 */
#include "client/battle/hud/TutorialFingerIndicator.h"

#include "client/battle/input/MapPointer.h"
#include "client/ui/Fader.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(TutorialFingerIndicator, Fade);

namespace {

constexpr int kFingerFlashes = 3;
constexpr float kFingerFlashHold = 0.01f;

} // namespace

void TutorialFingerIndicator::ShowAnimation(engine::Node& parent, LogicVector2 target) {
    m_parentTransform = parent;
    GetNode().SetParent(&parent);
    // The earlier run must end first, or two routines would fade and move the same node.
    m_currentFadeOp.Stop();
    SetActive(true);
    m_currentFadeOp = StartRoutine(Demonstrate(target));
}

engine::Routine TutorialFingerIndicator::Demonstrate(LogicVector2 target) {
    // The time of a full fade: a FadeSpeed of 4 gives 0.25 seconds. The speed must not be 0.
    const float fadeSeconds = 1 / Fade->FadeSpeed;
    GetNode().SetLocalPosition(engine::Vec2(0));
    for (int i = 0; i < kFingerFlashes; ++i) {
        // Not the fader's own delay, which would never run out while a lesson holds the level.
        Fade->StartFadeIn();
        co_await engine::RealSeconds(fadeSeconds + kFingerFlashHold);
        Fade->StartFadeOut();
        co_await engine::RealSeconds(fadeSeconds);
    }
    Fade->StartFadeIn();
    co_await engine::RealSeconds(fadeSeconds);

    // One second of flight, and one of rest on the target.
    for (float t = 0; t < 2;) {
        t += engine::Time::UnscaledDelta();
        // Squaring makes the start slow: after half a second the finger is a quarter of the way.
        PlaceOnTheWayTo(target, t * t);
        co_await engine::NextFrame();
    }
    Fade->StartFadeOut();
}

void TutorialFingerIndicator::PlaceOnTheWayTo(LogicVector2 target, float progress) {
    // Worked out anew each frame, so the finger keeps to the target if the camera moves.
    const engine::Vec2 end = m_parentTransform->WorldToLocal(MapPointer::ToScreen(target));
    GetNode().SetLocalPosition(engine::Lerp(engine::Vec2(0), end, progress));
}
