/*
 * Plays a small level in a loop: StartPreview builds it and fades it in, Update ticks it, and at
 * its end FadeOutAndReplay darkens it, pauses and starts again.
 */
#include "client/home/modules/PreviewDialog.h"

#include <algorithm>

#include "Logic/level/LogicLevel.h"
#include "Logic/math/LogicTime.h"
#include "client/battle/view/ClientLevel.h"
#include "client/ui/models/SimpleRTRenderer.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(PreviewDialog, SceneRT);

namespace {

constexpr float kLongestPreviewStep = 0.1f;
constexpr float kPauseBetweenPlays = 0.5f;

} // namespace

void PreviewDialog::StartPreview() {
    BuildPreview();
    // An image without a texture would be a plain white rectangle.
    SceneRT->SetEnabled(m_level != nullptr);
    m_fadeIn = StartRoutine(FadeIn());
}

void PreviewDialog::Update() {
    LogicLevel* level = m_level ? m_level->GetLogicLevel() : nullptr;
    if (!level) {
        return;
    }
    const float tickSeconds = static_cast<float>(LogicTime::MillisecondsPerTick) / 1000;
    // Real time is paid out in whole ticks and the rest is kept. The cap stops a long stall from
    // being made up by a burst of ticks.
    m_tickTimer += std::min(engine::Time::UnscaledDelta(), kLongestPreviewStep);
    while (m_tickTimer > tickSeconds) {
        level->NextTick();
        m_tickTimer -= tickSeconds;
    }
    // The level goes on ticking past its end during the fade, so without these checks another fade
    // would start each frame.
    if (HasPreviewEnded(level->CurrentTick) && !m_fadeIn && !m_fadeOut) {
        m_fadeOut = StartRoutine(FadeOutAndReplay());
    }
}

engine::Routine PreviewDialog::FadeIn() {
    for (float brightness = 0; brightness < 1; brightness += engine::Time::UnscaledDelta() * FadeInSpeed) {
        SetBrightness(brightness);
        co_await engine::NextFrame();
    }
    // The loop stops short of full brightness.
    SetBrightness(1);
}

engine::Routine PreviewDialog::FadeOutAndReplay() {
    for (float brightness = 1; brightness > 0; brightness -= engine::Time::UnscaledDelta() * FadeOutSpeed) {
        SetBrightness(brightness);
        co_await engine::NextFrame();
    }
    SetBrightness(0);
    co_await engine::RealSeconds(kPauseBetweenPlays);
    StartPreview();
}

void PreviewDialog::SetBrightness(float brightness) {
    SceneRT->Color = {brightness, brightness, brightness, 1};
}

void PreviewDialog::OnFrameDestroyed() {
    // Comes first, so that no pending replay builds a new level after this one is unloaded.
    StopAllRoutines();
    if (m_level) {
        m_level->Unload();
    }
    if (m_renderer) {
        m_renderer->DestroyNode();
    }
}

void PreviewDialog::OnDestroyed() {
    if (m_level) {
        m_level->CleanupLevelAssets();
    }
}
