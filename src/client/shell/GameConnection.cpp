// The connection's share of the main loop, the dialog that follows its loss, the offer to switch accounts, and the word
// about a saved account that cannot be opened.

#include <utility>

#include "Logic/messages/ConnectionMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/shell/ConnectionLoss.h"
#include "client/shell/Game.h"
#include "client/shell/Main.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/loading/Intro.h"
#include "client/shell/platform/GooglePlayServicesManager.h"
#include "client/shell/settings/WebLinks.h"
#include "client/ui/GameUI.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/dialogs/SimpleDialog.h"
#include "client/ui/widgets/GameButton.h"
#include "client/ui/widgets/LocalizedLabel.h"
#include "client_lib/ClientApplication.h"
#include "engine/platform/HttpsRequest.h"
#include "engine/platform/System.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

namespace {

/// A server that hangs up with this reason so soon cannot have understood the login.
constexpr int32_t kProtocolErrorReason = 105;
constexpr double kLoginSeconds = 10;

void SetIntroHalted(bool halted) {
    if (Intro::Instance) {
        engine::Time::SetScale(halted ? 0 : 1);
    }
}

} // namespace

void Game::UpdateConnection() {
    if (m_connectionLost) {
        if (!std::exchange(m_connectionLostDialogShown, true)) {
            ReportLostConnection();
        }
        return;
    }
    m_game->Update(m_game->CurrentReplay ? engine::Time::Delta() : engine::Time::UnscaledDelta());
    m_GooglePlayServicesManager->Update();
    if (m_game->PendingAccount && !m_accountChangePending) {
        ShowAccountSwitchDialog();
    }
}

void Game::OnLostConnection(int32_t errorCode) {
    if (errorCode == kProtocolErrorReason && engine::Time::UnscaledNow() - m_connectTimeStart < kLoginSeconds) {
        LogicMessageLoginResult result;
        result.m_resultCode = LogicMessageLoginResult::kClientTooNew;
        m_game->OnLoginFailed(result);
        return;
    }
    m_connectionLost = true;
    if (m_connectionLostReason == kNoReason) {
        m_connectionLostReason = errorCode;
    }
}

void Game::ReportLostConnection() {
    if (const auto loss = ConnectionLoss::ForReason(m_connectionLostReason)) {
        ShowConnectionLostDialog(*loss);
    } else {
        m_downloadingServerStatusCoroutine.Stop();
        m_downloadingServerStatusCoroutine = StartRoutine(DownloadServerStatus());
    }
}

engine::Routine Game::DownloadServerStatus() {
    std::optional<std::string> statusFile;
    if (const std::string& url = ClientApplication::Network.StatusUrl; !url.empty()) {
        m_serverStatus = std::make_unique<engine::HttpsRequest>(url);
        while (!m_serverStatus->IsDone()) {
            co_await engine::NextFrame();
        }
        statusFile = std::exchange(m_serverStatus, nullptr)->Body();
    }
    ShowConnectionLostDialog(ConnectionLoss::ForServerStatus(statusFile));
}

void Game::ShowConnectionLostDialog(const ConnectionLoss& loss) {
    const bool isOutdated = m_connectionLostReason == LogicMessageLoginResult::kClientTooOld;
    const auto reload = Bind([this, isOutdated] {
        if (isOutdated) {
            engine::System::OpenLink(WebLinks::Load().Store);
        }
        ReloadGame();
    });
    // A level may still finish loading, and must not take with it the only way to reconnect.
    const bool surviveLevelTransition = true;
    m_ui->ShowSimpleDialog(Loc(loss.Title), ShellUtils::ReplaceSingleQuotesWithDoubleQuotes(Loc(loss.Text)),
                           Loc(loss.Button), reload, surviveLevelTransition);
}

void Game::ShowAccountSwitchDialog() {
    const std::string name = m_game->PendingAccountName;
    engine::LogInfo("Showing switch to pending account dialog for {}", name);
    m_accountChangePending = true;
    SetIntroHalted(true);

    const auto isConfirmed = std::make_shared<bool>(false);
    const auto endQuestion = [this] {
        m_accountChangePending = false;
        SetIntroHalted(false);
    };
    const auto onConfirmed = Bind([=, this] {
        engine::LogInfo("Calling switch to pending account for {}", name);
        *isConfirmed = true;
        m_game->SwitchToPendingAccount();
        endQuestion();
    });
    const auto onCancelled = Bind([=, this] {
        m_game->PendingAccount.reset();
        endQuestion();
    });
    const auto onDestroyed = Bind([=, this] {
        endQuestion();
        if (!*isConfirmed) {
            m_GooglePlayServicesManager->LogOut();
        }
    });

    const int32_t level = LogicHumanPlayer::GetOneBasedXPLevel(m_game->PendingAccountXP);
    const std::string text = ShellUtils::ReplaceColorBlock(Loc("TID_SWITCH_TO_CONNECTED_ACCOUNT", name, level),
                                                           Main::Instance->YellowPreset_Light);
    m_ui->ShowConfirmDialog(text, onConfirmed, /*surviveLevelTransition=*/true, onCancelled, onDestroyed,
                            /*preventCancel=*/true);
}

/// The server knows no account for this device, though the device keeps one that it cannot open, because its key file
/// is lost or replaced or its line is damaged. The store keeps that line whatever the player does, so that the key
/// still opens it when it comes back. Closing the dialog starts anew, as the intro would have without it.
void Game::ShowUnreadableAccountDialog() {
    engine::LogInfo("Showing the dialog for a saved account that cannot be opened");
    const auto restore = Bind([this] {
        // A link code is only taken after a login, so the device first gets an account that the linked one replaces.
        m_game->SendNewAccountRequest();
        m_ui->ShowLinkAnotherDeviceDialog(/*isRestoringAccount=*/true);
    });
    const auto startAnew = Bind([] { ShowIntro(); });
    const auto body = m_ui->ShowConfirmDialog(Loc("TID_SAVED_ACCOUNT_UNREADABLE"), restore,
                                              /*surviveLevelTransition=*/true, startAnew, {}, /*preventCancel=*/true);
    DialogFrame& frame = *body->Frame;
    frame.Title->SetText(Loc("TID_SAVED_ACCOUNT_UNREADABLE_TITLE"));
    frame.OKButtonLoc->SetEnabled(false);
    frame.OKButtonText->SetText(Loc("TID_USE_LINK_CODE"));
    frame.CancelButton->Get<GameButton>()->SetLabel(Loc("TID_START_ANEW"));
}
