/*
 * Carries out the logic's notifications that concern the shell as a whole: the start of the game,
 * stored tables, a lost connection, short notices, player refreshes and logging. SaveCSVFile and
 * OnStartup share the overlay folder: the first fills it, and the second empties it when the
 * version stamp no longer matches. Notices go through SimpleInfoKey and Loc to become text before
 * they reach the HUD. Where a screen's Instance is tested first, a null one means that the
 * notification is dropped, not kept for later.
 */
#include "client/shell/bridge/ShellCallbacks.h"

#include <charconv>
#include <filesystem>
#include <stdexcept>

#include "Logic/LogicVersion.h"
#include "Logic/Text.h"
#include "Logic/io/Files.h"
#include "Logic/messages/ChatMessages.h"
#include "Logic/player/PlayerEnums.h"
#include "client/home/HomeUI.h"
#include "client/home/corporation/AllianceInfoDialog.h"
#include "client/home/corporation/chat/CorporationChat.h"
#include "client/home/rewards/RPBar.h"
#include "client/home/turrets/details/TurretInfoDialog.h"
#include "client/shell/ConnectionLoss.h"
#include "client/shell/Game.h"
#include "client/shell/Main.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/bridge/ShellLogProvider.h"
#include "client/shell/platform/LinkDeviceDialog.h"
#include "client/ui/GameUI.h"
#include "client_lib/ClientApplication.h"
#include "engine/scene/Log.h"

namespace {

// The whole text has to be a number that fits 32 bits. "15" gives 15, while "15s" gives 0 because
// parsing stops before the end. An empty text, a leading space or plus sign, and "3000000000",
// which overflows, give 0 as well. A minus sign is accepted, so the result can be negative.
int32_t WholeNumberOrZero(std::string_view text) {
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

/// Empty for the notices that are not shown.
std::string_view SimpleInfoKey(SimpleInfoType type, std::string_view customTid) {
    using enum SimpleInfoType;
    // For CustomTID the result is a view of the caller's own string, so it must not outlive that
    // string. LevelFailedToLoad has no case here: it changes state in OnSimpleInfoReceived but
    // brings no text of its own.
    switch (type) {
        case ServerShuttingDownForMaintenance: return "TID_MSG_SERVER_SHUTTING_DOWN_MAINTENANCE";
        case CustomTID: return customTid;
        case AllianceJoined: return "TID_HUD_MSG_CORP_JOINED";
        case AllianceLeft: return "TID_HUD_MSG_CORP_LEFT";
        case CannotJoinAlliance_AlreadyInTheAlliance: return "TID_HUD_MSG_CORP_CANTJOIN_ALREADYIN";
        case CannotJoinAlliance_Full: return "TID_HUD_MSG_CORP_CANTJOIN_FULL";
        case CannotJoinAlliance_AllianceIsInviteOnly: return "TID_HUD_MSG_CORP_CANTJOIN_CLOSED";
        case CannotJoinAlliance_InternalServerError: return "TID_HUD_MSG_CORP_CANTJOIN_INTERNALSERVERERROR";
        case AllianceJoinRequestSent: return "TID_HUD_MSG_CORP_JOIN_REQUEST_SENT";
        case MustLoginBeforeAccountLink: return "TID_MSG_CANT_LINK_NOT_LOGGEDIN";
        case AccountAlreadyLinked: return "TID_MSG_ACCOUNT_ALREADY_LINKED";
        case ErrorGeneratingDeviceCode: return "TID_MSG_ERROR_GENERATING_CODE";
        case DeviceLinkCodeNotFound: return "TID_MSG_DEVICE_LINK_CODE_NOT_FOUND";
        default: return {};
    }
}

} // namespace

void ShellCallbacks::ReloadGame() {
    Game::Instance->ReloadGame();
}

void ShellCallbacks::SaveCSVFile(const std::string& fileName, const std::string& data) {
    // The name is appended to the overlay folder's path, so it must be a bare file name. Anything
    // else throws before a file is touched, and without reporting a lost connection.
    if (!Files::IsPlainName(fileName)) {
        throw std::invalid_argument("Not the name of a table: " + fileName);
    }
    try {
        Files::WriteAtomically(Game::OverlayFolder() / fileName, data);
    } catch (const std::exception&) {
        // Counted as downloaded, the table would cause one reload after another.
        Game::Instance->OnLostConnection(ConnectionLoss::kCannotStoreTables);
        // The caller must learn of the failure too, and the line that reports the update is not
        // logged.
        throw;
    }
    ShellLogProvider::LogLine(fmt::format("> Updated {}, new size: {}", fileName, Text16::Length(data)), false);
}

void ShellCallbacks::onServerConnectionLost(int32_t reason) {
    Game::Instance->OnLostConnection(reason);
}

void ShellCallbacks::OnStartup() {
    const std::filesystem::path stampFile = Game::GetStorageFolder() / "version.txt";
    const std::string version =
        fmt::format("{}.{}.{}", LogicVersion::MAJOR, LogicVersion::MINOR, LogicVersion::ClientRevision);
    if (std::filesystem::is_directory(stampFile)) {
        // It would stop every start. What it held cannot be a stamp, so the downloaded tables go with it.
        engine::LogWarning("Removed the folder {}, where the version stamp belongs", stampFile.string());
        std::filesystem::remove_all(stampFile);
        Game::EmptyOverlayFolder();
    }
    // There are three outcomes. An equal stamp ends the start here, a different one empties the
    // overlay folder and is replaced, and a missing one is merely written, with the folder left as
    // it is.
    const auto stamp = Files::TryRead(stampFile);
    // Writing nothing lets the game start on a full disk.
    if (stamp == version) {
        return;
    }
    // The folder is emptied before the new stamp is written. If the game stops between the two
    // steps, the old stamp is still there and the next start empties the folder again. In the
    // reverse order, outdated tables could remain under a stamp that matches.
    if (stamp) {
        Game::EmptyOverlayFolder();
    }
    Files::WriteAtomically(stampFile, version);
}

void ShellCallbacks::OnSimpleInfoReceived(int32_t simpleInfoType, const std::string& param, bool error,
                                          const std::string& tid) {
    const auto type = static_cast<SimpleInfoType>(simpleInfoType);
    // This comes before the test for GameUI, so that the maintenance state is refreshed even while
    // there is no HUD to show the notice. A param that is not a number counts as 0.
    if (type == SimpleInfoType::ServerShuttingDownForMaintenance) {
        Main::RefreshMaintenance(true, WholeNumberOrZero(param));
    }
    if (!GameUI::Instance) {
        return;
    }
    // SplashScreen does not begin to hide while LevelLoadImminent is set, so a level that fails to
    // load has to clear it or the splash screen would stay.
    if (type == SimpleInfoType::LevelFailedToLoad) {
        ClientApplication::Instance->LevelLoadImminent = false;
    } else if (type == SimpleInfoType::AllianceJoined || type == SimpleInfoType::AllianceLeft) {
        DialogContent::CancelIfOpen(AllianceInfoDialog::Instance);
    }
    if (const std::string text = Loc(SimpleInfoKey(type, tid), param); !text.empty()) {
        GameUI::Instance->AddHUDMessage(text, error);
    }
}

// A refused chat line goes to both receivers: the chat hears of it first, and the home screen gets
// the type of every refused request.
void ShellCallbacks::OnRequestRefused(int32_t requestType) {
    if (requestType == LogicMessageSendAllianceChatLine::kType && CorporationChat::Instance) {
        CorporationChat::Instance->OnLineRefused();
    }
    if (HomeUI::Instance) {
        HomeUI::Instance->OnRequestRefused(requestType);
    }
}

// The flags are a mask of the player's changed fields. The first refresh after a login runs the
// login steps before any screen is told of the new data, and the same call then goes on with the
// ordinary refresh.
void ShellCallbacks::OnLocalPlayerRefreshed(bool oldPlayerExisted, int32_t dirtyFlags) {
    if (!oldPlayerExisted) {
        Game::Instance->OnPlayerLoggedIn();
        TurretInfoDialog::OnLoggedIn();
    }
    // Also when a match hides the home screens.
    if (HasAny(static_cast<PlayerSaveFields>(dirtyFlags), PlayerSaveFields::TurretManager)) {
        TurretInfoDialog::OnTurretsUpdated();
    }
    if (HomeUI::Instance) {
        HomeUI::Instance->OnLocalPlayerRefreshed(static_cast<PlayerSaveFields>(dirtyFlags));
    }
    RPBar::OnLocalPlayerRefreshed();
    GameUI::Instance->OnLocalPlayerRefreshed();
}

// Takes a text key and its parameter and shows the result as an error, whereas ShowHUDMessage
// takes finished text and shows it as plain information.
void ShellCallbacks::OnCommandFailed(const std::string& tid, const std::string& stringParam1) {
    if (GameUI::Instance) {
        GameUI::Instance->AddHUDMessage(Loc(tid, stringParam1), true);
    }
}

void ShellCallbacks::HandlePlayerInfoResponse(const LogicMessagePlayerInfoResponse& msgResponse) {
    ShellUtils::OnPlayerInfoRetrieved(msgResponse);
}

void ShellCallbacks::OnDeviceLinkCodeReceived(const std::string& code, int32_t secondsRemaining) {
    if (LinkDeviceDialog::Instance) {
        LinkDeviceDialog::Instance->SetCode(code, secondsRemaining);
    }
}

void ShellCallbacks::LogMessage(const std::string& msg) {
    engine::Log(engine::LogLevel::Info, msg);
}

void ShellCallbacks::LogWarning(const std::string& msg) {
    engine::Log(engine::LogLevel::Warning, msg);
}

void ShellCallbacks::LogError(const std::string& msg) {
    engine::Log(engine::LogLevel::Error, msg);
}

void ShellCallbacks::ShowHUDMessage(const std::string& msg) {
    if (GameUI::Instance) {
        GameUI::Instance->AddHUDMessage(msg, false);
    }
}
