/*
 * Advances the running level in fixed ticks and keeps it in lockstep with the server. Frame time
 * gathers in m_tickTimer and is spent one tick at a time; a live level stops at the last confirmed
 * checkpoint, while a replay is bound by time alone. At the end of a turn the live level sends its
 * checksum, and the player's commands go out as requests instead of being applied here.
 */
#include <fmt/format.h>

#include "Logic/LogicCallbacks.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/campaign/LevelBehaviorCampaignScript.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"
#include "Logic/messages/LockstepMessages.h"
#include "Logic/messages/transport/Frames.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client_lib/ClientApplication.h"
#include "client_lib/ClientLog.h"
#include "client_lib/OfflineHost.h"
#include "client_lib/connection/ServerConnectionManager.h"

void ClientApplication::SetLoadedLevel(std::shared_ptr<LogicLevel> lvl) {
    CurrentLevel = std::move(lvl);
    // Time left over from before would make the new level start with a burst of ticks.
    m_tickTimer = 0;
}

bool ClientApplication::IsBlockedWaitingForNextCheckpoint() const {
    if (OfflineHost::Instance || CurrentReplay || !CurrentLevel ||
        (CurrentLevel->CollapseBehavior && CurrentLevel->MatchEnded())) {
        return false;
    }
    // Equality is enough, because UpdateLiveLevel stops ticking at the confirmed tick. Before the
    // first checkpoint the level is blocked whatever its tick.
    return m_acknowledgedCheckpointtick == kNoCheckpoint ||
           (m_localPlayer && CurrentLevel->CurrentTick == m_acknowledgedCheckpointtick);
}

void ClientApplication::WatchForSilence(float dt) {
    if (!m_loggedInAccount || !IsBlockedWaitingForNextCheckpoint()) {
        // Each time the level can move again the full wait is restored, so short waits do not add
        // up.
        m_timeoutTimer = ServerDisconnectTimeoutTimer;
        return;
    }
    m_timeoutTimer -= dt;
    if (m_timeoutTimer < 0) {
        ClientLog::logMessage(">>>> Haven't heard from the server in a while - disconnecting");
        LogicCallbacks::Instance->onServerConnectionLost(ServerConnectionManager::kConnectionBroke);
    }
}

void ClientApplication::UpdateLiveLevel(float dt) {
    // Held for the call, because a listener may drop the level from inside a tick.
    const auto level = CurrentLevel;
    // Leaving before the timer grows means that time spent waiting for the server is not saved up
    // and played back later.
    if (!m_localPlayer || !level || IsBlockedWaitingForNextCheckpoint() || level->MatchEnded()) {
        return;
    }
    m_tickTimer += dt * CatchUpFactor();
    while (m_tickTimer > m_tickTime && level->CurrentTick < m_acknowledgedCheckpointtick) {
        level->NextTick();
        // SetLoadedLevel has cleared the timer for the new level, so taking a tick from it here
        // would put that level behind.
        if (CurrentLevel != level) {
            return;
        }
        m_tickTimer -= m_tickTime;
        const bool paused = level->CustomBehavior && level->CustomBehavior->ShouldBePaused(*level);
        // The check is sent only on ticks that are a multiple of TicksPerTurn, and not while the
        // level's behavior wants a pause.
        if (!paused && LogicMath::Mod(level->CurrentTick, LogicTime::TicksPerTurn) == 0) {
            ValidateChecksumWithServer();
        }
    }
}

// Speeds up a level that has fallen behind. If a checkpoint had 20 ticks and the level stood at
// 100, a confirmed tick of 140 would keep normal speed, 141 would double it and 181 would make it
// eightfold.
float ClientApplication::CatchUpFactor() const {
    const auto lagsMoreThan = [this](int32_t checkpoints) {
        return CurrentLevel->CurrentTick + checkpoints * LogicTime::TicksPerCheckpoint < m_acknowledgedCheckpointtick;
    };
    if (lagsMoreThan(4)) {
        return 8;
    }
    return lagsMoreThan(2) ? 2 : 1;
}

void ClientApplication::UpdateReplay(float dt) {
    const auto level = CurrentLevel;
    m_tickTimer += dt;
    while (level && m_tickTimer > m_tickTime) {
        level->NextTick();
        // A replay that goes astray ends itself from inside the tick.
        if (CurrentLevel != level) {
            return;
        }
        m_tickTimer -= m_tickTime;
    }
}

void ClientApplication::ValidateChecksumWithServer() {
    LogicMessageValidateClientTurn turn(CurrentLevel->CalculateChecksum(), CurrentLevel->LevelID);
    // Read in the same state as the checksum, with no tick between them, so that the two belong
    // together.
    turn.m_lasttick = CurrentLevel->CurrentTick;
    if (LogicClientGlobals::DebugChecksumMode == LogicClientGlobals::kAttachChecksumDump) {
        ChecksumDebugger dump;
        CurrentLevel->CalculateChecksumDebugInfo(dump);
        turn.m_debugInfo.emplace(dump);
        // A busy level's dump can outgrow a frame even compressed, and a message that cannot be sent would be taken
        // for a lost connection. The checksum matters more than its dump.
        if (!FitsInFrame(turn, true)) {
            ClientLog::logMessage(
                fmt::format("The checksum dump of tick {} compresses to {} bytes, more than a "
                            "frame carries, so the turn check goes without it",
                            turn.m_lasttick, turn.m_debugInfo->CompressedSize()));
            turn.m_debugInfo.reset();
        }
    }
    SendMessageToServer(std::move(turn));
}

bool ClientApplication::SendClientCommand(const std::shared_ptr<LogicCommand>& cmd) {
    if (CurrentReplay) {
        ClientLog::logMessage("Ignoring client command during replay");
        return false;
    }
    if (!m_localPlayer || !CurrentLevel) {
        return false;
    }
    // Set before the validation and the sending, so that the command goes out under the local
    // player's id whatever the caller put there.
    cmd->SetPlayerId(m_localPlayer->Id());
    // A command that skips this check goes to the server untested. One that fails is reported to
    // the player only if it names an error text; otherwise the caller just gets false.
    if (!cmd->SkipLevelValidationOnClient && !cmd->IsValidCommandForLevel(*CurrentLevel, m_localPlayer->Id())) {
        if (!cmd->ErrorTID.empty()) {
            LogicCallbacks::Instance->OnCommandFailed(cmd->ErrorTID, cmd->ErrorStringParam1);
        }
        return false;
    }
    LogicMessageAddCommand request;
    request.RequestedCommand = cmd;
    SendMessageToServer(std::move(request));
    return true;
}
