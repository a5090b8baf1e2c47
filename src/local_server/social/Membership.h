/*
 * Declares who may do what to a corporation's membership as a class without data of its own: it
 * holds references to the services and the chat, so both must outlive it. The public methods take
 * the player concerned, those that a client sets off together with its request message. The
 * private ones take the corporation or the player directly, for steps that the public ones can
 * share.
 */
#pragma once

#include <cstdint>

#include "Logic/messages/AllianceMessages.h"

class Chat;
class Corporation;
class Player;
struct Services;

/// Founding and running corporations: who is in one, with which role, and on what terms.
class Membership {
public:
    Membership(Services& services, Chat& chat) : m_services(services), m_chat(chat) {}

    void OnLoggedIn(const Player& player);
    void OnLoggedOut(const Player& player);
    void AddScore(const Player& player, int32_t influence);

    void Create(Player& player, const LogicMessageCreateAlliance& request);
    void Edit(Player& player, const LogicMessageEditAlliance& request);
    void Join(Player& player, const LogicMessageJoinAlliance& request);
    void Leave(Player& player, const LogicMessageLeaveAlliance& request);
    void AnswerJoinRequest(Player& player, const LogicMessageRespondToAllianceJoinRequest& request);
    /// An invited player may join whatever the terms.
    void Invite(Player& player, const LogicMessageSendAllianceInvite& request);
    /// Promoting a co-leader hands over the leadership.
    void ChangeRole(Player& player, const LogicMessagePromoteOrDemoteAllianceMember& request);
    void Kick(Player& player, const LogicMessageKickAllianceMember& request);

private:
    void Admit(Corporation& corporation, Player& player, AllianceMemberRole role);
    void PostJoinRequest(const Corporation& corporation, const Player& player);
    void PostComingOrGoing(const Corporation& corporation, const Player& player, StreamEntryType type);
    void CloseJoinRequests(const Player& player);
    void Quit(Player& player);
    void Dismiss(Corporation& corporation, Player& player);
    void AppointSuccessor(const Corporation& corporation, const Player& formerLeader);
    // A reference cannot stand for nobody, so callers have no null result to test.
    Player& FellowMember(const Corporation& corporation, int64_t playerId);

    // Bound once in the constructor, which also leaves the class without assignment.
    Services& m_services;
    Chat& m_chat;
};
