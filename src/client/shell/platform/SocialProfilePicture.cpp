/*
 * Gives access to the signed-in user's picture and polls for it in Update until it has loaded. The
 * picture stays with the platform's user record; nothing is copied here.
 */
#include "client/shell/platform/SocialProfilePicture.h"

#include "client/shell/platform/PlatformServices.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(SocialProfilePicture);

SocialProfilePicture& SocialProfilePicture::CreateForLocalPlayer() {
    auto& picture = engine::Node::Create("LocalPlayerPic").Add<SocialProfilePicture>();
    picture.LoadFromLocalPlayer();
    return picture;
}

void SocialProfilePicture::LoadFromLocalPlayer() {
    // Must come before Picture(), which returns null for every component but the one registered
    // here. A picture that is already there triggers no callback, so callers have to check
    // Picture() themselves.
    LocalPlayerPicture = this;
    m_notifyWhenPictureIsReady = !Picture();
}

const engine::Picture* SocialProfilePicture::Picture() const {
    const auto user = PlatformServices::Current->LocalUser();
    return user && LocalPlayerPicture == this ? user->Image : nullptr;
}

void SocialProfilePicture::Update() {
    if (m_notifyWhenPictureIsReady && Picture()) {
        // Cleared before the call, so the callback may start another load without losing its
        // notification.
        m_notifyWhenPictureIsReady = false;
        if (OnLoadedCallback) {
            OnLoadedCallback();
        }
    }
}
