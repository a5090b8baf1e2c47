#pragma once

#include <cstdint>

#include "Logic/messages/ChatMessages.h"
#include "Logic/messages/MatchMessages.h"

class Matchmaker;
class Player;
struct Services;

/// What members post in their corporation's stream: lines, reactions, replays and calls for a teammate.
class Chat {
public:
    Chat(Services& services, Matchmaker& matchmaker) : m_services(services), m_matchmaker(matchmaker) {}

    void Say(Player& player, const LogicMessageSendAllianceChatLine& request);
    void React(Player& player, const LogicMessageSetChatReaction& request);
    void ShareReplay(Player& player, const LogicMessageShareReplay& request);
    void MarkSeen(Player& player, const LogicMessageSetChatIdSeen& request);

    void CallForTeammate(Player& player, const LogicMessageAskForAllianceTeammate& request);
    void AnswerCall(Player& player, const LogicMessageJoinTeammateToCombat& request);
    /// A call stands only while its player is there to be joined.
    void WithdrawCall(const Player& player);
    void WithdrawAllCalls();

private:
    Services& m_services;
    Matchmaker& m_matchmaker;
};
