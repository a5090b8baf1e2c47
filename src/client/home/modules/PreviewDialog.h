#pragma once

#include <cstdint>
#include <memory>

#include "client/ui/dialogs/DialogContent.h"

namespace engine {
class Image;
}

class ClientLevel;
class SimpleRTRenderer;

/// A dialog in which a small level plays over and over, fading to black in between.
class PreviewDialog : public DialogContent {
public:
    /// In brightness a second.
    static constexpr float FadeInSpeed = 1;
    static constexpr float FadeOutSpeed = 0.5f;

    engine::Handle<engine::Image> SceneRT;

    /// Null when there is nothing to play.
    const ClientLevel* GetPreviewLevel() const { return m_level.get(); }
    void OnFrameDestroyed() override;

protected:
    void StartPreview();
    /// Fills m_level and m_renderer.
    virtual void BuildPreview() = 0;
    virtual bool HasPreviewEnded(int32_t tick) const = 0;
    virtual void SetBrightness(float brightness);

    void Update() override;
    void OnDestroyed() override;

    engine::Handle<SimpleRTRenderer> m_renderer;
    std::shared_ptr<ClientLevel> m_level;

private:
    engine::Routine FadeIn();
    engine::Routine FadeOutAndReplay();

    /// Seconds that have not been turned into ticks yet.
    float m_tickTimer = 0;
    engine::RoutineHandle m_fadeIn;
    engine::RoutineHandle m_fadeOut;
};
