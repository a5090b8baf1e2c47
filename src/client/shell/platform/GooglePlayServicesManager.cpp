/*
 * Signs the player in through PlatformServices and has the server bind that identity to the
 * account. The sign-in callback only flips atomic flags in the shared SignIn. Update polls them,
 * so the settings and ClientApplication are changed there and not on the callback's thread.
 * Binding is tried on each Update until both a platform user and a logged-in account exist,
 * whichever comes first.
 */
#include "client/shell/platform/GooglePlayServicesManager.h"

#include "Logic/messages/AccountMessages.h"
#include "client/shell/Game.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/platform/PlatformServices.h"
#include "client/shell/settings/ClientSettingsManager.h"
#include "client_lib/ClientApplication.h"

namespace {
bool& SignedOutSetting() {
    return Game::Instance->ClientSettings->m_settings.IsSignedOutOfGameCenter;
}
} // namespace

void GooglePlayServicesManager::Initialize() {
    PlatformServices::Current->ActivateGameServices();
}

bool GooglePlayServicesManager::IsLoggedIn() {
    return PlatformServices::Current->LocalUser().has_value();
}

void GooglePlayServicesManager::StartAuthenticate(bool wasTriggeredByPlayer) {
    // The exchange has to come last: it marks a request as pending, and an early return after that
    // would block later attempts. If it yields true, a request is already under way.
    if ((SignedOutSetting() && !wasTriggeredByPlayer) || IsLoggedIn() || m_signIn->m_pendingAuthorize.exchange(true)) {
        return;
    }
    m_signIn->m_postProcessLogin = false;
    PlatformServices::Current->Authenticate([signIn = m_signIn](bool) {
        // The success flag is ignored, because PostProcessLogin asks LocalUser instead. Pending is
        // cleared last: once it is false a new attempt may start, and that attempt resets
        // m_postProcessLogin.
        signIn->m_postProcessLogin = true;
        signIn->m_pendingAuthorize = false;
    });
}

void GooglePlayServicesManager::Update() {
    if (m_signIn->m_postProcessLogin.exchange(false)) {
        PostProcessLogin();
    }
    if (!m_accountInfoSentToServer) {
        BindIdentityToAccount();
    }
}

void GooglePlayServicesManager::PostProcessLogin() {
    if (const auto user = PlatformServices::Current->LocalUser()) {
        ClientApplication::SetGooglePlayInfo(user->Id, user->Name);
        SignedOutSetting() = false;
    }
}

void GooglePlayServicesManager::BindIdentityToAccount() {
    const auto user = PlatformServices::Current->LocalUser();
    const LogicAccount* account = ClientApplication::Instance->LoggedInAccount();
    if (!user || !account) {
        return;
    }
    // Set even when the ids already match, so the comparison is made once per sign-in; LogOut
    // clears it for the next user.
    m_accountInfoSentToServer = true;
    if (account->GooglePlayId != user->Id) {
        LogicMessageBindGooglePlayId request;
        request.GooglePlayId = user->Id;
        request.GooglePlayName = user->Name;
        SendToServer(std::move(request));
    }
}

void GooglePlayServicesManager::LogOut() {
    if (IsLoggedIn()) {
        PlatformServices::Current->SignOut();
        SignedOutSetting() = true;
        m_accountInfoSentToServer = false;
    }
}
