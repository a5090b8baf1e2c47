// The handlers that keep the local player in step with the server's record of it.

#include <utility>

#include <fmt/format.h>

#include "Logic/math/LogicTime.h"
#include "Logic/messages/PlayerMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client_lib/ClientLog.h"
#include "client_lib/handlers/HandlerOf.h"

namespace {

// Creates the player on the first full update and reloads the same object on later ones, so
// pointers to it stay valid across updates.
class LogicMessageFullPlayerUpdateHandler : public HandlerOf<LogicMessageFullPlayerUpdate> {
    // Leaves out the fields marked as the server's own, both when creating and when reloading. The
    // host is still told that all fields changed.
    static constexpr PlayerSaveFields kClientFields = PlayerSaveFields::All & ~PlayerSaveFields::ServerOnly;
    static inline bool debug_printLog = true;

    void Handle(const Msg& msg) override {
        // Noted before the player is created, since afterwards there is one in either case and the
        // host could not be told which it was.
        const bool oldPlayerExisted = App().LocalPlayer() != nullptr;
        if (oldPlayerExisted) {
            App().LocalPlayer()->LoadFromFB(msg.m_playerBinary, kClientFields);
        } else {
            CreatePlayer(msg);
        }
        // The clock is set before the host refreshes, so that whatever it shows is reckoned from
        // the server's new time.
        LogicTime::Client_SetCurrentTimestamp(msg.Timestamp);
        Host().OnLocalPlayerRefreshed(oldPlayerExisted, static_cast<int32_t>(PlayerSaveFields::All));

        // The flag is static and cleared on first use, so only the first full update is logged.
        if (std::exchange(debug_printLog, false)) {
            ClientLog::logMessage(fmt::format("Received full player update for {} [{} bytes]",
                                              App().LocalPlayer()->Name, msg.m_playerBinary.size()));
        }
        // A negative time means that there is no season end to set; 0 is still passed on.
        if (msg.CorpLeaderboardSeasonEndTs >= 0) {
            Host().SetCorpLeaderboardSeasonEndTs(msg.CorpLeaderboardSeasonEndTs);
        }
        Host().SetRankedLevelDataIdx(msg.RankedLevelDataIdx);
    }

    /// A damaged record throws before the screens can see an empty player.
    static void CreatePlayer(const Msg& msg) {
        auto player = std::make_unique<LogicHumanPlayer>();
        player->SetId(msg.m_playerId);
        player->LoadFromFB(msg.m_playerBinary, kClientFields);
        App().SetLocalPlayer(std::move(player));
        // Only the update that creates the player sets this; later full updates leave it alone.
        if (msg.PlayerInInLevel) {
            App().LevelLoadImminent = true;
        }
    }
};

// Loads just the fields named by the message's flags, which is why a player must already exist to
// take them. The same flags tell the host what to refresh.
class LogicMessagePartialPlayerUpdateHandler : public HandlerOf<LogicMessagePartialPlayerUpdate> {
    void Handle(const Msg& msg) override {
        LogicHumanPlayer* player = App().LocalPlayer();
        if (!player) {
            ClientLog::logMessage("Ignoring LogicMessagePartialPlayerUpdateHandler, player not created yet");
            return;
        }
        const size_t shipsBefore = player->ShipManager->OwnedShips.size();
        player->LoadFromFB(msg.m_playerBinary, msg.UpdateFlags);
        LogicTime::Client_SetCurrentTimestamp(msg.Timestamp);
        Host().OnLocalPlayerRefreshed(true, static_cast<int32_t>(msg.UpdateFlags));

        const auto& ships = player->ShipManager->OwnedShips;
        // Going from 3 ships to 4 announces the last one, and from 3 to 5 still only the last. A
        // count of 0 before means the fleet is being filled for the first time, so nothing is
        // announced.
        if (shipsBefore > 0 && ships.size() > shipsBefore) {
            Host().OnBattleshipUnlocked(ships.back().ShipDataIdx);
        }
        ClientLog::logMessage(
            fmt::format("Received partial player update for {} [{} bytes]", player->Name, msg.m_playerBinary.size()));
    }
};

} // namespace

void RegisterPlayerHandlers(MessageHandlers& registry) {
    Register<LogicMessageFullPlayerUpdateHandler, LogicMessagePartialPlayerUpdateHandler>(registry);
}
