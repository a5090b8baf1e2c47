#pragma once

#include <chrono>
#include <cstdint>
#include <list>
#include <vector>

class LogicLevelData;
class LogicMessageCancelMatchmaking;
class LogicMessageSetSelectedGameMode;
class LogicMessageStartCampaignMap;
class LogicMessageStartMPCombat;
class Matches;
class Player;
struct Services;

/// The way into a level. Players who want the same mode gather for a few seconds, and bots fill the seats that are
/// left.
class Matchmaker {
public:
    /// One player, or two who fight in the same team.
    using Party = std::vector<int64_t>;

    /// The level row on which ranked matches are played.
    static constexpr int32_t kRankedLevelIdx = 1;

    Matchmaker(Services& services, Matches& matches) : m_services(services), m_matches(matches) {}

    static const LogicLevelData& SelectedLevel(const Player& player);
    static void SelectMode(Player& player, const LogicMessageSetSelectedGameMode& request);

    /// Whether the player may fight others, and is neither doing so nor waiting to.
    bool IsAvailable(const Player& player);
    void Enqueue(const Party& party, const LogicLevelData& level, bool isRanked);
    /// Takes the player's whole party out. Returns whether it was waiting.
    bool Withdraw(int64_t playerId);
    bool HasLobbies() const { return !m_lobbies.empty(); }
    void Advance(std::chrono::milliseconds elapsed);
    /// Sends everybody home, after a failure.
    void Dissolve();

    void StartCampaign(Player& player, const LogicMessageStartCampaignMap& request);
    void StartCombat(Player& player, const LogicMessageStartMPCombat& request);
    void Cancel(int64_t playerId, const LogicMessageCancelMatchmaking& request);

private:
    struct Lobby {
        const LogicLevelData* Level;
        bool IsRanked;
        std::chrono::milliseconds TimeLeft;
        std::vector<Party> Parties{};

        int32_t CountPlayers() const;
        bool HasRoomFor(const Party& party) const;
    };

    bool IsWaiting(int64_t playerId) const;
    void SendStatus(const Lobby& lobby);
    void Launch(const Lobby& lobby);

    Services& m_services;
    Matches& m_matches;
    std::list<Lobby> m_lobbies;
};
