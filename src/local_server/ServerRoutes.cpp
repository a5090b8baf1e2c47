/*
 * Fills the table that maps the type of a request to the code that serves it. The three Add
 * templates end in one place: the two that take function pointers deduce the request type and hand
 * over to the first, which wraps the handler so that every route is called with a player id and a
 * LogicMessage. AddRoutes then lists the requests, each with the save fields kept as its answer.
 */
#include <type_traits>
#include <utility>

#include "Logic/messages/EquipmentMessages.h"
#include "Logic/messages/LockstepMessages.h"
#include "Logic/messages/RewardMessages.h"
#include "local_server/Server.h"
#include "local_server/player/Fleet.h"
#include "local_server/player/Objectives.h"
#include "local_server/player/Profile.h"
#include "local_server/player/Rewards.h"
#include "local_server/player/Shop.h"
#include "local_server/player/Turrets.h"

/// A handler takes the sender as a Player, or as an id where loading the record would be a waste.
template <class Sender, class Request>
void Server::Add(PlayerSaveFields answer, std::function<void(Sender, const Request&)> handle) {
    // Indexing creates the route on first use. A second Add for the same request type would
    // replace both the answer and the handler of the first.
    Route& route = m_routes[Request::kType];
    route.Answer = answer;
    // Decided at compile time, since an id can't be passed where a Player& is expected: only the
    // branch that fits Sender is instantiated.
    if constexpr (std::is_same_v<Sender, int64_t>) {
        // The cast isn't checked at run time. It holds only if a route is called with messages
        // whose type is the Request::kType it is stored under.
        route.Handle = [handle](int64_t playerId, const LogicMessage& message) {
            handle(playerId, static_cast<const Request&>(message));
        };
    } else {
        // Capturing this ties the route to this Server object, which must neither move nor go away
        // while the route can be called. The record is looked up anew on each request.
        route.Handle = [handle, this](int64_t playerId, const LogicMessage& message) {
            handle(m_services.players.Get(playerId), static_cast<const Request&>(message));
        };
    }
}

template <class Request>
void Server::Add(PlayerSaveFields answer, void (*handle)(Player&, const Request&)) {
    Add<Player&, Request>(answer, std::function(handle));
}

// Sender comes from the method's own signature: Matches::CheckTurn takes an int64_t, so its route
// never calls players.Get. The owner is held by reference and must outlive the route.
template <class Owner, class Sender, class Request>
void Server::Add(PlayerSaveFields answer, Owner& owner, void (Owner::*handle)(Sender, const Request&)) {
    Add<Sender, Request>(answer,
                         [&owner, handle](Sender sender, const Request& request) { (owner.*handle)(sender, request); });
}

/// Keep-alives, push tokens and the requests that no screen makes have no route, and are dropped.
void Server::AddRoutes() {
    using enum PlayerSaveFields;
    constexpr PlayerSaveFields kTurrets = ShipManager_InstalledTurrets | TurretManager;

    Add(None, m_accounts, &Accounts::BindGameServicesId);
    Add(None, m_accounts, &Accounts::IssueLinkCode);
    Add(None, m_accounts, &Accounts::RedeemLinkCode);
    Add(Misc_Infrequent, &Profile::ChangeNameAndPortrait);

    Add(Misc_Frequent, &Matchmaker::SelectMode);
    // Sender and Request can't be deduced from a lambda, so they are named here. The player's call
    // for a teammate is withdrawn before the matchmaker takes over.
    Add<Player&, LogicMessageStartCampaignMap>(None, [this](Player& player, const auto& request) {
        m_chat.WithdrawCall(player);
        m_matchmaker.StartCampaign(player, request);
    });
    Add<Player&, LogicMessageStartMPCombat>(None, [this](Player& player, const auto& request) {
        m_chat.WithdrawCall(player);
        m_matchmaker.StartCombat(player, request);
    });
    Add(None, m_matchmaker, &Matchmaker::Cancel);
    Add(None, m_matches, &Matches::AddCommand);
    Add(None, m_matches, &Matches::CheckTurn);
    Add(None, m_matches, &Matches::RelayPing);
    Add(None, m_matches, &Matches::ExitEarly);
    Add(None, m_matches, &Matches::SendReplay);

    Add(Player::kWholeFleet, &Fleet::PickShip);
    Add(ShipManager_InstalledModules, &Fleet::InstallModule);
    Add(Misc_Frequent | TechManager, &Fleet::UpgradeModule);
    Add(Misc_Frequent | ShipManager_InstalledTurrets | ShipManager_MiscFields, &Fleet::UpgradeShip);
    Add(kTurrets, &Turrets::Install);
    Add(kTurrets, &Turrets::Rename);
    Add(kTurrets, &Turrets::ApplyBoost);
    Add(kTurrets | Misc_Frequent, &Turrets::Remove);
    Add(kTurrets | Misc_Frequent, &Turrets::Fuse);

    Add(TechManager, &Rewards::CollectResearchReward);
    Add(Misc_Infrequent, &Rewards::CollectTrackReward);
    // Objectives names both a save field and a class here, so each is written with its scope.
    Add(PlayerSaveFields::Objectives | TechManager, &::Objectives::Claim);
    Add(ShopManager | Misc_Frequent | TechManager, &Shop::ClaimOffer);
    Add(Misc_Frequent, &Shop::BuyCredits);
    Add(Misc_Frequent, &Shop::BuyArtifact);

    Add(None, m_directory, &Directory::SendPlayerCard);
    Add(None, m_directory, &Directory::SendLeaderboard);
    Add(None, m_directory, &Directory::SendCorporation);
    Add(None, m_directory, &Directory::Recommend);
    Add(None, m_directory, &Directory::Search);

    Add(AllianceInfo, m_membership, &Membership::Create);
    Add(AllianceInfo, m_membership, &Membership::Edit);
    Add(AllianceInfo, m_membership, &Membership::Join);
    Add(AllianceInfo, m_membership, &Membership::Leave);
    Add(None, m_membership, &Membership::AnswerJoinRequest);
    Add(None, m_membership, &Membership::Invite);
    Add(AllianceInfo, m_membership, &Membership::ChangeRole);
    Add(AllianceInfo, m_membership, &Membership::Kick);

    Add(None, m_chat, &Chat::Say);
    Add(None, m_chat, &Chat::React);
    Add(None, m_chat, &Chat::ShareReplay);
    Add(AllianceInfo, m_chat, &Chat::MarkSeen);
    Add(None, m_chat, &Chat::CallForTeammate);
    Add(None, m_chat, &Chat::AnswerCall);
    // WithdrawCall takes no request, so a lambda drops it to fit the shape of a handler.
    Add<Player&, LogicMessageCancelAskForAllianceTeammate>(
        None, [this](Player& player, const auto&) { m_chat.WithdrawCall(player); });
}
