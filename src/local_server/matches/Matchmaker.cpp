/*
 * Gathers waiting players into lobbies, one level and one ranked flag to each, and turns a lobby
 * into a match when its time is up. StartCombat brings a player in through Enqueue, Advance counts
 * the lobbies down, and Launch hands their parties over to the matches. A player belongs to at
 * most one party at a time; Enqueue does not check this and relies on its caller having asked
 * IsAvailable, as StartCombat does. Campaign levels need no lobby and open at once.
 */
#include "local_server/matches/Matchmaker.h"

#include <algorithm>
#include <utility>

#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "local_server/Refusal.h"
#include "local_server/Services.h"
#include "local_server/matches/Matches.h"
#include "match_builder/MatchBuilder.h"

namespace {

constexpr std::chrono::seconds kGatheringTime{3};
constexpr int32_t kPairSize = 2;

bool IsPair(const Matchmaker::Party& party) {
    return party.size() == kPairSize;
}

bool Includes(const Matchmaker::Party& party, int64_t playerId) {
    return std::ranges::count(party, playerId) > 0;
}

// Rounds down, since a pair is never split between teams: a limit of 5 holds two pairs.
int32_t PairsInFirstTeam(const LogicLevelData& level) {
    return level.Team0Limit / kPairSize;
}

// Rounds up, so that 2001 ms shows as 3 and zero appears only when no time is left.
int16_t WholeSeconds(std::chrono::milliseconds time) {
    return static_cast<int16_t>(std::chrono::ceil<std::chrono::seconds>(time).count());
}

bool WantsRanked(const Player& player) {
    return player.Record.SelectedGameMode == LogicHumanPlayer::kRankedGameMode;
}

} // namespace

// A pair is one party but two players, so it is counted once more: three parties with one pair
// among them make 4.
int32_t Matchmaker::Lobby::CountPlayers() const {
    return static_cast<int32_t>(std::ssize(Parties) + std::ranges::count_if(Parties, IsPair));
}

bool Matchmaker::Lobby::HasRoomFor(const Party& party) const {
    // Each team is rounded down by itself. With 10 seats and a first team of 5, that is 2 + 2 = 4
    // pairs, although 10 seats divided by two would suggest five.
    const int32_t mostPairs = PairsInFirstTeam(*Level) + (Level->TotalBattleships - Level->Team0Limit) / kPairSize;
    return CountPlayers() + std::ssize(party) <= MatchBuilder::MaxPlayers(*Level) &&
           (!IsPair(party) || std::ranges::count_if(Parties, IsPair) < mostPairs);
}

const LogicLevelData& Matchmaker::SelectedLevel(const Player& player) {
    // The ranked mode is not used as a row index; it is mapped to a row of its own.
    return LogicDataTables::Instance
        ->m_lstLevels[WantsRanked(player) ? kRankedLevelIdx : player.Record.SelectedGameMode];
}

void Matchmaker::SelectMode(Player& player, const LogicMessageSetSelectedGameMode& request) {
    RefuseUnless(request.GameMode == LogicHumanPlayer::kRankedGameMode
                     ? player.HasUnlockedRankedMatches()
                     : player.HasUnlockedMode(OrRefuse(LogicDataTables::Instance->m_lstLevels.Find(request.GameMode))));
    // SelectedLevel later uses this value as a row index, so it is checked before it is stored.
    player.Record.SelectedGameMode = request.GameMode;
    player.Changed |= PlayerSaveFields::Misc_Frequent;
}

bool Matchmaker::IsAvailable(const Player& player) {
    return player.HasUnlockedCombat() && !m_matches.IsPlaying(player.Id) && !IsWaiting(player.Id);
}

bool Matchmaker::IsWaiting(int64_t playerId) const {
    return std::ranges::any_of(m_lobbies, [playerId](const Lobby& lobby) {
        return std::ranges::any_of(lobby.Parties, [playerId](const Party& party) { return Includes(party, playerId); });
    });
}

void Matchmaker::Enqueue(const Party& party, const LogicLevelData& level, bool isRanked) {
    // Levels are compared by address, so callers must pass the row of the table itself and not a
    // copy. Joining does not restart the countdown: who comes with 1200 ms left waits only that
    // long.
    auto lobby = std::ranges::find_if(m_lobbies, [&](const Lobby& each) {
        return each.Level == &level && each.IsRanked == isRanked && each.HasRoomFor(party);
    });
    if (lobby == m_lobbies.end()) {
        lobby = m_lobbies.insert(lobby, {&level, isRanked, kGatheringTime});
    }
    lobby->Parties.push_back(party);
    SendStatus(*lobby);
}

bool Matchmaker::Withdraw(int64_t playerId) {
    for (Lobby& lobby : m_lobbies) {
        const auto party =
            std::ranges::find_if(lobby.Parties, [&](const Party& each) { return Includes(each, playerId); });
        if (party != lobby.Parties.end()) {
            for (const int64_t member : *party) {
                m_services.sessions.Send(member, LogicMessageMatchmakingStatusUpdate());
                // Otherwise a teammate is sent home without a word.
                if (member != playerId) {
                    m_services.sessions.Tell(member, "TID_SERVER_TEAMMATE_LEFT",
                                             m_services.players.Get(playerId).Record.Name);
                }
            }
            // Erased only after its members have been told, because the loop above reads the
            // party, and before the status goes out, so that it counts and reaches only those who
            // stay.
            lobby.Parties.erase(party);
            SendStatus(lobby);
            // This may destroy the lobby that the loop is looking at, so the return must follow
            // directly.
            std::erase_if(m_lobbies, [](const Lobby& each) { return each.Parties.empty(); });
            return true;
        }
    }
    return false;
}

void Matchmaker::Advance(std::chrono::milliseconds elapsed) {
    for (Lobby& lobby : m_lobbies) {
        const int16_t secondsShown = WholeSeconds(lobby.TimeLeft);
        // Never takes more than is left, so the time ends at exactly zero, which the launch and
        // the removal below both test for.
        lobby.TimeLeft -= std::min(elapsed, lobby.TimeLeft);
        if (lobby.TimeLeft.count() == 0) {
            Launch(lobby);
        } else if (WholeSeconds(lobby.TimeLeft) != secondsShown) {
            SendStatus(lobby);
        }
    }
    // Launched lobbies go after the loop, since erasing one inside it would invalidate the
    // iteration.
    std::erase_if(m_lobbies, [](const Lobby& lobby) { return lobby.TimeLeft.count() == 0; });
}

void Matchmaker::Dissolve() {
    // The member is emptied first, so a call that comes back here during a disconnect finds no
    // lobby and cannot alter the list being walked.
    for (const Lobby& lobby : std::exchange(m_lobbies, {})) {
        for (const Party& party : lobby.Parties) {
            for (const int64_t playerId : party) {
                m_services.sessions.Disconnect(playerId, DisconnectReason::ServerError);
            }
        }
    }
}

void Matchmaker::SendStatus(const Lobby& lobby) {
    LogicMessageMatchmakingStatusUpdate status;
    status.IsInMatchmaking = true;
    status.LevelData = lobby.Level->DataIndex();
    status.ExpectedSecondsLeft = WholeSeconds(lobby.TimeLeft);
    status.CurrentPlayersFound = static_cast<uint8_t>(lobby.CountPlayers());
    status.MaxPlayersToFind = static_cast<uint8_t>(MatchBuilder::MaxPlayers(*lobby.Level));
    for (const Party& party : lobby.Parties) {
        for (const int64_t playerId : party) {
            const int64_t other = playerId == party.front() ? party.back() : party.front();
            // The same status object serves every recipient, so a single player must have the
            // previous one's teammate cleared.
            status.Teammate = IsPair(party) ? std::optional(m_services.players.Get(other).Card()) : std::nullopt;
            m_services.sessions.Send(playerId, status);
        }
    }
}

void Matchmaker::Launch(const Lobby& lobby) {
    MatchSetup setup{.Level = lobby.Level, .Ranked = lobby.IsRanked};
    int32_t pairsSeated = 0;
    for (const Party& party : lobby.Parties) {
        for (const int64_t playerId : party) {
            const Player& player = m_services.players.Get(playerId);
            setup.Zone = std::max(setup.Zone, player.Zone());
            LogicLevelParticipant& participant = setup.Participants.emplace_back(player.AsParticipant());
            if (IsPair(party)) {
                participant.server_hasTeammate = true;
                // With a first team of 5, pairs 0 and 1 get team 0 and later ones team 1. The
                // count rises only after both members are seated, so they share a team.
                participant.TeamID = pairsSeated < PairsInFirstTeam(*lobby.Level) ? 0 : 1;
            }
        }
        pairsSeated += IsPair(party) ? 1 : 0;
    }
    Match& match = m_matches.Open(std::move(setup));
    for (const int64_t playerId : match.SeatedPlayers()) {
        match.SendLevelData(playerId);
    }
}

void Matchmaker::StartCampaign(Player& player, const LogicMessageStartCampaignMap& request) {
    const auto& campaign = OrRefuse(LogicDataTables::Instance->m_lstCampaigns.Find(request.CampaignNodeID));
    RefuseUnless(request.CampaignNodeID <= player.Record.Campaign->UnlockedLevel &&
                 player.Influence() >= campaign.ReqInfluence);
    // A player may leave one campaign level for another, but not a match of another kind. Find is
    // reached only if he is playing.
    RefuseUnless(!m_matches.IsPlaying(player.Id) || m_matches.Find(player.Id)->IsCampaign());
    // Comes after the checks, and takes a waiting teammate out as well.
    Withdraw(player.Id);
    m_matches.OpenCampaign(player, request.CampaignNodeID).SendLevelData(player.Id);
}

void Matchmaker::StartCombat(Player& player, const LogicMessageStartMPCombat&) {
    if (!player.HasUnlockedCombat()) {
        // The battle button waits for a status.
        m_services.sessions.Send(player.Id, LogicMessageMatchmakingStatusUpdate());
        m_services.sessions.Refuse(player.Id, Refusal(), LogicMessageStartMPCombat::kType);
    } else if (IsAvailable(player)) {
        // A player who already waits or plays gets no answer, and pressing the button again adds
        // no second entry.
        Enqueue({player.Id}, SelectedLevel(player), WantsRanked(player));
    }
}

void Matchmaker::Cancel(int64_t playerId, const LogicMessageCancelMatchmaking&) {
    // A status after the level data would be shown when the player comes home.
    if (!Withdraw(playerId) && !m_matches.IsPlaying(playerId)) {
        // Withdraw has already sent this status to a player who was waiting.
        m_services.sessions.Send(playerId, LogicMessageMatchmakingStatusUpdate());
    }
}
