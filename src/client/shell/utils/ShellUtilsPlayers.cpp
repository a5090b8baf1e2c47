/*
 * Asks the server about a player and hands the answer to the callback waiting under that player's
 * id.
 */
#include <map>

#include "Logic/messages/PlayerMessages.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"

namespace {
std::map<int64_t, ShellUtils::OnPlayerInfoRetrievedCallback> RegisteredCallbacks;
} // namespace

void ShellUtils::AskServerForPlayerInfo(int64_t playerId, OnPlayerInfoRetrievedCallback callback) {
    LogicMessageAskForPlayerInfo request;
    request.PlayerId = playerId;
    SendToServer(std::move(request));
    // One callback waits per player: asking again before the answer comes replaces the earlier
    // one.
    RegisteredCallbacks[playerId] = std::move(callback);
}

void ShellUtils::OnPlayerInfoRetrieved(const LogicMessagePlayerInfoResponse& msg) {
    // Taken out first, because the callback may ask again.
    const auto waiting = RegisteredCallbacks.extract(msg.PlayerInfoResponse.PlayerID);
    // An answer that nobody waits for, or an empty callback, is passed over.
    if (waiting && waiting.mapped()) {
        waiting.mapped()(msg);
    }
}
