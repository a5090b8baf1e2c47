#pragma once

#include "client/shell/audio/SFXManager.h"
#include "engine/audio/AudioSource.h"

/// Hands a pooled source back to the sound manager above it once its clip has ended.
class ReturnSoundWhenDonePlaying : public engine::Component {
protected:
    void OnCreated() override { m_audio = Get<engine::AudioSource>(); }
    void Update() override {
        if (!m_audio->IsPlaying()) {
            GetInParents<SFXManager>()->Return3DSound(*m_audio);
        }
    }

private:
    engine::Handle<engine::AudioSource> m_audio;
};
