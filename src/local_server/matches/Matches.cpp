#include "local_server/matches/Matches.h"

#include <algorithm>
#include <optional>

#include "Logic/LogicCallbacks.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/math/LogicTime.h"
#include "Logic/messages/LockstepMessages.h"
#include "Logic/messages/MatchMessages.h"
#include "local_server/KeysOf.h"
#include "local_server/Services.h"
#include "local_server/player/Results.h"
#include "local_server/store/Database.h"
#include "match_builder/MatchBuilder.h"

namespace {

constexpr size_t kReplayChunkSize = 4096;

} // namespace

Matches::Matches(Services& services) : m_services(services) {
    m_services.store.ForgetSetAsideLevels();
}

Match* Matches::Find(int64_t playerId) {
    for (auto& [levelId, match] : m_byLevelId) {
        if (match.IsSeated(playerId)) {
            return &match;
        }
    }
    return nullptr;
}

bool Matches::IsPlaying(int64_t playerId) {
    const Match* match = Find(playerId);
    return match && match->IsPlaying(playerId);
}

std::vector<int64_t> Matches::LevelIds() const {
    return KeysOf(m_byLevelId);
}

Match& Matches::Open(MatchSetup setup) {
    setup.LevelID = m_services.store.AddLevel();
    setup.Seed = m_services.NewSeed();
    Match match(setup, m_services.sessions);
    for (const int64_t playerId : match.SeatedPlayers()) {
        // Checkpoints name no level, so those of the last one must stop first.
        Leave(playerId);
        Player& player = m_services.players.Get(playerId);
        player.Record.CurrentLevelId = setup.LevelID;
        player.Changed |= PlayerSaveFields::ServerOnly;
    }
    return m_byLevelId.emplace(setup.LevelID, std::move(match)).first->second;
}

Match& Matches::OpenCampaign(Player& player, int32_t campaignIdx) {
    const LogicCampaignData& campaign = LogicDataTables::Instance->m_lstCampaigns[campaignIdx];
    return Open({.Level = campaign.Level, .Campaign = &campaign, .Participants = {player.AsParticipant()}});
}

void Matches::LeaveIfFinished(int64_t playerId) {
    if (!IsPlaying(playerId)) {
        Leave(playerId);
    }
}

void Matches::SetAside(int64_t playerId) {
    if (const Match* match = Find(playerId); match && match->IsCampaign()) {
        const int64_t levelId = match->Level().LevelID;
        std::vector<uint8_t> saved = match->Save();
        try {
            m_services.store.SaveSetAsideLevel(playerId, saved);
            m_setAside.insert(playerId);
        } catch (const Database::Failure& error) {
            // Nothing of the store's own is lost, so this one level waits in memory rather than everybody's being
            // called off.
            LogicCallbacks::Instance->LogErrorFormat("The level that player {} left waits in memory: {}", playerId,
                                                     error.what());
            m_unwritten[playerId] = std::move(saved);
        }
        m_byLevelId.erase(levelId);
    }
}

Match* Matches::TakeBack(int64_t playerId) {
    std::optional<Store::Bytes> saved;
    if (auto unwritten = m_unwritten.extract(playerId)) {
        saved = std::move(unwritten.mapped());
    } else if (m_setAside.erase(playerId) > 0) {
        try {
            saved = m_services.store.LoadSetAsideLevel(playerId);
            m_services.store.DeleteSetAsideLevel(playerId);
        } catch (const Database::Failure& error) {
            // As on the way in, only that file has failed: the player gets back what could be read, and everybody
            // else plays on. A copy left in the file is never read, since the next setting aside replaces it.
            LogicCallbacks::Instance->LogErrorFormat("The level that player {} left could not be taken back whole: {}",
                                                     playerId, error.what());
        }
    }
    if (saved) {
        try {
            Match match = Match::Restore(*saved, m_services.sessions);
            const int64_t levelId = match.Level().LevelID;
            m_byLevelId.emplace(levelId, std::move(match));
        } catch (const std::exception& error) {
            // The player is let in all the same, as after a restart, with the level called off.
            LogicCallbacks::Instance->LogErrorFormat("The level that player {} left is damaged: {}", playerId,
                                                     error.what());
        }
    }
    return Find(playerId);
}

void Matches::Leave(int64_t playerId) {
    if (Match* match = Find(playerId)) {
        match->Leave(playerId);
        if (match->SeatedPlayers().empty()) {
            // No further command can come, so the bots finish what the replay shows.
            match->PlayOut();
            Close(*match);
        }
    }
}

void Matches::Close(const Match& match) {
    const int64_t levelId = match.Level().LevelID;
    m_services.store.SaveReplay(levelId, match.SaveReplay());
    m_byLevelId.erase(levelId);
}

void Matches::Advance(int64_t levelId, std::chrono::milliseconds elapsed) {
    const auto running = m_byLevelId.find(levelId);
    if (running == m_byLevelId.end()) {
        return;
    }
    Match& match = running->second;
    match.Advance(elapsed);
    const std::vector<int64_t> finishers = match.TakeFinishers();
    for (const int64_t playerId : finishers) {
        Player& player = m_services.players.Get(playerId);
        OnSettled(player, Results::Settle(player, match.Level(), LogicTime::GetCurrentTimestamp()));
        if (!m_services.sessions.IsOnline(playerId)) {
            match.Leave(playerId);
        }
    }
    // The last player may have gone with the fall of their ship, and their history shows the match to its end. While
    // somebody is seated, the next pass lets the bots finish, so that its checkpoint reaches them.
    if (match.SeatedPlayers().empty()) {
        match.PlayOut();
    }
    if (match.Level().MatchEnded() || match.SeatedPlayers().empty()) {
        Close(match);
    } else if (!finishers.empty()) {
        // The match is in their history from now on, so it needs a replay even if the server stops before the end.
        m_services.store.SaveReplay(levelId, match.SaveReplay());
    }
}

void Matches::Abort(int64_t levelId) {
    if (const auto failed = m_byLevelId.extract(levelId)) {
        for (const int64_t playerId : failed.mapped().SeatedPlayers()) {
            m_services.sessions.Disconnect(playerId, DisconnectReason::ServerError);
        }
    }
}

void Matches::AbortAll() {
    for (const int64_t levelId : LevelIds()) {
        Abort(levelId);
    }
    m_setAside.clear();
    m_unwritten.clear();
}

// Clients run a little apart from the server, so these may still come for a level that is over.

void Matches::AddCommand(int64_t playerId, const LogicMessageAddCommand& request) {
    if (IsPlaying(playerId)) {
        Find(playerId)->AddCommand(playerId, request.RequestedCommand);
    }
}

void Matches::CheckTurn(int64_t playerId, const LogicMessageValidateClientTurn& request) {
    if (Match* match = Find(playerId)) {
        match->CheckTurn(playerId, request);
    }
}

void Matches::RelayPing(int64_t playerId, const LogicMessageSendTeammatePing& request) {
    if (Match* match = Find(playerId)) {
        match->RelayPing(playerId, request);
    }
}

void Matches::ExitEarly(int64_t playerId, const LogicMessageRequestEarlyExitFromLevel&) {
    if (Match* match = Find(playerId); match && !match->IsPlaying(playerId)) {
        // The client keeps the level behind its end screen, and would give the server up if it had to wait there.
        // A checkpoint below its tick holds it still without that.
        m_services.sessions.Send(playerId, LogicMessageCheckpoint());
        Leave(playerId);
    }
}

void Matches::SendReplay(int64_t playerId, const LogicMessageAskForReplayData& request) {
    // Until a match ends, its replay would show anyone the orders of its players as soon as they are given.
    const auto running = m_byLevelId.find(request.LevelId);
    Store::Bytes replay;
    if (running == m_byLevelId.end()) {
        replay = m_services.store.LoadReplay(request.LevelId);
    } else if (running->second.Level().FindParticipant(playerId)) {
        replay = running->second.SaveReplay();
    }
    std::span<const uint8_t> rest = replay;
    do {
        const auto piece = rest.first(std::min(rest.size(), kReplayChunkSize));
        rest = rest.subspan(piece.size());
        LogicMessagePartialReplayResponse chunk;
        chunk.CompressedReplayData.assign(piece.begin(), piece.end());
        chunk.IsFinalChunk = rest.empty();
        m_services.sessions.Send(playerId, chunk);
    } while (!rest.empty());
}
