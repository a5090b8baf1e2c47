#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Picture;
}

/// The signed-in user's picture from the game services, which may arrive late.
class SocialProfilePicture : public engine::Component {
public:
    static inline engine::Handle<SocialProfilePicture> LocalPlayerPicture;

    std::function<void()> OnLoadedCallback;

    static SocialProfilePicture& CreateForLocalPlayer();
    void LoadFromLocalPlayer();
    /// Null while there is none.
    const engine::Picture* Picture() const;

protected:
    void Update() override;

private:
    bool m_notifyWhenPictureIsReady = false;
};
