#pragma once

#include <cstdint>
#include <unordered_map>

#include "Logic/math/LogicTime.h"
#include "Logic/messages/ChatMessages.h"
#include "Logic/messages/MatchMessages.h"

class Matchmaker;
class Player;
struct Services;

/// What members post in their corporation's stream: lines, reactions, replays and calls for a teammate.
class Chat {
public:
    Chat(Services& services, Matchmaker& matchmaker) : m_services(services), m_matchmaker(matchmaker) {}

    /// These four take the sender's id, so that one who posts too much is refused before anything is loaded.
    void Say(int64_t playerId, const LogicMessageSendAllianceChatLine& request);
    void React(int64_t playerId, const LogicMessageSetChatReaction& request);
    void ShareReplay(int64_t playerId, const LogicMessageShareReplay& request);
    void MarkSeen(Player& player, const LogicMessageSetChatIdSeen& request);

    void CallForTeammate(int64_t playerId, const LogicMessageAskForAllianceTeammate& request);
    void AnswerCall(Player& player, const LogicMessageJoinTeammateToCombat& request);
    /// A call stands only while its player is there to be joined.
    void WithdrawCall(const Player& player);
    void WithdrawAllCalls();

private:
    /// Refuses a member who has posted too much at once. What is refused for any reason costs nothing of the allowance.
    void Allow(int64_t playerId) const;
    void Spend(int64_t playerId);

    Services& m_services;
    Matchmaker& m_matchmaker;
    /// For each member who has posted lately, when their allowance is whole again, by the times their posts came in.
    std::unordered_map<int64_t, LogicTime::DateTime> m_busyUntil;
};
